#include "timetable/hdkv.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/topologie_kroky.h"
#include "core/velikosti.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/pruchod.h"
#include "movement/itinerar.h"
#include "movement/rychlost.h"
#include "movement/zpravy_obsluze.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stavedla.h"
#include "platform/files.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

constexpr int16_t kZnackaHDKV = 0x20;
// How long (minutes) a record waits for the train running onto its track.
constexpr int32_t kCekaniHDKV = 30;

std::string DoplnNa5(std::string_view cislo) { return DoplnZleva(Kopiruj(cislo, 1, 5), ' ', 5); }

// Puts `co` at the end of the label (direction 'L') or in front, the label
// holding at most 100 characters.
template <typename Z>
void PridejKPopisku(Z& popisek, std::string_view co, bool nakonec) {
  const std::string p = nakonec ? popisek.str() + std::string(co) : std::string(co) + popisek.str();
  popisek = Kopiruj(p, 1, 100);
}

// Whether the signal of the code already shows shunting.
bool UkazujePosun(uint16_t druh, uint16_t index) {
  if (druh == 1) return HlavniNavestidla.Platny(index) && HlavniNavestidla[index].Navest.view() == "0P";
  return SeradovaciNavestidla.Platny(index) && SeradovaciNavestidla[index].Stav == 'P';
}

void VjedDoPosunu(uint16_t druh, uint16_t index) {
  if (druh == 1)
    VjezdDoCestyH(index);
  else
    VjezdDoCestyP(index);
}

void Ohlas(const std::string& text) {
  const std::string zprava = Kopiruj(text, 1, 80);
  PridejZpravu(zprava);
  Hlaseni(zprava, 1);
}

// The station track that a waiting record waits for: its own track while
// another run stands there, else the track beside its signal, which a
// train route is set into.
long KolejCekajicihoZaznamu(const TZaznamHDKV& z) {
  if (z.Kolej != 0 && StanicniKoleje.Platny(z.Kolej) && StanicniKoleje[z.Kolej].Vlak != 0) return z.Kolej;
  uint16_t k1 = 0, i1 = 0;
  RozlozKod(NajdiSouseda1(z.Prvek), k1, i1);
  if (k1 == 5 && StanicniKoleje.Platny(i1)) return i1;
  return StanicniKoleje.Platny(z.Kolej) ? z.Kolej : 0;
}

// A record that waited its half hour for its track makes nothing: the
// message line, the operator messages and the diary say so, naming the
// track and the run that holds it (or that a route into it is set for).
void OhlasNepristaveni(const TZaznamHDKV& z) {
  const long kolej = KolejCekajicihoZaznamu(z);
  if (kolej == 0) return;
  const TStanicniKolej& t = StanicniKoleje[kolej];
  const std::string vlakCislo = OrizniMezery(z.Vlak.view());
  const std::string obsazeno = OrizniMezery(ZjistiCisloVlaku(t.Vlak != 0 ? t.Vlak : t.VlakCesty, 1));
  const std::string text = "VE ST." + OrizniMezery(NazevStaniceOhlaseni(t.Jmeno.Znak(1))) + " NA KOL." +
                           Kopiruj(t.Jmeno.view(), 2, 20) + " NEPŘISTAVENA " + (z.Kolej != 0 ? "SV" : "LOK.") +
                           " PRO VL." + vlakCislo + ", KOLEJ OBSAZENA" + (obsazeno.empty() ? "" : " VL." + obsazeno);
  Ohlas(text);
  ZapisDoDeniku(BezDiakritiky(text));
}

// The interlocking posts lit again after a load has come onto its track.
void RozsvitStavedla() {
  for (uint16_t maska : {uint16_t(0x02 | 0x08), uint16_t(0x01)})
    for (long k = 1; k <= Stavedla.Pocet(); ++k) {
      const TStavedlo& s = Stavedla[k];
      if (!(s.Priznaky & maska)) continue;
      BarviNavestidlaCesty("K" + DoplnZleva(PrevedCisloNaText(k), '0', 3) + s.TextNavestidla.str(), 18);
      KresliStavedlo(k);
    }
}

