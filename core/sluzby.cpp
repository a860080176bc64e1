#include "core/sluzby.h"

#include "core/denik.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/font.h"

void InstalujFonty() {
  for (const char* nazev : kFontyBehu) {
    InstalujFont(nazev);
    plat::app::ProcessMessages();
  }
}

void InstalujFont(std::string_view nazev) {
  if (Profil().edice) return InstalujFontTelvo(nazev);
  // The faces are our own, loaded once by the platform; installing a font
  // file means making sure they are there.
  if (PridejFont(nazev) > 0) return;
  OhlasChybyFontu();
  plat::Window& okno = plat::app::MainWindow();
  okno.SetColor(plat::RgbOf(0x00, 0x80, 0x00));
  okno.Erase();
  plat::app::ProcessMessages();
  plat::app::Sleep(1000);
}

int PridejFont(std::string_view cesta) {
  (void)cesta;
  return plat::LoadFonts() ? 1 : 0;
}

void OhlasChybyFontu() {
  if (ChybyFontuOhlaseny) return;
  ChybyFontuOhlaseny = 1;
  for (const plat::FontFailure& f : plat::FontFailures())
    plat::app::ReportError("font " + f.face + " not read from " + f.file + " (" + f.reason +
                           "); its letters stay blank; the Debian package " + f.package + " installs it");
}

void ZapisChybyFontuDoDeniku() {
  if (Profil().edice) return ZapisChybyFontuDoDenikuTelvo();
  for (const plat::FontFailure& f : plat::FontFailures())
    ZapisDoDeniku("FONT " + f.face + " NENACTEN, BALICEK " + f.package + ": " + f.file, 0);
}

void OdinstalujFont(std::string_view nazev) {
  if (Profil().edice) return OdinstalujFontTelvo(nazev);
  // The faces stay loaded for the life of the process.
  (void)nazev;
  plat::app::ProcessMessages();
}

bool ExistujeSoubor(std::string_view cesta) {
  const bool existuje = plat::Exists(cesta);
  plat::app::ProcessMessages();
  return existuje;
}

std::string SouborNaDisku(std::string_view cesta) { return plat::HostPath(cesta); }

void CtiHodinyPC() {
  const plat::WallTime t = plat::app::Now();
  CasPC.hodina = uint16_t(t.hour);
  CasPC.minuta = uint16_t(t.minute);
  CasPC.sekunda = uint16_t(t.second);
  CasPC.milisekunda = uint16_t(t.millisecond);
  CasPC.rok = uint16_t(t.year);
  CasPC.mesic = uint16_t(t.month);
  CasPC.den = uint16_t(t.day);
  // The platform counts Sunday 1 .. Saturday 7; the panel Monday 1 .. Sunday 7.
  const int den = t.dayOfWeek - 1;
  CasPC.denVTydnu = uint16_t(den == 0 ? 7 : den);
  CasPC.datumCas = t.dateTime;
}

void ZpracujZpravy() {
  for (int i = 0; i < 3; ++i) plat::app::ProcessMessages();
}

// The drawing lies at the window's left edge: a panel point is a point of
// the window's client area.
void NastavPoziciMysi(int x, int y) { plat::app::SetCursorPos(x, y); }
