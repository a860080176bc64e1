// Global state of the simulation core: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/nastaveni.h"
#include "core/pole.h"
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

// --- Program lifecycle ---

// Run-control flags (0 or 1): the area is chosen and set up (later
// activations of the main window skip the start-up); the start is allowed;
// the data check passed; a loaded run waits for "Start / Pokračování"; the
// program is to end when the run stops (PozadavekKonce, below, asks the next
// tick to stop it).
extern uint8_t OblastNastavena;
extern uint8_t StartPovolen;
extern uint8_t VysledekKontroly;
extern uint8_t CekaNaStart;
extern uint8_t PozadavekUkonceni;
// The end of the run is under way (1), and stays so once it has ended the
// program: a call from a message pumped inside the end, or from the tick
// whose pump delivered the click that ended it, finds it done and does
// nothing, so the end saves, closes and ends once.
extern uint8_t KonecProbiha;
// "Nový start" is under way, from its click until the new run waits on its
// start panel or the run kept (its save failed) goes on; a close request of
// the window that came meanwhile waits for that moment (ZavreniOdlozeno).
extern uint8_t NovyStartProbiha;
extern uint8_t ZavreniOdlozeno;
// The area's records are released (the end of the run or a new start has
// closed the area) and none is loaded again yet: there is no run to save.
extern uint8_t OblastUzavrena;
// The settings panel is shown; the clock stands meanwhile.
extern uint8_t PanelNastaveniOtevren;
// Screen space is readable right of the main screen; the last display-mode
// change took place.
extern uint8_t PresahujiciObrazovka;
extern uint8_t RezimZmenen;
// The screen size at start-up, given back at the end.
extern int32_t PuvodniSirkaObrazovky;
extern int32_t PuvodniVyskaObrazovky;
// The left edge of the header pages (427 wide, 400 basic).
extern int32_t LevyOkrajHlavicky;
// Train-number lists of the header: 4 in the wide layout, 3 in the basic one.
extern uint8_t PocetSeznamuVlaku;

// --- Settings file ---

// The area's settings file Nast<area>.txt, opened for reading when the
// diary is started, and whether it is open.
// Interval between extra trains in tenths of a second of simulated time.
extern double IntervalMimoradnych;
// Position of the line descrambler (1..19): set to 1 before every pass over a
// file with scrambled lines, carried from one scrambled line to the next.
extern int32_t PoziceSifry;
// ==== Run flags and start time ==============================================
// The stop request of the program's end.
extern uint8_t PozadavekKonce;
// Start time of the settings panel (its start-hour and start-minute controls).
extern uint8_t StartHodina;
extern uint8_t StartMinuta;
// Where the message log begins: half the layout width (400 or 480).
extern uint16_t ZacatekZprav;
// ==== end of run flags and start time =======================================
// ==== Tick, simulated clock, data check and diary ==========================

// The simulated clock in tenths of a second (600 a minute); only PosunCas
// advances it. The time of day is counted from it second by second, not
// derived from it.
extern int32_t SimulacniCas;
extern uint8_t CasHodiny, CasMinuty, CasSekundy;
// The time of day as four digits hhmm, read by the timetable logic.
extern std::string CasHHMM;
// SimulacniCas at which the last second was counted.
extern int32_t PosledniSekunda;
// Simulated minutes since the run began; settings byte 29 is its high part.
extern uint16_t UplynuleMinuty;
// NovaSetina: the last PosunCas saw a new real centisecond (gates the step
// list); CelaSekunda: the last advance ended on a whole second (gates the
// whole-second steps). The last real centisecond 0..99 and tenth 0..9 seen.
extern uint8_t NovaSetina, CelaSekunda, PosledniSetina, PosledniDesetina;
// Editions: a real tenth of a second with a non-zero digit has passed since
// CelaSekunda was last set, so the next tenth with the digit 0 sets it (the
// editions' clock sets CelaSekunda by real time); every start and new start
// clears it.
extern uint8_t CekaNaCelouSekundu;
// Blink ticks: 1 on the tick on which 0.54 s (slow) or 0.27 s (fast) of wall
// time have passed since the last blink of that kind; the blink phase turns
// with every slow blink. Their wall times are centiseconds within the minute.
extern uint8_t BlikPomaly, BlikRychly, FazeBlikani;
extern int32_t CasBlikuPomaleho, CasBlikuRychleho;
// The simulation is paused: the clock stands, the ticks go on.
extern uint8_t Pauza;
// SimulacniCas of the last periodic save.
extern int32_t PosledniAutosave;
// Record of the first timetable line at or after the current time.
extern uint16_t AktualniRadekGVD;
// The last key accepted by the keyboard map; 255 after every tick, so that
// one key is taken per tick.
extern uint16_t PosledniKlavesa;
// Whether the tick timer runs, as long as the main form does not answer
// Timer6Zapnut itself (lifecycle/tik.h).
extern uint8_t Timer6Zapnuto;

// The six data files of the check, with the area code inserted before the
// dot once the check has run: timetable, topology, title picture, start
// situations, run schedule, wide screen layout.
extern PevnePole<ShortString<16>, 1, 6> SablonyDatovychSouboru;
// The six templates as they are before any code is inserted (the report
// inserts each area's code into a fresh copy).
extern const PevnePole<ShortString<16>, 1, 6> SablonyDatovychSouboruKopie;
// Their expected sums from sysvars.txt, 0 when not given.
extern PevnePole<int32_t, 1, 6> OcekavaneSoucty;
// The current month's number as text, without a leading zero.
extern std::string KodMesice;
// 1 while the check runs; a press of the space bar clears it, which shortens
// the check's scaled pauses.
extern uint8_t KontrolaProbiha;

// The fulfilment log and the settings file opened for the area load, each
// with its open flag beside the diary's.
extern plat::File SouborSplneni;
extern uint8_t SplneniOtevreno;
extern plat::File SouborNastaveni;
extern uint8_t NastaveniOtevreno;
// A write into the open diary failed and was reported on standard error
// (once for each diary).
extern uint8_t ChybaDenikuOhlasena;
// The last rewrite of the settings file, of moblast.txt failed (1): the
// program then ends with a failure status (core/nastaveni_soubor.h).
extern uint8_t NastaveniNeulozeno;
extern uint8_t OblastNeulozena;
// The faces that could not be read have been named on standard error.
extern uint8_t ChybyFontuOhlaseny;
// ==== end of tick, clock, data check and diary =============================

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

// --- Mouse over the panel ---

// The last press on PaintBox1 and its button code (1 left, 2 right, 4
// middle; 0 while no press is being handled).
extern int32_t KlikX, KlikY;
extern int32_t KlikTlacitko;
// The last mouse position over PaintBox1.
extern int32_t MysX, MysY;
// The platform always has a pointing device; tests clear this to take the
// path of a machine without one.
extern uint8_t MysPritomna;

// ==== Hover display: what was described last (panel3) ======================
// The run and the consent box whose information line the hover display
// showed last; 0 none. Clearing the message line forgets both, so that
// hovering shows them again.
extern uint16_t PosledniVlakInfo;
extern uint16_t PosledniSouhlasInfo;
// ==== end of hover display =================================================

// --- Handlers that the main form installs ---

// Whether the settings panel is on the screen; sounds are silent while it
// is. The main form sets it when it is created; while it is empty the panel
// counts as hidden. It is wiring of the form, not state of a run: the reset
// leaves it as it is.
extern bool (*JePanelNastaveniNaObrazovce)();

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

// Releases every area array (the area is closed or loaded anew).
void VynulujZaznamyOblasti();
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
