// The timetable file GVD_<area>.DAT and the lookups over its lines.
//
// The file is a series of 147-byte records, record n at byte 147 x n. A
// record is a length-prefixed text: byte 0 is not read, bytes 1-143 are the
// line's columns 1-143, bytes 144-146 are not read. The sample timetables
// are text files whose every line is 145 characters and CR LF: so column c
// of a record is character c + 1 of its text line, the first character of
// a line is a filler (a blank) and its 145th is not read either (a '.'
// there keeps editors from trimming the line).
//
// Columns: 1-5 number (right-aligned), 7-10 entry time HHMM or "9999"
// (untimed), 12-14 category, 16 entry station, 17 reversal or hand-over
// station, 18 destination, 19 operating days, 20-21 speed limit (m/s), 22
// event mark, 23 entry direction, 25-26 length (10 m), 31-35 taken-over set,
// 37 direction after reversal, 39-43 continuing number, from 44 up to twenty
// stops of five characters (letter, running minutes, dwell minutes). A '%'
// starts a note. The records come in this order: the timed lines with an
// entry station from record 0, then the untimed ones with an entry station
// (the pool of random extra trains), then the other train lines, last the
// lines whose column 5 is not a digit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/retezec.h"

// Reads the file of the area anew into SouborGVD: the sound records only.
// A size that is not a whole number of records, or a text line whose length
// breaks the records from some line on, is written into the diary and the
// records before the fault are used. False when the file cannot be read.
bool OtevriSouborGVD();
// Record n (from 0) as its 143 characters; false (and empty) when the file
// has no such record.
bool CtiRadekGVD(long zaznam, std::string& radek);
// The same with the note split off into PoznamkaRadku, as every scan over
// the timetable reads its lines.
bool NactiRadekGVD(long zaznam, std::string& radek);
// A record's line in a text of its own size: read without a copy on the heap.
using TRadekGVD = ShortString<143>;
bool NactiRadekGVD(long zaznam, TRadekGVD& radek);
// When the line holds '%': the note is the text after the first '%' trimmed
// of blanks, and the line the text before it padded to 143 characters.
// Otherwise the line stays and the note is empty.
void OddelPoznamku(std::string& radek, std::string& poznamka);
// The compact line that a run keeps: columns 1-43, then each stop group as
// three bytes (the letter and the two numbers as byte values); padded with
// blanks to 143 characters.
std::string ZhustiRadekGVD(std::string_view radek);
// The compact line of train n (five characters) and, in `cas`, its
// departure at the station it starts from or reverses at as "h.mm"; empty
// when the timetable has no such train.
std::string NajdiRadekVlaku(std::string_view cislo, std::string& cas);
// The weekday of a time of the timetable (its first four characters) seen
// from now: the day on which that time lies nearest now, at most twelve
// hours away. A time ahead past midnight is the next day's, and one behind
// before midnight the day before's; any other is today's, so that a train
// that turns or hands its set over late still finds the line of the day
// it ran on.
uint8_t DenCasuGVD(std::string_view cas);
// The number of the train that takes over the set of train n and runs
// today; -1 when none.
int32_t NajdiNavaznyVlak(std::string_view cislo);
// Whether the set of train n may leave now towards station d ('!' any):
// false while a train that takes it over is still to come.
bool NajdiRadekNavaznehoVlaku(std::string_view cislo, char smer);
// The editions' form (timetable/gvd_telvo.cpp): '!' is no letter of its own. The
// first line that takes the set over and runs on the day of its time decides, unless
// its station lies 5000 or more from station `stanice` (then the next such
// line); then any running train that takes the set over; then the first
// run-schedule record of the train that runs on its day.
bool NajdiRadekNavaznehoVlakuTelvo(std::string_view cislo, char stanice);
// The line of train n that starts inside the area and runs on the day of
// its time (DenCasuGVD), searched from the first line that is not a timed
// line with an entry station; empty when none. `bezLosu` reads the day
// codes without the draw of a train on demand (a start's question that
// must not move the run's random numbers).
std::string NajdiRadekVlakuBezVstupu(std::string_view cislo, bool bezLosu = false);
// Notes an extra train as used, dropping the oldest number when the list
// is long.
void ZapisPouzityVlak(std::string_view cislo);
// Whether train n (five characters) has an entry on the board.
bool JeVlakVSeznamu(std::string_view cislo);
// The stations train n (five characters) runs between, for the notices:
// the short names (without blanks at both ends) of its reversal station
// (else its first stop) and of its destination joined by '-', at most 20
// characters; empty when the
// timetable has no line of that number or continuing number.
std::string NajdiRadekGVD(std::string_view cislo);
// The first record (from 0) whose first 18 columns are the key (an offered
// train's number, time, category and stations); -1 when none.
int32_t NajdiRadekGVDPodleKlice(std::string_view klic);
