// The keyboard map of the panel. A key that reaches the main form comes
// with the low byte of its shift state, compared exactly: 0 none, 1 Shift,
// 2 Alt, 4 Ctrl, 5 Ctrl and Shift (a mouse button held adds bits, and the
// key then matches nothing). One key besides Shift, Ctrl and Alt is taken
// per tick.
#pragma once

#include <cstdint>
#include <string_view>

// A key that reached the form (no control holds the focus).
void ZpracujKlavesu(uint16_t klavesa, uint8_t modifikatory);
// What a key does, without the one-key-per-tick lock.
void ProvedKlavesu(uint16_t klavesa, uint8_t modifikatory);
// The editions' form (ui/klavesnice_telvo.cpp): every key is taken, the tick
// resets no lock.
void ZpracujKlavesuTelvo(uint16_t klavesa, uint8_t modifikatory);
// The name of the command the key and shift byte give ("" for none).
std::string_view PrikazKlavesy(uint16_t klavesa, uint8_t modifikatory);
