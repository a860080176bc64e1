#include "movement/lokomotivy.h"

#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/pruchod.h"
#include "interlocking/stav.h"
#include "movement/postrky.h"
#include "movement/rozjezdy.h"
#include "movement/vlaky.h"
#include "movement/vlaky_na_kolejich.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/popis.h"

namespace {

// An engine marker: "*=" and five characters.
constexpr long kZnacka = 7;
constexpr size_t kDelkaPopisku = 100;

// A marker that would push the label past its length would cut another
// unit's marker off its end.
bool ZnackaSeVejde(const TStanicniKolej& k) { return k.Popisek.size() + kZnacka <= kDelkaPopisku; }

bool JeZaKoleji(long i, long kolej) { return NajdiSouseda1(uint16_t(1000 + i)) == 5000 + kolej; }

// A train still runs into the track: a movement under way on a train route
// that ends there. The track's lock bits do not say it for the whole run:
// the piece's lock is let go some time after the head came in, and a route
// onto an occupied track never lights it.
bool VjizdiVlakNaKolej(long kolej) {
  for (long i = 1; i <= kSlotuV; ++i) {
    const std::string_view cesta = SeznamCestV[i].view();
    if (CasyPohybuV[i].Celo == 0 || cesta == "*") continue;
    const long n = long(cesta.size() / 4);
    if (n >= 3 && KodSkupiny(cesta, n) == 5000 + kolej) return true;
  }
  return false;
}

}  // namespace

bool JeNavestidloNaVolno(long navestidlo) { return ZaznamNeboNula(HlavniNavestidla, navestidlo).Barva == 10; }

void OdvesVozy(long kolej, bool hlasit, bool ponechatCislo, bool obratit) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  const long r = k ? PlatnyVlak(k->Vlak) : 0;
  if (r == 0) {
    if (hlasit) ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  const uint16_t e = DejPrvekKoleje(kolej);
  if (e == 0) return;
  if (KolejoveDily[e].Priznaky & 0x4000) {
    ZapisZpravu("VYČKEJTE ZASTAVENÍ VLAKU.");
    return;
  }
  TVlak& v = Vlaky[r];
  std::string radek = DoplnZprava(v.RadekVlaku.view(), ' ', 29);
  if (Znak(radek, 12) == 'M' && Znak(radek, 13) != 'n' && v.PocetLokomotiv == 1) {
    if (hlasit) ZapisZpravu("UCELENÁ JEDNOTKA - PŘÍKAZ NESPLNĚN");
    return;
  }
  if (Znak(radek, 29) == 'O') {
    if (hlasit) ZapisZpravu("VLAK BEZ LOK. - PŘÍKAZ NESPLNĚN");
    return;
  }
  if (v.PocetLokomotiv < 2 && !ponechatCislo) {
    ZapisZpravu("PŘÍKAZ NESPLNĚN");
    return;
  }
  if (!ZnackaSeVejde(*k)) {
    if (hlasit) ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  const std::string znacka = "*=" + (ponechatCislo ? Kopiruj(radek, 1, 5) : std::string("OPER."));

  if (v.PocetLokomotiv > 0) --v.PocetLokomotiv;
  const char stav = Znak(radek, 29);
  if (v.PocetLokomotiv == 0) {
    NastavZnak(radek, 29, 'O');
  } else if (stav == ' ' || stav == '1' || stav == '2' || stav == '3') {
    k->TextOdjezdu = PrictiMinuty(CasHHMM, 4);
    NastavZnak(radek, 29, 'P');
  }
  NastavZnak(radek, 28, 'F');
  v.RadekVlaku = Kopiruj(radek, 1, 110);

  char smer = Znak(radek, 23);
  const long p = Pozice("@", k->Popisek.view());
  ZmenDelkuVlaku(r, -2);
  KresliCisloVlaku(kolej, 0, 12);
  k->CasPrijezdu = SimulacniCas + 900;
  if (obratit) smer = DejOpacnySmer(smer);
  std::string popisek = k->Popisek.str();
  Vloz(znacka, popisek, smer == 'S' ? p + 1 : p);
  k->Popisek = popisek;

  // The train, lighter now, may leave on a route that is already set.
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    if (!JeZaKoleji(i, kolej) || n.Barva != 10 || n.OdkazCesty <= 0) continue;
    const long slot = SlotOdkazu(n.OdkazCesty);
    if (slot < 1 || slot > kSlotuV || PoziceVCesteV[slot] != 2) continue;
    PoziceVCesteV[slot] = 0;
    RozjedVlakOdNavestidla(i);
  }
  // A shunting route set from the track takes the engine.
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    if (!JeZaKoleji(i, kolej) || HlavniNavestidla[i].Barva != 15) continue;
    PostupPoCesteH(i);
    VjezdDoCestyH(i);
    break;
  }
  if (ZobrazInfoKolejeHak != nullptr) ZobrazInfoKolejeHak(kolej);
}

