// Display modes and the main window's layout. The platform never changes
// the real monitor mode: a mode change gives the main window its logical
// size (800 or 960 x 600).
#pragma once

#include <cstdint>

// Enumerates the display modes: the first of at least 800 x 600 and the
// largest.
void ZjistiRezimyObrazovky();
// Switches to w x h when the area's layout file for width w exists; sets
// RozlozeniPovoleno on success.
void NastavRezimPodleRozvrzeni(int sirka, int vyska);
// One mode change; -1 on success, 0 on failure.
int32_t ZmenRezimObrazovky(int sirka, int vyska);
// Up to four tries of ZmenRezimObrazovky; returns and stores whether one
// succeeded.
bool NastavRezimObrazovky(int sirka, int vyska, bool& uspech);
// Bits per pixel of the screen.
uint16_t BarevnaHloubka();
// Sizes the main window and its drawing to SirkaKresleni x VyskaObrazovky and
// fixes that size.
void RozvrhniOkno();
// Puts the window back at the top left with its panel size (800 x 600 within
// the size fixed by RozvrhniOkno).
void NastavOkno800x600();
// Minimises the window (0) or brings it back (1) with its mode, size and
// picture; nothing while the end is requested or the first start is awaited.
void MinimalizujObnov(uint8_t rezim);
// The window has the focus again after the program minimised it: restore.
void ObnovPoNavratu();

// The editions' forms (panel/obrazovka_telvo.cpp). The wide layout switches
// the display first and is kept only when the depth is 16, 24 or 32 bits and
// its layout file SO<width>_<area>.DAT is in the program folder. A mode is
// asked for once and succeeds only at one of those depths; a panel mode
// reached at another depth, and any other mode (the desktop's, restore 1)
// that cannot be set, say "Chyba v nastavení obrazovky" in a box "Test
// grafiky"; a panel mode that cannot be set says nothing.
void NastavRezimPodleRozvrzeniTelvo(int sirka, int vyska);
bool NastavRezimObrazovkyTelvo(int sirka, int vyska, bool& uspech, uint8_t obnova);
