// Start situations: the trains, sets and engines a new run begins with, and
// the lookups that place them. A run starts either from a start-situation
// file (a numbered static situation, or the section of its start hour) or,
// when the area has no start-hour situations, from the timetable itself:
// every train that should be somewhere in the area at the start time stands
// on a station track or runs on a line. The stations are then completed
// with parked repair cars, station possessions, extra trains and the fixed
// waiting sets, and a line possession is planned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The timetable line of train `cislo` (five characters) to be placed at
// station `stanice` ('!' any station) on a day that `kodDne` admits; empty
// when none. Leaves column 17 of the line in StaniceObratu and in
// NalezenyRadekVlaku the last line of the number that runs on the day;
// PoznamkaRadku becomes the accepted line's note.
std::string NajdiRadekProKolej(std::string_view cislo, char stanice, char kodDne);
// The editions' form (timetable/start_radky_telvo.cpp): one pass, the last
// line of the number or continuing number that runs by its day and by
// `kodDne` and stops at the station; column 22 blanked for a timed line.
// It keeps neither a line nor a turning letter for the window search.
std::string NajdiRadekProKolejTelvo(std::string_view cislo, char stanice, char kodDne);
// Whether the dispatch event of the line (column 22) lies at or before the
// station StaniceZaznamu in its stops.
bool JeUdalostZaVlakem(std::string_view radek);
// Whether a run-schedule record for the train is still to come on the
// simulated day (a record that names no station track); its consent box's
// station name goes into StaniceZaznamuHDKV.
bool MaVlakZaznamHDKV(char kodDne, std::string_view cislo);
// The editions' form (timetable/start_radky_telvo.cpp): the first record
// whose train text is the number exactly and whose day code is `kodDne`,
// whether or not it names a station track; the station of its consent
// box's piece gives the name.
bool MaVlakZaznamHDKVTelvo(char kodDne, std::string_view cislo);
// Number of the first station track ('V') or train-number window ('M')
// whose name equals `jmeno`; for '3' the number written in the name; 0 when
// none or for another kind.
long NajdiPodleJmena(char druh, std::string_view jmeno);

// --- The start-situation files (timetable/startovni_situace.cpp) ---

// What the loaders of start situations do their own way: the record's
// code letter from what follows its second field; the station letter given
// when a train standing at its take-over station asks whether its set may
// leave; the line of a window record's train (content normalised, the
// number right-aligned, the record's day code); and whether the day's list
// forgets the entry delays of the trains placed and is sorted again.
struct TPravidlaSituace {
  char (*PismenoZaznamu)(std::string& zbytek);
  char (*StaniceNavaznosti)(char stanice);
  std::string (*RadekOkna)(std::string_view obsah, std::string_view m, char den);
  bool srovnatSeznam;
};
// Places the section of situation or start hour `cislo` of the static file
// (a non-blank `druh`) or the start-hour file by the rules.
void NactiSituaciPodlePravidel(int32_t cislo, std::string_view druh, const TPravidlaSituace& pravidla);
// The editions' loader (timetable/startovni_situace_telvo.cpp): the code
// letter is the third field's first character; a train at its take-over
// station asks for its own station; a window's train is looked up at the
// record's station with any day code, a "#=" record's once more by the
// start hour; the day's list is left as it is.
void NactiStartovniSituaciTelvo(int32_t cislo, std::string_view druh);
// NajdiRadekProKolej with ReferencniHodina at 24 for the call.
std::string RadekBezReference(std::string_view cislo, char stanice, char den);

// --- The start from the timetable (timetable/start_gvd.cpp) ---

// The letter of the station where the train of the line is at the current
// time, or a blank when it is not in the area. A train that has passed the
// station where it continues under another number is rewritten to that
// number (Prevzato, PrevzataStanice). `poOdjezdu`, when given, tells
// whether the train is past its departure from that station (its last of
// the area, up to 20 minutes ago).
char VytvorVlakZRadku(std::string& radek, bool* poOdjezdu = nullptr);
// A free station track of station s for the train, tried in the area's
// order of track characters; false (and `kolej` untouched in the areas
// that never place trains so) when none.
bool UrciPoradiKoleji(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej);
// The editions' form (timetable/start_gvd_telvo.cpp): the same search in
// every area, none refused.
bool UrciPoradiKolejiTelvo(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej);
// The area's order of track characters at station s for a train in
// direction `smer` from entry `vstup` to destination `cil`: the area's
// order of the direction (PoradiKoleji), or a station's own order for some
// destinations.
std::string PoradiKolejiOblasti(char s, char smer, char vstup, char cil);
// The search of both forms: for each track character of the order in turn,
// the first free station track of station s whose name ends in it and whose
// served-directions text holds the reversal (else the destination), entry
// and destination letters, on a piece longer than 5 without flag 2, with
// its own flag 1.
bool HledejKolejVPoradi(std::string_view poradi, char s, char vstup, char prevzeti, char cil, uint16_t& kolej);
// The line track on which the train leaves station s in direction `smer`,
// and whether the track's direction mark admits the direction.
uint16_t NajdiTratVlaku(char stanice, char smer, std::string_view radek);
bool PovolujeTratSmer(long trat, char smer);
// Whether line track `trat` runs (or can be turned) in the direction, with
// a free section for the train near its far end in `usek`.
bool OverSmerTrate(long trat, char smer, uint16_t& usek);

// --- Start states of the stations (timetable/rozmisteni.cpp) ---

// What the placements of the start do their own way: the possession of a
// track of the station whose tracks are prvni..prvni+n-1 (none when repair
// cars were placed there), and which untimed lines may stand at a station.
struct TPravidlaRozmisteni {
  void (*VylukaStanice)(long prvni, long n, bool souprava);
  bool (*Kandidat)(std::string_view radek);
};
// Parked repair cars, station possessions and, with `rezim` 1, extra trains
// at every station by the rules; then the line possession, the fixed sets
// and the dispatch pointer past the trains placed. Every program places an
// extra by one rule: on the track of the start's search (UrciPoradiKoleji,
// then the next of the area's order), but never on a track that a record of
// the run schedule fills within the hour, nor on one without which the free
// tracks of the station would not give each timed train that comes there
// soon (placed at another station or on a line toward it, or due within 15
// minutes) a track of its own that it may take, nor, in the editions, on the
// station's last free track.
void RozmistiPodlePravidel(uint8_t rezim, const TPravidlaRozmisteni& pravidla);
// The editions' form (timetable/rozmisteni_telvo.cpp): at most 200 draws of
// a possession a station, against settings byte 2 alone, on a track named
// with at most two characters and without a time text; an extra train from
// a line that neither takes a set over nor turns.
void RozmistiSoupravyTelvo(uint8_t rezim);
// The editions' line possession: a line track without a direction mark is
// as good as any.
void VytvorUdalostNaTratiTelvo();

// Whether an untimed line may stand at a station at the start, per area.
bool VyhovujeOblasti(std::string_view radek);
// The fixed waiting sets of the areas that start without a situation file,
// and those of every start.
void NastavPevneOknaOblasti();
void NastavOknaSouprav();
// Puts the waiting set of entry k (1..3) of the header table into its
// window; an entry naming a window or piece the area lacks places nothing.
void UmistiPevnouSoupravu(int k);
// Plans a line-track possession (VylukaTrat and the rest) at random.
void VytvorUdalostNaTrati();
// Moves the dispatch pointer past trains already in the area, at most once
// round the day's list.
void PreskocPritomneVlaky();
