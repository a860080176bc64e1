// Detail views of signals and level crossings in the header: the object
// enlarged between the popup list and the tabbed pages (x 316..395, y 0..80),
// drawn against the sky colour (panel/obloha.h), with day and night colours
// by the daylight phase. A view goes 30 simulated seconds after it was drawn.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// --- Primitives ---

// One lamp: a 5 x 5 disk without corners in the colour, the four pixels
// beside its centre in a darker shade. A colour above 22 draws nothing.
void KresliZarovku(int x, int y, int barva);
// One speed strip: four 2 x 2 dots 3 pixels apart, from (x, y - 1).
void KresliPruh(int x, int y, int barva);
// The colour value with every component above 128 reduced by 128.
plat::Rgb ZtmavBarvu(plat::Rgb hodnota);
// The size of a main signal's head by its flag word: lamp positions,
// speed strips, and the head's height in pixels.
int PocetSvetel(uint16_t priznaky);
int PocetPruhu(uint16_t priznaky);
int VyskaStozaru(uint16_t priznaky);

// --- Views ---

// Main signal i, shunting signal i, level crossing i, each while the
// signals are shown (settings byte 6), the crossing also only while
// crossings are worked (byte 14). An index outside the loaded area draws
// nothing. Each sets KonecDetailu to 30 s from now.
void ZobrazDetailNavestidla(long navestidlo);
void ZobrazDetailSeradovaciho(long navestidlo);
void ZobrazDetailPrejezdu(long prejezd);
// The pictures without the background of the view area.
void DetailNavestidla(long navestidlo);
void DetailSeradovacihoNavestidla(long navestidlo);
void DetailPrejezdu(long prejezd);
// Clears the view area and forgets the signal and crossing on view.
void SmazDetail();

// --- Tick steps ---

// Clears the view once SimulacniCas has reached KonecDetailu.
void VyprsDetail();
// On the slow blink step: the warning lamps of the crossing on view blink
// alternately while it is closing or closed and stay dark while it is open.
void BlikejDetailemPrejezdu();
