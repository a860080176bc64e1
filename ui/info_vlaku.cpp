// The train information line.
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/koleje.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/itinerar.h"
#include "movement/obsazeni.h"
#include "movement/vlaky.h"
#include "movement/zkraceni.h"
#include "panel/hlaseni.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "ui/info_texty.h"
#include "ui/jizdni_rad.h"

namespace {

constexpr char kZnackaS = '\x84';  // direction mark of a train running 'S'
constexpr char kZnackaL = '\x83';  // and of any other
constexpr char kPoznamka = '\xA8';  // '¨': the annotation follows

// What a set taken over from another train adds: a set waiting for train m
// in a window, the train that takes the set over, or the run-schedule record
// that does. `predCislem` is the text put before the follow-up number.
void PridejNavaznost(std::string& o, std::string_view l, int32_t navazny, std::string_view m,
                     std::string_view predCislem) {
  // The first source that answers wins: a window, then the follow-up number, then the run-schedule
  // record. A positive follow-up number closes the choice even when "POSUN" in the text keeps it
  // from being written.
  const std::string w = NajdiVlakVOknech(m);
  if (!w.empty()) {
    o += " /* " + w;
  } else if (navazny > 0) {
    if (Pozice("POSUN", o) == 0) o += std::string(predCislem) + PrevedCisloNaText(navazny);
  } else if (ZnakNeboMezera(l, 1) != '7' && MaVlakZaznamHDKV(ZnakNeboMezera(l, 19), m)) {
    // StaniceZaznamuHDKV is shared state and is read only after MaVlakZaznamHDKV has returned true
    // for this train.
    o += " /Z " + StaniceZaznamuHDKV;
  }
}

// Where the train's set comes from and goes next, at most 60 characters.
// The working copy's column 36 may take the letter of column 35.
std::string PuvodSoupravy(std::string& l, int32_t navazny) {
  // Columns 31 to 35 hold a number or end in a letter. With "1234B" the 'B' goes to column 36 and
  // the field becomes "    *", so the branch below writes the station of 'B' and ",*" in place of
  // a number.
  std::string k = KopirujDoplnene(l, 31, 5);
  if (ZnakNeboMezera(l, 35) > '9') {
    NastavZnak(l, 36, ZnakNeboMezera(l, 35));
    k = "    *";
  }
  char x = ZnakNeboMezera(l, 36);
  // A number beginning with '7' and no letter in column 36 falls back on the destination in column
  // 18.
  if (x == ' ' && ZnakNeboMezera(l, 1) == '7') x = ZnakNeboMezera(l, 18);

  std::string o;
  const char pata = Znak(k, 5);
  if (pata == '*') {
    o = Jmeno(x) + ",*";
  } else if (pata != ' ') {
    o = OrizniMezery(k) + ",*";
    // Only a line found now names the bracket's stations.
    CilovaStaniceRadku = ' ';
    std::string d = NajdiRadekGVD(k);
    if (!d.empty()) {
      std::string cas;
      NajdiRadekVlaku(k, cas);
      d += "," + cas;
    }
    if (!d.empty() && CilovaStaniceRadku != ' ') o += " (" + d + ")";
  }
  // A negative follow-up number switches the whole addition off. The train searched for is the
  // continuing number in columns 39 to 43 when its last place is filled, else the train's own.
  if (pata != ' ' && navazny >= 0) {
    const std::string m = ZnakNeboMezera(l, 43) != ' ' ? KopirujDoplnene(l, 39, 5) : KopirujDoplnene(l, 1, 5);
    PridejNavaznost(o, l, navazny, m, " /* OD ");
  }
  // The text is still empty here only when the field ended in a blank. An 'O' in column 29 then
  // still brings the follow-up, with ",* OD " supplying the star that the other branches have
  // already written.
  if (o.empty() && ZnakNeboMezera(l, 29) == 'O' && navazny >= 0) PridejNavaznost(o, l, navazny, KopirujDoplnene(l, 1, 5), ",* OD ");
  return Kopiruj(o, 1, 60);
}

// The stations the train runs between, its reversal or hand-over and the
// departure there, at most 110 characters; with `oblastniZnacky` the
// junctions that the area "04" names.
std::string TrasaVlaku(long vlak, std::string_view l, bool oblastniZnacky) {
  // Without an entry letter in column 16 the first station of the itinerary, which starts at
  // column 44, stands in.
  char vstup = ZnakNeboMezera(l, 16);
  if (vstup == ' ') vstup = NajdiPrvniStanici(Kopiruj(l, 44, 255));
  const char obrat = ZnakNeboMezera(l, 17), cil = ZnakNeboMezera(l, 18), znak38 = ZnakNeboMezera(l, 38);
  std::string r = Jmeno(vstup) + "-";
  // Three forms come out of this: "A-C" without a station in column 17, "A-B-C" when column 38 is
  // 'o', and "A-B/number C" when the train goes on under another number.
  if (obrat == ' ') {
    r += Jmeno(cil);
  } else if (znak38 == 'o') {
    r += Jmeno(obrat) + "-" + Jmeno(cil);
  } else {
    r += Jmeno(obrat) + "/";
    if (ZnakNeboMezera(l, 27) == '>') r += OrizniMezery(KopirujDoplnene(l, 12, 3)) + " ";
    // With '<' a category starting with 'M' gives "MSv", except "Mn", which adds nothing; any
    // other gives "Sv".
    if (ZnakNeboMezera(l, 27) == '<') {
      if (ZnakNeboMezera(l, 12) == 'M' && ZnakNeboMezera(l, 13) != 'n') r += "MSv ";
      if (ZnakNeboMezera(l, 12) != 'M') r += "Sv ";
    }
    r += OrizniMezery(KopirujDoplnene(l, 39, 5)) + " " + Jmeno(cil);
  }
  if (obrat != ' ' && obrat != cil && znak38 != 'o') {
    const std::string t = UrciCasVeStanici(vlak, obrat, 2);
    // A time that begins with '*' means there is none, so no bracket is written.
    if (Znak(t, 1) != '*') r += " (" + FormatujCasSTeckou(t) + ")";
  }
  // The area "04" names the two junctions its trains run through.
  const char h = obrat != ' ' ? obrat : cil;
  if (oblastniZnacky && KodOblasti == "04" && vstup != 'H' && h != 'H') {
    const std::string s = Kopiruj(l, 44, 100);
    const long pH = NajdiZnakVeSkupine('H', s), p17 = NajdiZnakVeSkupine(obrat, s), pQ = NajdiZnakVeSkupine('Q', s);
    if (pH > 0 && (pH > p17 || obrat == ' ')) Vloz("BHL-", r, long(r.size()) - 2);
    // Position 5 lies just behind a three-letter entry name and its hyphen: "ABC-DEF" becomes
    // "ABC-BHL-DEF". This applies when 'H' comes after the first group but before the station of
    // column 17.
    if (obrat != 'H' && obrat != ' ' && 1 < pH && pH < p17) Vloz("BHL-", r, 5);
    // Inserted last and right behind the first hyphen, so "BDO-" stands ahead of a "BHL-" put in
    // above.
    if (pQ > 1 && obrat != 'Q') Vloz("BDO-", r, Pozice("-", r) + 1);
  }
  return Kopiruj(r, 1, 110);
}

}  // namespace

