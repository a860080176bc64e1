// Global state of the timetable and situations: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/pole.h"
#include "core/retezec.h"

// ==== Timetable file, day list and release of trains ======================
// The timetable of the run, GVD_<area>.DAT: records of 147 bytes, record n
// at byte 147 x n. The system never writes it, so the loader reads it whole
// and the records are served from memory until the next start reads it
// again.
inline constexpr long kDelkaZaznamuGVD = 147;
// The characters of a record's line, from its second byte.
inline constexpr long kSloupcuGVD = 143;
struct TSouborGVD {
  std::string Data;      // the sound records of the file (see NactiGVD)
  bool Otevren = false;  // the file was read at this start
  long PocetZaznamu() const { return long(Data.size()) / kDelkaZaznamuGVD; }
};
extern TSouborGVD SouborGVD;

// The train that this tick's dispatch looks at: its line, the minutes d
// (-5..0) before it is due on the line, its release time r and its time of
// the day's list t ("9999" an extra train).
struct TVypousteni {
  std::string radek;
  int32_t d = 0;
  std::string r, t;
};
// The dispatch's work area: cleared at the start of each tick's dispatch,
// so that its texts keep their room from tick to tick.
extern TVypousteni PraceVypousteni;

// Seconds until the departure of the train standing before the signal that
// the economical crossing rule last looked at; 0 none.
extern int32_t SekundyDoOdjezdu;

// One entry of the day's train list.
struct TVlakDne {
  int32_t Cislo = 0;         // train number
  uint16_t Zaznam = 0;       // record number of its timetable line
  uint8_t Zpozdeni = 0;      // random entry delay in minutes
  ShortString<4> Cas;        // entry time HHMM; the delayed time after sorting
  uint8_t JedeDnes = 0;      // 1 when the train runs on the simulated day
};
// The list, indexed from 0, with PocetVlakuDne entries in use; entry i is
// the timed line of record i until the list is sorted.
extern PevnePole<TVlakDne, 0, 2000> VlakyDne;
extern uint16_t PocetVlakuDne;
// The editions' maximum random entry delay in minutes: the value of the
// panel's control "Max. zpoždění vlaku při vstupu", which the panel hands to
// the run (the editions keep it out of the settings record).
extern uint8_t MaxZpozdeniVstupu;

// Counters of the timetable's parts, kept by the loader: records in the
// file; train lines (column 5 a digit); the random extra trains (untimed
// lines with an entry station) and those of them timed "9999" exactly.
extern uint16_t PocetRadkuGVD;
extern uint16_t PocetRadkuVlaku;
extern uint16_t PocetNahodnychRadku;
extern uint16_t PocetNecasovanychRadku;
// Record of the first train line (65535 while there is none); the first
// train line that is not a timed line with an entry station: the end of the
// dispatch range and the start of the random pool.
extern uint16_t PrvniRadekVlaku;
extern uint16_t PrvniNecasovanyRadek;
// Path templates: the last template with an entry station, the first untimed
// line without one and the rotating pointers of the template search.
extern uint16_t PosledniSablonaTrasy;
extern uint16_t ZacatekSablonTras;
extern uint16_t UkazatelSablonTras;
extern uint16_t UkazatelTrasy;
// Dispatch pointer into the list; record pointer of the delay announcer.
extern uint16_t UkazatelVypousteni;
extern uint16_t UkazatelZpozdeni;
// Clock value of the last release that restarts the interval of extra
// trains.
extern int32_t CasPoslednihoVypusteni;
// The timetable line of the entry at the dispatch pointer; empty when not
// read yet.
extern ShortString<146> RadekVypousteni;
// Record of the random extra train of the last draw, 0 none.
extern uint16_t NahodnyRadek;
// "9999." followed by the five-character numbers of the extra trains
// released lately, so that a draw does not repeat them too soon.
extern ShortString<255> PouziteNahodneVlaky;
// What the draws of extra trains found out about each timetable record
// (by its number): whether PouziteNahodneVlaky holds the record's train
// number (-1 not asked yet). The answers hold for the list as `pouzite`
// keeps it; a record whose number is not the one noted is asked anew.
struct TPouzitiRadku {
  char cislo[5] = {};
  int8_t pouzity = -1;
};
struct TPametPouzitych {
  ShortString<255> pouzite;
  std::vector<TPouzitiRadku> radky;
};
extern TPametPouzitych PametPouzitych;
// 1 when the timetable was indexed from the file at this start.
extern uint8_t GVDNacteno;
// The note of the timetable line last split (the text after its '%').
extern std::string PoznamkaRadku;
// Column 18 of the line last found by NajdiRadekVlaku.
extern char CilovaStaniceRadku;
// The start hour while a start situation is placed, else 24: a line of a
// later hour is then judged by the day before.
extern uint8_t ReferencniHodina;
// Current letters of the series that even and odd train numbers get.
extern char PismenoSudych;
extern char PismenoLichych;
// 1 while a start situation is placed: delays are then not judged.
extern uint8_t BezTrestuZpozdeni;
// ==== end of timetable file, day list and release of trains ===============
// ==== panel1: the saved-situation start flag read by the panel =============

