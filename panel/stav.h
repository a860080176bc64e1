// Global state of the panel display: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"
#include "platform/canvas.h"

// --- Drawing layer ---

// The 23 colours that every colour byte indexes (red in the low byte). Entry
// 11 is the sky colour and changes while the program runs.
extern PevnePole<plat::Rgb, 0, 22> Paleta;
// Width in pixels of the last text drawn by Text or TextSpec.
extern uint16_t SirkaTextu;

// --- Display modes and window ---

// The first display mode of at least 800 x 600 (its height is the height of
// the window and the drawing) and the largest mode; 0 until enumerated.
extern int32_t SirkaPrvnihoRezimu;
extern int32_t VyskaObrazovky;
extern int32_t SirkaNejvetsihoRezimu;
extern int32_t VyskaNejvetsihoRezimu;
// 1 when the display could be switched for the wide layout, with the colour
// depth found at that moment.
extern uint8_t RozlozeniPovoleno;
extern uint16_t HloubkaRozlozeni;
// Layout width and drawing width, 960 or 800, set by the layout step of the
// start-up.
extern uint16_t SirkaRozlozeni;
extern uint16_t SirkaKresleni;
// 1 while the window is minimised by the program.
extern uint8_t Minimalizovano;
// The window size fixed by RozvrhniOkno (its minimum and maximum); 0 while
// nothing is fixed.
extern int32_t PevnaSirkaOkna;
extern int32_t PevnaVyskaOkna;

// --- PC clock ---

struct TCasPC {
  uint16_t hodina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
  uint16_t rok = 0, mesic = 0, den = 0;
  uint16_t denVTydnu = 0;  // 1 Monday .. 7 Sunday
  double datumCas = 0;     // days since 1899-12-30, time as the fraction
};
extern TCasPC CasPC;

// --- Header and message lines ---

// The text of the second message line, drawn by KresliInfoRadek.
extern std::string InfoText;
// The selected header tab: 1 the board, 7 the message page.
extern uint8_t VybranaZalozka;

// Simulated time at which shown via-points are hidden and the information
// line is cleared; 2147483647 none.
extern int32_t KonecVariantnichBodu;
// Shift of the sun in the sky colour: 1 or 2, drawn when the time is set.
extern uint8_t PosunSlunce;

// Puts every variable of this folder back to its value at program start.
void VynulujStavPanelu();
