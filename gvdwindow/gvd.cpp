/*
 * Runs the timetable-graph window: its menu changes shared view state, which the drawing calls
 * pick up without arguments. ZobrazOknoGVD opens the window, FormShow rebuilds the image around
 * the current time, and FormHide leaves a time mark. SledujZnackuGVD later turns that mark into
 * one redraw of the panel. Services that touch the window first test DvkGVD for null, so they can
 * be called before it exists.
 */
#include "gvdwindow/gvd.h"

#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "gvdwindow/export.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/pohled.h"
#include "gvdwindow/stanice.h"
#include "gvdwindow/stav.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "platform/app.h"

TDvkGVD::TDvkGVD() {
  SetCaption("Dorvik GVD  ");
  SetVisible(false);
  SetBounds(0, 0, 800, 570);
  plat::FontSpec pismo;
  pismo.name = "MS Sans Serif";
  SetFont(pismo);
  SetColor(plat::colors::kFace);
  SetHorzScrollRange(1200);
  SetVertScrollRange(1024);
  Image1.SetBounds(0, 0, kSirkaObrazuGVD, 960);

  // The handlers capture this, so the window must stay at the address where it was constructed.
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
  OnKeyDown = [this](uint16_t& k, unsigned s) { FormKeyDown(k, s); };
  N4.OnClick = [this] { N4Click(); };
  N3.OnClick = [this] { N3Click(); };
  N2.OnClick = [this] { N2Click(); };
  PeklopenGVD1.OnClick = [this] { PeklopenGVD1Click(); };
  N1.OnClick = [this] { N1Click(); };
  Zptdosimulace1.OnClick = [this] { Zptdosimulace1Click(); };
  B1.OnClick = [this] { B1Click(); };
  C1.OnClick = [this] { C1Click(); };
  D1.OnClick = [this] { D1Click(); };
  Bitmapy1.OnClick = [this] { Bitmapy1Click(); };
  X1.OnClick = [this] { X1Click(); };
}

void TDvkGVD::FormShow() {
  // The image takes its working size at once: an export before any range
  // was chosen copies it whole, not squeezed from its design height.
  const int sirka = kSirkaObrazuGVD * MeritkoGVD, vyska = kVyskaObrazuGVD * MeritkoGVD;
  if (Image1.Width() != sirka || Image1.Height() != vyska || Image1.Picture().Height() != vyska) {
    Image1.SetWidth(sirka);
    Image1.SetHeight(vyska);
    Image1.SetPictureSize(sirka, vyska, 0xFFFFFF);
  }
  VycistiObrazGVD();
  NastavHodinuPodleCasuGVD();
  SetVertScrollPosition(PoziceListyGVD);
  PrekresliGVD();
}

void TDvkGVD::FormHide() {
  // Kept outside the window so that the next FormShow can restore the scroll position.
  PoziceListyGVD = VertScrollPosition();
  OznacPrekresleniPanelu(1);
}

void TDvkGVD::FormKeyDown(uint16_t& klavesa, unsigned stav) { ObsluhaKlavesGVD(klavesa, stav); }

void TDvkGVD::N4Click() {
  RozsahGVD = 2;
  NastavRozsahGVD();
}

void TDvkGVD::N3Click() {
  RozsahGVD = 3;
  NastavRozsahGVD();
}

void TDvkGVD::N2Click() {
  RozsahGVD = 5;
  NastavRozsahGVD();
}

void TDvkGVD::PeklopenGVD1Click() { PreklopGVD(); }

void TDvkGVD::N1Click() {
  TmavePozadiGVD = TmavePozadiGVD ? 0 : 1;
  SetColor(TmavePozadiGVD ? plat::RgbOf(0, 0, 0) : plat::colors::kFace);
  PrekresliGVD();
}

void TDvkGVD::Zptdosimulace1Click() { Close(); }

void TDvkGVD::B1Click() { PosunHodinuGVD(-1); }

void TDvkGVD::C1Click() { PosunHodinuGVD(1); }

void TDvkGVD::D1Click() {
  NastavHodinuPodleCasuGVD();
  PrekresliGVD();
}

void TDvkGVD::Bitmapy1Click() {
  // The export appends ".." to this caption for each slice, so a 3-hour range (8 slices) ends with
  // 16 more dots.
  SetCaption(std::string(kTitulekGVD) + "Čekejte...");
  // The export draws its slices through the same PrekresliGVD, so the now line is off until it
  // returns. Its own closing redraw still lacks the line, hence the second one here.
  CaraCasuGVD = 0;
  UlozGVDDoObrazu();
  CaraCasuGVD = 1;
  PrekresliGVD();
}

void TDvkGVD::X1Click() {
  PrepniPauzu(0);
  // Must follow the switch, because the item's text is chosen from Pauza.
  NastavPolozkuPauzyGVD();
}

// ---- Services ----

void InicializujGVD() {
  MeritkoGVD = 1;
  RozsahGVD = 3;
  ObnovDefiniciOblastiGVD();
  ZpracujIniGVD(KodOblasti, 'R');
}

void OznacPrekresleniPanelu(uint8_t rezim) { ZnackaGVD = rezim == 1 ? SimulacniCas : 0; }

void SledujZnackuGVD() {
  // A mark set at 100 is still waiting at 104 and fires at 105. The 64-bit sum cannot overflow
  // near the top of the clock's range.
  if (ZnackaGVD > 0 && int64_t(ZnackaGVD) + 4 < int64_t(SimulacniCas)) {
    PrekresliPanel(1);
    // Clearing the mark keeps the panel from being redrawn on each later call.
    OznacPrekresleniPanelu(0);
  }
}

bool JeOknoGVDZobrazeno() { return DvkGVD != nullptr && DvkGVD->Visible(); }

void NastavTitulekOknaGVD(std::string_view titulek) {
  if (DvkGVD != nullptr) DvkGVD->SetCaption(titulek);
}

void NastavPolozkuPauzyGVD() {
  // The item names what a click will do, not the present state: while paused it offers to run.
  if (DvkGVD != nullptr) DvkGVD->X1.SetCaption(Pauza ? "Běh simulace" : "Zastavení simulace");
}

void ZobrazOknoGVD() {
  if (DvkGVD == nullptr || DvkGVD->Visible()) return;
  const plat::Window& okno = plat::app::MainWindow();
  DvkGVD->SetBounds(0, 0, okno.ClientWidth(), okno.ClientHeight());
  DvkGVD->SetCaption(Kopiruj(std::string(kTitulekGVD) + CasText, 1, 21));
  NastavPolozkuPauzyGVD();
  // The key that opens the window is read inside the tick, whose timer
  // would not fire again until a modal loop ended: the window takes the
  // input at once and the tick goes on.
  DvkGVD->ShowOver();
}
