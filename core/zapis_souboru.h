// Files that the program rewrites as a whole (the settings, moblast.txt, the
// check report, the timetable made uniform, saved situations, screenshots,
// the graph's bitmaps) go through here: the new content replaces the file
// whole or not at all, and a failure is reported, never passed over.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Replaces the file (a path as the system writes it) with the content. On a
// failure the old file stays byte for byte as it was, no temporary file is
// left, and the failure is reported (OhlasChybuZapisu). True when the new
// content is in place.
bool ZapisSouborCely(std::string_view cesta, std::string_view obsah);
bool ZapisSouborCely(std::string_view cesta, const std::vector<uint8_t>& obsah);

// Reports a file that could not be written: one line on standard error and
// one in the diary while it is open, naming the file and the reason.
void OhlasChybuZapisu(std::string_view cesta, std::string_view duvod);

// Opens a file that the program writes line by line (the diary, the
// fulfilment log) in a mode that writes: only a plain file of its folder is
// opened, never a link or a folder in its place (plat::File). A file that
// cannot be opened is reported once: one line on standard error and one in
// the diary while it is open, naming the file and the reason; the run goes
// on without the file. True when it is open.
bool OtevriProZapis(plat::File& soubor, std::string_view cesta, plat::File::Mode rezim);
