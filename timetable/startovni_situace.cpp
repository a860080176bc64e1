// The start-situation files: stsitu<area>.txt (numbered static situations)
// and situ<area>.txt (one situation per start hour). A section "@nn" holds
// records "name,content,code": a train by number on a station track, a set
// waiting for a train ("*" + number) on a station track or in a window, or a
// train in a window ("#" + number).
#include <algorithm>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/sluzby.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/topologie_kroky.h"
#include "core/velikosti.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/prejezdy.h"
#include "movement/itinerar.h"
#include "movement/prijezd.h"
#include "movement/rychlost.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/prekresleni.h"
#include "panel/prvky.h"
#include "platform/files.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/popis.h"
#include "timetable/pritomnost.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

bool Jede(char kod, std::string_view radek = "") { return JedeVDen(Nastaveni[NastDen], kod, radek, 1); }

void Sloupce(std::string& radek, long od, std::string_view text) {
  for (long i = 0; i < long(text.size()); ++i) NastavZnak(radek, od + i, text[size_t(i)]);
}

// The delay of run t standing at the station, measured against R: when it
// departs later than R by D minutes, D; else, for a run that continues under
// no other number, the minutes from its arrival to R. With `prepsat` unset
// only a run that has no delay yet takes the value, and the run's text is
// made from the line with the stops before the station passed.
void UrciZpozdeni(long t, char stanice, const std::string& radek, const std::string& r, bool prepsat) {
  TVlak& v = Vlaky[t];
  const std::string odjezd = UrciCasVeStanici(t, stanice, 2);
  int32_t l = JeCasHHMM(odjezd) ? RozdilMinut(odjezd, r) : 0;
  if (!prepsat) v.RadekVlaku = Kopiruj(OznacProjeteStanice(ZhustiRadekGVD(radek), stanice, 3), 1, 110);
  if (l > 0) {
    if (prepsat || v.HlaseneZpozdeni == 1000) v.HlaseneZpozdeni = v.Zpozdeni = l;
  } else if ((prepsat || v.HlaseneZpozdeni == 1000) && OrizniMezery(Kopiruj(radek, 39, 5)).empty()) {
    const std::string prijezd = UrciCasVeStanici(t, stanice, 1);
    l = JeCasHHMM(prijezd) ? RozdilMinut(prijezd, r) : 0;
    v.HlaseneZpozdeni = v.Zpozdeni = l;
  }
}

struct TZaznamSituace {
  std::string jmeno, obsah;
  char c = ' ', den = ' ', smer = ' ';
  bool souprava = false, okno = false;
};

void UmistiSoupravuNaKolej(const TZaznamSituace& z, long b, uint16_t p) {
  const std::string radek = RadekBezReference(Kopiruj(z.obsah, 3, 5), StaniceZaznamu, ' ');
  const char d = radek.empty() ? ' ' : Znak(radek, 19);
  if (!((Jede(d) && Jede(z.c)) || (z.c != ' ' && Jede(z.c)))) return;
  TStanicniKolej& k = StanicniKoleje[b];
  k.Popisek = z.obsah;
  k.CasPrijezdu = 10;
  k.ObsazenaDelka = int32_t(k.Popisek.size() / 7 * 2);
  k.Pobyt = 100;
  SmazOknoVlaku(b);
  // A standing set moves nothing over the track's crossing: it stays open.
  KresliPrvek(p, 12);
}

