#include "timetable/vypousteni.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nahoda.h"
#include "core/oblast.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/pruchod.h"
#include "interlocking/souhlasy.h"
#include "movement/rychlost.h"
#include "movement/stav.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "movement/zpravy_obsluze.h"
#include "panel/hlavicka.h"
#include "panel/tratove_koleje.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/popis.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "core/zvuky.h"

namespace {

constexpr std::string_view kBezCisla = "     ";

std::string Cislo(std::string_view radek) { return DoplnZprava(Kopiruj(radek, 1, 5), ' ', 5); }

// The number or the continuing number of the line is in the area; each
// read in place and padded with blanks to five characters.
bool JeRadekVOblasti(std::string_view radek) {
  const auto pole = [&](long od, char (&b)[5]) {
    const std::string_view c = Usek(radek, od, 5);
    std::fill(std::copy(c.begin(), c.end(), b), b + 5, ' ');
    return std::string_view(b, 5);
  };
  char b1[5], b39[5];
  const std::string_view navazne = pole(39, b39);
  return JeVlakVOblasti(pole(1, b1)) || (navazne != kBezCisla && JeVlakVOblasti(navazne));
}

// The dispatch pointer moves on and the note is forgotten.
void PreskocVypousteny() {
  DalsiVlakIndexu();
  PoznamkaRadku.clear();
}

// The line is the one under dispatch: its number is that of RadekVypousteni.
bool JeVypoustenyRadek(std::string_view radek) {
  return !RadekVypousteni.empty() && Cislo(radek) == Cislo(RadekVypousteni.view());
}

// A train onto the first section e of line track f, which has no consent
// box: v.d (-5..0) minutes before it is due on the section, at the time v.r.
void VjedNaTrat(const TVypousteni& v, uint16_t e, uint16_t f) {
  const std::string_view radek = v.radek;
  const char smer = ZjistiSmerVstupu(Znak(radek, 16));
  const int32_t d = v.d;
  const std::string& r = v.r;
  const std::string& t = v.t;
  const int32_t g = NajdiSousedniUsek(e, 'C');
  // Both the entry section and the next one must be free; a line of one
  // section has only the first to be free.
  if (Useky[e].Barva != 8 || (g > 0 && ZaznamNeboNula(Useky, g).Barva != 8)) return;
  const TTratovaKolej& trat = TratoveKoleje[f];
  // Ten runs fill the line track's slots: the train waits for one to go.
  if (trat.PocetVlaku >= 10) return;
  const std::string n = Cislo(radek);
  if (JeVlakVOblasti(n) || JeVlakAktivni(n, 0)) {
    if (JeVypoustenyRadek(radek)) DalsiVlakIndexu();
    return;
  }
  const long vlak = ZaradAktivniVlak(std::string(radek));
  if (vlak == 0) return;
  NajdiKolejProVlakStanice(Znak(radek, 16), f, vlak);
  if (Znak(radek, 7) > '2') CasPoslednihoVypusteni = SimulacniCas;
  PrehrajZvuk(7);

  Useky[e].CasVjezdu = SimulacniCas - d * 600;
  const std::string p = PrictiMinuty(CasHHMM, -d);
  TVlak& z = Vlaky[vlak];
  if (t != "9999") {
    z.Zpozdeni = RozdilMinut(Kopiruj(RadekVypousteni.view(), 7, 4), p);
    z.HlaseneZpozdeni = z.Zpozdeni;
  }
  // A section without a speed limit would give the train no speed: it runs
  // at the least speed of the line instead.
  uint16_t rychlost = UrciRychlostNaUseku(vlak, e);
  if (rychlost == 0) rychlost = 11;
  PostavVlakNaTrat(vlak, f, e, rychlost, Kopiruj(r, 3, 2), smer == 'S' ? trat.Sousede[3] : trat.Sousede[0]);

  if (JeVypoustenyRadek(radek)) DalsiVlakIndexu();
  OhlasVlakNaTrati(radek, false);
}

// A train queued at consent box s of line track f: the box's consent logic
// offers it and brings it in.
void ZaradDoSouhlasu(std::string_view radek, uint16_t e, uint16_t f, uint16_t s, bool overitPritomnost) {
  const TTratovaKolej& trat = TratoveKoleje[f];
  const TSouhlas& souhlas = Souhlasy[s];
  const bool soubezny = (trat.Stav & 0x01) == ((souhlas.Priznaky & 0x80) ? 1 : 0);
  const int32_t g = soubezny ? NajdiSousedniUsek(e, 'C') : -1;
  const uint8_t k = NajdiVolnyCasSouseda(s);
  const bool zavrena = (trat.Priznaky & 0x0600) != 0;
  const std::string n = Cislo(radek);
  const bool mimoOblast = !overitPritomnost || (!JeVlakVOblasti(n) && !JeVlakAktivni(n, 0));
  if (Znak(radek, 7) != '9') {
    if (k > 0 && JeVypoustenyRadek(radek) && mimoOblast) {
      // A train due on a closed line is dropped for the day.
      if (!zavrena) ZapisCasSouseda(s, k, UkazatelVypousteni);
      DalsiVlakIndexu();
    }
    return;
  }
  if (k != 1) return;
  if (soubezny && (Useky[e].Barva != 8 || (g > 0 && ZaznamNeboNula(Useky, g).Barva != 8))) return;
  if (!(souhlas.Priznaky & 0x03) && !zavrena && mimoOblast) {
    ZapisCasSouseda(s, 1, NahodnyRadek);
    CasPoslednihoVypusteni = SimulacniCas;
  }
}

// The entry section e of the train's entry station, its line track f and
// the track's consent box s (0 none); false, and the line under dispatch
// skipped, when the station has no line entry.
bool NajdiVstupVlaku(std::string_view radek, uint16_t& e, uint16_t& f, uint16_t& s) {
  e = ZjistiVstupniUsek(Znak(radek, 16));
  f = e == 0 ? 0 : ZjistiTratUseku(e);
  if (e == 0 || !TratoveKoleje.Platny(f)) {
    if (JeVypoustenyRadek(radek)) PreskocVypousteny();
    return false;
  }
  s = NajdiSouhlasTrate(f);
  return true;
}

}  // namespace

