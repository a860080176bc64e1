// Route search: one path over the element graph from a start signal to the
// element in front of the destination signal, written as a route candidate.
//
// The search walks the four link slots of the track records depth first, in
// one direction: d = 0 leads on through slots 1 and 2 (toward L), d = 2
// through slots 3 and 4 (toward S); a piece laid against the running
// direction turns it. At each element it decides which of the two onward
// links to try first from where the target lies on the panel (above, below
// or level), the turnout types, a via element and marker pieces. A first
// pass keeps to the band of panel rows between start and destination, a
// second drops the band. The first path that reaches a valid end object wins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Searches a route from the request's start to the end code and leaves it
// in candidate k (1..5) of KandidatniCesty: the element codes (via-points
// removed) and the start signal's index as one character. Start codes:
// 1000 + i and 11000 + i a train route from main signal i, 2000 + i a
// shunting route from main signal i, 3000 + i one from shunting signal i.
// The end code is the element at end 2 of the destination signal; the via
// code 0 means none. False, with candidate k empty, when no path is found.
bool HledejCestu(uint16_t start, uint16_t konec, int kandidat, uint16_t prujezdni);
// Whether HledejCestu finds a path into candidate 1, asked for a question
// only: candidate 1 and the search's state are left as they were (a start
// asks it while a route request may hold them).
bool NajdeCestu(uint16_t start, uint16_t konec);
// The editions' search (hledani_telvo.cpp): candidates 1..4; the start
// code read as it is, so a code above 2000 asks for a shunting route from
// the signal 1000 lower and 11000 + i names no signal.
bool HledejCestuTelvo(uint16_t start, uint16_t konec, int kandidat, uint16_t prujezdni);
// The search of both, once the request is read: mode 'V' or 'P', the start
// signal's kind (1 main, 2 shunting) and index, candidate k (0: none).
bool HledejCestuZeZacatku(char rezim, unsigned druh, long index, uint16_t konec, int kandidat, uint16_t prujezdni);

// Panel coordinates of an element by code (kinds 1, 11, 2..8); 0 for others.
int32_t SouradniceXPrvku(uint16_t kod);
int32_t SouradniceYPrvku(uint16_t kod);
// The editions know kinds 1..8 only: 11000 and above give 0.
int32_t SouradniceXPrvkuTelvo(uint16_t kod);
int32_t SouradniceYPrvkuTelvo(uint16_t kod);
struct TPolohaPrvku {
  int32_t x = 0, y = 0;
};
// The position of an element of kinds 1..8; 0, 0 for any other code.
TPolohaPrvku PolohaPrvku(uint16_t kod);
// The neighbour in link slot 1..4 of a signal, section, piece or via-point;
// 0 for other kinds.
uint16_t SousedPrvku(uint16_t kod, int slot);
// Track pieces and via-points are walked through; nothing else.
bool JePrvekKolejovy(uint16_t kod);
// The number of a turnout body's shape ("0nn"), 0 for anything else.
int TypVyhybky(uint16_t kod);
bool JeTypVyhybkySmer1(int typ);
bool JeTypVyhybkySmer2(int typ);
bool JeTypVyhybkySmer3(int typ);
bool JeTypVyhybkySmer4(int typ);
bool JeTypVyhybkySkupinyA(int typ);
bool JeTypVyhybkySkupinyB(int typ);
// A via-point, a straight piece ("R..") or a turnout body of type 1, 3, 5,
// 7, 17 or 21: the search goes this way on a level stretch.
bool JePrvekPreferovany(uint16_t kod);
// A track piece whose name holds '!': the search always goes that way.
bool MaPrvekZnacku(uint16_t kod);
// The row of the first stretch of plain track from a signal or element,
// walking toward L for dir 2 and toward S for dir 0; also sets the search's
// reference x to the last piece walked.
int32_t PrvniPrvekSmerem(uint16_t kod, int smer);
// The one line section or track piece that names the element in link slot
// (b + 2) mod 4; 0 when none or more than one.
uint16_t NajdiPrvekSOdkazem(uint16_t kod, int b);
// The text without its four-character groups that begin with '8'.
std::string VyjmiKontrolky(std::string_view text);