// Whether a train route is set into station track `kolej`: its track piece
// shows the route, and the train that runs in has not reached it yet.
bool VedeCestaNaKolej(long kolej) {
  const uint16_t p = DejPrvekKoleje(kolej);
  return p > 0 && KolejoveDily.Platny(p) && KolejoveDily[p].Barva == 10;
}

// Whether the track of record z is not free for what it makes: a train
// route is set into the station track beside its signal (the train running
// in would find the set before it and never come to a stop there), or
// another run stands on the record's own station track (it may leave within
// the record's wait). Nothing is drawn from the run's random numbers.
bool KolejZaznamuNeniVolna(const TZaznamHDKV& z) {
  if (uint16_t k1 = 0, i1 = 0; (RozlozKod(NajdiSouseda1(z.Prvek), k1, i1), k1 == 5) && VedeCestaNaKolej(i1))
    return true;
  return z.Kolej != 0 && StanicniKoleje.Platny(z.Kolej) && DejPrvekKoleje(z.Kolej) > 0 &&
         StanicniKoleje[z.Kolej].Vlak != 0 && !JeVlakVOblasti(DoplnNa5(z.Vlak.view()));
}

// Whether record z runs today: its train is an on-demand train that runs
// today, or else its day code runs today. The step asks as the schedule
// always has, drawing a random number (`losovat`), once, when the record is
// first tried; a start asks without a draw, so that what the schedule made
// before the start minute shifts none of the run's random numbers.
bool JedeZaznamDnes(const TZaznamHDKV& z, bool losovat) {
  if (JeVlakNaZnameni(CtiDlouheCislo(OrizniMezery(z.Vlak.view())))) return true;
  return losovat ? JedeVDen(Nastaveni[NastDen], z.Den, "", 2) : JedeKodVDen(Nastaveni[NastDen], z.Den, 2);
}

