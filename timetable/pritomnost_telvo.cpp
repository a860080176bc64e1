// The editions' test of a set waiting for a train.
#include "core/texty.h"
#include "timetable/pritomnost.h"

bool ObsahujeCekaniNaVlakTelvo(std::string_view cislo, std::string_view text) {
  const long p = Pozice(cislo, text);
  return p >= 3 && Znak(text, p - 2) == '*';
}
