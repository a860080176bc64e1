// The diary of a run: an opening banner, one line per noteworthy event and a
// closing banner, in the area's data folder, every line flushed at once.
// Opening the diary also prepares the other files of a run and resets its
// timers, as it is the first thing a start or new start does once the area
// is known. Old diaries of the data folder are purged after 30 days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends one event line: the text cut to 100 characters, prefixed with the
// simulated time and ">" when `sCasem` is set, the whole line cut to 100
// characters. Nothing happens while the diary is not open.
void ZapisDoDeniku(std::string_view text, uint8_t sCasem = 1);

// Rewrites the diary with its opening banner, rewrites the fulfilment log,
// opens the area's settings file for the area load and resets the run's
// timers and markers. The diary and the log are opened through
// OtevriProZapis (core/zapis_souboru.h): never through a link, and a file
// that cannot be opened is said on standard error while the run goes on.
void ZahajDenik();
// The same with the given start line of the opening banner (the editions
// have their own, core/denik_telvo.h).
void ZahajDenikSeStartem(std::string_view radekStartu);
// Writes the closing banner and closes the diary and the fulfilment log;
// later event lines are dropped.
void UzavriDenik();
// The time line of the banners: the local date and time between stars,
// "*       dd.mm.yyyy,hh:nn:ss SEČ        *".
std::string FormatujRadekCasu();

// Deletes the entries of the folder (ending in '\') that match the mask and
// are older than the given number of days; a matching folder loses the saved
// situations of this version inside it. Links are never followed, and
// nothing written since the program started is deleted.
void SmazStareSoubory(std::string_view adresar, std::string_view maska, uint16_t dni);
// Deletes the diaries of the data folder older than 30 days; an edition
// purges its own files (core/denik_telvo.h).
void SmazStareDeniky();