// Carries out one record that runs today; true when it is done (processing
// stops for this second), false when it was passed over or placed and the
// next record of the same time follows. With `predbezne` a record for a
// train already running (with a station track) or already awaited by a set
// (without) is done before it places anything. A record whose set would
// stand on a station track that a train route is set into, or on its own
// station track while another run stands there, makes nothing yet: `ceka`
// becomes true and it is done.
bool ProvedZaznam(const TZaznamHDKV& z, bool predbezne, bool& ceka) {
  ceka = false;
  int32_t s = 2;
  const std::string vlakCislo = DoplnNa5(z.Vlak.view());

  uint16_t druh = 0, index = 0;
  RozlozKod(z.Prvek, druh, index);
  if (!((druh == 1 && HlavniNavestidla.Platny(index)) || (druh == 2 && SeradovaciNavestidla.Platny(index))))
    return false;
  const uint16_t n1 = NajdiSouseda1(z.Prvek), n2 = NajdiSouseda2(z.Prvek);
  if (DruhKodu(n2) != 4 || !KolejoveDily.Platny(IndexKodu(n2))) return false;
  TKolejovyDil& p2 = KolejoveDily[IndexKodu(n2)];
  // The signal's own orientation, for a shunting signal too.
  const char smer = UrciSmerNavestidla(z.Prvek);
  std::string m = "*=" + vlakCislo;
  long vlak = 0;

  if (z.Kolej != 0 && !StanicniKoleje.Platny(z.Kolej)) return false;
  if (predbezne && (z.Kolej != 0 ? JeVlakAktivni(vlakCislo, 0) : CekaSoupravaNaVlak(vlakCislo))) return true;
  if (KolejZaznamuNeniVolna(z)) {
    ceka = true;
    return true;
  }

  if (z.Kolej != 0 && DejPrvekKoleje(z.Kolej) > 0) {
    TStanicniKolej& t = StanicniKoleje[z.Kolej];
    const uint16_t p = DejPrvekKoleje(z.Kolej);
    const std::string radek = NajdiRadekProKolej(vlakCislo, '!', z.Den);
    if (radek.empty() || JeVlakVOblasti(vlakCislo)) return true;
    // With no free run record nothing is touched.
    vlak = ZaradAktivniVlak(radek);
    if (vlak == 0) return true;
    KresliPrvek(p, 12);
    Vlaky[vlak].PismenoStanice = Znak(radek, 44);
    t.Vlak = uint16_t(vlak);
    PridejKPopisku(t.Popisek, "@", smer == 'L');
    s = CtiDelkuVlaku(vlak);
    if (KolejoveDily[p].Delka + 2 < s) s = std::max(0, KolejoveDily[p].Delka - 3);
    // The train becomes a shunting unit: its '@' in the label turns into
    // the unit's run number.
    std::string popisek = t.Popisek.str();
    const long at = Pozice("@", popisek);
    if (at > 0) {
      Smaz(popisek, at, 1);
      Vloz("#=" + DoplnZleva(PrevedCisloNaText(vlak), '0', 5), popisek, at);
    }
    m = Kopiruj(popisek, 1, 10);
    if (!(KolejoveDily[p].PriznakyDilu & 0x02)) {
      t.Vlak = 0;
      t.Popisek = "";
      KresliPrvek(p, 8);
    } else {
      // A track that may hold a load keeps it as a finished train.
      t.ObsazenaDelka = s;
      std::string r = Vlaky[vlak].RadekVlaku.str();
      NastavZnak(r, 28, 'F');
      NastavZnak(r, 29, 'O');
      Vlaky[vlak].RadekVlaku = r;
      Vlaky[vlak].PocetLokomotiv = 0;
      KresliCisloVlaku(z.Kolej, 12, 19);
      t.Vlak = uint16_t(vlak);
      const long st = long(uint8_t(Znak(t.Jmeno.view(), 1)));
      Ohlas("VE ST." + OrizniMezery(NazevStaniceOhlaseni(char(st))) + " NA KOL." + Kopiruj(t.Jmeno.view(), 2, 20) +
            " ZÁTĚŽ PRO VL." + OrizniMezery(vlakCislo));
      RozsvitStavedla();
      return true;
    }
  }

  uint16_t k1 = 0, i1 = 0;
  RozlozKod(n1, k1, i1);
  std::string jmeno;
  if (k1 == 5 && StanicniKoleje.Platny(i1)) {
    TStanicniKolej& t = StanicniKoleje[i1];
    if (t.Popisek.size() > 95) return true;
    jmeno = t.Jmeno.str();
    PridejKPopisku(t.Popisek, m, smer == 'L');
    if (p2.Barva != 12) {
      SmazOknoVlaku(i1);
      KresliPrvek(IndexKodu(n2), 12);
      t.CasPrijezdu = SimulacniCas;
      t.Pobyt = uint16_t(2 * p2.Delka);
    }
    if (t.Popisek.size() == 7 && UkazujePosun(druh, index)) VjedDoPosunu(druh, index);
    t.ObsazenaDelka += s;
  } else if (k1 == 7 && OknaVlaku.Platny(i1)) {
    TOknoVlaku& o = OknaVlaku[i1];
    if (o.Popisek.size() > 95) return true;
    jmeno = o.Jmeno.str();
    if (!jmeno.empty() && jmeno.back() == 'K') jmeno.pop_back();
    PridejKPopisku(o.Popisek, m, smer == 'L');
    if (p2.Barva != 12) {
      KresliPrvek(IndexKodu(n2), 12);
      o.CasovaZnacka = SimulacniCas;
      o.Hodnota2 = uint16_t(2 * p2.Delka);
    }
    if (o.Popisek.size() == 7 && UkazujePosun(druh, index)) VjedDoPosunu(druh, index);
    o.Hodnota1 += s;
  } else {
    return false;
  }

  const std::string_view navestidlo =
      druh == 1 ? HlavniNavestidla[index].Jmeno.view() : SeradovaciNavestidla[index].Jmeno.view();
  const std::string nazev = OrizniMezery(NazevStaniceOhlaseni(Znak(navestidlo, 1)));
  const std::string kolej = Kopiruj(jmeno, 2, 20);
  if (vlak == 0) {
    std::string text = "VE ST." + nazev + " NA KOL." + kolej + " LOK.";
    const char posledni = Znak(vlakCislo, 5);
    if (posledni > '9')
      text += "DO " + OrizniMezery(NazevStaniceOhlaseni(posledni));
    else
      text += "PRO " + OrizniMezery(vlakCislo) + " " + NajdiRadekGVD(vlakCislo);
    Ohlas(text);
  } else {
    Ohlas("VE ST." + nazev + " NA KOL." + kolej + " SV PRO VL." + OrizniMezery(vlakCislo));
  }

  if (z.Souhlas >= 1 && z.Souhlas <= 30 && Souhlasy.Platny(z.Souhlas)) {
    TSouhlas& b = Souhlasy[z.Souhlas];
    b.Priznaky = int16_t(b.Priznaky | kZnackaHDKV);
    Text(b.X, b.Y, 9, "||", "spec8");
  }
  return false;
}

}  // namespace

