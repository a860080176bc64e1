#include "movement/itinerar.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "panel/hlavicka.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "timetable/stav.h"
#include "core/zvuky.h"

namespace {

TVlak* Vlak(long n) { return JeZaznamVlaku(n) ? &Vlaky[n] : nullptr; }

// The itinerary of a run's line as the lookups take it: from column 44,
// blanks trimmed at both ends, then padded back to whole groups so that a
// final byte 32 (a running time or dwell of 32 minutes) is not lost.
// At most 255 characters are taken, a whole number of groups. Read in place:
// the padding is read, not written.
struct TItinerar {
  std::string_view text;  // trimmed, without the padding
  long delka;             // with the padding

  explicit TItinerar(std::string_view radek)
      : text(BezMezer(Usek(radek, 44, 255))), delka((long(text.size()) + 2) / 3 * 3) {}
  // The character at 1-based position i, '\0' outside 1..delka.
  char Znak(long i) const { return i < 1 || i > delka ? '\0' : i <= long(text.size()) ? text[size_t(i - 1)] : ' '; }
  uint8_t Bajt(long i) const { return uint8_t(Znak(i)); }
};

// Rates a delay grown by `narust` minutes: beyond the first minute every
// minute costs the class's delay penalty, taken and written to the diary.
void TrestejNarustZpozdeni(long vlak, std::string_view radek, int32_t narust) {
  const int32_t p = TrestZpozdeni[UrciTriduVlaku(radek)];
  if (narust <= 1 || p == 0) return;
  OdectiBodyVlaku(vlak, narust * p);
  ZapisDoDeniku("U VL." + CisloBezMezer(radek) + " SE V OBLASTI ZVYSILO ZPOZDENI O " + PrevedCisloNaText(narust) +
                " MIN. (-" + PrevedCisloNaText(narust * p) + " b.)");
}

// The delay grown since the last report. The universal program counts a
// reported earliness as 0 (and keeps it so); the editions count it.
int32_t NarustZpozdeni(TVlak& v, int32_t zpozdeni, bool zapornaHlasena) {
  if (!zapornaHlasena && v.HlaseneZpozdeni < 0) v.HlaseneZpozdeni = 0;
  return zpozdeni - v.HlaseneZpozdeni;
}

}  // namespace

long NajdiPosledniPismeno(std::string_view text) {
  for (size_t i = text.size(); i > 0; --i)
    if (static_cast<unsigned char>(text[i - 1]) > '@') return long(i);
  return 0;
}

std::string SpoctiCasZItinerare(std::string_view cas, std::string_view itinerar, char pismeno, int druh) {
  if (Znak(cas, 1) > '2' || pismeno < 'A' || Pozice(std::string_view(&pismeno, 1), itinerar) == 0) return "";
  int64_t minuty = PrevedCasNaMinuty(cas);
  // The itinerary read in place, padded with blanks to whole groups.
  const long n = long(itinerar.size());
  const long delka = (n + 2) / 3 * 3;
  const auto znak = [&](long i) -> char { return i < 1 || i > delka ? '\0' : i <= n ? itinerar[size_t(i - 1)] : ' '; };
  const auto bajt = [&](long i) { return uint8_t(znak(i)); };
  for (long d = 1; d <= delka; d += 3) {
    const char c = znak(d);
    if (d > 1 && c == znak(d - 3) && c != 'Z') continue;  // second group of a long stop
    const bool dalsi = d + 3 <= delka;
    const int jizda = bajt(d + 1), pobyt = bajt(d + 2);
    const int dlouhy = dalsi ? bajt(d + 4) * 100 + bajt(d + 5) : 0;
    if (c != pismeno) {
      minuty += jizda + ((dalsi && znak(d + 3) == c && c != 'Z') ? dlouhy : pobyt);
      continue;
    }
    if (druh == 1)
      minuty += jizda;
    else
      minuty += jizda + ((dalsi && znak(d + 3) == c) ? dlouhy : pobyt);
    break;
  }
  return CasZMinut(int32_t(minuty % 1440));
}

