// The run record: one train or shunting unit moving in the area.
#pragma once

#include <cstdint>

#include "core/retezec.h"

// A record whose train line is empty is free. Offsets are those of the
// stored record; the editions store the first 168 bytes (no note).
struct TVlak {
  ShortString<110> RadekVlaku;  // +0 compact timetable line; column c is character c
  int32_t Rychlost;             // +111 current speed (m/s)
  int32_t Rezerva1;             // +115 0; 100 in the editions once the timetable places the run
  int32_t Poloha;               // +119 5000 + station track or 6000 + line track
  int32_t Priznaky;             // +123 flag word
  int32_t NavaznyVlak;          // +127 train that takes over the set
  uint16_t PocetLokomotiv;      // +131 engines at the head
  int16_t Rezerva2;             // +133 always -1
  uint16_t Priznaky2;           // +135 second flag word
  uint16_t PredcisliVlaku;      // +137 hundred-thousands digit of the number
  uint16_t SpojenyVlak;         // +139 linked run, 0 none
  int32_t Rezerva3;             // +141 always 0
  int32_t Rezerva4;             // +145 always 0
  int32_t Body;                 // +149 remaining points
  int32_t Zpozdeni;             // +153 delay in minutes, 1000 none yet
  int32_t HlaseneZpozdeni;      // +157 delay at the last evaluation, 1000 none yet
  int32_t ZpozdeniPripoje;      // +161 delay of the train this run waits for
  uint8_t ProcentoRychlosti;    // +165 speed percentage on a line
  char PismenoRady;             // +166 series letter
  char PismenoStanice;          // +167 station the run last departed from
  ShortString<30> Poznamka;     // +168 note of the timetable line (`Dorvik` only)
};