void NactiHDKVZTextu(std::string_view text) {
  ZaznamyHDKV = {};
  PocetZaznamuHDKV = 0;
  // The waiting records are indices of the records read before.
  CekajiciZaznamyHDKV.clear();
  for (const std::string& radek : RozdelNaRadky(text)) {
    if (PocetZaznamuHDKV >= kMaxZaznamuHDKV) break;
    if (radek.size() <= 3 || radek[0] != '/') continue;
    std::string zbytek = radek.substr(1), pole;
    TZaznamHDKV& z = ZaznamyHDKV[++PocetZaznamuHDKV];
    CtiPole(zbytek, pole);
    z.Cas = Kopiruj(pole, 1, 4);
    CtiPole(zbytek, pole);
    z.Vlak = DoplnNa5(OrizniMezery(pole));
    CtiPole(zbytek, pole);
    z.Den = pole.empty() ? ' ' : pole[0];
    CtiPole(zbytek, pole);
    z.Prvek = uint16_t(CtiCislo(pole));
    CtiPole(zbytek, pole);
    z.Souhlas = uint16_t(CtiCislo(pole));
    CtiPole(zbytek, pole);
    z.Kolej = uint16_t(CtiCislo(pole));
  }
}

void NactiHDKV() {
  ZaznamyHDKV = {};
  PocetZaznamuHDKV = 0;
  std::vector<uint8_t> obsah;
  const std::string soubor = AdresarDat + "HDKV" + KodOblasti + ".TXT";
  if (!plat::Exists(soubor) || !plat::ReadWholeFile(soubor, obsah, kNejvetsiDatovySoubor)) return;
  NactiHDKVZTextu(std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
}

void DalsiZaznamHDKV() {
  if (Profil().edice) return DalsiZaznamHDKVTelvo();
  ++UkazatelHDKV;
  if (UkazatelHDKV > PocetZaznamuHDKV) UkazatelHDKV = 1;
}

void NastavUkazatelHDKV() {
  // The records that wait keep waiting across midnight: their half hour is
  // counted from their own minute.
  KoloHDKV.clear();
  if (PocetZaznamuHDKV == 0) return;
  UkazatelHDKV = 1;
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    if (ZaznamyHDKV[i].Cas.view() > std::string_view(CasHHMM).substr(0, std::min<size_t>(4, CasHHMM.size()))) break;
    DalsiZaznamHDKV();
  }
}

bool KoloHDKVDleUkazatele() {
  if (PocetZaznamuHDKV == 0 || UkazatelHDKV != 1) return false;
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i)
    if (ZaznamyHDKV[i].Cas.view() != ted) return false;
  return true;
}

