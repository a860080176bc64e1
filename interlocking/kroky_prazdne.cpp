#include "interlocking/kroky_prazdne.h"

void VynulujAutomatiku() {}
