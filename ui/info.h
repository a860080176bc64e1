// Information lines: what a train, a station track, a train-number window,
// a consent box or a line section is, written on the message line when the
// user asks (F1, F2, F9, the menus, a click) or the cursor rests on it.
//
// Each line is composed by a Sestav... procedure that returns its text
// (code page 1250 bytes; the glyphs 127-133 of the panel font and the
// annotation mark '¨' (168) are kept as bytes) and shown by its Zobraz...
// twin. Every record index taken from a record or a label is checked: a run,
// track, window, box or section that does not exist gives its empty fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// --- The train line ---

// The line of run `vlak` (1..500): direction mark, category and number,
// length and speed, route and set origin, the extra pieces and the note as
// an annotation. `prvek` and `kolej` are the track piece and the station
// track it stands on (0 when not known); with both the ready time of a set
// shows. Empty for run 0 or a free record.
std::string SestavInfoVlaku(long vlak, long prvek, long kolej);
// Shows that line (wrapped, the note right-aligned) and, with
// `sJizdnimRadem`, the run's timetable view; the hover display then shows a
// consent box again (PosledniSouhlasInfo := 0). Nothing for run 0.
void ZobrazInfoVlaku(long vlak, long prvek, long kolej, uint8_t sJizdnimRadem);
// The names of the stations where the train of the (compact) line stops,
// joined by ','; "VŠUDE" for a stopping train that stops everywhere, "0"
// when it stops nowhere before its destination.
std::string RozeberZastavkyVlaku(std::string_view radek);
// The first station letter 'A'..'Y' at the start of a group of an itinerary
// text; 'Z' when none.
char NajdiPrvniStanici(std::string_view itinerar);

// --- Station tracks, windows, consent boxes and line sections ---

// "Abc 1K, 450 m" with the platform, the label's entries (waiting sets,
// runs, shunting sets, loose cars) and a closure.
std::string SestavInfoKoleje(long kolej);
void ZobrazInfoKoleje(long kolej);
// The same for a train-number window outside the station tracks.
std::string SestavInfoPosunoveKoleje(long okno);
void ZobrazInfoPosunoveKoleje(long okno);
// The train offered in the first slot of consent box `souhlas`: category,
// number, length, speed and destination, at most 62 characters.
std::string SestavInfoSouhlasu(long souhlas);
void ZobrazInfoSouhlasu(long souhlas);
// A line section: block type, length, gradient arrow and gradient, stop.
std::string SestavInfoUseku(long usek);
// The block type of the section's line track: "AHr" for a one-section line
// or a section with flag 0x20, else "AB"; empty when its link names no line
// track.
std::string SestavZacatekInfoObjektu(long usek);
// The entry text of run `vlak` waiting on station track (druh 5) or window
// (druh 7) `misto`: ",Sv VL." + number + " DO " + station, its track and
// departure; at most 80 characters.
std::string VypisVlakyNaKoleji(long misto, int druh, long dil, long vlak);
// Splits a track note ("B12/5") into its first part ("B12") and the
// station letter with the track after the last '/' ("B5").
void DejUdajeVlakuNaKoleji(std::string_view poznamka, std::string& prvni, std::string& druhy);
// One train entry of a station-track label ("*=" + number, "*=?????",
// "*=OPER.") shortened for the line; a number that ends in a station letter
// names the station instead.
std::string FormatujKodStanice(std::string_view text);

// --- Parts that the editions' forms share ---

// The pieces in which the train lines of the builds differ: the texts that
// introduce the stops and the delay; the junctions that one area names in
// the route; the tolerated delay and the note.
struct TvarInfoVlaku {
  std::string_view zastavky;
  std::string_view zpozdeni;
  bool oblastniZnacky;
  bool doplnky;
};
std::string SestavInfoVlakuDle(long vlak, long prvek, long kolej, const TvarInfoVlaku& tvar);
// The entry of a set waiting for a train ("*=" and its number, seven
// characters): "," and the entry's text, then where that train runs between
// and when it leaves, when the timetable knows it.
std::string TextCekajiciSoupravy(std::string_view zaznam);
// A platform track's piece: ",NÁST." for a name shorter than four
// characters, then the direction of the platform; empty for other tracks.
std::string TextNastupiste(long kolej);
// F9 over a train on a line track at (x, y): its speed menu, unless a menu
// is open; the cursor goes back beside that point when it closes.
void OtevriMenuRychlosti(long vlak, int x, int y);

// --- The keys over the panel ---

// F1 (mode 1) and F9 (mode 2) at the last mouse position: the train of the
// station track or line there (F9 opens the speed menu of a line train),
// else a consent box showing a request.
void ZobrazInfoPodKurzorem(uint8_t rezim);
// F2: the line section, station track or window under the last mouse
// position.
void ZobrazInfoObjektu();

// --- The editions' forms ---

// ui/info_vlaku_telvo.cpp: the stops introduced by ", ZAST.:", the delay
// by ",DIF.:"; no junction names of an area, no tolerated delay, no note.
std::string SestavInfoVlakuTelvo(long vlak, long prvek, long kolej);
// ui/info_koleje_telvo.cpp: "Abc 1K,450 m", the platform, the label's
// entries (a waiting run with its departure at its station and its length,
// loose cars as ",,SPR.VOZY ", a shunting unit with the track's second time
// text) and a possession; at most 100 characters. A window knows waiting
// sets, shunting units and runs only, and no possession.
std::string SestavInfoKolejeTelvo(long kolej);
std::string SestavInfoPosunoveKolejeTelvo(long okno);
// ui/info_objektu_telvo.cpp: F1 shows the train of the station track under
// the cursor whichever track was described last; the consent line of F1 and
// F9 is the offered train's category, number, speed in km/h, length and
// destination, "Mim." before an untimed one, at most 62 characters.
void ZobrazInfoPodKurzoremTelvo(uint8_t rezim);
std::string SestavNabidkuSouhlasuTelvo(long souhlas);