bool KoloHDKVProbehlo() { return !KoloHDKV.empty() && KoloHDKV == Kopiruj(CasHHMM, 1, 4); }

void NastavKoloHDKV(bool probehlo) {
  KoloHDKV.clear();
  if (probehlo) KoloHDKV = Kopiruj(CasHHMM, 1, 4);
}

void ObnovKoloHDKV() { NastavKoloHDKV(KoloHDKVDleUkazatele()); }

namespace {

// Whether the set that record z makes on its station track would still
// stand there at the start: the record's minute has passed (it lies behind
// the pointer the start sets, compared as text as the pointer is), and the
// train that the timetable forms from it in the area (a line of its number
// without an entry station) leaves its first station after now, and no run
// of it exists yet (the start placed none). Only the timetable and the runs
// are read: nothing is drawn from the run's random numbers.
bool StojiSoupravaZaznamu(const TZaznamHDKV& z, std::string_view ted) {
  if (z.Kolej == 0 || z.Cas.view() > ted || JeVlakAktivni(z.Vlak.view(), 0)) return false;
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!CtiRadekGVD(r, radek) || Kopiruj(radek, 1, 5) != z.Vlak.view() || Znak(radek, 16) != ' ') continue;
    const std::string zastavky = Kopiruj(ZhustiRadekGVD(radek), 44, 255);
    const std::string odjezd = SpoctiCasZItinerare(Kopiruj(radek, 7, 4), zastavky, Znak(zastavky, 1), 2);
    if (JeCasHHMM(odjezd) && RozdilMinut(z.Cas.view(), odjezd) > RozdilMinut(z.Cas.view(), ted)) return true;
  }
  return false;
}

// Whether the engine that record z brings (a record without a station
// track) would still wait at the start for its train: the record's minute
// has passed, and the train has not yet passed the station where the
// engine stands, by its timetable (it runs today by the day's list and
// leaves that station after now).
// - Beside a station track: either the start placed the train on that very
//   track (the engine stands at its head as the record put it there), or
//   the train stands on no station track and the track is free. A train the
//   start placed on another track would never reach an engine there, and an
//   engine on a taken track would stand in another train's way.
// - In a siding's window (telvo9's engine for 2411): the window is free;
//   the signalman brings the engine to its train by a shunting route
//   wherever the train stands in that station.
bool CekaLokomotivaZaznamu(const TZaznamHDKV& z, std::string_view ted) {
  if (z.Kolej != 0 || z.Cas.view() > ted) return false;
  uint16_t druh = 0, index = 0;
  RozlozKod(NajdiSouseda1(z.Prvek), druh, index);
  char stanice = ' ';
  if (druh == 5 && StanicniKoleje.Platny(index)) {
    const TStanicniKolej& t = StanicniKoleje[index];
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long r = PlatnyVlak(StanicniKoleje[k].Vlak);
      if (r != 0 && Usek(Vlaky[r].RadekVlaku.view(), 1, 5) == z.Vlak.view())
        return k == index && t.Popisek.view() == "@";
    }
    const uint16_t p = DejPrvekKoleje(index);
    if (t.Vlak != 0 || t.VlakCesty != 0 || !t.Popisek.empty() || p == 0 || KolejoveDily[p].Barva != 8) return false;
    stanice = t.Jmeno.Znak(1);
  } else if (druh == 7 && OknaVlaku.Platny(index)) {
    const uint16_t n2 = NajdiSouseda2(z.Prvek);
    if (!OknaVlaku[index].Popisek.empty() || DruhKodu(n2) != 4 || !KolejoveDily.Platny(IndexKodu(n2)) ||
        KolejoveDily[IndexKodu(n2)].Barva != 8)
      return false;
    stanice = OknaVlaku[index].Jmeno.Znak(1);
  } else {
    return false;
  }
  const int32_t i = NajdiJedouciVlak(z.Vlak.view());
  std::string radek;
  if (i < 0 || !CtiRadekGVD(VlakyDne[i].Zaznam, radek)) return false;
  const std::string zastavky = Kopiruj(ZhustiRadekGVD(radek), 44, 255);
  const std::string odjezd = SpoctiCasZItinerare(Kopiruj(radek, 7, 4), zastavky, stanice, 2);
  return JeCasHHMM(odjezd) && RozdilMinut(z.Cas.view(), odjezd) > RozdilMinut(z.Cas.view(), ted);
}

}  // namespace