// The itinerary is read in groups of three characters, each led by a station letter. Only 'A' to
// 'Y' count, a blank letter ends the list, and "0" stands for no stops.
std::string RozeberZastavkyVlaku(std::string_view radek) {
  if (ZnakNeboMezera(radek, 15) == 'z' && Pozice("Os", KopirujDoplnene(radek, 12, 4)) > 0) return "VŠUDE";
  std::string s = OrizniMezery(Kopiruj(radek, 44, 105));
  // The last group is cut off, so three groups led by A, B and C list only the stations of A and
  // B. A single group leaves nothing and gives "0".
  if (s.size() > 2) s.resize(s.size() - 3);
  if (s.size() <= 2) return "0";
  std::string vysledek;
  for (long p = 1; p <= long(s.size()); p += 3) {
    const char c = ZnakNeboMezera(s, p);
    if (c >= 'A' && c <= 'Y' && ZnakNeboMezera(s, p + 2) != '\0') {
      if (!vysledek.empty()) vysledek += ",";
      vysledek += Jmeno(c);
    }
    if (c == ' ') break;
  }
  vysledek = Kopiruj(vysledek, 1, 100);
  return vysledek.empty() ? "0" : vysledek;
}

// Looks at every third character and returns 'Z' when no group is led by 'A' to 'Y'. The size is
// turned into a signed number before 4 is taken off, so an empty or very short text ends the loop
// at its first step instead of wrapping round.
char NajdiPrvniStanici(std::string_view itinerar) {
  const std::string t = Kopiruj(itinerar, 1, 110);
  for (long i = 1;; i += 3) {
    const char c = ZnakNeboMezera(t, i);
    if (c >= 'A' && c <= 'Y') return c;
    if (i > long(t.size()) - 4) return 'Z';
  }
}

// Both kinds of line are built by SestavInfoVlakuDle. The shape passed to it holds only the
// wording before stops and delay, and whether the area's junctions and the closing additions are
// wanted.
std::string SestavInfoVlaku(long vlak, long prvek, long kolej) {
  if (Profil().edice) return SestavInfoVlakuTelvo(vlak, prvek, kolej);
  static constexpr TvarInfoVlaku kTvar{", ZAST. ", ", DIF.:", true, true};
  return SestavInfoVlakuDle(vlak, prvek, kolej, kTvar);
}

