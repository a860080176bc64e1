// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"

void AktualizujUseky() {}
void HlidejPriblizeniKNavestidlum() {}
void ObsluzCasovaceNavestidel() {}
void ObsluzRozjezdyNaNavestidlech() {}
void ProvadejJizdy() {}
void KontrolujKonceCest() {}
void ProvadejPosunyH() {}
void ProvadejPosunyP() {}
void KontrolujVlakyNaKolejich() {}
void PrekresliUsekySVlakem() {}
void UvolniDojeteJizdy() {}
void AktualizujVlakyNaKolejich() {}
void DokonciZmenySmeruTrati() {}
void KontrolujVlakyVeStanicich() {}
void HlidejStanicniKoleje() {}
void UvolniOdjeteVlaky() {}
void ZpracujZaznamyK() {}
void OdpocitavejZaznamyK() {}
void KontrolujPostrky() {}
void PosunCislaVlaku() {}
void VratPoziceCest() {}

void ZkratVlakPodKurzorem() {}
