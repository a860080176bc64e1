// The arrival judgement on station tracks: when a train has come to a stand
// on a station track it is judged once per stop: its station and delay are
// recorded, the departure shown in the window is fixed, a track without a
// platform, a wrong entry track and a platform that is not free cost
// points, a train that stops or ends here is marked so, one that reaches
// its end station is closed there, and trains waiting for this track start.
// Beside it the watch over boarding and the move of a reversing train onto
// the coupled twin track with its route.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Judges the train standing on station track k (start-load flag 1 only
// while a start situation is placed).
void ZpracujVlakNaKoleji(long kolej, int startovni);
// With `bankovaniSPriznakem`, a train whose column 22 names the station
// is judged without a set exit route only on a track with flag 2.
void ZpracujVlakNaKolejiDle(long kolej, int startovni, bool bankovaniSPriznakem);
// The editions' form (prijezd_telvo.cpp).
void ZpracujVlakNaKolejiTelvo(long kolej, int startovni);
// Whether a train route is set from an exit signal of station track k; the
// facts of its end are left in PismenoCileCesty, CilCestyMaPriznaky,
// CestaOdjezdova and CestaNaTrat.
bool ZjistiNavestidlaKoleje(long kolej);
// Records and judges the arrival of the train on station track k.
void PosudVjezd(long kolej, char znak);
// With `navaznyVzdy`, the set of every finished arrival is looked up for a
// train that takes it over at the track's station (else only of a train
// ending here, at any station).
void PosudVjezdDle(long kolej, char znak, bool navaznyVzdy);
// The editions' form (prijezd_telvo.cpp).
void PosudVjezdTelvo(long kolej, char znak);
// Whether a passenger train (class T) that stops on station track k loses
// points for it: the track has no platform and its station does not let
// that pass.
bool KolejBezNastupiste(long kolej);
// Checks whether boarding at station track k is endangered by the train
// that has just arrived (the direction is passed, not used): a passenger
// train standing with a stop on a track before k in its platform group is
// penalised.
void HlidejNastup(long kolej, char smer);
// A track after k in its platform group blocks the platform.
bool JeNastupisteObsazene(long kolej);
// With `kratkaNaPolovinu`, a track shorter than 15 blocks only while its
// free part is at most half its length.
bool JeNastupisteObsazeneDle(long kolej, bool kratkaNaPolovinu);
// The editions' form (prijezd_telvo.cpp).
bool JeNastupisteObsazeneTelvo(long kolej);
// k is listed in its station's platform list and is not the last number.
bool JeKolejUNastupiste(long kolej);
// The station's tracks whose piece carries lock bit 0x0800.
long SpoctiKolejeSeZnackou(char pismeno);
// The time HHMM n minutes later, modulo a day.
std::string PosunCasOMinuty(std::string_view cas, int32_t minuty);
// Moves the train on k that reverses at its end station onto the coupled
// twin track together with its train route; whether it did and to which
// track.
void PresunVlakNaKolej(long kolej, uint8_t& presunut, uint16_t& cil);
// What the builds do differently in that move.
struct PravidlaPresunu {
  bool vlastniPriznak;  // the track itself needs flag 2
  bool prekresli;       // the main signals of both tracks are redrawn
};
void PresunVlakNaKolejDle(long kolej, uint8_t& presunut, uint16_t& cil, const PravidlaPresunu& pravidla);
// The editions' form (prijezd_telvo.cpp).
void PresunVlakNaKolejTelvo(long kolej, uint8_t& presunut, uint16_t& cil);
// The trains armed to start at the exit signals of station track k are
// disarmed and started again with what the track's state now says.
void RozjedVlakyOdKoleje(long kolej);
// Puts the signal of opposite orientation beside the route's start signal
// in its place (route slot b).
void NajdiProtilehleNavestidlo(std::string& cesta, long slot);
// The editions' form (prijezd_telvo.cpp): character 17 of the four-code
// route names the start signal; every main signal is tested and the last
// one facing it takes its place, with no route reference given.
void NajdiProtilehleNavestidloTelvo(std::string& cesta);
