/*
 * Shortens a standing train in an emergency, gives it another number from the timetable, and finds
 * where a number stands in the windows. A new number runs from ZadejCisloVlaku, which searches the
 * timetable, through VytvorVlakZGVD, which picks the program's form, to SestavVlakZGVD, which
 * merges the timetable line with the run's old line. The run's record, the track's label and its
 * departure text are shared state, and called functions work on the record too, so it is written
 * back before such calls.
 */
#include "movement/zkraceni.h"

#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/lokomotivy.h"
#include "movement/prijezd.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "timetable/pritomnost.h"

void ZkratVlakNouzove(long kolej, int predpona, int vynutit) {
  TStanicniKolej* a = ZaznamKZapisu(StanicniKoleje, kolej);
  const uint16_t dil = DejPrvekKoleje(kolej);
  if (!a || dil == 0 || Pozice("@", a->Popisek.view()) == 0 || KolejoveDily[dil].Barva != 12) return;
  // Unless forced, the train must have been standing for its dwell: arrival time plus dwell must
  // not lie in the future.
  if (!vynutit && int64_t(a->CasPrijezdu) + a->Pobyt > SimulacniCas) {
    ZapisZpravu("VYČKEJTE ZASTAVENÍ VLAKU.");
    return;
  }
  const long vlak = PlatnyVlak(a->Vlak);
  if (vlak == 0) return;
  TVlak& r = Vlaky[vlak];
  // Lengths count in tens of metres: a piece of 30 gives a limit of 28, so a train of 32 is cut to
  // 28 and one of 27 is left alone.
  const int32_t mez = int32_t(KolejoveDily[dil].Delka) - 2;
  // A piece of 20 m or less leaves no length to shorten the train to.
  if (mez <= 0 || 10 * CtiCislo(Usek(r.RadekVlaku.view(), 25, 2)) < 10 * mez) return;
  a->ObsazenaDelka = mez;
  std::string radek = DoplnZprava(r.RadekVlaku.view(), ' ', 26);
  const std::string delka = DvaZnakyCisla(mez);
  NastavZnak(radek, 25, delka[0]);
  NastavZnak(radek, 26, delka[1]);
  r.RadekVlaku = Kopiruj(radek, 1, 110);
  PridejNaTabuli(SestavPopisVlaku(radek, 0, uint8_t(r.PredcisliVlaku)));
  // A route stored for this piece carries the length in its last character as a raw byte, not as
  // two digits, so it is brought into line with the train. The slot is checked for range and
  // content first, as back() needs a non-empty string.
  const long slot = NajdiCestuDoVyhybky(dil);
  if (slot >= 1 && slot <= kSlotuV && !SeznamCestV[slot].empty()) {
    std::string cesta = SeznamCestV[slot].str();
    cesta.back() = char(mez);
    SeznamCestV[slot] = cesta;
  }
  const std::string n = CisloBezMezer(radek);
  ZapisDoDeniku(std::string(predpona ? "F5-" : "") + "NOUZOVE ZKRACEN VL." + n + ". (-20 b.)");
  // The penalty hits the score at once; the run's own budget stays as it was.
  PrictiSkore(-20);
  ZapisZpravu("NOUZOVĚ ZKRÁCEN VL." + n + ".");
}

