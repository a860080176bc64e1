// The editions' rebuilding of a standing train from the timetable line of
// the number the user gave: the track's signals are not redrawn after it.
#include <string>
#include <string_view>
#include <utility>

#include "movement/zkraceni.h"

void VytvorVlakZGVDTelvo(uint16_t predcisli, std::string_view /*cislo*/, std::string_view kategorie,
                         std::string radek, int pruchod, long vlak, long kolej, bool pobyty, char znacka) {
  SestavVlakZGVD(predcisli, kategorie, std::move(radek), pruchod, vlak, kolej, pobyty, znacka);
}
