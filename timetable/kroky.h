// Procedures of the timetable and situations that the tick and the clock
// call.
#pragma once

#include <cstdint>
#include <string_view>

// Steps of the step list.
void VypustVlakyDleGVD();
void OhlasZpozdeni();
void VyvolejNahodnouUdalost();
void ZpracujHDKV();
// Once a simulated minute the whole state goes into the rotating autosave
// files (UlozZaznam 1).
void PeriodickeUlozeni();

// Saves the whole simulation state: mode 0 into a slot, mode 1 into the
// autosave of the current minute.
void UlozZaznam(uint8_t rezim);
// Record number of the first timed timetable line at or after the time
// (hours in characters 1-2, minutes in 4-5); 0 when none.
uint16_t NajdiPrvniRadekOdCasu(std::string_view cas);

// Procedures that later work builds; until then they are empty
// (kroky_prazdne.cpp).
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
// Switches the economical working of the crossings off when it is not set.
void VypniHospodarnePrejezdy();
// Whether track piece `dil` lies on the legs its turnouts are set to: its
// first turnout link is not 0 and each non-zero link of the two is met.
bool TestujVazbyVyhybky(long dil);
