// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"

void KontrolujVlakyNaKolejich() {}
void HlidejStanicniKoleje() {}
void ZpracujZaznamyK() {}
void OdpocitavejZaznamyK() {}
void PosunCislaVlaku() {}

// The engine commands build it.
#include "movement/vlak_posun.h"
void ZmenLokomotivuNaPosun(long, int) {}
