#include "gvdwindow/gvd.h"

#include "core/stav.h"
#include "core/tik.h"
#include "gvdwindow/stav.h"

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