bool VyberVlakKVypusteni(TVypousteni& v) {
  if (SimulacniCas < 1000) return false;
  std::string& radek = v.radek;
  // An empty day list has no timed train to look at; extra trains still
  // come.
  if (PocetVlakuDne > 0) {
    if (UkazatelVypousteni >= PocetVlakuDne) UkazatelVypousteni = uint16_t(UkazatelVypousteni % PocetVlakuDne);
    if (RadekVypousteni.empty()) {
      std::string s;
      NactiVlakZIndexu(s);
      RadekVypousteni = s;
    }
    const TVlakDne& vlak = VlakyDne[UkazatelVypousteni];
    v.t.assign(vlak.Cas.view());
    v.d = RozdilMinut(v.t, CasHHMM);
    if (v.d >= -5) {
      radek.assign(RadekVypousteni.view());
      const char den = Znak(radek, 19);
      if (JeRadekVOblasti(radek) || !JedeVDen(Nastaveni[NastDen], den, "", 1) || (den == 'P' && vlak.JedeDnes == 0)) {
        PreskocVypousteny();
        return false;
      }
      v.r = v.d > 0 ? CasHHMM : v.t;
      v.d = std::min(v.d, 0);
    }
  }
  if (radek.empty()) {
    if (double(SimulacniCas) < double(CasPoslednihoVypusteni) + IntervalMimoradnych) return false;
    // Whether a train was found, not NahodnyRadek: an extra train may stand
    // in record 0 of a timetable without timed trains.
    if (!VyberNahodnyVlak(radek)) return false;
    v.d = -2;
    v.r = PrictiMinuty(CasHHMM, 2);
    v.t.assign(Usek(radek, 7, 4));
  }
  if (JeRadekVOblasti(radek) || Znak(radek, 16) == ' ') return false;
  // The area's bound is looked up only for an untimed extra train; the
  // draw comes after it as before.
  if (Znak(radek, 1) == '7' && Znak(radek, 7) == '9') {
    const int mez = PravidlaOblasti().mezOdmitnuti;
    if (mez >= 0 && NahodneCislo(10) < mez) return false;
  }
  if (uint8_t(Znak(radek, 22)) > '_' && NahodneCislo(14) > 8) NastavZnak(radek, 22, ' ');
  return true;
}

TVypousteni& NovaPraceVypousteni() {
  TVypousteni& v = PraceVypousteni;
  v.radek.clear();
  v.d = 0;
  v.r.clear();
  v.t.clear();
  return v;
}

