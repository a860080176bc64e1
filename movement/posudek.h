// What the movement over routes consults as it runs: the speed a train may
// take toward the next signal, whether a movement may go on past a group of
// its route, how far a train has come, and whether a departing train took
// the wrong line track.
#pragma once

#include <cstdint>
#include <string_view>

// The speed of a train starting over route `cesta` (m/s): the lower of the
// speed and the ceiling (less 1 above 17), brought down toward the speed of
// the next signal's route when it lies in the same station or one that may
// be combined with it.
uint16_t UrciRychlostJizdy(std::string_view cesta, uint16_t rychlost, uint16_t strop, long navestidlo, long dalsi);
// Whether the movement on the route may go on past group d; mode is kind x
// 1000 + slot (1 a train route, 11 a train route at its last release, 2 and
// 3 shunting). In mode 11 an occupied line section at d whose train is about
// to clear it brings the slot's tail time forward.
bool PosudPrvekPohybu(std::string_view cesta, long skupina, long celo, long konec, int32_t rezim);
// Group number of the four-character code in the text cut into groups of
// `velikost`: only the first occurrence counts, and only when it starts a
// group; 0 otherwise.
uint8_t NajdiPoradiPrvku(std::string_view kod, std::string_view text, int velikost);
// Distance (10 m) the train on train-route slot s has run over occupied
// pieces of its route; whether it has run more than its length.
uint16_t SpoctiUjetouDrahu(long slot);
bool JizdaDojela(long slot);
// The wrong-line-track check of run r departing onto line track LT.
void KontrolujTratovouKolej(long vlak, long trat);
// With the universal program's side test and area rules, or without them
// (posudek_telvo.cpp: the editions judge by the track's designation alone).
void KontrolujTratovouKolejDle(long vlak, long trat, bool sdilena);
void KontrolujTratovouKolejTelvo(long vlak, long trat);
// Running trains on the sections of line track LT.
uint8_t SpoctiVlakyNaTrati(long trat);
// A long station-track body piece released: its track's window is cleared
// and the track's name drawn again.
void SpustUsekR(long dil);
