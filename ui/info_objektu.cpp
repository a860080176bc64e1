// The lines of consent boxes and line sections, and the keys F1, F2 and F9
// that pick what the cursor points at.
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/info.h"
#include "ui/info_texty.h"
#include "ui/mys.h"
#include "ui/stav.h"

namespace {

// Gradient arrows of the panel font: rising, falling, level.
constexpr std::string_view kStoupa = "\x7F\x80", kKlesa = "\x81\x82", kRovina = "\x85\x85";

// The destination the consent line names for an offered train.
char CilNabidky(std::string_view z) {
  // Columns 16, 17 and 18 of the offer line decide. Outside the area "GW" the letter of column 17
  // is named only when columns 16 and 18 agree, so 'A','B','A' gives 'B' and 'A','B','C' gives
  // 'C'.
  const char c16 = ZnakNeboMezera(z, 16), c17 = ZnakNeboMezera(z, 17), c18 = ZnakNeboMezera(z, 18);
  if (KodOblasti != "GW") return c17 != ' ' && c16 == c18 ? c17 : c18;
  // In "GW" column 17 counts only for 'C', 'K' or 'L' and only when neither neighbour is 'Q'. The
  // next line takes 'C' back again unless columns 16 and 18 agree.
  char d = (c17 == 'C' || c17 == 'K' || c17 == 'L') && c16 != 'Q' && c18 != 'Q' ? c17 : c18;
  if (c17 == 'C' && c16 != c18) d = c18;
  return d;
}

}  // namespace

// Only the first offer of the consent is read. The line is put together from fixed columns and the
// category goes in front last, because the step before it relies on a character position.
std::string SestavInfoSouhlasu(long souhlas) {
  const std::string z = ZaznamNeboNula(Souhlasy, souhlas).Nabidky[0].str();
  const int32_t rychlost = PrevedMsNaKmH(CtiCislo(KopirujDoplnene(z, 20, 2)));
  std::string t = KopirujDoplnene(z, 1, 5) + " : " + KopirujDoplnene(z, 25, 2) + "0 m" + ", " +
                  OrizniZleva(PrevedCisloNaText(rychlost)) + " km/h" + ", " + Jmeno(CilNabidky(z));
  // Five characters of number and " : " fill positions 1 to 8, so position 9 is the first digit of
  // the length: "050 m" becomes "50 m". Once the category stands in front, this position no longer
  // holds.
  if (Znak(t, 9) == '0') Smaz(t, 9, 1);
  t = OrizniMezery(KopirujDoplnene(z, 12, 3)) + " " + OrizniMezery(t);
  if (ZnakNeboMezera(z, 7) == '9') t = "Mim." + t;
  return Kopiruj(t, 1, 62);
}

void ZobrazInfoSouhlasu(long souhlas) { Hlaseni(SestavInfoSouhlasu(souhlas), 1); }

// The line track is the first neighbour modulo 1000. Zero or a number that is no valid track gives
// an empty text, and the section's line then begins with its comma.
std::string SestavZacatekInfoObjektu(long usek) {
  const TUsek& u = ZaznamNeboNula(Useky, usek);
  const long k = u.Sousede[0] % 1000;
  if (k == 0 || !TratoveKoleje.Platny(k)) return "";
  const TTratovaKolej& t = TratoveKoleje[k];
  return t.PrvniUsek == t.PosledniUsek || (u.Priznaky & 0x20) ? "AHr" : "AB";
}

std::string SestavInfoUseku(long usek) {
  const TUsek& u = ZaznamNeboNula(Useky, usek);
  std::string t = SestavZacatekInfoObjektu(usek) + "," + PrevedCisloNaText(u.Delka * 100) + " m,";
  int sklon = u.Sklon;
  // The gradient is turned round for a track with flag 0x100: a stored 5 becomes -5 and is shown
  // with the falling arrow and the figure 5. The arrow takes over the sign, so the figure is
  // written without it.
  if (ZaznamNeboNula(TratoveKoleje, u.Sousede[0] % 1000).Priznaky & 0x100) sklon = -sklon;
  const std::string_view sipka = sklon == 0 ? kRovina : sklon < 0 ? kKlesa : kStoupa;
  t = Kopiruj(t + " " + std::string(sipka) + " " + PrevedCisloNaText(std::abs(sklon)) + "%.", 1, 100);
  if (u.Priznaky & 0x01) {
    t += ", ZAST.";
    if (u.Priznaky & 0x10) t += "I PRO R";
  }
  return t;
}

// Tries the station track, then the run on the line, then the consent box, each only while no run
// has been found. In mode 1 a track equal to PosledniOknoKoleje is passed over, so a caller that
// wants it shown again has to clear that variable first.
void ZobrazInfoPodKurzorem(uint8_t rezim) {
  if (Profil().edice) return ZobrazInfoPodKurzoremTelvo(rezim);
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  long vlak = 0, dil = 0;
  const long kolej = NajdiOknoKolejeNaPozici(x, y);
  if (rezim == 1 && kolej > 0 && kolej != PosledniOknoKoleje) {
    vlak = PlatnyVlak(StanicniKoleje[kolej].Vlak);
    dil = DejPrvekKoleje(kolej);
    if (vlak > 0 && dil > 0) ZobrazInfoVlaku(vlak, dil, kolej, 1);
  }
  if (vlak == 0) {
    vlak = NajdiVlakNaTrati(x, y);
    if (rezim == 1 && vlak > 0) ZobrazInfoVlaku(vlak, dil, kolej, 1);
    if (rezim == 2 && vlak > 0) OtevriMenuRychlosti(vlak, x, y);
  }
  if (vlak == 0) {
    if (const long b = NajdiSouhlasNaPozici(x, y); b > 0) ZobrazInfoSouhlasu(b);
  }
}

// Does nothing while a menu is open. The run is coded as 7000 plus its number, run 12 as 7012, and
// the shared menu state is set before OtevriMenuPrvku is called with the same code.
void OtevriMenuRychlosti(long vlak, int x, int y) {
  if (OtevreneMenu != 0) return;
  PoziceMysiPredMenu = {x - 1, y + 1};
  PrvekMenu = uint16_t(7000 + vlak);
  OtevreneMenu = 7;
  OtevriMenuPrvku(uint16_t(7000 + vlak), true);
}

void ZobrazInfoObjektu() {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  for (long u = 1; u <= Useky.Pocet(); ++u) {
    const TUsek& z = Useky[u];
    // The limits themselves are excluded: a section at X 100, Y 50 answers to x 100 to 104 and y
    // 46 to 54. The first section that fits wins and leaves both remembered windows as they were.
    if (z.X - 1 < x && x < z.X + 5 && z.Y - 5 < y && y < z.Y + 5) {
      Hlaseni(SestavInfoUseku(u), 1);
      return;
    }
  }
  const long kolej = NajdiOknoKolejeNaPozici(x, y);
  if (kolej == 0) PosledniOknoKoleje = 0;
  if (kolej > 0) {
    PosledniOknoVlaku = 0;
    // The remembered number keeps the same window from being written again. Finding one kind of
    // window clears the memory of the other, so going back to it shows its line anew.
    if (kolej != PosledniOknoKoleje) {
      ZobrazInfoKoleje(kolej);
      PosledniOknoKoleje = uint16_t(kolej);
    }
    return;
  }
  if (const long okno = NajdiPosunovouKolejNaPozici(x, y); okno > 0) {
    PosledniOknoKoleje = 0;
    if (okno != PosledniOknoVlaku) {
      ZobrazInfoPosunoveKoleje(okno);
      PosledniOknoVlaku = uint16_t(okno);
    }
  }
}