std::string UrciCasVeStanici(long vlak, char pismeno, int druh) {
  const TVlak* v = Vlak(vlak);
  if (!v) return "****";
  const std::string_view radek = v->RadekVlaku.view();
  const std::string_view cas = Usek(radek, 7, 4);
  if (Usek(radek, 12, 2) == "Mn" && cas == "9999") return CasHHMM;
  // A time that is not four digits has no planned times, blanks included.
  if (cas > "2359" || !JeCasHHMM(cas)) return "****";
  // The padding blanks never begin a group and hold no station: the
  // trimmed itinerary gives the same answers.
  const std::string_view it = TItinerar(radek).text;
  if (NajdiZnakVeSkupine(pismeno, it) == 0) return "****";
  const std::string t = SpoctiCasZItinerare(cas, it, pismeno, druh);
  return t.empty() ? "****" : t;
}

constexpr TPravidlaItinerare kPravidlaSdilena = {.prazdny22BezZastaveni = false,
                                                 .poPobytu = true,
                                                 .jenNarust = true,
                                                 .poOdjezdu = true,
                                                 .zapornaHlasena = false,
                                                 .poznamkaNovehoRadku = true};

uint16_t CtiKodZastavky(long vlak, char pismeno) {
  if (Profil().edice) return CtiKodZastavkyTelvo(vlak, pismeno);
  return CtiKodZastavkyDle(vlak, pismeno, kPravidlaSdilena);
}

uint16_t CtiKodZastavkyDle(long vlak, char pismeno, const TPravidlaItinerare& pravidla) {
  const TVlak* v = Vlak(vlak);
  if (!v || pismeno == ' ') return 0;
  const std::string_view radek = v->RadekVlaku.view();
  const TItinerar it(radek);
  const long p = NajdiZnakVeSkupine(pismeno, it.text);
  if (p == 0) return 0;
  const char z22 = Znak(radek, 22);
  // Trains of the special range stop only where a mark from 'a' on says
  // so; a blank column 22 keeps the stop unless the rules say otherwise.
  if (Usek(radek, 1, 5) > "29999" && Znak(radek, 38) != 'o' && Znak(radek, 1) != '8' &&
      (pravidla.prazdny22BezZastaveni || z22 > ' ') && z22 < 'a')
    return 0;
  uint16_t pobyt;
  if (p + 4 < it.delka && it.Znak(p + 3) == pismeno)
    pobyt = uint16_t(it.Bajt(p + 4) * 100 + it.Bajt(p + 5));
  else
    pobyt = it.Bajt(p + 2);
  if (Znak(radek, 38) == 'o' && pobyt < 10) pobyt = 10;
  const char z37 = Znak(radek, 37);
  if (Znak(radek, 17) == pismeno && z37 != ' ' && z37 != Znak(radek, 23) && pobyt < 4) pobyt = 4;
  return pobyt;
}

uint16_t UrciDobuPobytu(uint16_t pobyt, char znak38, long vlak) {
  uint16_t d;
  if (znak38 == 'o')
    d = 10;
  else if (pobyt < 2)
    d = pobyt;
  else if (pobyt <= 4)
    d = 2;
  else if (pobyt <= 20)
    d = 4;
  else
    d = uint16_t(pobyt / 3 + 5);
  const TVlak* v = Vlak(vlak);
  const std::string_view radek = v ? v->RadekVlaku.view() : std::string_view();
  if (CtiDlouheCislo(CisloBezMezer(radek)) < 40000) {
    if (d > 20) d = Znak(radek, 12) == 'M' ? 14 : 20;
  } else if (d > 30) {
    d = 30;
  }
  return d;
}

