// The settings file Nast<area>.txt in the area's data folder: eleven lines
// of a three-character key and a decimal value ("ry=1"), and the interval
// of extra trains that follows from one of the settings.
#pragma once

#include <cstddef>
#include <string>

// The area's settings file, and the file of the program folder that
// remembers the area of the last run.
std::string SouborNastaveniOblasti();
inline constexpr const char* kSouborPosledniOblasti = "moblast.txt";

// Reads the open settings file (SouborNastaveni) into Nastaveni, range-checks
// every value and closes the file.
void NactiNastaveni();
// Rewrites Nast<area>.txt and moblast.txt (only when an area is set), each
// whole or not at all; a failure is reported and remembered in
// NastaveniNeulozeno / OblastNeulozena, and the other file is still written.
void UlozNastaveni();
// Rewrites moblast.txt with the area code as its only line (only when an
// area is set); a failure is reported and remembered in OblastNeulozena.
void UlozPosledniOblast();
// True when the last rewrite of the settings or of moblast.txt failed: the
// program then ends with a failure status.
bool UlozeniNastaveniSelhalo();
// IntervalMimoradnych from the frequency of extra trains.
void SpocitejIntervalMimoradnych();

// The reader and writer of the file with the first `klicu` keys of the order
// ry=, fr=, zv=, di=, pv=, vh=, pr=, pj=, np=, hp=, zp=: CtiNastaveni reads
// the open file, range-checks and closes it; ZapisNastaveni rewrites
// Nast<area>.txt whole or not at all (a failure is reported and remembered in
// NastaveniNeulozeno).
inline constexpr size_t kKlicuNastaveni = 11;
void CtiNastaveni(size_t klicu);
void ZapisNastaveni(size_t klicu);

// The editions' settings file (core/nastaveni_soubor_telvo.cpp): ten keys,
// without "zp=" (the editions keep the maximum entry delay on the panel
// alone), and no moblast.txt.
void NactiNastaveniTelvo();
void UlozNastaveniTelvo();
