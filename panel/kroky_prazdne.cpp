#include "panel/kroky_prazdne.h"

void PrekresliPanel(uint8_t rezim) { (void)rezim; }
void PrepniPauzu(uint8_t nepouzito) { (void)nepouzito; }
void NastavBarvuOblohy() {}
void NastavCasPodlePC() {}
void KresliInfoRadek(uint8_t rezim) { (void)rezim; }
void Hlaseni(std::string_view text, uint8_t typ) { (void)text, (void)typ; }
void ZapisZpravu(std::string_view text) { (void)text; }
void SmazZpravy(uint8_t rezim) { (void)rezim; }
void KresliHlavicku() {}
void KresliSkore() {}
void KresliUkazatelUrovne() {}
void KresliTabuli() {}
void NastavPrejezdy() {}
