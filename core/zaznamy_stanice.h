// Records of stations, consent boxes, auxiliary posts and the panel's
// furniture (background lines, captions, marks, symbols, header tabs, map
// legend, help text, bar gauges). Offsets in the comments are those of the
// stored record of `Dorvik`; the editions differ only in the station record
// (core/rozlozeni.h holds every build's layout).
#pragma once

#include <cstdint>

#include "core/retezec.h"

// Route record of a queued command: five route strings in `Dorvik`
// (string[170]), four in the editions (string[200] or string[100]).
struct TCestaPrikazu {
  ShortString<200> Cesty[5];
};

// Station, record L - 'A' + 1 for letter L.
struct TStanice {
  uint16_t X;                       // +0 command-queue box on the panel
  uint16_t Y;                       // +2
  int32_t Hranice;                  // +4 boundary x; negative: no box
  char PismenoZa;                   // +8 station served beyond the boundary, ' ' none
  TCestaPrikazu CestyPrikazu[5];    // +9 command queue: route records
  ShortString<30> TextyPrikazu[5];  // +4284 command queue: texts in the box
  uint8_t DruhyPrikazu[5];          // +4439 command queue: kinds
  int32_t CasyUvolneni[3];          // +4444 timed release slots, 2147483647 empty
  int32_t HodnotaZruseni;           // +4456 read by the timed cancellations
  uint16_t KodyUvolneni[3];         // +4460 element codes of the timed slots
  ShortString<3> Nazev;             // +4466 name used in messages
  ShortString<16> Spojeni;          // +4470 link text: '@' + letter, or 'L'/'S' + entry section
  char Rezim;                       // +4487 'Z', 'P' or 'K'
  uint8_t PocetPrikazu;             // +4488 queued commands, 0..5
  int32_t Poloha;                   // +4489 position on the line (distances)
  uint8_t Priznaky;                 // +4493 station flags
  uint8_t Stav;                     // +4494 read by the route check against the timetable
};

// Consent box toward a neighbouring station.
struct TSouhlas {
  uint16_t X;                       // +0
  uint16_t Y;                       // +2
  int16_t Priznaky;                 // +4 state flags; 0x80 orientation "L"
  uint8_t Trat;                     // +6 line track of the box
  uint16_t Prvek;                   // +7 track piece watched for the run-schedule mark
  ShortString<170> Nabidky[5];      // +9 offered trains (timetable lines), five blanks free
  int32_t DalsiUdalost;             // +864 next handling, 2147483647 every tick
  int32_t IndexDneSlotu1;           // +868 day-list position of slot 1, -1 none
  int32_t Fronta[5];                // +872 train references waiting, -1 free
};

// Auxiliary interlocking post.
struct TStavedlo {
  uint16_t X;                       // +0
  uint16_t Y;                       // +2
  uint16_t Hodnota4;                // +4 field 4 of the line, no use after the load
  uint16_t Hodnota6;                // +6 read when a route is shown
  int32_t CasZpracovani;            // +8 processed once a second after this time
  int32_t CasovaZnacka;             // +12 set and cleared when a route is shown
  ShortString<8> Jmeno;             // +16 shown in the post's menu
  ShortString<2> Text;              // +25
  uint8_t Rezerva1;                 // +28 no use
  ShortString<110> TextNavestidla;  // +29 built from the '@' lines
  uint16_t Priznaky;                // +140
  uint16_t KodKonce1;               // +142 element code at end 1 of the signal of the text
  uint16_t PrvekKonce2;             // +144 element index at end 2 of that signal
  int32_t Rezerva2;                 // +146 no use
};

// Static marks: a vertical tick, a small box, a horizontal dash.
struct TSvislaZnacka {
  uint16_t X;
  uint16_t Y;
};
struct TRamecek {
  uint16_t X;
  uint16_t Y;
};
struct TVodorovnaZnacka {
  uint16_t X;
  uint16_t Y;
};

// Small symbol.
struct TSipka {
  uint16_t X;                       // +0
  uint16_t Y;                       // +2
  uint16_t Delka;                   // +4
  char Symbol;                      // +6
};

// Background line; a section's or piece's chain runs along Dalsi.
struct TCara {
  uint16_t X1;                      // +0
  uint16_t Y1;                      // +2
  uint16_t X2;                      // +4
  uint16_t Y2;                      // +6
  uint16_t Barva;                   // +8 colour last drawn
  uint16_t Dalsi;                   // +10 next line of the chain, 0 ends it
};

// Caption.
struct TNapis {
  uint16_t X;                       // +0
  uint16_t Y;                       // +2
  ShortString<40> Text;             // +4
};

// Tab of the header strip (entries 1..50 of the first block).
struct TPolozkaLisy {
  uint16_t X;                       // +0
  uint16_t Sirka;                   // +2
  ShortString<10> Titulek;          // +4
  uint8_t Stav1;                    // +15
  uint8_t Stav2;                    // +16
};

// Legend of the map page: six lines.
struct TLegendaMapy {
  ShortString<64> Radky[6];
};

// Help text: one hundred lines.
struct TNapoveda {
  ShortString<60> Radky[100];
};

// Entry of the bar-gauge table `TabulkaG`.
struct TPolozkaG {
  uint16_t X;                       // +0
  uint16_t Y;                       // +2
  uint16_t Hodnota;                 // +4 value from the file
  uint16_t Prvek;                   // +6 element index
  uint16_t Okno;                    // +8 train-number window that assigns a station
  ShortString<2> Text;              // +10 written by the station-track jobs
};
