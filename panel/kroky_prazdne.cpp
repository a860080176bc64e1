#include "panel/kroky_prazdne.h"

void NastavBarvuOblohy() {}
void KresliHlavicku() {}
void KresliSkore() {}
void KresliUkazatelUrovne() {}
void KresliTabuli() {}
