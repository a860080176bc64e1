// The route model: route strings, filing into the slot lists, and the small
// searches over them.
//
// A route string holds element codes of four decimal characters (kind digit
// and the index in three digits) and a tail. A route as it is queued ends
// with two tail characters: the start signal's index and the route speed in
// m/s, each as a character code. Filed into a slot, its first group (the
// start signal's code) becomes the element in front of the signal and a
// third tail character is added: '2' on a train route, the character with
// code 2 on a shunting route (the route passage later writes the train's
// length there).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// References held by signals: the base plus the slot; negative while the
// route is being released.
inline constexpr int32_t kOdkazVlakoveCesty = 1000;       // SeznamCestV
inline constexpr int32_t kOdkazPosunuZHlavniho = 2000;    // SeznamCestH
inline constexpr int32_t kOdkazPosunuZeSeradovaciho = 3000;  // SeznamCestP
inline constexpr int32_t kOdkazAutomatu = 5000;           // train route of a signal in automatic working
inline constexpr int32_t kOdkazNaObsazeny = 11000;        // train route filed onto an occupied line section

// The slot a reference names: its absolute value modulo 1000 (0: none).
inline long SlotOdkazu(int32_t odkaz) { return long((odkaz < 0 ? -int64_t(odkaz) : int64_t(odkaz)) % 1000); }

// The route with its first four characters, the start signal's code (kind 1
// a main signal, any other a shunting signal), replaced by the code of the
// element in front of that signal.
std::string TextCesty(std::string_view cesta);

// Files a queued route into the first free slot of its list (lowest "*")
// and returns the slot; 0, with nothing changed, when the list is full. The
// filed string is cut to the build's route capacity. A train route also
// gets the lowest speed over its pieces (RychlostCestyV).
long UlozCestuV(std::string_view cesta);
long UlozCestuH(std::string_view cesta);
long UlozCestuP(std::string_view cesta);

// The first train-route slot whose filed route (longer than 10 characters)
// ends its route proper on track piece n; 0 when none or n = 0.
long NajdiCestuDoVyhybky(long n);

// Whether the route of more than two groups runs over a track piece laid
// against the running direction (flag 0x40 of its word +26).
bool CestaPresPrestavenou(std::string_view cesta);
