// Steps of the interlocking not yet built: they do nothing.
#include "interlocking/kroky.h"

void FrontyStanicTik() {}
void SouhlasyTik() {}
void VylukaTik() {}
void PrejezdyTikCesty() {}
void PrejezdyTikPrvky() {}
void PrejezdyTikVlaky() {}
void AktualizujNavestidla() {}
void UklidOpusteneVlaky() {}
void AutomatikaTik() {}
