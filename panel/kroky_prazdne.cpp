// Procedures of the panel not yet built: they do nothing.
#include "panel/kroky.h"

void DokonciPrestaveni() {}
void BlikejSvetlem1() {}
void BlikejSvetlem2() {}
void BlikejDetailemPrejezdu() {}
void VyprsHlaseni() {}
void VyprsDetail() {}
void VyprsVariantniBody() {}
void VyprsSeznam() {}
void VyprsZnackuPoruchy() {}
void KresliSouhlasy() {}
void BlikejPrejezdy() {}
void ProcistiTabuli(std::string_view) {}
void ObnovPoNavratu() {}
void NastavBarvuOblohy() {}
void KresliSkore() {}
void PrekresliPanel(uint8_t) {}
void SmazDynamickePolozky() {}
