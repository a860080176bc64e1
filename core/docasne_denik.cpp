// Stand-in for the diary's opening and closing until they land: the banners
// and the settings file, which the lifecycle needs.
#include <string>

#include "core/denik.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "platform/app.h"

namespace {
// Keeps the last two decimal digits with a leading zero: 7 gives "07" and 123 gives "23". n must
// not be negative.
std::string Dve(int n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); }
}  // namespace

void FormatujRadekCasu(std::string& text) {
  const plat::WallTime t = plat::app::Now();
  text = "*       " + Dve(t.day) + "." + Dve(t.month) + "." + std::to_string(t.year) + "," + Dve(t.hour) + ":" +
         Dve(t.minute) + ":" + Dve(t.second) + " SEČ        *";
}

void ZahajDenik() {
  // The diary is opened ahead of the first ZapisDoDeniku below, and DenikOtevren keeps whether
  // that worked.
  DenikOtevren = SouborDeniku.Open(AdresarDat + "denik.txt", plat::File::Mode::Rewrite) ? 1 : 0;
  std::string cas;
  FormatujRadekCasu(cas);
  ZapisDoDeniku("****************************************", 0);
  ZapisDoDeniku("*     START PROGRAMU " + std::string(Profil().nazevVDeniku) + " obl." + KodOblasti + "     *", 0);
  ZapisDoDeniku(cas, 0);
  ZapisDoDeniku("****************************************", 0);
  // substr(3) drops the first three characters of verze and throws std::out_of_range when the text
  // is shorter, so a profile needs at least three there.
  ZapisDoDeniku("Verze " + std::string(Profil().verze).substr(3), 0);
  SouborNastaveniOtevren =
      SouborNastaveni.Open(AdresarDat + "Nast" + KodOblasti + ".txt", plat::File::Mode::Read) ? 1 : 0;
}

void SmazStareDeniky() {}

// The closing banner has to be written before Close; the flag is cleared last, to match the closed
// file.
void UzavriDenik() {
  std::string cas;
  FormatujRadekCasu(cas);
  ZapisDoDeniku("****************************************", 0);
  ZapisDoDeniku("*       KONEC PROGRAMU    " + std::string(Profil().nazevVDeniku) + "       *", 0);
  ZapisDoDeniku(cas, 0);
  ZapisDoDeniku("****************************************", 0);
  ZapisDoDeniku(" ", 0);
  SouborDeniku.Close();
  DenikOtevren = 0;
}
