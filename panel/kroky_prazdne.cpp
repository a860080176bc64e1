// Procedures of the panel not yet built: they do nothing.
#include "panel/kroky.h"

void BlikejDetailemPrejezdu() {}
void VyprsDetail() {}
void NastavBarvuOblohy() {}
