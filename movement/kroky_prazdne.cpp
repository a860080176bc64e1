// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"
#include "movement/postrky.h"
#include "movement/prijezd.h"
#include "movement/rozjezdy.h"

void HlidejPriblizeniKNavestidlum() {}
void ObsluzCasovaceNavestidel() {}
void KontrolujKonceCest() {}
void ProvadejPosunyH() {}
void ProvadejPosunyP() {}
void KontrolujVlakyNaKolejich() {}
void AktualizujVlakyNaKolejich() {}
void DokonciZmenySmeruTrati() {}
void KontrolujVlakyVeStanicich() {}
void HlidejStanicniKoleje() {}
void ZpracujZaznamyK() {}
void OdpocitavejZaznamyK() {}
void KontrolujPostrky() {}
void PosunCislaVlaku() {}
void VratPoziceCest() {}

// Procedures of the movement that later work builds; until then they do
// nothing.
void RozjedPosunOdNavestidla(long, char) {}
void ZpracujVlakNaKoleji(long, int) {}
void HlidejNastup(long, char) {}
void OhlasOdvesitelnyPostrk(long, int) {}
void ZkratVlakPodKurzorem() {}