bool OverItinerarVlaku(long vlak, long kolej) {
  const TVlak* v = Vlak(vlak);
  if (!v || !StanicniKoleje.Platny(kolej)) return false;
  const std::string_view it = Usek(v->RadekVlaku.view(), 44, 255);
  const bool cilVItinerari = NajdiZnakVeSkupine(StanicniKoleje[kolej].Jmeno.Znak(1), it) > 0;
  const int32_t poloha = v->Poloha;
  if (poloha / 1000 == 5) {
    const char stanice = ZaznamNeboNula(StanicniKoleje, poloha % 1000).Jmeno.Znak(1);
    return NajdiZnakVeSkupine(stanice, it) == 0 && cilVItinerari;
  }
  if (poloha / 1000 == 6) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, poloha % 1000);
    if (t.Priznaky & 0x1E) return false;
    const int vItinerari = (NajdiZnakVeSkupine(t.Stanice.Znak(1), it) > 0) + (NajdiZnakVeSkupine(t.Stanice.Znak(3), it) > 0);
    return vItinerari <= 1 && cilVItinerari;
  }
  return false;
}

void SynchronizujNavazneVlaky() {
  // Walked by pointer: every tick passes over all the run records in use.
  const TVlak* const konec = Vlaky.begin() + PocetZaznamuVlaku();
  for (const TVlak* i = Vlaky.begin(); i != konec; ++i) {
    const TVlak& v = *i;
    if (v.RadekVlaku.empty() || v.SpojenyVlak == 0) continue;
    TVlak* s = Vlak(v.SpojenyVlak);
    if (!s) continue;
    if (s->Poloha != v.Poloha) s->Poloha = v.Poloha;
    if (s->PismenoStanice != v.PismenoStanice) s->PismenoStanice = v.PismenoStanice;
  }
}

void KontrolujJizdniCesty() {
  if (SimulacniCas < 3650) return;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) KontrolujJizdniCestu(k);
}

void KontrolujJizdniCestu(long kolej) {
  if (Profil().edice) return KontrolujJizdniCestuTelvo(kolej);
  KontrolujJizdniCestuDle(kolej, kPravidlaSdilena);
}

void KontrolujJizdniCestuDle(long kolej, const TPravidlaItinerare& pravidla) {
  if (!StanicniKoleje.Platny(kolej)) return;
  TStanicniKolej& k = StanicniKoleje[kolej];
  TVlak* v = Vlak(k.Vlak);
  const uint16_t dil = DejPrvekKoleje(kolej);
  if (!v || v->RadekVlaku.empty() || dil == 0 || ZaznamNeboNula(KolejoveDily, dil).Barva != 12) return;
  const std::string_view radek = v->RadekVlaku.view();
  const char stanice = k.Jmeno.Znak(1);

  // The planned departure is looked up only for a train that may be late
  // by it.
  bool spocteno = false;
  int32_t m = -1;
  if (TestujPriznakKoleje(kolej) ||
      (pravidla.poPobytu && int64_t(SimulacniCas) > int64_t(k.CasPrijezdu) + k.Pobyt + 1200)) {
    const std::string odjezd = UrciCasVeStanici(k.Vlak, stanice, 2);
    if (odjezd != "****") {
      spocteno = true;
      m = RozdilMinut(odjezd, CasHHMM);
      if (m >= 0 && !(KolejoveDily[dil].Priznaky & 0x4000) && BezTrestuZpozdeni == 0) {
        const int32_t stare = (v->Zpozdeni < 0 || v->Zpozdeni == 1000) ? 0 : v->Zpozdeni;
        if ((m - stare > 0 || !pravidla.jenNarust) && m - stare < 180) v->Zpozdeni = m;
      }
    }
  }
  if (k.Priznaky & 0x08) return;

  // The exit signal beside the track on the train's side; only a main
  // signal counts.
  const char smer = Znak(radek, 23);
  if (smer != 'L' && smer != 'S') return;
  const uint16_t odkaz = k.Sousede[smer == 'L' ? 0 : 3];
  if (odkaz / 1000 != 1 || !HlavniNavestidla.Platny(odkaz % 1000)) return;
  const THlavniNavestidlo& n = HlavniNavestidla[odkaz % 1000];

  const bool trest = n.Barva != 10 && Usek(radek, 1, 5) < "30000" && CtiKodZastavky(k.Vlak, stanice) == 0 &&
                     stanice != Znak(radek, 17) && stanice != Znak(radek, 16) && Pozice("Sv", radek) == 0 &&
                     (!pravidla.poOdjezdu || (spocteno && m >= 0)) && !(k.Priznaky & 0x80) &&
                     Znak(radek, 24) != '1' && Znak(radek, 28) == 'T';
  if (!trest) return;

  k.Priznaky |= 0x08;
  // The line copied, as the message and the score below write.
  const ShortString<110> kopie = v->RadekVlaku;
  const std::string cislo = CisloBezMezer(kopie);
  ZapisZpravu("VL." + cislo + " NEMÁ POSTAVENU JÍZDNÍ CESTU.");
  const int body = TrestBezCesty[UrciTriduVlaku(kopie)];
  OdectiBodyVlaku(k.Vlak, body);
  const std::string jmeno = n.Jmeno.str();
  ZapisDoDeniku(BezDiakritiky(Kopiruj("ST." + NazevStaniceZprav(Znak(jmeno, 1)) + ",NAV." + Kopiruj(jmeno, 2, 255) +
                                          " NA STUJ PRO VL." + cislo + ". (-" + PrevedCisloNaText(body) + " b.)",
                                      1, 110)));
  PrehrajZvuk(3);
}