void UmistiVlakNaKolej(const TZaznamSituace& z, long b, uint16_t p, const std::string& r,
                       const TPravidlaSituace& pravidla) {
  std::string radek = NajdiRadekProKolej(z.obsah, StaniceZaznamu, z.den);
  if (radek.empty()) return;
  const int32_t k = NajdiVlakVIndexu(Kopiruj(radek, 1, 5));
  if (Znak(radek, 16) != ' ' && (k < 0 || VlakyDne[k].JedeDnes == 0))
    if (!Jede(Znak(radek, 19), radek) || !Jede(z.c)) return;
  const TKolejovyDil& dil = KolejoveDily[p];
  if (Kopiruj(radek, 25, 2) > "02" && CtiCislo(Usek(radek, 25, 2)) >= dil.Delka)
    Sloupce(radek, 25, DoplnZleva(PrevedCisloNaText(std::max(0, int(dil.Delka) - 2)), '0', 2));
  const long t = ZaradAktivniVlak(radek);
  if (t == 0) return;
  ProcistiTabuli(Kopiruj(radek, 1, 5));

  TStanicniKolej& kolej = StanicniKoleje[b];
  const char stanice = Znak(kolej.Jmeno.view(), 1);
  kolej.Vlak = kolej.VlakCesty = uint16_t(t);
  kolej.ObsazenaDelka = CtiCislo(Usek(radek, 25, 2));
  kolej.Popisek = "@";
  kolej.CasPrijezdu = 10;
  kolej.Pobyt = uint16_t(NahodneCislo(150));
  KresliPrvek(p, 12);
  UzavriPrejezdPrvku(p);
  TVlak& v = Vlaky[t];
  v.PismenoStanice = stanice;
  v.Poloha = 5000 + b;
  UrciZpozdeni(t, stanice, radek, r, false);

  // A train that has already left its reversal station under its new number
  // at the reference time stands here under that number.
  const char obrat = Znak(radek, 17);
  if (obrat != ' ') {
    const std::string e = UrciCasVeStanici(t, obrat, 2);
    int32_t q = JeCasHHMM(e) ? RozdilMinut(e, r) : 1;
    if (q > 100 && r < e) q = 0;
    const std::string navazne = Kopiruj(radek, 39, 5);
    if (q > 0 && !OrizniMezery(navazne).empty() && navazne != Kopiruj(radek, 1, 5) && Znak(radek, 43) < '@') {
      Sloupce(radek, 1, navazne);
      Sloupce(radek, 39, "     ");
      Sloupce(radek, 31, "     ");
      if (Znak(radek, 37) != ' ' && Znak(radek, 37) != Znak(radek, 23))
        NastavZnak(radek, 23, DejOpacnySmer(Znak(radek, 23)));
      NastavZnak(radek, 17, ' ');
      NastavZnak(radek, 16, obrat);
      v.RadekVlaku = Kopiruj(OznacProjeteStanice(ZhustiRadekGVD(radek), obrat, 3), 1, 110);
    }
  }
  // A train that turns at this station.
  if (Znak(radek, 16) == ' ' && Znak(radek, 17) == stanice &&
      (Znak(radek, 37) == ' ' || Znak(radek, 37) == Znak(radek, 23))) {
    NastavZnak(radek, 16, stanice);
    NastavZnak(radek, 17, ' ');
    v.RadekVlaku = Kopiruj(Kopiruj(radek, 1, 44) + Kopiruj(v.RadekVlaku.view(), 45, 110), 1, 110);
  }
  if (z.smer == 'L' || z.smer == 'S') {
    std::string text = v.RadekVlaku.str();
    NastavZnak(text, 23, z.smer);
    v.RadekVlaku = text;
  }
  UrciZpozdeni(t, stanice, radek, r, true);

  KresliCisloVlaku(b, 12, 0);
  kolej.TextPrijezdu = Kopiruj(CasHHMM, 1, 4);
  ZpracujVlakNaKoleji(b, 1);
  v.PismenoStanice = stanice;
  v.Poloha = 5000 + b;

  const std::string cislo = Kopiruj(v.RadekVlaku.view(), 1, 5);
  const char obratu = Znak(radek, 17) != ' ' ? Znak(radek, 17) : stanice;
  if (obratu == stanice &&
      (!NajdiRadekNavaznehoVlaku(cislo, pravidla.StaniceNavaznosti(stanice)) || CekaSoupravaNaVlak(cislo))) {
    std::string text = v.RadekVlaku.str();
    Sloupce(text, 28, "FO");
    v.RadekVlaku = text;
    v.PocetLokomotiv = 0;
    v.Zpozdeni = v.HlaseneZpozdeni = 0;
    KresliCisloVlaku(b, 12, 19);
  }
  ProcistiTabuli("");
  if (!JeVlakVSeznamu(cislo)) PridejNaTabuli(SestavPopisVlaku(v.RadekVlaku.view(), 0, uint8_t(v.PredcisliVlaku)));
}

bool MaZnakyBezRadku(std::string_view m) {
  for (char c : m)
    if (c == 'Z' || c == 'D' || c == 'O' || c == '?') return true;
  return false;
}

