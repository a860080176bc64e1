// Procedures of the panel not yet built: they do nothing.
#include "panel/kroky.h"

void BlikejDetailemPrejezdu() {}
void VyprsDetail() {}
void VyprsZnackuPoruchy() {}
void ProcistiTabuli(std::string_view) {}
void NastavBarvuOblohy() {}
void SmazDynamickePolozky() {}

void KresliHlavicku() {}
void KresliTabuli() {}
