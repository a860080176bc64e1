// The timetable's index and the day's train list. At every start the
// timetable is read and indexed: its lines are counted by kind, the entry
// directions are checked against the stations, and the day's list is built,
// one entry per timed line with an entry station, each with the decision
// whether it runs today and a random entry delay, sorted by delayed entry
// time. The dispatcher walks the list with its pointer; at every new
// simulated day the list is drawn again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads and indexes the timetable and builds the day's list (unless a saved
// situation is to be continued, which brings its own list); then, when the
// area has no start-hour situations, builds the start from the timetable.
void NactiGVD();
// The editions' form: the start from the timetable comes before the day's
// list is drawn, and the list draws by the editions' rules
// (timetable/index_telvo.cpp).
void NactiGVDTelvo();
// The parts of the load: the counters, pointers and the first pass over the
// file (false when a saved situation is to be continued: nothing more is
// read); the day's list drawn, sorted, with its dispatch pointer.
bool IndexujGVD();
void SestavSeznamDne();
// Counts the untimed lines with an entry station again and finds the start
// of the path templates, as the index does (a saved situation holds
// neither).
void SpocitejSablonyTras();
// Adds each entry's delay to its time and sorts the list by time of day
// (0000..2359, equal times keeping their order).
void SeradIndexGVD();
// The same sort without adding the delays (after a situation was loaded).
void PreradIndexGVD();
// Index of the first entry of the train number (trimmed and read as a
// number); -1 when none. NajdiJedouciVlak takes only entries that run today.
int32_t NajdiVlakVIndexu(std::string_view cislo);
int32_t NajdiJedouciVlak(std::string_view cislo);
// The line of the entry at the dispatch pointer, 143 characters with its
// note kept; PoznamkaRadku is emptied. Empty when the list is. The result is
// the length of the note cut off: 0, since none is.
int32_t NactiVlakZIndexu(std::string& radek);
// The editions' form: the line's note is cut off into PoznamkaRadku and the
// result is its length.
int32_t NactiVlakZIndexuTelvo(std::string& radek);
// Moves the dispatch pointer on, from the end of the timed lines back to
// the first, and empties the line under dispatch.
void DalsiVlakIndexu();
// The first train line whose time is not below the clock text's hours
// (characters 1-2) and minutes (4-5); 0 when none comes before the first
// untimed line.
uint16_t NajdiPrvniRadekOdCasu(std::string_view cas);
// At a new simulated day: every entry draws again whether it runs and its
// delay, the list is sorted and the dispatch pointer set to the first
// train due that is not in the area.
void ZahajNovyDen();
// Entry i of the day's list from its timetable line, before its draws: its
// record, number, entry time, no delay, and whether it runs today (an
// on-demand train 'P' only by the draw that follows).
struct TVlakDne;
TVlakDne& ZacniVlakDne(long i, const std::string& radek);

// The editions' draw of entry i of the day's list from its timetable line
// (note split off; timetable/index_telvo.cpp): whether it runs, RandInt(15)
// for a random entry delay of RandInt(M + 1) minutes with M the panel's
// MaxZpozdeniVstupu, at any time of day, then RandInt(14) (RandInt(28) for
// 10000..11999) for an extra train, which runs by the draw alone in every
// area.
void LosujVlakDneTelvo(long i, const std::string& radek);
