#include "gvdwindow/gvd.h"

#include "core/stav.h"
#include "gvdwindow/stav.h"
#include "panel/prekresleni.h"

TDvkGVD::TDvkGVD() {
  SetCaption("Dorvik GVD");
  SetVisible(false);
}

void InicializujGVD() {}

void OznacPrekresleniPanelu(uint8_t rezim) { ZnackaGVD = rezim == 1 ? SimulacniCas : 0; }

void PrekresliGVD() {}

bool JeOknoGVDZobrazeno() { return DvkGVD != nullptr && DvkGVD->Visible(); }

void NastavTitulekOknaGVD(std::string_view titulek) {
  if (DvkGVD != nullptr) DvkGVD->SetCaption(titulek);
}

void SledujZnackuGVD() {
  if (ZnackaGVD > 0 && int64_t(ZnackaGVD) + 4 < int64_t(SimulacniCas)) {
    PrekresliPanel(1);
    OznacPrekresleniPanelu(0);
  }
}
