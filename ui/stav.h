// Global state of the main window and input: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"
#include "core/retezec.h"

class TTelvo;

// The main form; nullptr until the main block creates it.
extern TTelvo* Telvo;

// --- Overlay panels ---

// Open overlay panels (train-number entry, text window).
extern int32_t OtevrenaOkna;
// The run that stood on the track when the train-number entry opened; the
// entry renumbers only that run.
extern uint16_t VlakZadani;
// Listed areas and the seconds counted on the area panel; the area code
// remembered from the last run (moblast.txt).
extern uint8_t PocetOblasti;
extern uint16_t OdpocetOblasti;
extern std::string PosledniOblast;
// "Konec" on the area panel was chosen: the program ends without an area,
// as the user asked, not on a failure.
extern uint8_t OblastOdmitnuta;

// --- Route request by clicking (ui/volba_cesty.h) ---

// Points of the request in click order: 1000 + i a train route from main
// signal i, 11000 + i one that may end on an occupied track, 2000 + i a
// shunting route from main signal i, 3000 + j one from shunting signal j;
// 0 none.
extern PevnePole<uint16_t, 1, 5> BodyCesty;
// The next point's index; the request has IndexBoduCesty - 1 points (up to
// 6 once five are taken).
extern uint8_t IndexBoduCesty;
// Via-point 8000 + v chosen for the segment that starts at point k; 0 none.
extern PevnePole<uint16_t, 1, 5> VariantniBodyCesty;
// Station letters of the first point (its queue takes the request), of the
// latest point, and of the main signal last hit by a plain left click (it
// names the near end of line tracks).
extern char StanicePozadavku;
extern char StaniceBodu;
extern char StaniceNavestidla;
// Orientation bits of the first and of the latest point's signal.
extern uint8_t SmerPozadavku;
extern uint8_t SmerBodu;
// Main signal chosen with the signal menu's VCRP item: 1..999 to be
// clicked on the next tick, + 1000 once clicked, 0 none.
extern uint16_t NavestidloVCRP;

// --- Retry through intermediate signals (ui/nahradni_cesty.h) ---

// A request kept for the replay on the next tick: a main-signal start and a
// section or track-piece end.
struct TUlozenaCesta {
  uint16_t Start = 0;
  uint16_t Konec = 0;
};
inline constexpr long kUlozenychCest = 20;
extern PevnePole<TUlozenaCesta, 1, kUlozenychCest> UlozeneCesty;
// 1 when the end of the last station-group test lay in the start's group.
extern uint8_t KonecVeSkupine;

// --- Hover and the connection command ---

// 1 while the connection command waits for the click on the awaited train.
extern uint8_t StavPripoje;
// The run that is to wait and the awaited run, 0 none, and the station
// letters of their tracks, ' ' none.
extern uint16_t CekajiciVlak;
extern char StaniceCekajiciho;
extern uint16_t OcekavanyVlak;
extern char StaniceOcekavaneho;
// The station track and the train-number window whose information line was
// shown last; 0 none.
extern uint16_t PosledniOknoKoleje;
extern uint16_t PosledniOknoVlaku;
// SimulacniCas at which the cursor came to rest, 0 not yet taken.
extern int32_t ZacatekKlidu;

// --- Keyboard (ui/klavesnice.h) ---

// The text of a key's diary line; emptied before and after every key.
extern ShortString<60> TextKlavesy;

// --- Handlers that the program's life installs ---

// The orderly end of the program (Shift+F10 runs it at once); empty while
// no program's life is wired. Wiring, not state: the reset leaves it.
extern void (*UkonceniProgramu)();

// Puts every variable of this folder back to its value at program start.
void VynulujStavRozhrani();
