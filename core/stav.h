// Global state of the simulation core: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/nastaveni.h"
#include "platform/files.h"

// --- Settings, random generator, area code and data folder ---

// The user's settings for the run.
extern TNastaveni Nastaveni;
// State of the random generator (core/nahoda.h).
extern uint32_t RandSeed;
// The chosen area code (two characters) and its data folder
// ("DATA__" + code + "\").
extern std::string KodOblasti;
extern std::string AdresarDat;

// --- Diary and simulated clock ---

// The diary of the run (core/denik.h) and whether it is open for writing.
extern plat::File SouborDeniku;
extern uint8_t DenikOtevren;
// The simulated time of day as hh:mm:ss, the prefix of timed diary lines.
extern std::string CasText;

// ==== panel1: drawing style and simulated clock =============================
// Drawing style of the area's track pieces: 0 for the areas drawn with
// 2-pixel diagonals ("00", "01", "04"), 1 for all others; set with the
// area's constants.
extern uint8_t StylKresleni;
// The simulated clock in tenths of a second; 650 when a run starts.
extern int32_t SimulacniCas;
// ==== end panel1 ============================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavJadra();

// ==== Area records ==========================================================
// One array per kind of track object and furniture, numbered from 1 and
// allocated by the topology loader; an array's Pocet() is the count of its
// kind. The bounds of each kind are in core/meze.h.
#include "core/meze.h"
#include "core/pole.h"
#include "core/zaznamy_graf.h"
#include "core/zaznamy_stanice.h"
#include "core/zaznamy_vlak.h"

// The track graph.
extern Pole1<THlavniNavestidlo> HlavniNavestidla;
extern Pole1<TSeradovaciNavestidlo> SeradovaciNavestidla;
extern Pole1<TUsek> Useky;
extern Pole1<TJizdniDobyUseku> JizdniDobyUseku;       // one per line section
extern Pole1<TKolejovyDil> KolejoveDily;
extern Pole1<TStanicniKolej> StanicniKoleje;
extern Pole1<TTratovaKolej> TratoveKoleje;
extern Pole1<TTratovaKolejDoplnek> DoplnkyTrati;      // one per line track
extern Pole1<TOknoVlaku> OknaVlaku;
extern Pole1<TVariantniBod> VariantniBody;
extern Pole1<TPrestavnik> Prestavniky;
extern Pole1<TVazbaPrestavniku> VazbyPrestavniku;
extern Pole1<TPrejezd> Prejezdy;
extern Pole1<TNavestidloDoplnek> DoplnkyNavestidel;   // editions: one per main signal
extern PevnePole<TVstupNaTrat, 1, kMezVstupuNaTrat> VstupyNaTrat;

// Runs: allocated for the line sections plus the station tracks, used up to
// kMezVlaku.
extern Pole1<TVlak> Vlaky;

// Stations (record L - 'A' + 1 for letter L), consent boxes, posts.
extern Pole1<TStanice> Stanice;
extern Pole1<TSouhlas> Souhlasy;
extern Pole1<TStavedlo> Stavedla;
extern char PosledniPismenoStanice;  // '@' until a drawn station is loaded

// Panel furniture.
extern Pole1<TSvislaZnacka> SvisleZnacky;
extern Pole1<TRamecek> Ramecky;
extern Pole1<TVodorovnaZnacka> VodorovneZnacky;
extern Pole1<TSipka> Sipky;
extern Pole1<TCara> Cary;
extern Pole1<TNapis> Napisy;
extern PevnePole<TPolozkaG, 1, kMezTabulkyG> TabulkaG;
// Header tabs, map legend and help text: the file may give several blocks of
// each, only the first is used, so one block is held with the count of lines.
extern PevnePole<TPolozkaLisy, 1, kMezPolozekLisy> PolozkyLisy;
extern TLegendaMapy LegendaMapy;
extern TNapoveda Napoveda;
extern unsigned PocetRadkuLisy;      // 'M' lines
extern unsigned PocetRadkuLegendy;   // 'S' lines
extern unsigned PocetRadkuNapovedy;  // 'H' lines
extern unsigned PocetRezervP;        // 'P' lines: counted, never filled or read
// ==== end of area records ===================================================
