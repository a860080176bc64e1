// Steps of the train movement in the step list of the tick.
#pragma once

// Each step takes no argument and returns nothing, so what it works on and what it leaves for
// another step pass through shared state. The sequence of these declarations does not itself set
// the running order.
void AktualizujUseky();
void HlidejPriblizeniKNavestidlum();
void ObsluzCasovaceNavestidel();
void ObsluzRozjezdyNaNavestidlech();
void ProvadejJizdy();
void KontrolujKonceCest();
void ProvadejPosunyH();
void ProvadejPosunyP();
void KontrolujVlakyNaKolejich();
void PrekresliUsekySVlakem();
void UvolniDojeteJizdy();
void AktualizujVlakyNaKolejich();
void KontrolujJizdniCesty();
void DokonciZmenySmeruTrati();
void KontrolujVlakyVeStanicich();
void HlidejStanicniKoleje();
void UvolniOdjeteVlaky();
void ZpracujZaznamyK();
void OdpocitavejZaznamyK();
void KontrolujOdjezdy();
void KontrolujPostrky();
void PosunCislaVlaku();
void SynchronizujNavazneVlaky();
void VratPoziceCest();