void ProvedZaznamyPredStartem() {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (!StojiSoupravaZaznamu(z, ted) && !CekaLokomotivaZaznamu(z, ted)) continue;
    if (!JedeZaznamDnes(z, false)) continue;
    // A record whose track the start has taken waits as it would have.
    bool ceka = false;
    ProvedZaznam(z, true, ceka);
    if (ceka) CekajiciZaznamyHDKV.push_back(i);
  }
}

bool JeVlakNaZnameni(int32_t cislo) {
  bool vysledek = false;
  std::string radek;
  for (long i = 0; i < PocetVlakuDne; ++i) {
    if (VlakyDne[i].Cislo != cislo || VlakyDne[i].JedeDnes != 1) continue;
    CtiRadekGVD(VlakyDne[i].Zaznam, radek);
    vysledek = Znak(radek, 19) == 'P';
  }
  return vysledek;
}

namespace {

// The records waiting for their track (a train route set into it, another
// run standing on it) are looked at every second, each until kCekaniHDKV
// minutes after its own, and carried out once the track is free; then it
// makes nothing and says so. A waiting record runs today (that was decided
// when it was first tried), and the wait draws no random number: a record
// makes the same draws whether or not it waited.
void ProvedCekajiciZaznamy(bool predbezne, std::string_view ted) {
  for (size_t i = 0; i < CekajiciZaznamyHDKV.size();) {
    const long w = CekajiciZaznamyHDKV[i];
    bool ceka = false;
    if (w >= 1 && w <= PocetZaznamuHDKV) {
      const int32_t pozde = RozdilMinut(ZaznamyHDKV[w].Cas.view(), ted);
      if (pozde < 0 || pozde > kCekaniHDKV)
        OhlasNepristaveni(ZaznamyHDKV[w]);
      else if (KolejZaznamuNeniVolna(ZaznamyHDKV[w]))
        ceka = true;
      else
        ProvedZaznam(ZaznamyHDKV[w], predbezne, ceka);
    }
    if (ceka)
      ++i;
    else
      CekajiciZaznamyHDKV.erase(CekajiciZaznamyHDKV.begin() + long(i));
  }
}

}  // namespace

void ZpracujHDKV() {
  if (Profil().edice) return ZpracujHDKVTelvo();
  ProvedZaznamyHDKV(true);
}

void ProvedZaznamyHDKV(bool predbezne) {
  if (PocetZaznamuHDKV == 0) return;
  if (UkazatelHDKV < 1 || UkazatelHDKV > PocetZaznamuHDKV) UkazatelHDKV = 1;
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  ProvedCekajiciZaznamy(predbezne, ted);
  // Each record once in its minute. A schedule whose every record has this
  // time comes round to its first record after its last: it would wrap
  // round for ever in a call, and in the editions' form, which places a set
  // even for a train already running, make the sets again every second of
  // the minute.
  if (KoloHDKV == ted) return;
  for (long i = 0; i < PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV z = ZaznamyHDKV[UkazatelHDKV];
    if (z.Cas.view() != ted) return;
    bool ceka = false;
    const bool hotovo = JedeZaznamDnes(z, true) && ProvedZaznam(z, predbezne, ceka);
    if (ceka) CekajiciZaznamyHDKV.push_back(UkazatelHDKV);
    const bool posledni = UkazatelHDKV == PocetZaznamuHDKV;
    DalsiZaznamHDKV();
    if (posledni && ZaznamyHDKV[UkazatelHDKV].Cas.view() == ted) {
      KoloHDKV = ted;
      return;
    }
    if (hotovo) return;
  }
}
