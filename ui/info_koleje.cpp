// The information lines of station tracks and train-number windows: the
// track and its length, then the entries of its label.
#include <string>

#include "core/cisla.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sluzby.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/itinerar.h"
#include "movement/rychlost.h"
#include "movement/vlaky.h"
#include "panel/hlaseni.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "ui/info_texty.h"

namespace {

constexpr long kDelkaTextu = 140;

enum class Misto { Kolej, Okno };

// The label's entries in order; each adds its text to t.
void PridejZaznamyPopisku(std::string& t, std::string popisek, Misto misto, long index, long dil) {
  // For a window the index is replaced by 0, because a window's number must not pick a station
  // track's record.
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, misto == Misto::Kolej ? index : 0);
  while (!popisek.empty()) {
    // An entry takes seven characters, an unknown one too; only '@' on a station track takes one.
    // Each pass thus removes something and the loop ends.
    long delka = 7;
    switch (popisek[0]) {
      case '*':
        t += TextCekajiciSoupravy(popisek);
        break;
      case '+': {
        t += ",POSUN ";
        if (misto == Misto::Kolej && Pozice("__", popisek) > 0) t += "BEZ LOK.,";
        // The two characters from position 6 count tens of metres: "12" shows as "120 m".
        t += PrevedCisloNaText(CtiCislo(Usek(popisek, 6, 2))) + "0 m";
        if (misto == Misto::Kolej && !OrizniMezery(k.TextPrijezdu.view()).empty())
          t += " (" + FormatujCasSTeckou(k.TextPrijezdu.view()) + ")";
        break;
      }
      case '#': {
        // A number that names no run in use (a damaged or foreign label)
        // shows the entry without the run's data.
        const long vlak = PlatnyVlak(CtiCislo(Usek(popisek, 3, 5)));
        if (vlak > 0) {
          t += VypisVlakyNaKoleji(index, misto == Misto::Kolej ? 5 : 7, dil, vlak);
          if (misto == Misto::Kolej) t += "," + PrevedCisloNaText(CtiDelkuVlaku(vlak)) + "0 m";
        }
        break;
      }
      case ' ':
        if (misto == Misto::Kolej) t += ",SPR.VOZY " + PrevedCisloNaText(k.ObsazenaDelka) + "0 m";
        break;
      case '@':
        if (misto == Misto::Kolej) {
          const long vlak = PlatnyVlak(k.Vlak);
          // This entry carries no number of its own; the run comes from the track's record.
          t += "," + SestavCisloVlaku(vlak);
          if (vlak > 0 && ZnakNeboMezera(Vlaky[vlak].RadekVlaku.view(), 29) == 'O') t += " BEZ LOK.";
          delka = 1;
        }
        break;
      default:
        break;
    }
    // Cut after each entry, so the text stays within the limit however many entries the label
    // holds.
    t = Kopiruj(t, 1, kDelkaTextu);
    Smaz(popisek, 1, delka);
  }
}

}  // namespace

std::string TextCekajiciSoupravy(std::string_view zaznam) {
  CilovaStaniceRadku = ' ';
  const std::string cislo = Kopiruj(zaznam, 3, 5);
  std::string d = NajdiRadekGVD(cislo);
  std::string cas;
  NajdiRadekVlaku(cislo, cas);
  if (!d.empty() && !cas.empty()) d += "," + cas;
  std::string t = "," + FormatujKodStanice(Kopiruj(zaznam, 1, 7));
  if (!d.empty()) t += " (" + d + ")";
  return t;
}

std::string TextNastupiste(long kolej) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  std::string t;
  if ((k.Priznaky & 0x03) == 0x03) {
    // The name still begins with its station letter here: "B12" gets the word, "B12a" does not.
    if (k.Jmeno.size() < 4) t += ",NÁST.";
    if (k.Priznaky & 0x100) t += "PRO SMĚR ->";
    if (k.Priznaky & 0x200) t += "PRO SMĚR <-";
  }
  return t;
}

