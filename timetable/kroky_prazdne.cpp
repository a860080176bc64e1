// Procedures of the timetable not yet built: they do nothing.
#include "timetable/kroky.h"

void VyvolejNahodnouUdalost() {}
void RozmistiSoupravy(uint8_t rezim) { (void)rezim; }
void SestavSituaciZGVD() {}
