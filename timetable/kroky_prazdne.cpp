// Procedures of the timetable not yet built: they do nothing.
#include "timetable/kroky.h"

void VypustVlakyDleGVD() {}
void OhlasZpozdeni() {}
void VyvolejNahodnouUdalost() {}
void ZpracujHDKV() {}
void UlozZaznam(uint8_t) {}
uint16_t NajdiPrvniRadekOdCasu(std::string_view) { return 0; }
bool TestujVazbyVyhybky(long) { return false; }
