// Global state of the train movement: declared here, defined in stav.cpp.
#pragma once

// ==== panel1: the bar-gauge maxima read by the panel ========================
#include <cstdint>

#include "core/pole.h"
#include "core/retezec.h"

// Full length of the set that bar gauge 1..3 measures (metres); 0 until the
// auxiliary-post logic sets it. Saved with the situation.
extern PevnePole<uint16_t, 1, 3> DelkyUG;
// ==== end panel1 ============================================================
// ==== panel4: the score shown in the header ================================
// The score achieved and the largest score reachable so far; saved with the
// situation.
extern int32_t Skore;
extern int32_t SkoreMax;
// ==== end panel4 ============================================================
// ==== Runs, operator messages and line speeds ==============================
// The operator message list: six lines, the oldest first; the line the next
// notice fills (7: the list is full and scrolls); 1 when a notice came
// since the message page was last drawn. All three are saved with the
// situation.
extern PevnePole<ShortString<60>, 1, 6> ZpravyObsluze;
extern uint8_t DalsiRadekZprav;
extern uint8_t NovaZprava;
// The planned time + 10 of the line section last worked out by
// OverPoradiStanic; the line runs compare with it.
extern int32_t MezPlanovanehoCasu;
// Trains with an exceptional consignment in the area.
extern uint16_t PocetMimoradnychZasilek;
// ==== end of runs, operator messages and line speeds =======================
// ==== Arrivals ==============================================================
// What ZjistiNavestidlaKoleje found of the route set from an exit signal of
// the track it examined: the end station's letter ('@' none), whether the
// end track has both flags 0x01 and 0x02, whether the route departs from
// the station, whether it leads onto a line. Valid only just after the call.
extern char PismenoCileCesty;
extern uint8_t CilCestyMaPriznaky;
extern uint8_t CestaOdjezdova;
extern uint8_t CestaNaTrat;
// ==== end of arrivals =======================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavPohybu();
// What every start and new start of a run resets here: the score and the
// lines of the operator message list (its next line stays where it was).
void VynulujBehPohybu();
