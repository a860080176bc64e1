// The steps of the topology load, one function each, in the order the
// loader runs them (core/topologie.h). A build that loads the file in a form
// of its own takes the steps it shares from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// --- Lines and record numbers ---

// The lines of a file's text: ends LF or CR LF, a last line without an end
// counts, each line cut to the 255 characters a line reader keeps.
std::vector<std::string> RozdelNaRadky(std::string_view text);
// A line as both passes see it: descrambled (the descrambler position moves
// over scrambled lines) and without a leading '/' or '|'.
std::string PripravRadek(std::string_view radek);
// The record number of a line of kind `druh` from its first field: for the
// digit kinds the whole field modulo 1000, for the others its characters
// 2..4.
long CisloZaznamu(char druh, std::string_view prvniPole);
// The highest record number of a kind ('1'..'9', letters; 0 for a kind that
// has no array or table of records).
long MezDruhu(char druh);

// --- Pass 1 and the arrays ---

struct TPocetDruhu {
  long pocet = 0;     // lines of the kind
  long nejvyssi = 0;  // highest record number within the kind's bound
};
using TPoctyDruhu = std::array<TPocetDruhu, 256>;  // by the kind character

// Counts the lines of each counted kind ('1'..'9', 'A'..'E', 'H', 'K', 'L',
// 'M', 'P', 'R', 'S', 'T', 'V', 'X'); the descrambler position starts at 1.
TPoctyDruhu SpocitejRadky(const std::vector<std::string>& radky);
// Puts the loader's counts and tables to their start values.
void VynulujTabulkyNacitani();
// Allocates every array, zero-filled: max(count, highest number) records,
// at most the kind's bound, so a file numbered 1..count without gaps gives
// arrays of its counts. The runs get one record per line section and
// station track.
void AlokujPole(const TPoctyDruhu& pocty);

// --- Pass 2 ---

// Parses one prepared line by its kind; `cisloRadku` names it in the diary.
void ZpracujRadek(std::string radek, long cisloRadku);
// The second pass: every line that is not empty, prepared, to `zpracuj`;
// the descrambler position starts at 1.
void ZpracujRadky(const std::vector<std::string>& radky, void (*zpracuj)(std::string radek, long cisloRadku));
// The second pass as the build reads the file: each line by ZpracujRadek
// (the editions read lines in a form of their own, core/topologie_telvo.h).
void PrectiRadky(const std::vector<std::string>& radky);

// --- Derivations after the whole file ---

void VynulujVstupyNaTrat();           // the line-entry table
// Station tracks and line tracks beside main signals, line entries; where
// the build's profile says so (znackaKolejeUDilu), a station track whose
// signal stands at a piece of piece flag 0x2 gets its time mark.
void PropojHlavniNavestidla();
void PropojSeradovaciNavestidla();    // station tracks and windows beside shunting signals
// Twin station tracks ("dp") take the links of their track; nothing in a
// build without twin tracks (its profile's maKolejDp).
void PrevezmiVazbyKolejiDp();
void VynulujVsechnyVlaky();           // every allocated run record free
void PropojStanice();                 // stations served beyond another's boundary

// --- Diary ---

// A diary line about line `cisloRadku` of the topology file (0: about the
// file as a whole).
void HlasTopologie(long cisloRadku, std::string_view text);