std::string SestavInfoVlakuDle(long vlak, long prvek, long kolej, const TvarInfoVlaku& tvar) {
  if (PlatnyVlak(vlak) == 0) return "";
  const TVlak& v = Vlaky[vlak];
  // A working copy: PuvodSoupravy may write its column 36, and the run's own record must stay as
  // it is. The category and route below are read from the changed copy.
  std::string l = v.RadekVlaku.str();
  const int32_t rychlost = PrevedMsNaKmH(CtiCislo(KopirujDoplnene(l, 20, 2)));
  const std::string puvod = PuvodSoupravy(l, v.NavaznyVlak);

  const bool znacka = ZnakNeboMezera(l, 29) != 'O';
  // Route and origin share 110 characters, so a long route costs the origin its tail.
  const std::string trasa = Kopiruj(TrasaVlaku(vlak, l, tvar.oblastniZnacky) + puvod, 1, 110);
  const std::string kategorie = OrizniMezery(UrciZobrazenouKategorii(l));
  std::string s = kategorie + " " + SestavCisloVlaku(vlak);
  if (znacka) s = std::string(1, ZnakNeboMezera(l, 23) == 'S' ? kZnackaS : kZnackaL) + " " + s;
  // Position 3 is behind the direction mark and its blank; without the mark the prefix goes to the
  // very front.
  if (ZnakNeboMezera(l, 7) == '9') Vloz("Mim.", s, znacka ? 3 : 1);

  const char c28 = ZnakNeboMezera(l, 28), c29 = ZnakNeboMezera(l, 29);
  // The arrival time is added only for a run asked about on a station track whose track piece is
  // occupied.
  if (c28 == 'F' && std::string_view(" 123PZ").find(c29) != std::string_view::npos && kolej > 0 && prvek > 0 &&
      JePrvek4Obsazen(prvek))
    s += " (" + FormatujCasSTeckou(ZaznamNeboNula(StanicniKoleje, kolej).TextPrijezdu.view()) + ")";

  // The length column counts tens of metres: "05" is read as 5 and written "50 m".
  s += ":" + PrevedCisloNaText(CtiCislo(KopirujDoplnene(l, 25, 2))) + "0 m," + PrevedCisloNaText(rychlost) + " km/h," + trasa;

  // Column 22 carries several meanings by its kind of character: a capital names one station, a
  // small letter another kind of note at the station of its capital ('c' gives 'C'), and '!', '0'
  // and '1' are marks of their own.
  const char b = ZnakNeboMezera(l, 22), c17 = ZnakNeboMezera(l, 17);
  if (ZnakNeboMezera(l, 24) == '1' || ZnakNeboMezera(l, 24) == '2') s += ", SUNE";
  if (b >= 'A' && b <= 'Z') s += ", Z " + Jmeno(b) + " POSTRK";
  if (b >= 'a' && b <= 'z') s += ", V " + Jmeno(char(b - 'a' + 'A')) + " NTP";
  if (ZnakNeboMezera(l, 38) == 'o' && c17 != ' ') s += ", V " + Jmeno(c17) + " OSA";
  if (b == '!') s += ",VEZE MIM.ZÁSILKU";
  if (v.PocetLokomotiv > 1) s += ",S PŘÍPŘEŽÍ";
  if (b == '1' || b == '0') s += ",S POSTRKEM";
  // This compares text, not numbers. It works because the field is always five wide, and a leading
  // blank sorts before the digits, so " 1234" counts as below "40000".
  if (KopirujDoplnene(l, 1, 5) < "40000" || (KopirujDoplnene(l, 12, 4) == "Mn  " && KopirujDoplnene(l, 7, 4) != "9999"))
    s += std::string(tvar.zastavky) + RozeberZastavkyVlaku(l);
  // 1000 stands for a delay that is not known. Only late trains need a sign added, as a negative
  // number brings its own.
  if (v.Zpozdeni != 1000)
    s += std::string(tvar.zpozdeni) + (v.Zpozdeni > 0 ? "+" : "") + PrevedCisloNaText(v.Zpozdeni);
  if (ZnakNeboMezera(l, 11) == '!') s += ", ODKLON ";
  if (!tvar.doplnky) return s;
  if (v.ZpozdeniPripoje > 0) s += ", TOL.ZP.:" + PrevedCisloNaText(v.ZpozdeniPripoje);
  if (!v.Poznamka.empty()) {
    const char c = v.Poznamka.Znak(1);
    // The note's first character is a station letter and the rest, up to 30 characters, is the
    // track. A letter outside the area leaves the name empty but keeps the track.
    s += std::string(3, kPoznamka) + JmenoVOblasti(c) + " KOL." + Kopiruj(v.Poznamka.view(), 2, 30);
  }
  return s;
}

// A run without a line shows nothing at all: the return comes before the message and before the
// timetable. PosledniSouhlasInfo is cleared even then.
void ZobrazInfoVlaku(long vlak, long prvek, long kolej, uint8_t sJizdnimRadem) {
  if (vlak == 0) return;
  PosledniSouhlasInfo = 0;
  const std::string s = SestavInfoVlaku(vlak, prvek, kolej);
  if (s.empty()) return;
  Hlaseni(s, 1);
  if (sJizdnimRadem != 0) ZobrazJizdniRadVlaku(vlak);
}
