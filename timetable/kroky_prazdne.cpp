// Procedures of the timetable not yet built: they do nothing.
#include "timetable/kroky.h"
#include "timetable/trasy.h"

void VyvolejNahodnouUdalost() {}
void ZpracujHDKV() {}

void NactiHDKV() {}
void NastavUkazatelHDKV() {}
void NactiStartovniSituaci(int32_t cislo, std::string_view druh) { (void)cislo, (void)druh; }
void RozmistiSoupravy(uint8_t rezim) { (void)rezim; }
void UmistiPevnouSoupravu(uint16_t sloupec) { (void)sloupec; }
void SestavSituaciZGVD() {}
void NajdiTrasu(uint16_t, char) {}
