// The diary of a run: an opening banner, one line per noteworthy event and a
// closing banner, in the area's data folder, every line flushed at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends one event line: the text cut to 100 characters, prefixed with the
// simulated time and ">" when `sCasem` is set, the whole line cut to 100
// characters. Nothing happens while the diary is not open.
void ZapisDoDeniku(std::string_view text, uint8_t sCasem = 1);

// Rewrites the diary with its opening banner, rewrites the fulfilment log,
// opens the area's settings file for reading (SouborNastaveni) and resets
// the run's timers.
void ZahajDenik();
// The time line of the banners from the PC's local date and time.
void FormatujRadekCasu(std::string& text);
// Deletes the area's diaries older than 30 days.
void SmazStareDeniky();
// Writes the closing banner and closes the diary and the fulfilment log.
void UzavriDenik();
