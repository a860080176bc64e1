// The editions' font files.
#include "core/denik.h"
#include "core/sluzby.h"
#include "platform/font.h"

void InstalujFontTelvo(std::string_view nazev) {
  // The faces come from the system's bitmap fonts, loaded once; the diary
  // names what could not be read as soon as it is open.
  if (PridejFont(nazev) > 0) return;
  OhlasChybyFontu();
}

void ZapisChybyFontuDoDenikuTelvo() {
  for (const plat::FontFailure& f : plat::FontFailures()) ZapisDoDeniku("Nezaveden font " + f.file, 0);
}

void OdinstalujFontTelvo(std::string_view nazev) {
  // The faces stay loaded for the life of the process.
  (void)nazev;
}
