/*
 * Files routes as text in three slot lists, where "*" marks a free slot. Filing replaces the start
 * group through TextCesty and appends the end character before the cut to capacity; a train route
 * also gets its speed under the same slot number. The searches pick out codes by position, so they
 * rely on four-character groups.
 */
#include "interlocking/cesty.h"

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/stav.h"
#include "timetable/soucty_cest.h"

namespace {

template <typename Seznam>
long PrvniVolny(const Seznam& seznam) {
  for (long s = seznam.Dolni(); s <= seznam.Horni(); ++s)
    if (seznam[s] == "*") return s;
  return 0;
}

template <typename Seznam>
long Uloz(Seznam& seznam, std::string_view cesta, char konec) {
  const long slot = PrvniVolny(seznam);
  if (slot == 0) return 0;
  std::string ulozena = TextCesty(cesta);
  ulozena.push_back(konec);
  seznam[slot] = Kopiruj(ulozena, 1, long(Profil().kapacitaCesty));
  return slot;
}

}  // namespace

std::string TextCesty(std::string_view cesta) {
  const uint16_t start = uint16_t(CtiCislo(cesta.substr(0, 4)));
  const uint16_t index = uint16_t(IndexKodu(start));
  const uint16_t pred = DruhKodu(start) == 1 ? NajdiSouseda2(uint16_t(1000 + index)) : NajdiSouseda2(uint16_t(2000 + index));
  return FormatujCisloSNulami(pred % 10000, 4) + std::string(cesta.size() > 4 ? cesta.substr(4) : std::string_view());
}

long UlozCestuV(std::string_view cesta) {
  const long slot = Uloz(SeznamCestV, cesta, '2');
  // The speed is worked out from the queued string, whose first group is still the start signal.
  if (slot != 0) RychlostCestyV[slot] = NajdiRychlostCesty(cesta);
  return slot;
}

long UlozCestuH(std::string_view cesta) { return Uloz(SeznamCestH, cesta, char(2)); }

long UlozCestuP(std::string_view cesta) { return Uloz(SeznamCestP, cesta, char(2)); }

long NajdiCestuDoVyhybky(long n) {
  if (n == 0) return 0;
  std::string hledany(1, '4');
  hledany += FormatujCisloSNulami(int32_t(n), 3);
  for (long s = 1; s <= kSlotuV; ++s) {
    const std::string_view c = SeznamCestV[s].view();
    if (c == "*" || c.size() <= 10) continue;
    // One more group and the three tail characters follow the piece sought. In a filed route of 15
    // characters this reads from position 5, the second of three groups; for n = 7 it must be
    // "4007".
    if (Kopiruj(c, long(c.size()) - 10, 4) == hledany) return s;
  }
  return 0;
}

bool CestaPresPrestavenou(std::string_view cesta) {
  // Whole division leaves out a tail of two or three characters: 14 characters give 3 groups.
  const size_t skupin = cesta.size() / 4;
  if (skupin <= 2) return false;
  for (size_t g = 0; g < skupin; ++g) {
    const std::string_view kod = cesta.substr(4 * g, 4);
    if (kod[0] != '4') continue;
    if (ZaznamNeboNula(KolejoveDily, CtiCislo(kod) % 1000).Priznaky & 0x40) return true;
  }
  return false;
}
