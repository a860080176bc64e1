// Two operator actions on a train standing on a station track and one
// lookup: the emergency shortening of a train longer than its track (20
// points), the giving of a (new) number from the timetable, on which the
// run takes that number's line, and where a number stands as a vehicle
// group in the windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Shortens the train standing on station track a to its piece's length
// less 20 m. With `predpona` the diary line begins "F5-"; with `vynutit`
// the train need not have stood its time.
void ZkratVlakNouzove(long kolej, int predpona, int vynutit);
// Gives the train standing on station track a the number (five characters,
// right-aligned) from the timetable, with a prefix digit 0..4, a category
// (empty: its own) and the dwell-at-halts flag.
void ZadejCisloVlaku(uint16_t predcisli, std::string_view cislo, std::string_view kategorie, long kolej, bool pobyty);
// Rebuilds run r on station track a from the timetable line found in pass
// 1 (by its number) or 2 (by its continuing number).
void VytvorVlakZGVD(uint16_t predcisli, std::string_view cislo, std::string_view kategorie, std::string radek, int pruchod,
                    long vlak, long kolej, bool pobyty, char znacka);
// The rebuilding alone; the universal program then redraws the track's
// main signals, the editions' form (zkraceni_telvo.cpp) does not.
void SestavVlakZGVD(uint16_t predcisli, std::string_view kategorie, std::string radek, int pruchod, long vlak,
                    long kolej, bool pobyty, char znacka);
void VytvorVlakZGVDTelvo(uint16_t predcisli, std::string_view cislo, std::string_view kategorie, std::string radek,
                         int pruchod, long vlak, long kolej, bool pobyty, char znacka);
// Where the number stands as a vehicle group ("*=" + number) in the
// windows: "Z " + track + "K " + station, at most 20 characters; empty when
// nowhere.
std::string NajdiVlakVOknech(std::string_view cislo);
