// Route check against the timetable: the train standing at a route's start
// signal is identified and the route is followed to its end, whose track
// must suit the train's itinerary and kind (and, optionally, its platform
// access must be safe). Switched by bits 0 and 1 of settings byte 15.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The train at a signal: the run standing on the station track behind it
// (or the one expected there), or the first or last run of the line track
// behind it by the line's direction. Leaves its itinerary (the timetable
// line from column 44, prefixed with its own station and "##" when that is
// missing) in TextVlakuKontroly, its kind characters in DruhVlakuKontroly
// and returns the run (0 none).
uint16_t VlakNaPrvku(uint16_t kodNavestidla);
// The look-up of both; without `druhATrida` the kind stays "##" and the
// class-T mark clear.
uint16_t VlakNaPrvkuDle(uint16_t kodNavestidla, bool druhATrida);
// The editions' form (kontrola_gvd_telvo.cpp): the run and its itinerary
// only, for their routes are never checked against the timetable.
uint16_t VlakNaPrvkuTelvo(uint16_t kodNavestidla);
// Whether route j (1..5) of a command of the type may be set for the train
// due to take it; the result code is left in VysledekKontrolyGVD.
bool OverCestuDleGVD(std::string_view cesta, int j, uint8_t typ);
// Whether both station letters of the text (two characters) occur at group
// starts of the itinerary; mode 6 (a line track) also wants them adjacent.
bool JedeVlakPresStanice(std::string_view text, std::string_view stanice, int rezim);
// The test without any area's own rule; the editions' form
// (kontrola_gvd_telvo.cpp) is this alone.
bool JedeVlakPresStaniceObecne(std::string_view text, std::string_view stanice, int rezim);
bool JedeVlakPresStaniceTelvo(std::string_view text, std::string_view stanice, int rezim);
// The train's kind is not excluded from the station track.
bool JeKolejProVlak(long kolej);
// Boarding at the station track is safe (always while the platform check is
// off).
bool OverNastupiste(long kolej);
// Whether the platform check is on (the settings and the build check train
// routes against the timetable and boarding).
bool KontrolujeNastupiste();
// A train that is to stand on station track `kolej` before another comes,
// as the platform check sees it: whether it is of class T and stops at the
// station, and the length of track it takes.
struct TStojiciVlak {
  long kolej = 0;
  bool tridaTZastavi = false;
  int32_t delka = 0;
};
// Whether boarding lets a train into station track `kolej` with the trains
// standing now and `navic` as well, but for those on the tracks `odjely`
// (gone by the time it comes): `vlakT` for a train of class T that stops
// at the station.
bool NastupistePusti(long kolej, bool vlakT, const TStojiciVlak& navic = {}, const std::vector<long>& odjely = {});
// Seconds from t1 to t2 (each hhmmss), 0..86399.
int32_t RozdilSekund(std::string_view t1, std::string_view t2);
