// Alt+F2: the panel's canvas into the area's picture archive.
#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "ui/povely.h"

namespace {

std::string Dve(int n) { return FormatujCisloSNulami(n, 2); }

}  // namespace

std::string CasSnimku() {
  std::string cas = Dve(CasPC.den) + Dve(CasPC.mesic) + Dve(CasPC.rok % 100) + Dve(CasPC.hodina) +
                    Dve(CasPC.minuta) + Dve(CasPC.sekunda);
  Vloz("-", cas, 7);
  return cas;
}

bool ZapisObrazPanelu(const std::string& cesta) {
  // The drawing as wide as the layout and 600 high, without the controls.
  plat::Canvas obraz(SirkaKresleni, 600);
  obraz.CopyRect(0, 0, PaintBox1(), 0, 0, SirkaKresleni, 600);
  return ZapisSouborCely(cesta, plat::EncodeBmp24(obraz));
}

void OhlasSnimek(const std::string& jmeno, bool ulozeno) {
  // A file that could not be written is said so, never reported as saved.
  Hlaseni("SOUBOR " + jmeno + (ulozeno ? " BYL ULOŽEN" : " NELZE ULOŽIT"), 3);
}

std::string SouborSnimku(std::string_view cas) {
  if (Profil().edice) return SouborSnimkuTelvo(cas);
  const std::string verze = Profil().verze;
  return AdresarArchivu + Kopiruj("Obl_" + KodOblasti + "_", 1, 7) + std::string(cas) + "_" +
         std::string(1, Znak(verze, 4)) + std::string(1, Znak(verze, 6)) + std::string(1, Znak(verze, 7)) + ".bmp";
}

void UlozObrazPanelu(bool tise) {
  if (Profil().edice) return UlozObrazPaneluTelvo(tise);
  // Named by the PC time of the last tick and the version's digits; the
  // message names the file without its folder.
  const std::string soubor = SouborSnimku(CasSnimku());
  const bool ulozeno = ZapisObrazPanelu(soubor);
  if (!tise) OhlasSnimek(soubor.substr(AdresarArchivu.size()), ulozeno);
}
