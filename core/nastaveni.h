// The settings record: the user's choices for a run, one byte a setting.
// It is saved whole with every saved situation, so its 30 bytes are part of
// that file format; settings are addressed by their byte number.
#pragma once

#include <cstdint>

#include "core/pole.h"

// Byte numbers of the settings (0/1 flags unless said otherwise).
enum BajtNastaveni : long {
  NastDen = 0,                 // day of the week of the simulated day, 1..7, Monday 1
  NastRychlost = 1,            // simulation speed 1..3
  NastCetnostMimoradnych = 2,  // frequency of extra trains 0..8
  NastZaznamProStart = 3,      // saved slot for the next start, A = 1 .. Z = 26, 0 none
  NastZvuk = 5,                // sound
  NastZobrazNavestidla = 6,    // signals shown
  NastBeh = 7,                 // run toggle
  NastSpravkoveVozy = 8,       // parked repair cars
  NastPoruchyVyhybek = 9,      // turnout faults
  NastVylukyStanicnich = 10,   // station-track possessions: 0 none, 1 auto, 2 user
  NastVylukyTratovych = 11,    // line-track possessions: 0 none, 1 auto, 2 user
  NastVystrahy = 12,           // warning messages
  NastUlozitPriKonci = 13,     // save the situation at exit and at new start
  NastPrejezdy = 14,           // level crossings worked by the user
  NastRezimStaveni = 15,       // route-setting mode, bits 0 and 1: 0, 1 or 3
  NastOmezenyProvoz = 16,      // reduced-operation file in use
  NastPj = 17,                 // kept in the file only
  NastMaxPrestavovanych = 18,  // turnouts thrown at once, 1..5
  NastSirokyObraz = 19,        // wide screen layout
  NastHospodarnePrejezdy = 20, // economical level crossings
  NastLimitHospodarnych = 21,  // their time limit in seconds, 20..60
  NastMaxZpozdeni = 23,        // maximum entry delay of a train in minutes, 0..60
  NastMinutyVysoko = 29,       // high part of the elapsed-minute counter
};

struct TNastaveni {
  static constexpr long kPocet = 30;
  uint8_t bajt[kPocet] = {};

  uint8_t& operator[](long i) {
    if (i < 0 || i >= kPocet) ChybaIndexu("nastaveni", i, 0, kPocet - 1);
    return bajt[i];
  }
  uint8_t operator[](long i) const {
    if (i < 0 || i >= kPocet) ChybaIndexu("nastaveni", i, 0, kPocet - 1);
    return bajt[i];
  }
};
static_assert(sizeof(TNastaveni) == 30);
