// The editions' lines of station tracks and train-number windows. The
// label is taken apart here whole: a run waiting on the track is written
// with its departure at its station and its length, and the line never
// grows beyond 100 characters.
#include <string>

#include "core/cisla.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "movement/rychlost.h"
#include "movement/vlaky.h"
#include "ui/info.h"
#include "ui/info_texty.h"

namespace {

constexpr long kDelkaRadku = 100;

enum class Misto { Kolej, Okno };

void Pridej(std::string& t, std::string_view kus) { t = Kopiruj(t + std::string(kus), 1, kDelkaRadku); }

// The station, the name from its second character and the length of the
// track piece.
std::string Hlava(std::string_view jmeno, long dil) {
  return Kopiruj(Jmeno(Znak(jmeno, 1)) + " " + Kopiruj(jmeno, 2, 255) + "K," +
                     PrevedCisloNaText(ZaznamNeboNula(KolejoveDily, dil).Delka * 10) + " m",
                 1, kDelkaRadku);
}

// A run waiting on the track: where it goes, when it leaves its station
// (its own letter, else the place's) and its length. On a station track a
// light engine ("Lv" in its line) is not called "Sv".
std::string VlakNaKoleji(long vlak, char pismenoMista, Misto misto) {
  const TVlak& v = Vlaky[vlak];
  const std::string l = v.RadekVlaku.str();
  char stanice = v.PismenoStanice;
  if (stanice == ' ' || stanice == '\0') stanice = pismenoMista;
  const std::string odjezd =
      FormatujCasSTeckou(SpoctiCasZItinerare(KopirujDoplnene(l, 7, 4), Kopiruj(l, 44, 255), stanice, 2));
  std::string t = ",";
  if (misto == Misto::Okno || Pozice("Lv", l) == 0) t += "Sv ";
  t += "VL." + SestavCisloVlaku(vlak) + " DO " + Jmeno(ZnakNeboMezera(l, 18));
  if (odjezd.size() > 1) t += " (Z " + Jmeno(stanice) + " " + odjezd + ")";
  return t + "," + PrevedCisloNaText(CtiDelkuVlaku(vlak)) + "0 m";
}

// The label's entries in order. A window knows waiting sets, shunting
// units and runs; every other entry is skipped whole.
void PridejZaznamy(std::string& t, std::string popisek, Misto misto, char pismenoMista, const TStanicniKolej& k) {
  const bool kolej = misto == Misto::Kolej;
  while (!popisek.empty()) {
    long delka = 7;
    switch (popisek[0]) {
      case '*':
        Pridej(t, TextCekajiciSoupravy(popisek));
        break;
      case '+': {
        const std::string cas = kolej ? OrizniMezery(k.TextOdjezdu.view()) : std::string();
        std::string kus = ",POSUN ";
        if (kolej && Pozice("__", popisek) > 0) kus += "BEZ LOK.,";
        kus += PrevedCisloNaText(CtiCislo(Kopiruj(popisek, 6, 2)));
        kus += cas.empty() ? "0 m" : "0 m (" + FormatujCasSTeckou(k.TextOdjezdu.view()) + ")";
        Pridej(t, kus);
        break;
      }
      case '#': {
        // A number that names no run in use (a damaged label) adds nothing.
        const long vlak = PlatnyVlak(CtiCislo(Kopiruj(popisek, 3, 5)));
        if (vlak > 0) Pridej(t, VlakNaKoleji(vlak, pismenoMista, misto));
        break;
      }
      case ' ':
        // The loose cars' entry begins with two commas, as the line has
        // always shown it.
        if (kolej) Pridej(t, ",,SPR.VOZY " + PrevedCisloNaText(k.ObsazenaDelka) + "0 m");
        break;
      case '@':
        if (kolej) {
          const long vlak = PlatnyVlak(k.Vlak);
          std::string kus = "," + SestavCisloVlaku(vlak);
          if (vlak > 0 && ZnakNeboMezera(Vlaky[vlak].RadekVlaku.view(), 29) == 'O') kus += " BEZ LOK.";
          Pridej(t, kus);
          delka = 1;
        }
        break;
      default:
        break;
    }
    Smaz(popisek, 1, delka);
  }
}

}  // namespace

std::string SestavInfoKolejeTelvo(long kolej) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  const long dil = DejPrvekKoleje(kolej);
  std::string t = Hlava(k.Jmeno.view(), dil);
  Pridej(t, TextNastupiste(kolej));
  PridejZaznamy(t, k.Popisek.str(), Misto::Kolej, k.Jmeno.Znak(1), k);
  const uint16_t rychlost = ZaznamNeboNula(KolejoveDily, dil).Priznaky;
  if (rychlost & 0x800) Pridej(t, (rychlost & 0x400) ? ",VÝLUKA " : ",VÝLUKA DO " + FormatujCasKoleje(kolej));
  return t;
}

std::string SestavInfoPosunoveKolejeTelvo(long okno) {
  const TOknoVlaku& o = ZaznamNeboNula(OknaVlaku, okno);
  std::string t = Hlava(o.Jmeno.view(), DejPrvekPopisku(okno));
  PridejZaznamy(t, o.Popisek.str(), Misto::Okno, o.Jmeno.Znak(1), ZaznamNeboNula(StanicniKoleje, 0));
  return t;
}
