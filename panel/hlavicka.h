// The header strip right of the menus: the tab bar and the page of the
// selected tab (board, train list, map, legend, operator messages).
#pragma once

// Draws the tabbed panel and the page of the selected tab.
void KresliHlavicku();
