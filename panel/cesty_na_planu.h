// Route lighting on the plan. Drawing a route is also the interlocking's
// bookkeeping: the walks count the route's locks on the turnouts it
// crosses, set and clear the line-track bits of a train route onto a line,
// collect the level crossings on the route and decide whether the start
// signal may show proceed now, and on release clear the signal's route data.
// Lighting and release of one route are two calls with the same codes and
// must come in pairs: a release subtracts what the lighting added.
//
// Colours: 10 train route, 2 train route ending on an occupied section,
// 15 shunting route, 8 released.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Counts (any colour but 8, only while the piece is still grey) or releases
// (8) one route lock on every turnout branch linked to the track piece. A
// branch counted twice in one walk gets the mark 0x80.
void ZapocitejVetveVyhybek(long dil, int barva);
// Moves the end of a VCRP train route (a piece and a station track) to the
// track's partner (colour 10) and back (colour 8), in place.
void PresmerujKonecCesty(std::string& cesta, int barva);
// Lights (10, 2) or releases (8) a train route from main signal a and
// settles the signal; a partial release (1) stops at the first occupied
// piece and frees slot `slot` only when no movement is left in it.
void RozsvitVlakovouCestu(long navestidlo, std::string_view cesta, uint8_t typ, int barva, int castecne, long slot);
// What a build's train-route lighting does beyond the walk that every build
// shares: whether an occupied piece among the route's last two elements is
// drawn in the route's colour too, and whether the mark of a route set onto
// an occupied track (third flag word 0x10) is cleared on release.
struct PravidlaVlakoveCesty {
  bool obsazenyKonec;
  bool znackaPrivolani;
};
// RozsvitVlakovouCestu by the given rules.
void RozsvitVlakovouCestuDle(long navestidlo, std::string_view cesta, uint8_t typ, int barva, int castecne,
                             long slot, const PravidlaVlakoveCesty& pravidla);
// Lights (15) or releases (8) a shunting route from main signal a ('H') or
// shunting signal a ('P') and settles the signal.
void RozsvitPosunovouCestu(long navestidlo, char druh, std::string_view cesta, int barva);

// The editions' form (panel/cesty_na_planu_telvo.cpp). The editions have only
// plain train routes: every route is lit as one of type 1, every piece of its
// walk drawn (an occupied one among its last two elements too), and the
// signal's mark of a route onto an occupied track is never touched. The
// route's end is never moved to a partner track, before lighting or after
// release.
void RozsvitVlakovouCestuTelvo(long navestidlo, std::string_view cesta, uint8_t typ, int barva, int castecne,
                               long slot);