void PrivesLokomotivu(long kolej) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  const long r = PlatnyVlak(k.Vlak);
  if (r == 0) {
    ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  const uint16_t e = DejPrvekKoleje(kolej);
  const std::string_view popisek = k.Popisek.view();
  const std::string_view radek = Vlaky[r].RadekVlaku.view();
  const char smer = Znak(radek, 23);
  const long s = Pozice("*", popisek), p = Pozice("@", popisek);
  // The marker directly at the head of the train: in front of the number
  // for a train running 'L', behind it for 'S'. A marker cut short by the
  // label's end reads as blanks and names no engine.
  std::string a = "#####";
  std::string b = "^^^^^";
  if (p > 0 && s > 0) {
    if (smer == 'L' && p > kZnacka && Znak(popisek, p - 7) == '*') a = DoplnZprava(Kopiruj(popisek, p - 5, 5), ' ', 5);
    if (smer == 'S' && p < long(popisek.size()) && Znak(popisek, p + 1) == '*')
      a = DoplnZprava(Kopiruj(popisek, p + 3, 5), ' ', 5);
    b = DoplnZprava(Kopiruj(radek, 1, 5), ' ', 5);
  }
  const bool uHlavy = (smer == 'L' && s == p - 7) || (smer == 'S' && s == p + 1);
  // Coupled while the train still ran in, it would stand with its engine
  // taken and never be judged arrived: the train must stand first.
  if (e == 0 || KolejoveDily[e].Barva != 12 || (KolejoveDily[e].Priznaky & 0x6000) || s == 0 || !uHlavy ||
      !JeCisloNeboZvlastni(b, a) || VjizdiVlakNaKolej(kolej)) {
    ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  TVlak& v = Vlaky[r];
  if (v.PocetLokomotiv > 1) {
    ZapisZpravu("V ČELE VLAKU JIŽ VÍCE HN.VOZIDEL, PŘÍKAZ NESPLNĚN");
    return;
  }
  v.Priznaky |= 0x08;
  v.RadekVlaku.NastavZnak(29, 'O');
}

constexpr TPravidlaPostrku kPravidlaSdilena = {.cekaniNaKazdyZnak = false};

void OdvesPostrk(long kolej, int rezim) {
  if (Profil().edice) return OdvesPostrkTelvo(kolej, rezim);
  OdvesPostrkDle(kolej, kPravidlaSdilena);
}

// A train whose banking engine may not go yet has column 22 other than '0'.
void OdvesPostrkDle(long kolej, const TPravidlaPostrku& pravidla) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  const uint16_t e = DejPrvekKoleje(kolej);
  if (!k || e == 0 || Pozice("@", k->Popisek.view()) == 0 || KolejoveDily[e].Barva != 12) return;
  const long r = PlatnyVlak(k->Vlak);
  if (r == 0) return;

  bool volno = false, smi = true;
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    if (NajdiSouseda2(uint16_t(1000 + i)) != 4000 + e) continue;
    if (JeNavestidloNaVolno(i)) volno = true;
    if (JeNavestidloNaVolno(i) || TrvaCekaniVlaku(kolej)) smi = false;
  }
  TVlak& v = Vlaky[r];
  std::string radek = DoplnZprava(v.RadekVlaku.view(), ' ', 29);
  const std::string cislo = CisloBezMezer(radek);
  const char stav = Znak(radek, 22);
  if (stav == ' ' && !pravidla.cekaniNaKazdyZnak) {
    ZapisZpravu("U VLAKU " + cislo + " NELZE ODVĚSIT POSTRK.");
    return;
  }
  if (stav != '0') {
    if (stav == '1' || pravidla.cekaniNaKazdyZnak)
      ZapisZpravu("U VLAKU " + cislo + " ZATÍM NELZE ODVĚSIT POSTRK. VYČKEJTE NA HLÁŠENÍ.");
    return;
  }
  if (!smi) {
    ZapisZpravu(volno ? "NEJPRVE ZRUŠTE ODJEZDOVOU CESTU!" : "VYČKEJTE ZASTAVENÍ VLAKU.");
    return;
  }
  if (!ZnackaSeVejde(*k)) {
    ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  NastavZnak(radek, 28, 'F');
  NastavZnak(radek, 29, '2');
  NastavZnak(radek, 22, ' ');
  v.RadekVlaku = Kopiruj(radek, 1, 110);
  ZmenDelkuVlaku(r, -2);
  k->TextOdjezdu = PrictiMinuty(CasHHMM, 2);
  KresliCisloVlaku(kolej, 4, 8);
  ProcistiTabuli(Kopiruj(v.RadekVlaku.view(), 1, 5));
  PridejNaTabuli(SestavPopisVlaku(v.RadekVlaku.view(), 0, uint8_t(v.PredcisliVlaku)));
  // The banking engine stays at the rear of the train.
  std::string popisek = k->Popisek.str();
  const long p = Pozice("@", popisek);
  Vloz("*=?????", popisek, Znak(radek, 23) == 'S' ? p : p + 1);
  k->Popisek = popisek;
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
    if (NajdiSouseda2(uint16_t(1000 + i)) == 4000 + e && HlavniNavestidla[i].Barva == 15) VjezdDoCestyH(i);
}