std::string FormatujKodStanice(std::string_view text) {
  std::string s = Kopiruj(text, 1, 100);
  const char pismeno = Znak(s, 7) > '9' ? Znak(s, 7) : ' ';
  const std::string cislo = Kopiruj(s, 3, 5);
  if (cislo == "?????" || cislo == "OPER.") {
    Smaz(s, 2, 1);
  } else {
    // Drops what stands between the mark and the number, so "*=  123" becomes "*123". A 'Z' stops
    // it as a digit does, and six removals are the most.
    for (int i = 0; i < 6; ++i) {
      const char c = Znak(s, 2);
      if ((c >= '0' && c <= '9') || c == 'Z') break;
      Smaz(s, 2, 1);
    }
  }
  // The letter was read from position 7 before the removals shifted the text. Only the mark and
  // the first character after it are kept in front of the station's name.
  if (pismeno >= 'A' && pismeno <= 'Y') s = Kopiruj(Kopiruj(s, 1, 2) + " " + Jmeno(pismeno), 1, 100);
  return s;
}

void DejUdajeVlakuNaKoleji(std::string_view poznamka, std::string& prvni, std::string& druhy) {
  const std::string s = Kopiruj(poznamka, 1, 30);
  prvni = druhy = s;
  const long p = Pozice("/", s), q = NajdiPosledniZnak('/', s);
  if (p > 1) {
    prvni = Kopiruj(s, 1, p - 1);
    druhy = Kopiruj(s, 1, 1) + Kopiruj(s, p + 1, 3);
  }
  // With two slashes the last one decides the second part: "B12/5/7" gives "B12" and "B7".
  if (q != p) druhy = Kopiruj(s, 1, 1) + Kopiruj(s, q + 1, 3);
}

std::string VypisVlakyNaKoleji(long misto, int druh, long /*dil*/, long vlak) {
  if (PlatnyVlak(vlak) == 0) return "";
  const TVlak& v = Vlaky[vlak];
  const std::string l = v.RadekVlaku.str();
  const std::string cas = KopirujDoplnene(l, 7, 4), zastavky = Kopiruj(l, 44, 255);
  const char c16 = ZnakNeboMezera(l, 16), c17 = ZnakNeboMezera(l, 17), c44 = ZnakNeboMezera(l, 44);

  // The station whose departure is wanted: the run's own letter, else the first letter of the
  // place's name. If the stops from column 44 do not contain it, the letter of column 16 is used,
  // unless that is blank.
  char b = v.PismenoStanice;
  if (b == ' ' || b == '\0')
    b = druh == 7 ? ZaznamNeboNula(OknaVlaku, misto).Jmeno.Znak(1) : ZaznamNeboNula(StanicniKoleje, misto).Jmeno.Znak(1);
  if (NajdiZnakVeSkupine(b, zastavky) == 0 && c16 != ' ') b = c16;
  std::string odjezd = FormatujCasSTeckou(SpoctiCasZItinerare(cas, zastavky, b, 2));

  char c1 = ZnakNeboMezera(l, 18), c2 = ' ';
  bool priznak = false;
  // With 'A', 'B', 'C' in columns 16 to 18 the text says DO B and keeps C in c2, unless the next
  // block replaces it. With column 17 blank or equal to column 16, DO names column 18.
  if (c17 != ' ' && c17 != c16) {
    c1 = c17;
    c2 = ZnakNeboMezera(l, 18);
    priznak = true;
  }
  // When the stops begin with the letter of column 16, c2 takes that letter. If column 17 differs,
  // b changes as well, so the departure has to be computed again.
  if (c16 == c44) {
    priznak = true;
    if (c16 != c17) {
      c2 = c44;
      b = c2;
      odjezd = FormatujCasSTeckou(SpoctiCasZItinerare(cas, zastavky, b, 2));
    } else {
      c2 = c17;
    }
  }

  std::string s = ",Sv VL." + SestavCisloVlaku(vlak) + " DO " + NazevStaniceZprav(c1) + ",";
  std::string prvni, druhy;
  DejUdajeVlakuNaKoleji(OrizniMezery(v.Poznamka.view()), prvni, druhy);
  // The track pieces are skipped only when no second station was set above, the note's letter is
  // not the destination's and the note has no separate second part.
  if (!(!priznak && Znak(prvni, 1) != c1 && prvni == druhy)) {
    // A blank c2 falls back to the destination, which the pieces below then name.
    if (c2 == ' ') c2 = c1;
    if (!druhy.empty() && (Znak(druhy, 1) == c1 || Znak(druhy, 1) == b)) s += " KOL." + Kopiruj(druhy, 2, 30);
    if (c17 != ' ' && c17 != c16) s += "/" + NazevStaniceZprav(c2);
  }
  // At most one departure is shown: at c2 when priznak is set, else at b. A character outside 'A'
  // to 'Z' gives none.
  if (odjezd.size() > 1) {
    const auto pismeno = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (priznak && pismeno(c2)) s += " (Z " + NazevStaniceZprav(c2) + " " + odjezd + ")";
    if (!priznak && pismeno(b)) s += " (Z " + NazevStaniceZprav(b) + " " + odjezd + ")";
  }
  return Kopiruj(s, 1, 80);
}