void ZadejCisloVlaku(uint16_t predcisli, std::string_view cislo, std::string_view kategorie, long kolej, bool pobyty) {
  const TStanicniKolej& a = ZaznamNeboNula(StanicniKoleje, kolej);
  const long vlak = PlatnyVlak(a.Vlak);
  if (vlak == 0) return;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  const std::string kat = OrizniMezery(kategorie);
  // A number already active is refused just when the dwell flag and the category would stay the
  // same. The same number with another category or flag therefore passes, which lets the user
  // change these on a run that keeps its number.
  if (pobyty == (Znak(radek, 15) == 'z') && (kat.empty() || kat == OrizniMezery(Kopiruj(radek, 12, 3))) &&
      JeVlakAktivni(cislo, predcisli)) {
    ZapisZpravu("DUPLICITNÍ ČÍSLO VLAKU.");
    return;
  }
  const char znacka = Znak(radek, 12) == 'M' && Znak(radek, 13) != 'M' ? 'M' : ' ';
  // The whole timetable is searched by the line's own number (columns 1-5) before the continuing
  // number (columns 39-43) is tried, so an own number wins wherever it stands. The first match
  // ends the search.
  for (int pruchod = 1; pruchod <= 2; ++pruchod) {
    std::string r;
    for (long z = 0; NactiRadekGVD(z, r); ++z) {
      const bool shoda = pruchod == 1 ? Kopiruj(r, 1, 5) == cislo : Kopiruj(r, 39, 5) == cislo && Znak(r, 16) != ' ';
      if (!shoda) continue;
      VytvorVlakZGVD(predcisli, cislo, kat, r, pruchod, vlak, kolej, pobyty, znacka);
      return;
    }
  }
  ZapisZpravu("ZADANÉ ČÍSLO VLAKU NENÍ V GVD");
}

void VytvorVlakZGVD(uint16_t predcisli, std::string_view cislo, std::string_view kategorie, std::string radek,
                    int pruchod, long vlak, long kolej, bool pobyty, char znacka) {
  if (Profil().edice)
    return VytvorVlakZGVDTelvo(predcisli, cislo, kategorie, radek, pruchod, vlak, kolej, pobyty, znacka);
  SestavVlakZGVD(predcisli, kategorie, radek, pruchod, vlak, kolej, pobyty, znacka);
  PrekresliNavestidlaKoleje(kolej);
}

// R is the run's old line and L the timetable line being turned into the new one. What belongs to
// the standing train, such as its length, comes from R, the rest from L. Both are padded first, so
// that the fixed columns below exist.
void SestavVlakZGVD(uint16_t predcisli, std::string_view kategorie, std::string L, int pruchod, long vlak, long kolej,
                    bool pobyty, char znacka) {
  TStanicniKolej* a = ZaznamKZapisu(StanicniKoleje, kolej);
  vlak = PlatnyVlak(vlak);
  if (!a || vlak == 0) return;
  TVlak& v = Vlaky[vlak];
  const std::string R = DoplnZprava(v.RadekVlaku.view(), ' ', 43);
  L = DoplnZprava(L, ' ', 143);
  const char c = a->Jmeno.Znak(1);
  char d23 = Znak(L, 23);
  const char c37 = Znak(L, 37);

  std::string kat;
  if (!kategorie.empty()) {
    kat = std::string(kategorie);
    // The category must end up exactly four characters long, or the replacement below would shift
    // the later columns. "Os" with the mark 'M' and dwells becomes "MOsz".
    if (znacka == 'M' && kat[0] != 'M') kat = Kopiruj("M" + kat, 1, 4);
    kat = DoplnZprava(Kopiruj(kat, 1, 4), ' ', 4);
    if (pobyty) kat[3] = 'z';
  } else {
    kat = Kopiruj(R, 12, 4);
    if (pobyty) kat[3] = 'z';
  }
  L.replace(11, 4, kat);
  if (pruchod == 2) {
    // The continuing number and its direction from column 37 take the place of the line's own.
    // This has to happen before columns 36-43 are blanked below.
    L.replace(0, 5, Kopiruj(L, 39, 5));
    d23 = c37;
    L = NajdiStaniciVItinerari(L, c);
  }
  L.replace(24, 2, Kopiruj(R, 25, 2));
  L.replace(38, 5, "     ");
  L.replace(30, 5, "     ");
  NastavZnak(L, 16, c);
  for (long s : {36, 37, 38, 17}) NastavZnak(L, s, ' ');
  const std::string popis = SestavPopisVlaku(L, 0, uint8_t(predcisli));
  std::string radek = Kopiruj(ZhustiRadekGVD(L), 1, 110);

  // Three cases follow: the direction stays, a train whose category begins with 'M' or 'L' turns
  // as it is, or another train turns and its engine has to change ends.
  if (d23 == Znak(R, 23)) {
    NastavZnak(radek, 23, d23);
  } else if (Znak(radek, 12) == 'M' || Znak(radek, 12) == 'L') {
    NastavZnak(radek, 23, Znak(R, 23));
    // UrciCasVeStanici gets just the run's index, so the line goes into the record first, still
    // with the old direction; the new direction is set after the time is known.
    v.RadekVlaku = radek;
    std::string t = UrciCasVeStanici(vlak, c, 2);
    if (!JeCasHHMM(t)) t = a->TextOdjezdu.str();
    NastavZnak(radek, 23, d23);
    NastavZnak(radek, 28, 'F');
    NastavZnak(radek, 29, 'Z');
    // A planned time more than three minutes after the one shown replaces it; otherwise the shown
    // time moves by four minutes. With 1000 shown, a planned 1005 gives 1005, but 1002 gives 1004.
    if (JeCasHHMM(a->TextOdjezdu.view()))
      a->TextOdjezdu = RozdilMinut(t, a->TextOdjezdu.view()) < -3 ? t : PrictiMinuty(a->TextOdjezdu.view(), 4);
  } else {
    // The train turns: its engine runs round to the new head, and the
    // station-track supervision couples it there again.
    NastavZnak(radek, 23, d23);
    // OdvesVozy is given the track, not the line, so the record must hold the new line before the
    // call and is read back after it, or the final store would undo its changes.
    v.RadekVlaku = radek;
    OdvesVozy(kolej, false, true, true);
    radek = v.RadekVlaku.str();
  }
  v.PredcisliVlaku = predcisli;
  if (Znak(R, 11) == '!') NastavZnak(radek, 11, '!');
  v.RadekVlaku = radek;
  PridejNaTabuli(popis);
  v.HlaseneZpozdeni = v.Zpozdeni;
  KresliCisloVlaku(kolej, 0, 19);
  // A line with 'F' in column 28, as the turned 'M' and 'L' trains have, skips the arrival
  // processing.
  if (Znak(radek, 28) != 'F') {
    ZpracujVlakNaKoleji(kolej, 0);
    PosudVjezd(kolej, 'A');
  }
}