void UmistiDoOkna(const TZaznamSituace& z, long h, const TPravidlaSituace& pravidla) {
  TOknoVlaku& o = OknaVlaku[h];
  const uint16_t q = DejPrvekPopisku(h);
  const bool sCislem = z.souprava || Kopiruj(z.obsah, 1, 2) == "#=";
  // A plain number is looked up whole.
  const std::string m = sCislem ? DoplnZleva(Kopiruj(z.obsah, 3, 5), ' ', 5) : z.obsah;
  const std::string radek = pravidla.RadekOkna(z.obsah, m, z.den);
  // Only a waiting set may stand without a timetable line.
  if (radek.empty() && (!z.souprava || !MaZnakyBezRadku(m))) return;
  if (!Jede(z.smer) || !Jede(z.c)) return;
  if (z.souprava) {
    o.Popisek = Kopiruj(o.Popisek.str() + z.obsah, 1, 100);
  } else {
    const long t = ZaradAktivniVlak(radek);
    if (t == 0) return;
    o.Popisek = Kopiruj(o.Popisek.str() + "#=" + DoplnZleva(PrevedCisloNaText(int32_t(t)), '0', 5), 1, 100);
    TVlak& v = Vlaky[t];
    std::string text = v.RadekVlaku.str();
    const char stanice = Znak(o.Jmeno.view(), 1);
    if (Znak(text, 17) == stanice || (StaniceObratu != ' ' && Kopiruj(text, 39, 5) == m)) {
      if (Znak(text, 23) != Znak(text, 37) && Znak(text, 37) >= 'L') {
        NastavZnak(text, 23, Znak(text, 37));
        NastavZnak(text, 16, Znak(text, 17));
        NastavZnak(text, 17, ' ');
      }
      const char z43 = Znak(text, 43);
      if (z43 >= '0' && z43 <= '9' && Kopiruj(text, 1, 5) != Kopiruj(text, 39, 5)) {
        Sloupce(text, 1, Kopiruj(text, 39, 5));
        Sloupce(text, 39, "     ");
        Sloupce(text, 31, "     ");
        NastavZnak(text, 37, ' ');
        NastavZnak(text, 17, ' ');
      }
      v.RadekVlaku = text;
    }
    o.Hodnota1 = CtiDelkuVlaku(t);
    const char pismeno = StaniceObratu != ' ' ? StaniceObratu : stanice;
    v.PismenoStanice = pismeno;
    if (pismeno >= 'A' && pismeno <= PosledniPismenoStanice && Kopiruj(text, 1, 5) != Kopiruj(radek, 1, 5))
      v.RadekVlaku = Kopiruj(OznacProjeteStanice(v.RadekVlaku.view(), pismeno, 3), 1, 110);
  }
  if (z.souprava) o.Hodnota1 = int32_t(o.Popisek.size() / 7 * 2);
  o.CasovaZnacka = SimulacniCas;
  o.Hodnota2 = 250;
  if (q > 0) KresliPrvek(q, 12);
}

void UmistiZaznam(const std::string& text, const std::string& r, const TPravidlaSituace& pravidla) {
  std::string radek = text, pole;
  TZaznamSituace z;
  CtiPole(radek, pole);
  z.jmeno = Kopiruj(pole, 1, 20);
  CtiPole(radek, pole);
  std::string obsah = Kopiruj(OrizniMezery(pole), 1, 80);
  z.c = pravidla.PismenoZaznamu(radek);
  if (Znak(obsah, 1) == '*' || Znak(obsah, 1) == '#') {
    z.souprava = obsah[0] == '*';
    obsah = std::string(1, obsah[0]) + "=" + DoplnZleva(Kopiruj(obsah, 2, 5), ' ', 5);
  } else {
    obsah = DoplnZleva(obsah, ' ', 5);
    z.smer = z.c;
  }
  z.obsah = obsah;
  z.den = (z.c == 'L' || z.c == 'S') ? ' ' : z.c;
  StaniceZaznamu = Znak(z.jmeno, 1);

  const long b = NajdiPodleJmena('V', z.jmeno), h = NajdiPodleJmena('M', z.jmeno);
  if (b > 0 && h == 0) {
    const uint16_t p = DejPrvekKoleje(b);
    if (p == 0 || !KolejoveDily.Platny(p) || JeVlakVOblasti(z.obsah)) return;
    const TKolejovyDil& dil = KolejoveDily[p];
    if (!(dil.Barva == 8 || ((dil.PriznakyDilu & 0x02) && StanicniKoleje[b].Vlak == 0))) return;
    if (z.souprava)
      UmistiSoupravuNaKolej(z, b, p);
    else
      UmistiVlakNaKolej(z, b, p, r, pravidla);
  } else if (b == 0 && h > 0) {
    UmistiDoOkna(z, h, pravidla);
  }
}

