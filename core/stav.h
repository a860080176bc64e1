// Global state of the simulation core: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/nastaveni.h"
#include "core/retezec.h"
#include "platform/files.h"

// --- Settings, random generator, area code and data folder ---

// The user's settings for the run.
extern TNastaveni Nastaveni;
// State of the random generator (core/nahoda.h).
extern uint32_t RandSeed;
// The chosen area code (two characters) and its folders (core/oblast.h):
// data "DATA__" + code + "\", saved situations AdresarDat + "ZAZN_" + code +
// "\", screenshots AdresarDat + "Archiv_obrazu_" + code + "\".
extern std::string KodOblasti;
extern std::string AdresarDat;
extern std::string AdresarZaznamu;
extern std::string AdresarArchivu;

// --- Per-area constants, set once the area is chosen (core/oblast.h) ---

extern uint16_t CasZastaveni;          // stop allowance in seconds
extern uint16_t PredstihPriblizeni;    // approach lead in tenths of a second
extern double KoeficientUseku1;        // gradient factor of the lighter trains
extern double KoeficientUseku2;        // gradient factor of the heavier trains
extern double KoeficientUseku3;        // running reserve: early trains that stop
extern double KoeficientUseku4;        // running reserve: other early trains
extern double KoeficientUseku5;        // running reserve: the rest
extern double MeritkoRychlosti;        // speed scale
extern double MaxRychlostMs;           // cap of the line-section speed (m/s)
extern std::string MnozinaSlucitelnychStanic;  // station letters whose routes may be combined
extern uint16_t MezDelkyCesty;         // route length from which a route is long
extern ShortString<2> KolejeSmeru;     // track of direction S, of direction L: "12" or "21"
extern ShortString<8> PoradiKoleji[2]; // order of station tracks tried: [0] direction S, [1] L
extern ShortString<15> TextySouprav;   // one or two seven-character texts of standing sets
extern int32_t ZakladIntervaluMimoradnych;  // base of the interval between extra trains
extern uint8_t PocetKontrolovanychSouboru;  // data files covered by the start-up check
extern uint8_t StylKresleni;           // drawing style of pieces and arrows, 0 or 1
// The start-time controls of the settings panel take these: the highest start
// hour and its step, and whether the start minute is fixed at 0.
extern uint8_t StartHodinaMax;
extern uint8_t StartHodinaKrok;
extern uint8_t StartMinutaPevna;
// Puts the per-area constants to the values every area starts from.
void VychoziKonstantyOblasti();

// --- Diary and simulated clock ---

// The diary of the run (core/denik.h) and whether it is open for writing.
extern plat::File SouborDeniku;
extern uint8_t DenikOtevren;
// The simulated time of day as hh:mm:ss, the prefix of timed diary lines.
extern std::string CasText;

// Position of the line descrambler (1..19): set to 1 before every pass over a
// file with scrambled lines, carried from one scrambled line to the next.
extern int32_t PoziceSifry;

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
// Main signals whose name holds '#' (line-entry watch records in use).
extern uint16_t PocetKrizku;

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

// Shift rectangles of the screen layout file (core/rozvrzeni.h). An entry
// whose x1 + y1 + x2 + y2 is not positive is inactive.
struct TPosunObrazovky {
  int32_t X1, Y1, X2, Y2;  // the rectangle, bounds included
  int32_t Dx, Dy;          // the offset
  uint16_t W;              // the seventh number of the line; nothing reads it
};
inline constexpr long kMezTabulkyPosunu = 20;
extern PevnePole<TPosunObrazovky, 1, kMezTabulkyPosunu> TabulkaPosunu;
// ==== end of area records ===================================================