// 1 from the choice of a saved situation until the simulation has started
// from it (the full redraw also raises it while it draws the consent boxes).
extern uint8_t StartZeZaznamu;
// ==== end panel1 ============================================================

// --- The saved situation chosen for the next start ---

// The letter of the slot of the saved situation chosen for the next start
// ('A'..'Z', '!' the newest autosave, '@' none chosen); whether one was
// chosen is StartZeZaznamu (panel/stav.h).
extern char ZvolenySlot;
// 1 from the start of the timetable load until the start situation is in
// place: arrivals then carry no penalties.
extern uint8_t NacitaniStartu;

// --- Paths of engines (timetable/trasy.h) ---

// The station track whose engine waits for the station its path leads to,
// and 1 while that click is awaited.
extern uint16_t PozadavekTrasy;
extern uint8_t CekaNaCilTrasy;

// --- Saved situations (timetable/situace.h) ---

// Clock value of the last random line event, 2147483647 while none is
// armed; a value that the run start sets to 1200 and only the saved
// situation keeps; two timetable-line buffers that the run start empties and
// only the saved situation keeps.
extern int32_t CasNahodneUdalosti;
extern int32_t CasRezerva;
extern PevnePole<ShortString<146>, 1, 2> RezervniRadky;
// Record pointer of the run schedule (saved with the situation).
extern uint16_t UkazatelHDKV;
// The minute (HHMM) in which the run schedule came round to its first
// record again while every record has that minute: they have all been
// carried out in it. Empty otherwise; emptied when the pointer is placed.
// A saved situation holds it where the pointer and the clock cannot tell
// it (timetable/situace_bloky.cpp).
extern std::string KoloHDKV;
// The records of the run schedule (their indices, in the order they began
// to wait) whose set or engine waits for its track: a train route set into
// it, or another run standing on it. Kept across midnight and with a saved
// situation; emptied when the schedule is read.
extern std::vector<long> CekajiciZaznamyHDKV;
// The newest saved slot found by the last listing ('@' none) and its file
// time (packed date and time, 2-second steps).
extern char NejnovejsiSlot;
extern int32_t NejnovejsiCasZaznamu;
// Static start situations that the area's stsitu file offers: flag n
// (1..100) is 1 when the file has a section "@nn".
extern PevnePole<uint8_t, 1, 100> DostupneStatickeSituace;
// The slot's file that the start could not read ("" none), until the new
// run's message line names it (UkazNenactenyZaznam).
extern std::string NenactenyZaznam;
// 1 once a saved situation was refused at the start: the program then ends
// without saving one.
extern uint8_t ZaznamOdmitnut;
// 1 once a situation could not be saved (a slot, an autosave or the save at
// the end), for the rest of the program's life: its end is a failure. The
// save at "Nový start", which keeps its run when it fails and says so on the
// screen, takes it back.
extern uint8_t ZaznamNeulozen;
// The slot's file that the last save into a slot could not write ("" when
// it was written), for the message line of the new start that asked for it.
extern std::string NeulozenyZaznam;

// --- The run schedule (timetable/hdkv.h) ---

// One record of the run schedule HDKV<area>.TXT: at time Cas the set, load
// or engine of train Vlak (right-aligned) appears at the element Prvek (a
// main signal 1000 + n or a shunting signal 2000 + n), or on station track
// Kolej; the consent box Souhlas gets its mark.
struct TZaznamHDKV {
  ShortString<4> Cas;
  ShortString<5> Vlak;
  char Den = ' ';
  uint16_t Prvek = 0;
  uint16_t Souhlas = 0;
  uint16_t Kolej = 0;
};
inline constexpr uint16_t kMaxZaznamuHDKV = 200;
// The records in file order (ascending by time) and their count; read again
// at every start, never saved.
extern PevnePole<TZaznamHDKV, 1, kMaxZaznamuHDKV> ZaznamyHDKV;
extern uint16_t PocetZaznamuHDKV;

// --- Start situations (timetable/start.h) ---

// The static start situation the start asks for (0 none): the start from
// the timetable then stays out of the way.
extern int32_t StatickaSituace;
// Trains placed by the start builders at this start.
extern uint8_t PocetUmistenych;
// Set when the start builder took a train over under its continuing number
// before the start time, at station PrevzataStanice.
extern uint8_t Prevzato;
extern char PrevzataStanice;
// Station letter of the element a start-situation record fills.
extern char StaniceZaznamu;
// Column 17 of the line NajdiRadekProKolej accepted last; the last line of
// the number that runs on the days asked.
extern char StaniceObratu;
extern std::string NalezenyRadekVlaku;
// The station name MaVlakZaznamHDKV found for the record's consent box.
extern std::string StaniceZaznamuHDKV;

// Puts every variable of this folder back to its value at program start.
void VynulujStavJizdnihoRadu();
// What every start and new start of a run resets here: the line under
// dispatch is emptied and the letter series begin again at 'A' and 'a'
// (the random line event and the start-situation loader's flags join them
// when they are built).
void VynulujBehJizdnihoRadu();