// The letter of the record is the first character after its second
// separator.
char PismenoZaZnakem(std::string& zbytek) { return zbytek.empty() ? ' ' : zbytek[0]; }

// A train taken over at its own station is tested against every station.
char KazdaStanice(char) { return '!'; }

// The line of a window's train: by the record's day code, then for a set
// or a train given by number with any day code, at the station of the
// number's turning, and at any station.
std::string RadekOknaPoStanicich(std::string_view obsah, std::string_view m, char den) {
  const bool sCislem = Kopiruj(obsah, 1, 2) == "*=" || Kopiruj(obsah, 1, 2) == "#=";
  std::string radek = RadekBezReference(m, StaniceZaznamu, den);
  if (radek.empty() && sCislem && (den == ' ' || Jede(den))) {
    radek = RadekBezReference(m, StaniceZaznamu, ' ');
    if (radek.empty() && !NalezenyRadekVlaku.empty() && Znak(NalezenyRadekVlaku, 17) != ' ')
      radek = RadekBezReference(m, Znak(NalezenyRadekVlaku, 17), ' ');
    if (radek.empty()) radek = RadekBezReference(m, '!', ' ');
  }
  return radek;
}

}  // namespace

const TPravidlaSituace kPravidlaSituace = {PismenoZaZnakem, KazdaStanice, RadekOknaPoStanicich, true};

std::string RadekBezReference(std::string_view cislo, char stanice, char den) {
  const uint8_t reference = ReferencniHodina;
  ReferencniHodina = 24;
  std::string radek = NajdiRadekProKolej(cislo, stanice, den);
  ReferencniHodina = reference;
  return radek;
}

bool MaSituaciDleHodiny() { return plat::Exists(AdresarDat + "situ" + KodOblasti + ".txt"); }

void NactiStartovniSituaci(int32_t cislo, std::string_view druh) {
  if (Profil().edice) return NactiStartovniSituaciTelvo(cislo, druh);
  NactiSituaciPodlePravidel(cislo, druh, kPravidlaSituace);
}

void NactiSituaciPodlePravidel(int32_t cislo, std::string_view druh, const TPravidlaSituace& pravidla) {
  const bool staticka = !OrizniMezery(druh).empty();
  ReferencniHodina = uint8_t(std::clamp(cislo, 0, 255));
  const std::string klic = DoplnZleva(PrevedCisloNaText(cislo), '0', 2);
  // A static situation measures the delays against the start of the run.
  const std::string r = staticka ? Kopiruj(CasHHMM, 1, 4) : klic + "00";
  const std::string soubor = AdresarDat + (staticka ? "stsitu" : "situ") + KodOblasti + ".txt";
  std::vector<uint8_t> obsah;
  ZpracujZpravy();
  if (!plat::Exists(soubor) || !plat::ReadWholeFile(soubor, obsah, kNejvetsiDatovySoubor)) {
    ReferencniHodina = 24;
    return;
  }
  BezTrestuZpozdeni = 1;
  CelaSekunda = 1;
  bool otevrena = false;
  for (std::string radek :
       RozdelNaRadky(std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()))) {
    if (radek.empty()) radek = "@XX";
    const bool hlavicka = radek[0] == '@';
    if (hlavicka && Kopiruj(radek, 2, 2) != klic) otevrena = false;
    if (otevrena) UmistiZaznam(radek, r, pravidla);
    if (hlavicka && Kopiruj(radek, 2, 2) == klic) otevrena = true;
  }
  ZpracujZpravy();
  BezTrestuZpozdeni = 0;
  PrekresliPanel(1);
  if (pravidla.srovnatSeznam) {
    for (long i = 0; i < PocetVlakuDne; ++i)
      if (VlakyDne[i].Zpozdeni > 0 && JeVlakVOblasti(DoplnZleva(PrevedCisloNaText(VlakyDne[i].Cislo), ' ', 5)))
        VlakyDne[i].Zpozdeni = 0;
    PreradIndexGVD();
  }
  AktualniRadekGVD = NajdiPrvniRadekOdCasu(CasText);
  ReferencniHodina = 24;
}
