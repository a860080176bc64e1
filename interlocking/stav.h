// Global state of the interlocking: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/meze.h"
#include "core/pole.h"
#include "core/retezec.h"
#include "core/zaznamy_graf.h"

// --- Route slot lists (interlocking/cesty.h) ---
//
// Every set route is a route string in one slot of its list; "*" marks a free
// slot. A signal refers to its route as 1000 (train route), 2000 (shunting
// route from a main signal) or 3000 (shunting route from a shunting signal)
// plus the slot. Each list has its per-slot arrays beside it; their element
// widths are those of the saved situations.

inline constexpr long kSlotuV = 60;  // train routes
inline constexpr long kSlotuH = 60;  // shunting routes from main signals
inline constexpr long kSlotuP = 40;  // shunting routes from shunting signals

template <typename T>
using PoSlotechV = PevnePole<T, 1, kSlotuV>;
template <typename T>
using PoSlotechH = PevnePole<T, 1, kSlotuH>;
template <typename T>
using PoSlotechP = PevnePole<T, 1, kSlotuP>;

// Head and tail time of the movement on a route.
struct TCasyPohybu {
  int32_t Celo;   // the head entered its current element (0: no movement)
  int32_t Konec;  // reference time of the tail (255 or less holds the tail)
};

extern PoSlotechV<TJizdniCesta> SeznamCestV;
extern PoSlotechH<TJizdniCesta> SeznamCestH;
extern PoSlotechP<TJizdniCesta> SeznamCestP;

// Train routes only.
extern PoSlotechV<uint8_t> RychlostVlakovychCestMs;  // speed noted by the aspect logic (m/s)
extern PoSlotechV<int32_t> RychlostCestyV;           // lowest m/s over the route's pieces, at filing

extern PoSlotechV<uint8_t> RychlostPohybuV;
extern PoSlotechH<uint8_t> RychlostPohybuH;
extern PoSlotechP<uint8_t> RychlostPohybuP;
extern PoSlotechV<TCasyPohybu> CasyPohybuV;
extern PoSlotechH<TCasyPohybu> CasyPohybuH;
extern PoSlotechP<TCasyPohybu> CasyPohybuP;
extern PoSlotechV<int32_t> DrahaPohybuV;   // occupied length (10 m)
extern PoSlotechH<int32_t> DrahaPohybuH;
extern PoSlotechP<int32_t> DrahaPohybuP;
extern PoSlotechV<int32_t> CilPohybuV;     // length of the train or unit (10 m), 0 or less none
extern PoSlotechH<int32_t> CilPohybuH;
extern PoSlotechP<int32_t> CilPohybuP;
extern PoSlotechV<uint8_t> PoziceVCesteV;  // group the head enters next
extern PoSlotechH<uint8_t> PoziceVCesteH;
extern PoSlotechP<uint8_t> PoziceVCesteP;
extern PoSlotechV<uint8_t> PocatekPohybuV; // group the tail leaves next; V 0xFF: start held
extern PoSlotechH<uint8_t> PocatekPohybuH;
extern PoSlotechP<uint8_t> PocatekPohybuP;
extern PoSlotechV<ShortString<3>> PrejezdyCestyV;  // crossing letters on the route
extern PoSlotechH<ShortString<3>> PrejezdyCestyH;
extern PoSlotechP<ShortString<3>> PrejezdyCestyP;
extern PoSlotechV<ShortString<3>> ZadanePrejezdyCestyV;  // crossings asked to close
extern PoSlotechH<ShortString<3>> ZadanePrejezdyCestyH;
extern PoSlotechP<ShortString<3>> ZadanePrejezdyCestyP;
extern PoSlotechV<uint8_t> PrejezdPozadanV;
extern PoSlotechH<uint8_t> PrejezdPozadanH;
extern PoSlotechP<uint8_t> PrejezdPozadanP;
extern PoSlotechV<uint8_t> PrejezdPotvrzenV;
extern PoSlotechH<uint8_t> PrejezdPotvrzenH;
extern PoSlotechP<uint8_t> PrejezdPotvrzenP;

// The candidates of the route request being worked on: five of at most 170
// characters, in the editions four of 200 or 100 (the profile's
// cestVPrikazu and kapacitaCestyPrikazu), so each holds 200.
using TKandidatniCesta = ShortString<200>;
extern PevnePole<TKandidatniCesta, 1, 5> KandidatniCesty;

// Every slot free ("*") and every per-slot array zero, as a run begins.
void VynulujSeznamyCest();

// --- Turnouts (interlocking/vyhybky.h) ---

// Turnouts of each station ('A'..'Z') moving now; a new run starts with none.
extern PevnePole<int32_t, 'A', 'Z'> PocetPrestavovanychVyhybek;

