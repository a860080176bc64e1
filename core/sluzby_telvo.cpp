// The editions' font files.
#include <algorithm>
#include <string>
#include <vector>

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
  // One line per file that could not be read, however many faces it has.
  std::vector<std::string> soubory;
  for (const plat::FontFailure& f : plat::FontFailures()) {
    if (std::find(soubory.begin(), soubory.end(), f.file) != soubory.end()) continue;
    soubory.push_back(f.file);
    ZapisDoDeniku("Nezaveden font " + f.file, 0);
  }
}

void OdinstalujFontTelvo(std::string_view nazev) {
  // The faces stay loaded for the life of the process.
  (void)nazev;
}
