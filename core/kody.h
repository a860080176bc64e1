// Element codes: kind x 1000 + index, naming any track object (1 main
// signal, 2 shunting signal, 3 line section, 4 track piece, 5 station track,
// 6 line track, 7 train-number window, 8 route via-point). Inside route
// strings a code is four characters: the kind digit and the index padded to
// three digits (4023 is track piece 23).
#pragma once

#include <cstdint>
#include <string_view>

// kind := code div 1000, index := code mod 1000; returns the kind.
uint16_t RozlozKod(uint16_t kod, uint16_t& druh, uint16_t& index);
// The same two parts, one at a time.
inline constexpr unsigned DruhKodu(unsigned kod) { return kod / 1000; }
inline constexpr unsigned IndexKodu(unsigned kod) { return kod % 1000; }
// 1 when the orientation bit 0x80 of a signal's flag word is set, else 0.
inline constexpr uint16_t DejBitOrientace(uint16_t priznaky) { return (priznaky & 0x80) ? 1 : 0; }
// Compares a four-character code with the groups of a route string at
// positions 1, 5, 9, ... (length div 4 groups, at most 64); the position of
// the first equal group, else 0.
long NajdiKodVCeste(std::string_view kod, std::string_view cesta);
// The element code of group g (1..length div 4) of a route string, read as
// a numeric field; 0 outside the groups.
uint16_t KodSkupiny(std::string_view cesta, long skupina);
