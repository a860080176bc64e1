// The editions' diary and purge. The diary is "denik.txt" of the program
// folder; its opening banner holds the build's title where the universal
// one holds the program's name and the area:
//   "*       START PROGRAMU " + the title padded on the left to 9 + "       *"
// (40 characters in every build, as the closing banner). A start also puts
// the set text back to "*=ZZZZZ" and the clock's wait for a whole second
// to 0.
//
// The purge, at start and at the orderly end, deletes what is older than 7
// days of: "ZAZN\ZAZ_??_*.*" (the autosaves), "20??_*.txt" and "spln*.*" of
// the program folder (dated records, fulfilment logs) and "ZAZN\Sim" + area
// + "*.*" (an old such folder losing only the saved situations of this
// version inside it); then the empty folders "ZAZN\Sim" + area + "*" go,
// whatever their age. Links are never followed, and nothing written in this
// run is deleted. The purge runs only in a folder that holds the area's
// topology (the program folder): a program started from another folder
// deletes nothing there.
#pragma once

#include <string_view>

void ZahajDenikTelvo();
void SmazStareDenikyTelvo();
// Removes every folder of `adresar` (ending in '\') that matches the mask and
// is empty; folders that are not empty, files and links stay.
void SmazStarePodadresare(std::string_view adresar, std::string_view maska);
