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
void KontrolujJizdniCesty() {}
void DokonciZmenySmeruTrati() {}
void KontrolujVlakyVeStanicich() {}
void HlidejStanicniKoleje() {}
void UvolniOdjeteVlaky() {}
void ZpracujZaznamyK() {}
void OdpocitavejZaznamyK() {}
void KontrolujOdjezdy() {}
void KontrolujPostrky() {}
void PosunCislaVlaku() {}
void SynchronizujNavazneVlaky() {}
void VratPoziceCest() {}

// The planned times of a run come with the itinerary work; until then no run
// has one.
#include "movement/itinerar.h"
std::string UrciCasVeStanici(long, char, int) { return "****"; }

// The partner track's window moves with the train-number windows of the
// movement.
#include "movement/okna_koleji.h"
void PrenesOknoKoleje(long, int) {}

void ZkratVlakPodKurzorem() {}
