// The pause of the simulation, the blinking lamps of the signal detail view,
// the areas that start from a start-hour situation, and the empty keyboard
// hook.
#pragma once

#include <cstdint>
#include <string_view>

// The areas that start from a start-hour situation file, searched with the
// area code as a substring.
inline constexpr std::string_view OblastiSeSituaci = "GW_2N_4T_4U_05_6A_6B_6C_6E_6F_6T_07_08_09_11_12_13_14";

// Pauses or resumes the simulation (F10). Pausing completes the turnout
// throws due within 50 s and writes the pause line into the message log;
// resuming empties the log and redraws the panel. The argument is not used.
void PrepniPauzu(uint8_t nepouzito);
// Tick steps: lamp 1 changes on the slow blink step, lamp 2 on the fast one,
// while a signal and no level crossing is on view.
void BlikejSvetlem1();
void BlikejSvetlem2();
// Keys LEFT and RIGHT: nothing.
void HakKlavesnice();
