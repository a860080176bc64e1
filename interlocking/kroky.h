// Steps of the interlocking in the step list of the tick.
#pragma once

void FrontyStanicTik();
void SouhlasyTik();
void VylukaTik();
void PrejezdyTikCesty();
void PrejezdyTikPrvky();
void PrejezdyTikVlaky();
void AktualizujNavestidla();
void UklidOpusteneVlaky();
void AutomatikaTik();

// Procedures that later work builds; until then they are empty
// (kroky_prazdne.cpp).
// Clears the automatic working of the stations.
void VynulujAutomatiku();
