// Clicks on the tabs of the header strip.
#pragma once

// A click at panel x in the tab row: a tab other than the selected one
// becomes selected and shows its page; tab 2 opens the settings panel and
// tab 6 the help, after which the board is selected again.
void CvaklaMysZalozka(int x);
// Opens the help window (not built yet: nothing opens).
void ZobrazNapovedu();
