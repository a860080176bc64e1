// Index bounds of the area arrays: the highest record number of each kind
// (records are numbered from 1). An array never holds more records than its
// bound; the bound is not its count, which comes from the area's files.
#pragma once

inline constexpr long kMezHlavnichNavestidel = 1000;
inline constexpr long kMezSeradovacichNavestidel = 1000;
inline constexpr long kMezUseku = 200;
inline constexpr long kMezKolejovychDilu = 1000;
inline constexpr long kMezStanicnichKoleji = 100;
inline constexpr long kMezTratovychKoleji = 200;
inline constexpr long kMezOkenVlaku = 200;
inline constexpr long kMezVariantnichBodu = 1000;
inline constexpr long kMezPrestavniku = 1000;
inline constexpr long kMezVazebPrestavniku = 1000;
inline constexpr long kMezPrejezdu = 50;
inline constexpr long kMezVlaku = 500;           // every run scan stops here, whatever is allocated
inline constexpr long kMezStanic = 26;           // letters 'A'..'Z'
inline constexpr long kMezSouhlasu = 30;
inline constexpr long kMezStavedel = 20;
inline constexpr long kMezZnacek = 100;          // each of the three kinds of static marks
inline constexpr long kMezSipek = 10;
inline constexpr long kMezCar = 500;
inline constexpr long kMezNapisu = 100;
inline constexpr long kMezPolozekLisy = 50;
inline constexpr long kMezRadkuLegendy = 6;
inline constexpr long kMezRadkuNapovedy = 100;
inline constexpr long kMezTabulkyG = 3;
inline constexpr long kMezVstupuNaTrat = 20;
// A route string names its start signal in one byte of its tail, so only a
// main or shunting signal numbered up to this can start a route.
inline constexpr long kMezZacatkuCesty = 255;
