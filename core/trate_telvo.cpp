// The editions' forms of the line-track services.
#include <string>

#include "core/koleje.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/trate.h"

std::string FormatujCasTrateTelvo(long trat) { return FormatujCasTelvo(ZaznamNeboNula(TratoveKoleje, trat).CasZmeny); }

// The sections with flag 8 count as well.
uint8_t SpocitejZastavkyTrateTelvo(long trat, std::string_view kodZastaveni) {
  return SpocitejZastavkyUseku(trat, kodZastaveni, 0);
}
