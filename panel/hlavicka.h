// The header strip's tabbed panel (y 0..80, from LevyOkrajHlavicky to the
// layout's right edge): the tabs from the area's topology, and the page of
// the selected one: 1 the arrival and departure board of the trains in the
// area, 3 the on-demand trains due to enter, 4 the area map, 5 its legend, 7
// the operator messages (tabs 2 and 6 open windows instead).
//
// The board is three or four columns (PocetSeznamuVlaku) of up to six
// 22-character entries (timetable/popis.h builds one), in arrival order
// from column 1; an entry's characters 1-9 are its key.
#pragma once

#include <cstdint>
#include <string_view>

// The tabs and the page of the selected tab.
void KresliHlavicku();
// Adds a train's board entry, or replaces the entry of the same key in
// place. A full board drops its oldest entry. Not a train (the fifth
// character not a digit): nothing.
void PridejNaTabuli(std::string_view popis);
// Removes entry n (1..6) of column k (1..4); a column 1 or 2 left with five
// entries pulls the first entries of the later columns forward.
void SmazZTabule(long sloupec, long n);
// Removes the entries of trains no longer in the area and the entry of the
// given number (none when empty).
void ProcistiTabuli(std::string_view cisloVlaku);
// The pages.
void KresliTabuli();
// The train leaves the board's departures: in each column the first entry
// of the number (characters 5..9) gets a blank in its character 4.
void OdstranZTabule(std::string_view cisloVlaku);
// The on-demand trains ('P' in column 19) that run today and whose delayed
// entry time has not passed, from the list's starting record on, as many as
// the page's 240-character text holds (17).
void SeznamVlaku();
// Page 1 the map bitmap mapa_<area>.bmp, page 2 its legend.
void KresliMapu(int stranka);
void KresliTextovouStranku();

// Parts that the editions' forms share. The on-demand page listing the
// trains whose day-list entry (index from 0) `uvest` takes.
void SeznamVlakuDle(bool (*uvest)(long vlakDne));

// The editions' form (panel/hlavicka_telvo.cpp): an on-demand train is
// listed whenever it runs today, its time not compared with the clock.
void SeznamVlakuTelvo();