std::string SlucRadkyVlaku(std::string_view stary, std::string_view novy) {
  static constexpr std::string_view kMaska = "1111101111011110111110101100011111111111111";
  std::string vysledek = DoplnZprava(Kopiruj(stary, 1, 43), ' ', 43);
  for (long c = 1; c <= 43; ++c)
    if (kMaska[size_t(c - 1)] == '1') NastavZnak(vysledek, c, Znak(novy, c) ? Znak(novy, c) : ' ');
  vysledek += Kopiruj(novy, 44, 255);
  if (Znak(vysledek, 16) == ' ') NastavZnak(vysledek, 16, Znak(vysledek, 44) ? Znak(vysledek, 44) : ' ');
  return vysledek;
}

void PrecislujVlak(std::string& pracovni, long vlak) {
  if (Profil().edice) return PrecislujVlakTelvo(pracovni, vlak);
  PrecislujVlakDle(pracovni, vlak, kPravidlaSdilena);
}

void PrecislujVlakDle(std::string& pracovni, long vlak, const TPravidlaItinerare& pravidla) {
  TVlak* v = Vlak(vlak);
  if (!v) return;
  const std::string novy = DoplnZprava(Kopiruj(pracovni, 39, 5), ' ', 5);
  const std::string radek = v->RadekVlaku.str();
  const uint8_t trida = UrciTriduVlaku(radek);

  if (BezTrestuZpozdeni == 0 && Kopiruj(radek, 1, 5) < "30000" && v->Zpozdeni > 0 && v->Zpozdeni != 1000 &&
      Kopiruj(radek, 1, 5) != Kopiruj(radek, 39, 5) && v->HlaseneZpozdeni != 1000) {
    TrestejNarustZpozdeni(vlak, radek, NarustZpozdeni(*v, v->Zpozdeni, pravidla.zapornaHlasena));
    v->HlaseneZpozdeni = v->Zpozdeni;
  }
  const int32_t ztraceno = v->Body - BodyTridy[trida];

  const std::string nalezeny = NajdiRadekVlakuBezVstupu(novy);
  if (!nalezeny.empty() && pravidla.poznamkaNovehoRadku) v->Poznamka = Kopiruj(PoznamkaRadku, 1, 30);

  if (novy != "     ") {
    if (!nalezeny.empty()) {
      pracovni = ZhustiRadekGVD(SlucRadkyVlaku(pracovni, nalezeny));
    } else {
      pracovni = DoplnZprava(pracovni, ' ', 43);
      for (long c = 1; c <= 5; ++c) NastavZnak(pracovni, c, novy[size_t(c - 1)]);
      for (long c = 39; c <= 43; ++c) NastavZnak(pracovni, c, ' ');
      PridejNaTabuli(SestavPopisVlaku(pracovni, 1, uint8_t(v->PredcisliVlaku)));
    }
  }
  const int32_t body = BodyTridy[UrciTriduVlaku(pracovni)] + ztraceno;
  v->Body = body < 0 ? 0 : body;
}

