// The train-number entry Panel2 "Přečíslování vlaku": the train standing on
// a station track gets another number, and with it another timetable line,
// optionally another category and the stops at halts.
#pragma once

#include <string_view>

// Empties the title and fills ComboBox6 with the 12 train categories.
void NaplnDruhyVlaku();
// Opens the entry for the train on station track `kolej`, whose number is
// `cislo` (at most 6 characters are shown) and whose line marks stops at
// halts with `znacka` 'z'. Nothing while another overlay is open or the
// settings panel is shown, or when no train stands on the track.
void OtevriZadaniVlaku(std::string_view cislo, char znacka, long kolej);
// Hides the entry and redraws the panel.
void ZavriZadaniVlaku();
// "Použít": closes the entry and renumbers the train, or writes why not.
void PouzijZadaniVlaku();