std::string SestavInfoKoleje(long kolej) {
  if (Profil().edice) return SestavInfoKolejeTelvo(kolej);
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  const long dil = DejPrvekKoleje(kolej);
  // Delka counts tens of metres, so 45 shows as "450 m".
  std::string t = Jmeno(k.Jmeno.Znak(1)) + " " + Kopiruj(k.Jmeno.view(), 2, 6) + "K, " +
                  PrevedCisloNaText(ZaznamNeboNula(KolejoveDily, dil).Delka * 10) + " m" + TextNastupiste(kolej);
  PridejZaznamyPopisku(t, k.Popisek.str(), Misto::Kolej, kolej, dil);
  // Despite its name the variable holds the flag word of the track piece. Bit 0x800 adds the
  // closure, and 0x400 beside it leaves out the end time; 0x400 alone shows nothing.
  const uint16_t rychlost = ZaznamNeboNula(KolejoveDily, dil).Priznaky;
  if (rychlost & 0x800) t += (rychlost & 0x400) ? ",VÝLUKA " : ",VÝLUKA DO " + FormatujCasKoleje(kolej);
  // The closure is appended after the entries were cut to length, so the limit is applied once
  // more.
  return Kopiruj(t, 1, kDelkaTextu);
}

void ZobrazInfoKoleje(long kolej) { Hlaseni(SestavInfoKoleje(kolej), 2); }

std::string SestavInfoPosunoveKoleje(long okno) {
  if (Profil().edice) return SestavInfoPosunoveKolejeTelvo(okno);
  const TOknoVlaku& o = ZaznamNeboNula(OknaVlaku, okno);
  const long dil = DejPrvekPopisku(okno);
  std::string t = Jmeno(o.Jmeno.Znak(1)) + " " + Kopiruj(o.Jmeno.view(), 2, 8) + "K," +
                  PrevedCisloNaText(ZaznamNeboNula(KolejoveDily, dil).Delka * 10) + " m";
  // No further cut is needed: nothing is appended after the entries, and each of them was cut to
  // the limit.
  PridejZaznamyPopisku(t, o.Popisek.str(), Misto::Okno, okno, dil);
  return t;
}

void ZobrazInfoPosunoveKoleje(long okno) {
  // The text is composed before ZpracujZpravy runs and shown after it, so it describes the window
  // as it stood before that call.
  const std::string t = SestavInfoPosunoveKoleje(okno);
  ZpracujZpravy();
  Hlaseni(t, 2);
}
