// Records of the track graph: signals, line sections, track pieces, station
// tracks, line tracks, windows, via-points, point machines, level crossings
// and the line-entry table. One global array per kind (core/stav.h).
//
// In memory every record is sized for the largest build; what a build stores
// in its saved situations, byte by byte, is described by the layout tables of
// core/rozlozeni.h. The offsets in the comments are those of the stored
// record. Link words are element codes (kind x 1000 + index, 0 = none);
// Sousede[0..3] are the link slots 1..4.
#pragma once

#include <cstdint>

#include "core/retezec.h"

// A route string: element codes of four characters and a three-character
// tail; "*" marks a free slot. The build's capacity is in the profile.
using TJizdniCesta = ShortString<170>;

// Main signal.
struct THlavniNavestidlo {
  uint16_t Sousede[4];        // +0  link slots 1..4; end e lies in slot 2 x orientation + e
  uint16_t X;                 // +8  position on the panel (pixels)
  uint16_t Y;                 // +10
  uint16_t Priznaky;          // +12 flag word; 0x80 orientation 'L'
  uint16_t Priznaky2;         // +14 capability bits
  uint16_t Priznaky3;         // +16 route-state bits (lighting, crossings, movement)
  ShortString<8> Jmeno;       // +18 first character: letter of the owning station
  int32_t OdkazCesty;         // +27 1000/2000/5000/11000 + slot, negative while released
  uint16_t DalsiNavestidlo;   // +31 next main signal on the set route (element code)
  ShortString<2> Navest;      // +33 own aspect at +34, announced at +35
  uint16_t Barva;             // +36 state colour (palette index)
  uint16_t KonecCesty;        // +38 end element of the route set from here
  uint16_t DobaPriblizeni;    // +40 approach time toward level crossings
  uint16_t Vlak;              // +42 run at the signal, read by the movement
  uint16_t Prejezd;           // +44 crossing remembered by the economical test
  uint16_t Rezerva;           // +46 no use
};

// Shunting signal.
struct TSeradovaciNavestidlo {
  uint16_t Sousede[4];        // +0
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  uint16_t Priznaky;          // +12 0x80 orientation 'L', 0x1, 0x4, 0x40 from the file
  ShortString<6> Jmeno;       // +14 station letter, "Se", rest of the name
  int32_t KonecCesty;         // +21 end element of the shunting route set from here
  int32_t OdkazCesty;         // +25 3000 + slot, negative while released
  uint16_t PriznakCesty;      // +29 cleared with the route
  char Stav;                  // +31 '0' idle, 'K' or 'P' while in use
  uint16_t Barva;             // +32
  uint16_t DobaPriblizeni;    // +34
  int32_t CasovaZnacka;       // +36 2147483647 = none
};

// Line section: one piece of an open line between stations.
struct TUsek {
  uint16_t Sousede[4];        // +0 slot 1: the line track
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  uint16_t Vlak;              // +12 run occupying the section, 0 none
  int32_t CasVjezdu;          // +14 entry time of the run, 0 none
  int32_t CasUvolneni;        // +18 time the tail clears the section, 0 none
  int32_t DobaVUseku;         // +22 ticks the run needs for the section
  uint16_t Priznaky;          // +26 stop marks 0x1 0x10 0x40 0x80, 0x8 no stop, 0x100 restriction
  uint16_t PrvniCara;         // +28 first background line of its chain, 0 none
  uint8_t Rychlost;           // +30 speed limit in m/s
  int32_t Delka;              // +31 length
  uint8_t Barva;              // +35
  int8_t Sklon;               // +36 gradient, positive rises in direction 'S'
  uint16_t Rezerva1;          // +37 no use
  uint16_t Pokracovani;       // +39 section drawn with this one
  int32_t Rezerva2;           // +41 no use
};

// Running-time factors of one line section: [class 1..6][direction 1..2]
// [speed step 1..20], class outermost.
struct TJizdniDobyUseku {
  double Hodnoty[6][2][20];
  double& Hodnota(int trida, int smer, int stupen) { return Hodnoty[trida - 1][smer - 1][stupen - 1]; }
  double Hodnota(int trida, int smer, int stupen) const { return Hodnoty[trida - 1][smer - 1][stupen - 1]; }
};

// Track piece of a station: a plain piece or the body of a turnout.
struct TKolejovyDil {
  uint16_t Sousede[4];        // +0
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  ShortString<3> Tvar;        // +12 drawing shape
  uint8_t Delka;              // +16 length (10 m)
  uint8_t Barva;              // +17
  ShortString<7> Jmeno;       // +18 name of a turnout or crossing
  uint16_t Priznaky;          // +26 speed code in the low 6 bits, route and lock bits above
  int32_t Prestavniky[2];     // +28 point machines (signed); a plain piece: 0 and its crossing
  uint16_t Rezerva1;          // +36 field 5 of the line, no use after the load
  uint16_t Rezerva2;          // +38 field 6 of the line, no use after the load
  uint16_t Cara;              // +40 line-chain value read by the drawing
  int32_t PriznakyDilu;       // +42 piece flags
};

