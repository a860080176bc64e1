// Procedures of the timetable not yet built: they do nothing.
#include "timetable/kroky.h"
#include "timetable/trasy.h"

void VypustVlakyDleGVD() {}
void OhlasZpozdeni() {}
void VyvolejNahodnouUdalost() {}
void ZpracujHDKV() {}
void UlozZaznam(uint8_t) {}
uint16_t NajdiPrvniRadekOdCasu(std::string_view) { return 0; }

void NactiHDKV() {}
void NactiGVD() {}
void NastavUkazatelHDKV() {}
void NactiZaznam(char slot) { (void)slot; }
void NactiStartovniSituaci(int32_t cislo, std::string_view druh) { (void)cislo, (void)druh; }
void RozmistiSoupravy(uint8_t rezim) { (void)rezim; }
void VypisZpozdeniPriStartu() {}
bool TestujVazbyVyhybky(long) { return false; }
void NajdiTrasu(uint16_t, char) {}
