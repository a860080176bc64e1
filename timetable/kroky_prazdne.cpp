// Procedures of the timetable not yet built: they do nothing.
#include "timetable/kroky.h"
#include "timetable/trasy.h"

void VyvolejNahodnouUdalost() {}
void ZpracujHDKV() {}
void UlozZaznam(uint8_t) {}

void NactiHDKV() {}
void NastavUkazatelHDKV() {}
void NactiZaznam(char slot) { (void)slot; }
void NactiStartovniSituaci(int32_t cislo, std::string_view druh) { (void)cislo, (void)druh; }
void RozmistiSoupravy(uint8_t rezim) { (void)rezim; }
void SestavSituaciZGVD() {}
bool TestujVazbyVyhybky(long) { return false; }
void NajdiTrasu(uint16_t, char) {}
