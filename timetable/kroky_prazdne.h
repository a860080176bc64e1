// Procedures of the timetable and situations that other issues build; until
// then they are empty (timetable/kroky_prazdne.cpp).
#pragma once

#include <cstdint>
#include <string_view>

// The run schedule, the timetable with the day's train list, and the
// schedule pointer set to the current time.
void NactiHDKV();
void NactiGVD();
void NastavUkazatelHDKV();
// Loads a saved situation (slot letter, '!' the autosave); saves one.
void NactiZaznam(char slot);
void UlozZaznam(uint8_t rezim);
// Start situations: a static one by number ("stat") or the one of a start
// hour (" "); the sets placed by the fixed rules.
void NactiStartovniSituaci(int32_t cislo, std::string_view druh);
void RozmistiSoupravy(uint8_t rezim);
// Announces the delays of trains about to enter.
void VypisZpozdeniPriStartu();
// Record number of the first timetable line at or after the time.
uint16_t NajdiPrvniRadekOdCasu(std::string_view cas);
// Switches the economical working of the crossings off when it is not set.
void VypniHospodarnePrejezdy();