// --- Station command queues (interlocking/fronty.h) ---

// The station the queue step serves next; it carries over from tick to tick.
extern char PismenoFronty;

// --- Route speeds and aspects (interlocking/rychlosti.h, navesti.h) ---

extern uint8_t RychlostCestyKmH;     // lowest km/h over the route last measured (160 none)
extern uint8_t RychlostNavestiMs;    // the same in m/s
extern uint8_t RychlostKandidataMs;  // m/s of candidate 1

// --- Route setting (interlocking/staveni.h) ---

// The route last tested runs over a track piece laid against the running
// direction.
extern bool CestaPresObracenyDil;

// --- Route check against the timetable (interlocking/kontrola_gvd.h) ---

extern uint16_t VlakKontroly;            // train found at the start signal, 0 none
extern std::string TextVlakuKontroly;    // its itinerary
extern std::string DruhVlakuKontroly;    // its kind characters, "##" none
extern bool VlakKontrolyTridyT;          // it is of class T
extern uint16_t VysledekKontrolyGVD;     // 0 passed; 1 track or itinerary wrong; 2 platform

// --- Route search (interlocking/hledani.h) ---

// State of the one search under way; HledejCestu sets it afresh.
struct TStavHledani {
  char Rezim = 'V';                // 'V' train route, 'P' shunting route
  int Kandidat = 0;                // candidate being searched, 1..5
  uint16_t Prujezdni = 0;          // via element, 0 none
  int32_t YPrujezdni = -1;         // its row, -1 none
  uint16_t PrujezdniPotkan = 0;    // the via element once met as a neighbour
  bool Nalezeno = false;
  int32_t YMin = 0, YMax = 0;      // band of rows of the first pass
  int32_t YZacatku = 0, YKonce = 0;  // rows of the first plain stretches at start and end
  int32_t XReference = 0;          // column the level test measures from
  int Trida = 0;                   // direction class of the last step
  std::string Cesta;               // the candidate as it grows
};
extern TStavHledani StavHledani;

// --- Level crossings (interlocking/prejezdy.h) ---

// Per crossing, the crossing pieces found in the last second that lie on a
// set route or are occupied and whose movement is not far enough away
// (rebuilt by every PrejezdyTikVlaky). The loader numbers crossings up to
// 50, so the table has an entry for each.
extern PevnePole<uint8_t, 1, kMezPrejezdu> PocetPriblizeni;
// m/s of the route found by the last NajdiCestuPrvku: the train route's
// lowest speed, 11 for a shunting route.
extern uint16_t RychlostHledaneCesty;

// --- Clean-up of run records (interlocking/kroky.h, UklidOpusteneVlaky) ---

// The run record the clean-up looks at next, 1.. the allocated records.
extern long KurzorUklidu;

// 1 except while a cancelled route is redrawn grey, when it holds that
// route's own crossing flag: the crossing counts fall only while it is 1.
extern uint8_t UvolnitPrejezdy;

// --- Track possessions ---

// The planned line-track possession: its line track (0 none planned), start
// on the clock, duration in tenths of a second, state (0 planned, 1
// announced, 2 due or may be ended, above 2 in force: its end on the clock)
// and the time by which a due one must be taken (2147483647 none). Saved
// with the situation.
extern uint16_t VylukaTrat;
extern int32_t VylukaZacatek;
extern int32_t VylukaDelka;
extern int32_t VylukaStav;
extern int32_t VylukaTermin;

// --- Automatic working of stations (interlocking/automatika.h) ---

// Where the train found by the last VlakUNavestidla waits: its station
// track or its line track (0 none), and that line track's first and last
// section.
extern uint16_t KolejCekajicihoVlaku;
extern uint16_t TratCekajicihoVlaku;
extern uint8_t PrvniUsekCekani;
extern uint8_t PosledniUsekCekani;

// --- Automatic route-setting table of the editions (interlocking/automatika_telvo.h) ---

// 1 for a station letter when the table AS_<area>.txt has a line for a main
// signal of that station. The editions' own: nothing reads it, and it is
// not the stations' automatic working that the station menu offers
// (AutomatikaStanice, panel/stav.h), which stays clear in the editions. The
// records of the table are the main signals' side records
// (DoplnkyNavestidel, core/stav.h).
extern PevnePole<uint8_t, 'A', 'Z'> AutomatikaStanic;

// Puts every variable of this folder back to its value at program start.
void VynulujStavZabezpeceni();
// The interlocking's markers of a run, as every start and new start resets
// them: the group positions of the train-route movements and the clean-up's
// cursor.
void VynulujBehZabezpeceni();
