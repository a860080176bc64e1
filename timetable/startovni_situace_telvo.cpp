// The editions' loader of start situations: the shared reading and placing
// with the editions' record letter, take-over station and window lookups.
#include <string>

#include "core/topologie.h"
#include "timetable/start.h"
#include "timetable/stav.h"

namespace {

// The letter of the record is the first character of its third field.
char PismenoTretihoPole(std::string& zbytek) {
  std::string pole;
  CtiPole(zbytek, pole);
  return pole.empty() ? ' ' : pole[0];
}

// A train taken over at its own station asks for that station.
char TaStanice(char stanice) { return stanice; }

// The line of a window's train at the record's station with any day code;
// a train given by number ("#=") is looked up once more by the start hour.
std::string RadekOknaVeStanici(std::string_view obsah, std::string_view m, char) {
  std::string radek = RadekBezReference(m, StaniceZaznamu, ' ');
  if (radek.empty() && obsah.substr(0, 2) == "#=") radek = NajdiRadekProKolej(m, StaniceZaznamu, ' ');
  return radek;
}

const TPravidlaSituace kPravidlaTelvo = {PismenoTretihoPole, TaStanice, RadekOknaVeStanici, false};

}  // namespace

void NactiStartovniSituaciTelvo(int32_t cislo, std::string_view druh) {
  NactiSituaciPodlePravidel(cislo, druh, kPravidlaTelvo);
}
