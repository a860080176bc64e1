// Runs, their classes and the score. Every train or shunting unit that moves
// in the area is a run: a record of Vlaky holding its own copy of its
// timetable line (core/zaznamy_vlak.h). A run carries a budget of points by
// its class; penalties come off the budget, and the budget reaches the score
// when the run is settled. A run 0, or one outside the records, makes every
// operation here do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The category table: sixteen entries of a class digit and a category of
// three characters; the first occurrence of a category gives its class.
inline constexpr std::string_view TabulkaKategorii = "1SC 1EN 1EC 1IC 2Ex 2R  2Sp 3Os 3Sv 4Nex5Rn 6Vn 7Pn 7Mn 7Pv 8Lv ";
// Per class 1..8: the points of a run, the unit penalty of a missing or
// wrong route, platform or track, the penalty per minute of grown delay.
inline constexpr int8_t BodyTridy[9] = {0, 20, 18, 15, 15, 12, 10, 8, 5};
inline constexpr int8_t TrestBezCesty[9] = {0, 3, 3, 2, 1, 1, 1, 1, 0};
inline constexpr int8_t TrestZpozdeni[9] = {0, 3, 2, 1, 0, 0, 0, 0, 0};

// Class 1..8 of the category in columns 12-14: a leading 'M' other than
// "Mn" is dropped, blanks are trimmed and the table is searched; a category
// not in the table, or one that the search finds inside an entry, is 8.
uint8_t UrciTriduVlaku(std::string_view radek);
// Takes points off the run's budget (a negative number gives them back); the
// budget never goes below 0 and the score shown does not change.
void OdectiBodyVlaku(long vlak, int32_t body);
// Settles the run: the largest reachable score grows by the class's points,
// the score by the run's budget, and the budget is filled again.
void VyrovnejBodyVlaku(long vlak, uint8_t trida);
// With the budget first capped at the class's points or not; the editions'
// form (vlaky_telvo.cpp) caps it, so a settlement never adds more than one
// class's points to the score.
void VyrovnejBodyVlakuDle(long vlak, uint8_t trida, bool strop);
void VyrovnejBodyVlakuTelvo(long vlak, uint8_t trida);
// Adds to the score at once, never below 0, and redraws it.
void PrictiSkore(int32_t body);
// Adds a signed number of tens of metres to the run's length (columns
// 25-26), not below 0; lengths from 100 on are written as a letter for the
// hundreds ("A0" = 100), up to 255.
void ZmenDelkuVlaku(long vlak, int32_t delta);
// The run's speed limit, columns 20-21 read as a number (0..255).
uint8_t CtiRychlostVlaku(long vlak);
// The run's number as shown: columns 1-5 without leading blanks, or with a
// number prefix that digit and the number padded with '0' to five digits.
std::string SestavCisloVlaku(long vlak);
// The number of a train line (columns 1-5) without blanks, as messages
// write it.
std::string CisloBezMezer(std::string_view radek);
// The name of station L that messages use; "" for a letter that names no
// station.
std::string NazevStaniceZprav(char pismeno);
// Exchanges the two values.
void ProhodSlova(uint16_t& a, uint16_t& b);
