#include "timetable/kroky_prazdne.h"

void NactiHDKV() {}
void NactiGVD() {}
void NastavUkazatelHDKV() {}
void NactiZaznam(char slot) { (void)slot; }
void UlozZaznam(uint8_t rezim) { (void)rezim; }
void NactiStartovniSituaci(int32_t cislo, std::string_view druh) { (void)cislo, (void)druh; }
void RozmistiSoupravy(uint8_t rezim) { (void)rezim; }
void VypisZpozdeniPriStartu() {}
uint16_t NajdiPrvniRadekOdCasu(std::string_view cas) {
  (void)cas;
  return 0;
}
void VypniHospodarnePrejezdy() {}
