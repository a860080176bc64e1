// The editions' release of trains into the area.
#include <string>
#include <utility>

#include "core/stav.h"
#include "timetable/vypousteni.h"

void VypustVlakyDleGVDTelvo() {
  TVypousteni& v = NovaPraceVypousteni();
  if (!VyberVlakKVypusteni(v)) return;
  // The dispatch pointer's reader has cut the note off already, and an
  // extra train's line comes without it: nothing is cut here.
  VypustVybranyVlak(v, false);
}

long ZaradAktivniVlakTelvo(std::string radek) {
  const long slot = ZaradVlakDoZaznamu(std::move(radek));
  if (slot == 0) return 0;
  TVlak& v = Vlaky[slot];
  v.Poznamka = "";
  v.Rezerva1 = 100;
  return slot;
}
