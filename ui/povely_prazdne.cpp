// Commands that later work builds: they do nothing.
#include "ui/povely.h"

void NastavPripoj(uint8_t, uint16_t) {}
void UlozObrazPanelu(bool) {}