void VyhodnotZpozdeni(long vlak, int32_t zpozdeni) {
  if (Profil().edice) return VyhodnotZpozdeniTelvo(vlak, zpozdeni);
  VyhodnotZpozdeniDle(vlak, zpozdeni, kPravidlaSdilena);
}

void VyhodnotZpozdeniDle(long vlak, int32_t zpozdeni, const TPravidlaItinerare& pravidla) {
  TVlak* v = Vlak(vlak);
  if (!v) return;
  const std::string radek = v->RadekVlaku.str();
  if (Kopiruj(radek, 1, 5) >= "30000" || zpozdeni <= 0 || v->HlaseneZpozdeni == 1000) return;
  TrestejNarustZpozdeni(vlak, radek, NarustZpozdeni(*v, zpozdeni, pravidla.zapornaHlasena));
}

std::string OznacProjeteStanice(std::string_view radek, char pismeno, int krok) {
  std::string s(radek);
  const long delka = long(s.size());
  // Only capital letters are passed stations to mark: a group already
  // lower-cased, or a blank, stays as it is.
  for (long p = 44; p < delka - 1 && Znak(s, p) != pismeno; p += krok) {
    const char c = Znak(s, p);
    if (c >= 'A' && c <= 'Z') NastavZnak(s, p, char(c + 32));
  }
  return s;
}

std::string NajdiStaniciVItinerari(std::string_view radek, char pismeno) {
  std::string s(radek);
  const long delka = long(s.size());
  long pocet = 0, druha = 0;
  for (long p = 44; p <= delka; p += 5)
    if (Znak(s, p) == pismeno && ++pocet == 2) druha = p;
  if (pocet < 2) return s;
  for (long p = 44; p < druha; p += 5) {
    const char c = Znak(s, p);
    if (c >= 'A' && c <= 'Z') NastavZnak(s, p, char(c + 32));
  }
  return s;
}

void AktualizujRadekVlaku(long vlak, char pismeno, int krok) {
  TVlak* v = Vlak(vlak);
  if (!v) return;
  v->RadekVlaku = Kopiruj(OznacProjeteStanice(v->RadekVlaku.view(), pismeno, krok), 1, 110);
}

void AktualizujOdjezdy() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const uint16_t dil = DejPrvekKoleje(k);
    if (!TestujPriznakKoleje(k) || dil == 0 || ZaznamNeboNula(KolejoveDily, dil).Barva != 12) continue;
    TVlak* v = Vlak(kolej.Vlak);
    if (!v || v->RadekVlaku.empty() || v->RadekVlaku.Znak(7) == '9') continue;
    if (v->Zpozdeni == 1000) v->Zpozdeni = 0;
    // A run without a planned departure here is not late by the clock.
    const std::string odjezd = UrciCasVeStanici(kolej.Vlak, kolej.Jmeno.Znak(1), 2);
    if (!JeCasHHMM(odjezd)) continue;
    const int32_t d = RozdilMinut(odjezd, CasHHMM);
    if (d > 0 && d > v->Zpozdeni && d - std::max<int32_t>(v->Zpozdeni, 0) < 180) v->Zpozdeni = d;
  }
}
