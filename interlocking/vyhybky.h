// Turnouts: the interlocking's side of a point machine (TPrestavnik). A
// route needs each turnout it crosses in the position its track pieces ask
// for (a positive link of a piece "+", a negative one "-"); a turnout that a
// lit route locks cannot be thrown, and each station may have only as many
// turnouts moving at once as the settings allow (byte 18). The throw ends
// in the panel's completion step (panel/prestaveni.h).
#pragma once

#include <cstdint>
#include <string_view>

// Throw times in tenths of a second: one drive, and a turnout whose second
// link is set (two drives).
inline constexpr int32_t kDobaPrestaveni = 29;
inline constexpr int32_t kDobaPrestaveniDvou = 58;

// Whether a lit route locks either branch of the turnout.
bool JeVyhybkaZavorovana(long vyhybka);
// The letter of the station that controls the turnout: the first letter of
// its name, or the station beyond the boundary when the turnout lies there;
// 'A' for a turnout, link, piece or name that the area does not have.
char StaniceVyhybky(long vyhybka);
// The station whose moving count the turnout uses (area "GW" counts its
// stations K and L with H).
char StanicePocituVyhybky(long vyhybka);
// One throw toward '+' or '-'; nothing when the turnout lies so already,
// is locked, or its station has reached its limit of moving turnouts.
void PrestavVyhybku(long vyhybka, char poloha);
// The turnouts of one track piece: mode 0 tests, mode 1 throws what is not
// in position. 2 all in position (a free turnout in the other position
// counts so in mode 0), 1 a throw was started, 0 not possible now.
int PrestavVyhybkyPrvku(long dil, int rezim);
// Mode-1 throws for every track piece of the route string.
void PrestavVyhybkyCesty(std::string_view cesta);
// The moving counts from the turnouts that are moving now (position bits 3),
// as after a saved situation is restored.
void PrepocitejPrestavovaneVyhybky();
