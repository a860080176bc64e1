// The graph window is not built yet: it is never shown and draws nothing.
// The follow mark is kept, as the panel's redraw after the window relies
// on it.
#include "core/stav.h"
#include "gvdwindow/kroky.h"
#include "gvdwindow/stav.h"

void PrekresliGVD() {}
void OznacPrekresleniPanelu(uint8_t rezim) { ZnackaGVD = rezim == 1 ? SimulacniCas : 0; }
bool JeOknoGVDZobrazeno() { return false; }
void NastavTitulekOknaGVD(std::string_view) {}
