// Commands that later work builds: they do nothing.
#include "ui/povely.h"

void ZobrazInfoVlaku(long, long, long, uint8_t) {}
void ZobrazInfoKoleje(long) {}
void ZobrazInfoSouhlasu(long) {}
void ZobrazInfoPosunoveKoleje(long) {}
void ZobrazInfoPodKurzorem(uint8_t) {}
void ZobrazInfoObjektu() {}
void ZobrazSeznamVlakuKoleje() {}
void KlavesaJizdniRadVlaku() {}
void ZobrazSeznamVlaku(char) {}

void NastavPripoj(uint8_t, uint16_t) {}
void UlozObrazPanelu(bool) {}
