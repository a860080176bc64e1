// The diary of a run: an opening banner, one line per noteworthy event and a
// closing banner, in the area's data folder, every line flushed at once.
#pragma once

#include <cstdint>
#include <string_view>

// Appends one event line: the text cut to 100 characters, prefixed with the
// simulated time and ">" when `sCasem` is set, the whole line cut to 100
// characters. Nothing happens while the diary is not open.
void ZapisDoDeniku(std::string_view text, uint8_t sCasem = 1);
