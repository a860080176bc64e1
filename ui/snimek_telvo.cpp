// The editions' screenshot: the version shown first, the picture named by
// the area and the time alone and written into the program folder.
#include <string>
#include <string_view>

#include "core/stav.h"
#include "edition/profil.h"
#include "panel/hlaseni.h"
#include "ui/povely.h"

std::string SouborSnimkuTelvo(std::string_view cas) { return "Obl_" + KodOblasti + "_" + std::string(cas) + ".bmp"; }

void UlozObrazPaneluTelvo(bool tise) {
  if (!tise) Hlaseni(Profil().verze, 1);
  // Two pictures within one second share the name: the later one replaces
  // the earlier.
  const std::string jmeno = SouborSnimku(CasSnimku());
  const bool ulozeno = ZapisObrazPanelu(jmeno);
  if (!tise) OhlasSnimek(jmeno, ulozeno);
}
