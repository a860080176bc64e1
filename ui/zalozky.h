// Clicks on the tabs of the header strip.
#pragma once

// A click at panel x in the tab row: a tab other than the selected one
// becomes selected and shows its page; tab 2 opens the settings panel and
// tab 6 the help, after which the board is selected again.
void CvaklaMysZalozka(int x);
// Opens the help window (ui/seznam_vlaku.cpp): the area's help lines in the
// text window; opening it inverts the pause.
void ZobrazNapovedu();