// Station track with its train-number window.
struct TStanicniKolej {
  uint16_t Sousede[4];        // +0 signal beside it in slot 4 ('S') or 1 ('L'); slot 2 the element in front
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  ShortString<6> Jmeno;       // +12 first character: station letter
  uint16_t Vlak;              // +19 run standing on the track
  uint16_t VlakCesty;         // +21 run for which a route to the track is set
  ShortString<100> Popisek;   // +23 window label, numbers separated by '@'
  uint16_t Priznaky;          // +124 track flags
  ShortString<2> Trida;       // +126 two track-class characters
  ShortString<4> TextPrijezdu;  // +129 hhmm
  ShortString<4> TextOdjezdu;   // +134 hhmm
  ShortString<6> TextCasu;      // +139 first four characters hhmm
  ShortString<6> TextZnacek;    // +146 marker text
  int32_t CasPrijezdu;        // +153 time mark of the window
  int32_t CasZnacky;          // +157 time mark, 2147483647 none
  int32_t ObsazenaDelka;      // +161 kept by the station-track jobs
  uint16_t Pobyt;             // +165 dwell of the standing run
  uint8_t BajtOkna1;          // +167 moved with the window
  uint8_t BajtOkna2;          // +168 moved with the window
  ShortString<25> Text1;      // +169
  ShortString<25> Text2;      // +195 read by the route check
  uint16_t Rychlost;          // +221 speed for runs leaving the track (m/s)
  uint16_t KolejDp;           // +223 twin station track ("dp"); not in the editions
};

// Line track between two stations.
struct TTratovaKolej {
  uint16_t Sousede[4];        // +0 signal at an end in slot 4 ('S') or 1 ('L')
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  uint16_t Priznaky;          // +12 flag word
  uint8_t Dvojce;             // +14 twin line track, 0 none
  uint8_t PocetVlaku;         // +15 runs on the track
  int16_t SlotyVlaku[10];     // +16 run slots in order of the runs
  int8_t Hodnota;             // +36 signed value (the screen layout may replace it)
  uint8_t Rezim;              // +37 tens digit of the mode field
  uint8_t PrvniUsek;          // +38 first section
  uint8_t PosledniUsek;       // +39 last section
  uint8_t Stav;               // +40 state byte: 0x1 direction, 0x20 possession ...
  uint8_t StavPohybu;         // +41
  uint16_t VlakCesty;         // +42 run of a set train route over the track
  int32_t CasZmeny;           // +44 last direction change or possession
  ShortString<3> Stanice;     // +48 letters at +49 and +51, track character at +50
  ShortString<20> Odjezdy;    // +52 two digits per run
  ShortString<6> TextCasu;    // +73 first four characters hhmm
};

// Side record of a line track, derived at each load, not saved.
struct TTratovaKolejDoplnek {
  uint16_t Trida;             // +0 class value 1000, 700 or 400
  uint16_t RychlostPrvniho;   // +2 speed limit of the first section
  uint16_t RychlostPosledniho;  // +4 speed limit of the last section
  uint16_t CasovaZnacka;      // +6 kept by the line runs
  uint8_t ZastavkyPrvni;      // +8 stops at the first end (not in the editions)
  uint8_t ZastavkyDruhy;      // +9 stops at the second end (not in the editions)
};

// Train-number window outside the station tracks.
struct TOknoVlaku {
  uint16_t Sousede[4];        // +0
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  ShortString<8> Jmeno;       // +12 first character: station letter
  ShortString<100> Popisek;   // +21 label
  int32_t CasovaZnacka;       // +122
  int32_t Hodnota1;           // +126 kept by start situations and shunting
  uint16_t Hodnota2;          // +130 kept by start situations and shunting
};

// Route via-point, named in route requests as 8000 + index.
struct TVariantniBod {
  uint16_t Sousede[4];        // +0
  uint16_t X;                 // +8
  uint16_t Y;                 // +10
  char Druh;                  // +12 'S': serves shunting routes too
  ShortString<9> Jmeno;       // +13
};

// Point machine of a turnout.
struct TPrestavnik {
  int32_t Vazby[2];           // +0 links to TVazbaPrestavniku, negative: reversed side
  uint8_t Poloha;             // +8 bits 0..1 position, 0x4 and 0x8 requested position
  int32_t KonecPrestaveni;    // +9 end time of the throw, 2147483647 none
  ShortString<13> Jmeno;      // +13 first character: station letter
};

// Link from a point machine to one track piece.
struct TVazbaPrestavniku {
  uint16_t Dil;               // +0 index of the piece
  uint8_t Strana;             // +2 side value from the file
  uint8_t Zamky;              // +3 lock counter
};

// Level crossing.
struct TPrejezd {
  uint16_t X;                 // +0
  uint16_t Y;                 // +2
  uint16_t Koleje;            // +4 tracks that pass the crossing
  uint16_t DobaZavirani;      // +6 seconds from the start of closing to closed
  int16_t Priznaky;           // +8 state flags
  uint16_t Pocet;             // +10 movements for which it is closed
  uint16_t Vybaveni;          // +12 equipment flags
  int32_t Termin;             // +14 end of closing, 2147483647 none
  ShortString<8> Jmeno;       // +18 first character: station letter
  uint8_t Barva;              // +27 colour last drawn
};

// Line entry watched at a main signal whose name holds '#'.
struct TVstupNaTrat {
  uint16_t Navestidlo;        // +0 index of the main signal (not its code)
  uint16_t Usek;              // +2 line section in front of it
  ShortString<4> CasOdjezdu;  // +4 planned departure hhmm of the run
  int32_t CasVjezdu;          // +9 when the run entered the route, 2147483647 empty
  int32_t CasZmeny;           // +13 last change of the section's colour
  uint8_t Barva;              // +17 section colour last seen
  uint16_t Vlak;              // +18 run
  ShortString<8> Navesti;     // +20 text of the signal's name after '#'
};

// Automatic route-setting table of one main signal (editions only, not
// saved): Skupiny[letter][0] is the count, [1..15] the element codes.
struct TNavestidloDoplnek {
  char Pismeno;
  int16_t Skupiny[26][16];
};