namespace {

// The label holds the vehicle group "*=" + number.
bool MaSkupinu(std::string_view popisek, std::string_view cislo) {
  // In "*=12345" the number is found at 3 and its '*' at 1; p >= 3 keeps the look back inside the
  // label.
  const long p = Pozice(cislo, popisek);
  return p >= 3 && Znak(popisek, p - 2) == '*';
}

// Where a window holding the group stands: "Z " + its name from the second
// character, "K " and the station's name, each step cut to its length.
std::string Misto(std::string_view jmeno, long mez1, long mez2, long mez3) {
  // Track "A12" in a station named Lhota gives "Z 12K Lhota"; with a last limit of 13, seven
  // characters remain for the station's name.
  std::string s = Kopiruj("Z " + Kopiruj(jmeno, 2, 7), 1, mez1);
  s = Kopiruj(s + "K ", 1, mez2);
  return Kopiruj(Kopiruj(s + NazevStaniceZprav(Znak(jmeno, 1)), 1, mez3), 1, 20);
}

bool Obsazeny(uint16_t dil) { return dil != 0 && KolejoveDily[dil].Barva == 12; }

}  // namespace

std::string NajdiVlakVOknech(std::string_view cislo) {
  if (cislo.empty()) return "";
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    if (!MaSkupinu(StanicniKoleje[k].Popisek.view(), cislo)) continue;
    // The first track whose label holds the group decides: if its piece is not occupied, the track
    // search ends and the other windows are tried.
    if (!Obsazeny(DejPrvekKoleje(k))) break;
    return Misto(StanicniKoleje[k].Jmeno.view(), 8, 10, 13);
  }
  for (long w = 1; w <= OknaVlaku.Pocet(); ++w) {
    if (!MaSkupinu(OknaVlaku[w].Popisek.view(), cislo)) continue;
    if (!Obsazeny(DejPrvekPopisku(w))) break;
    return Misto(OknaVlaku[w].Jmeno.view(), 10, 12, 15);
  }
  return "";
}
