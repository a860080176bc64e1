// Procedures of the panel display that the tick and the core call: the
// panel's steps of the step list and the redraws the clock asks for.
#pragma once

#include <cstdint>
#include <string_view>

#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/seznam.h"
#include "panel/souhlasy.h"
#include "panel/ukazatele.h"

// Steps of the step list whose drawing is not built yet.
void BlikejDetailemPrejezdu();
void VyprsDetail();
// Removes from the board the trains no longer in the area (and the one of
// that number, unless the number is empty).
void ProcistiTabuli(std::string_view cisloVlaku);

// The sky colour from the PC date and the simulated time of day.
void NastavBarvuOblohy();

// Procedures that later work builds; until then they are empty
// (kroky_prazdne.cpp).
// The header: tabs and the selected page; board.
void KresliHlavicku();
void KresliTabuli();