void VypustVlakyDleGVD() {
  if (Profil().edice) return VypustVlakyDleGVDTelvo();
  TVypousteni& v = NovaPraceVypousteni();
  if (!VyberVlakKVypusteni(v)) return;
  OddelPoznamku(v.radek, PoznamkaRadku);
  VypustVybranyVlak(v, true);
}

void VypustVybranyVlak(const TVypousteni& v, bool overitPritomnost) {
  uint16_t e = 0, f = 0, s = 0;
  if (!NajdiVstupVlaku(v.radek, e, f, s)) return;
  if (s == 0)
    VjedNaTrat(v, e, f);
  else
    ZaradDoSouhlasu(v.radek, e, f, s, overitPritomnost);
}

bool VyberNahodnyVlak(std::string& radek) {
  NahodnyRadek = 0;
  radek.clear();
  if (Nastaveni[NastCetnostMimoradnych] == 0) return false;
  // Each draw looks at its record in place, as NactiRadekGVD would give it
  // (the line before a '%' padded with blanks); only the record taken, or
  // the last one drawn, is read whole, with its note.
  const std::string_view data = SouborGVD.Data;
  TPametPouzitych& pamet = PametPouzitych;
  if (!(pamet.pouzite == PouziteNahodneVlaky)) {
    pamet.pouzite = PouziteNahodneVlaky;
    pamet.radky.clear();
  }
  const long pocet = SouborGVD.PocetZaznamu();
  pamet.radky.resize(std::max(pamet.radky.size(), size_t(pocet)));
  long z = -1;
  for (int pokus = 0; pokus < 101; ++pokus) {
    z = long(PrvniNecasovanyRadek) + NahodneCislo(PocetNahodnychRadku);
    // A record that cannot be read, or that is no train line (a digit in
    // column 5, column 16 not blank), is no train. Only columns up to 16
    // are looked at: a '%' before column 17 blanks column 16, one further
    // on changes none.
    if (z < 0 || z >= pocet) continue;
    const std::string_view zaznam = data.substr(size_t(z * kDelkaZaznamuGVD + 1), kSloupcuGVD);
    if (zaznam[4] < '0' || zaznam[4] > '9' || zaznam[15] == ' ') continue;
    const std::string_view cislo = zaznam.substr(0, 5);
    TPouzitiRadku& u = pamet.radky[size_t(z)];
    const bool znamy = u.pouzity >= 0 && std::memcmp(u.cislo, cislo.data(), 5) == 0;
    // Most draws meet a number known as used: it is passed before the
    // mark is looked for, as the mark would pass it all the same.
    if (znamy && u.pouzity) continue;
    if (zaznam.substr(0, 16).find('%') != std::string_view::npos) continue;
    if (!znamy) {
      std::copy(cislo.begin(), cislo.end(), u.cislo);
      u.pouzity = Pozice(cislo, PouziteNahodneVlaky.view()) != 0;
    }
    if (!u.pouzity) {
      NahodnyRadek = uint16_t(z);
      TRadekGVD r;
      NactiRadekGVD(z, r);
      radek.assign(r.view());
      return true;
    }
  }
  TRadekGVD r;
  NactiRadekGVD(z, r);
  radek.assign(r.view());
  return false;
}

long ZaradAktivniVlak(std::string radek) {
  if (Profil().edice) return ZaradAktivniVlakTelvo(std::move(radek));
  return ZaradVlakDoZaznamu(std::move(radek));
}

long ZaradVlakDoZaznamu(std::string radek) {
  radek = DoplnZprava(radek, ' ', 143);
  if (Znak(radek, 16) == ' ') NastavZnak(radek, 16, Znak(radek, 44));
  if (CtiCislo(Usek(radek, 20, 2)) == 0) {
    NastavZnak(radek, 20, '1');
    NastavZnak(radek, 21, '1');
  }
  long slot = 0;
  for (long i = 1; i <= PocetZaznamuVlaku() && slot == 0; ++i)
    if (Vlaky[i].RadekVlaku.empty()) slot = i;
  if (slot == 0) return 0;

  VynulujVlak(slot);
  TVlak& v = Vlaky[slot];
  v.Poznamka = Kopiruj(PoznamkaRadku, 1, 30);
  v.RadekVlaku = Kopiruj(ZhustiRadekGVD(radek), 1, 110);
  v.Body = BodyTridy[UrciTriduVlaku(radek)];
  v.PismenoRady = PridelPismenoVlaku(Kopiruj(radek, 1, 5));
  v.NavaznyVlak = NajdiNavaznyVlak(Znak(radek, 43) != ' ' ? Kopiruj(radek, 39, 5) : Kopiruj(radek, 1, 5));
  PridejNaTabuli(SestavPopisVlaku(radek, 0, uint8_t(v.PredcisliVlaku)));
  if (Znak(radek, 7) == '9') ZapisPouzityVlak(Kopiruj(radek, 1, 5));
  PoznamkaRadku.clear();
  return slot;
}

