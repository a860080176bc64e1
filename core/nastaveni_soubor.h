// The settings file Nast<area>.txt in the area's data folder: eleven lines
// of a three-character key and a decimal value ("ry=1"), and the interval
// of extra trains that follows from one of the settings.
#pragma once

// Reads the open settings file (SouborNastaveni) into Nastaveni, range-checks
// every value and closes the file.
void NactiNastaveni();
// Rewrites Nast<area>.txt and moblast.txt (only when an area is set);
// failures are ignored.
void UlozNastaveni();
// IntervalMimoradnych from the frequency of extra trains.
void SpocitejIntervalMimoradnych();
