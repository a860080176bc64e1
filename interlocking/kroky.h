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

// Clears the automatic working of the stations, at every area load; an
// edition reads its automatic route-setting table instead.
void VynulujAutomatiku();
