// Procedures of the timetable and situations that the tick, the clock and
// the start of a run call.
#pragma once

#include <cstdint>
#include <string_view>

#include "timetable/index.h"

// Steps of the step list.
void VypustVlakyDleGVD();
void OhlasZpozdeni();
void VyvolejNahodnouUdalost();
void ZpracujHDKV();
// Once a simulated minute the whole state goes into the rotating autosave
// files (UlozZaznam 1).
void PeriodickeUlozeni();

// Announces the delays of the trains about to enter, at the start of a run.
void VypisZpozdeniPriStartu();
// Switches the economical working of the crossings off when it is not set
// (timetable/hospodarne_prejezdy.cpp).
void VypniHospodarnePrejezdy();

// Saved situations (timetable/situace.cpp). UlozZaznam saves nothing once
// the area is closed (OblastUzavrena); else it completes every turnout
// throw, then, once the area's folders are set (with or without a diary),
// saves the whole state: mode 0 into the slot SlotProUlozeni chooses, mode 1
// into the autosave of the current minute's units digit;
// a save that fails is reported and sets ZaznamNeulozen, and a slot's file
// that it could not write is kept in NeulozenyZaznam. NactiZaznam
// continues from a slot at the start of a run: a missing file says so and
// lets the run start anew (StartZeZaznamu cleared); a file that cannot be
// continued from is refused, in the diary too, and the program ends without
// saving.
void UlozZaznam(uint8_t rezim);
void NactiZaznam(char slot);
// Whether track piece `dil` lies on the legs its turnouts are set to: its
// first turnout link is not 0 and each non-zero link of the two is met.
bool TestujVazbyVyhybky(long dil);

// The run schedule and its pointer set to the current time.
void NactiHDKV();
void NastavUkazatelHDKV();
// Start situations: a static one by number ("stat") or the one of a start
// hour (" "); the sets placed by the fixed rules; the start built from the
// timetable when the area has no start-hour situations.
void NactiStartovniSituaci(int32_t cislo, std::string_view druh);
void RozmistiSoupravy(uint8_t rezim);
void SestavSituaciZGVD();
// Whether the area has its start-hour situation file (situ<area>.txt): a
// start then places that file's section instead of building the picture
// from the timetable, and adds no extra trains.
bool MaSituaciDleHodiny();