char ZjistiSmerVstupu(char stanice) {
  const char c = ZaznamNeboNula(Stanice, stanice - 'A' + 1).Spojeni.Znak(1);
  return c >= 'L' ? c : ' ';
}

uint16_t ZjistiVstupniUsek(char stanice) {
  const std::string_view spojeni = ZaznamNeboNula(Stanice, stanice - 'A' + 1).Spojeni.view();
  if (Znak(spojeni, 1) != 'L' && Znak(spojeni, 1) != 'S') return 0;
  const int32_t usek = CtiCislo(Usek(spojeni, 2, 3));
  return Useky.Platny(usek) ? uint16_t(usek) : 0;
}

uint16_t ZjistiTratUseku(long usek) { return uint16_t(ZaznamNeboNula(Useky, usek).Sousede[0] % 1000); }

uint16_t ZjistiTratSouhlasu(long souhlas) { return ZaznamNeboNula(Souhlasy, souhlas).Trat; }

uint16_t NajdiSouhlasTrate(long trat) {
  for (long i = 1; i <= Souhlasy.Pocet() && i <= 30; ++i)
    if (Souhlasy[i].Trat == trat) return uint16_t(i);
  return 0;
}

void PostavVlakNaTrat(long vlak, uint16_t trat, uint16_t usek, uint16_t rychlost, std::string_view minuty,
                      uint16_t vjezd) {
  TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, trat);
  if (!JeZaznamVlaku(vlak) || !t || !Useky.Platny(usek) || t->PocetVlaku >= 10) return;
  TVlak& v = Vlaky[vlak];
  TUsek& u = Useky[usek];
  v.Poloha = 6000 + trat;
  u.Vlak = uint16_t(vlak);
  KresliUsek(usek, 12);
  rychlost = std::max<uint16_t>(rychlost, 1);
  v.Rychlost = rychlost;
  u.DobaVUseku = int32_t(int64_t(u.Delka) * 1000 / rychlost);

  t->SlotyVlaku[t->PocetVlaku] = int16_t(vlak);
  t->Odjezdy = Kopiruj(t->Odjezdy.str() + std::string(minuty), 1, 20);
  ++t->PocetVlaku;
  KresliVlakyNaTrati(trat, false);

  if (DruhKodu(vjezd) == 1 && HlavniNavestidla.Platny(IndexKodu(vjezd)) &&
      HlavniNavestidla[IndexKodu(vjezd)].Barva == 10 && t->PocetVlaku == 1)
    VjezdDoCestyV(IndexKodu(vjezd));
}

void OhlasVlakNaTrati(std::string_view radek, bool odSouseda) {
  const std::string n = OrizniMezery(Kopiruj(radek, 1, 5));
  const char c = Znak(radek, 22);
  if (c >= 'A' && c <= 'Z') {
    PridejZpravu("VL." + n + " POTŘEBUJE POSTRK ZE ST." + NazevStaniceOhlaseni(c));
  } else if (c == '1' && odSouseda) {
    PridejZpravu("VL." + n + " JEDE S POSTRKEM");
  } else if (c >= 'a' && c <= 'z') {
    PridejZpravu("VL." + n + " : NÁCESTNÁ TECHNICKÁ PROHLÍDKA VE ST." + NazevStaniceOhlaseni(char(c - 32)));
  } else if (c == '!') {
    PridejZpravu("VL." + n + " VEZE MIM. ZÁSILKU, RYCHLOST N/20 KM/H.");
    ++PocetMimoradnychZasilek;
  }
  if (odSouseda && Znak(radek, 38) == 'o' && Znak(radek, 17) != ' ')
    PridejZpravu("VL." + n + ": STŘÍDÁNÍ NA OSE VE ST." + NazevStaniceOhlaseni(Znak(radek, 17)));
}

std::string NazevStaniceOhlaseni(char pismeno) {
  const long s = pismeno - 'A' + 1;
  if (pismeno < 'A' || pismeno > 'Z' || !Stanice.Platny(s)) return "   ";
  return Stanice[s].Nazev.str();
}
