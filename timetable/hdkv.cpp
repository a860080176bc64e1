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

// A record's station track holds another run: its set is not made.
void ZapisKolejObsazena(uint16_t kolej, const std::string& vlakCislo) {
  const TStanicniKolej& t = StanicniKoleje[kolej];
  const std::string obsazeno = OrizniMezery(ZjistiCisloVlaku(t.Vlak, 1));
  ZapisDoDeniku(BezDiakritiky("VE ST." + OrizniMezery(NazevStaniceOhlaseni(t.Jmeno.Znak(1))) + " NA KOL." +
                              Kopiruj(t.Jmeno.view(), 2, 20) + " NEPRISTAVENA SV PRO VL." + OrizniMezery(vlakCislo) +
                              ", KOLEJ OBSAZENA" + (obsazeno.empty() ? "" : " VL." + obsazeno)));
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

// Carries out one record; true when it is done (processing stops for this
// second), false when it was passed over or placed and the next record of
// the same time follows. With `predbezne` a record for a train already
// running (with a station track) or already awaited by a set (without) is
// done before it places anything. A record whose set would stand on a
// station track that a train route is set into makes nothing yet: `ceka`
// becomes true and it is done.
bool ProvedZaznam(const TZaznamHDKV& z, bool predbezne, bool& ceka) {
  ceka = false;
  int32_t s = 2;
  const std::string vlakCislo = DoplnNa5(z.Vlak.view());
  if (!JeVlakNaZnameni(CtiDlouheCislo(OrizniMezery(vlakCislo))) && !JedeVDen(Nastaveni[NastDen], z.Den, "", 2))
    return false;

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
  // The train running in would find the set before it on its track and
  // never come to a stop there: the set comes once the train stands.
  if (uint16_t k1 = 0, i1 = 0; (RozlozKod(n1, k1, i1), k1 == 5) && VedeCestaNaKolej(i1)) {
    ceka = true;
    return true;
  }

  if (z.Kolej != 0 && DejPrvekKoleje(z.Kolej) > 0) {
    TStanicniKolej& t = StanicniKoleje[z.Kolej];
    const uint16_t p = DejPrvekKoleje(z.Kolej);
    const std::string radek = NajdiRadekProKolej(vlakCislo, '!', z.Den);
    if (radek.empty() || JeVlakVOblasti(vlakCislo)) return true;
    if (t.Vlak != 0) {
      // The record is not tried again: the diary says why the train never
      // came.
      ZapisKolejObsazena(z.Kolej, vlakCislo);
      return true;
    }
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
  KoloHDKV.clear();
  CekajiciZaznamyHDKV.clear();
  if (PocetZaznamuHDKV == 0) return;
  UkazatelHDKV = 1;
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    if (ZaznamyHDKV[i].Cas.view() > std::string_view(CasHHMM).substr(0, std::min<size_t>(4, CasHHMM.size()))) break;
    DalsiZaznamHDKV();
  }
}

void ObnovKoloHDKV() {
  KoloHDKV.clear();
  if (PocetZaznamuHDKV == 0 || UkazatelHDKV != 1) return;
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i)
    if (ZaznamyHDKV[i].Cas.view() != ted) return;
  KoloHDKV = ted;
}

namespace {

// Whether the set that record z makes on its station track would still
// stand there at the start: the record's minute has passed (it lies behind
// the pointer the start sets, compared as text as the pointer is), and the
// train that the timetable forms from it in the area (a line of its number
// without an entry station) leaves its first station after now. Only the
// timetable is read: nothing is drawn from the run's random numbers.
bool StojiSoupravaZaznamu(const TZaznamHDKV& z, std::string_view ted) {
  if (z.Kolej == 0 || z.Cas.view() > ted) return false;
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
// track, its signal at the end of one) would still wait at the start for its
// train: the record's minute has passed, and the train has not yet passed
// the track's station. Either the start placed the train on that very track
// (the engine stands at its head as the record put it there), or the train
// stands on no station track, runs today by the day's list and leaves that
// station after now by its timetable, and the track is free. A train the
// start placed on another track would never reach an engine there, and an
// engine on a taken track would stand in another train's way.
bool CekaLokomotivaZaznamu(const TZaznamHDKV& z, std::string_view ted) {
  if (z.Kolej != 0 || z.Cas.view() > ted) return false;
  uint16_t druh = 0, index = 0;
  RozlozKod(NajdiSouseda1(z.Prvek), druh, index);
  if (druh != 5 || !StanicniKoleje.Platny(index)) return false;
  const TStanicniKolej& t = StanicniKoleje[index];
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const long r = PlatnyVlak(StanicniKoleje[k].Vlak);
    if (r != 0 && Usek(Vlaky[r].RadekVlaku.view(), 1, 5) == z.Vlak.view())
      return k == index && t.Popisek.view() == "@";
  }
  const uint16_t p = DejPrvekKoleje(index);
  if (t.Vlak != 0 || t.VlakCesty != 0 || !t.Popisek.empty() || p == 0 || KolejoveDily[p].Barva != 8) return false;
  const int32_t i = NajdiJedouciVlak(z.Vlak.view());
  std::string radek;
  if (i < 0 || !CtiRadekGVD(VlakyDne[i].Zaznam, radek)) return false;
  const std::string zastavky = Kopiruj(ZhustiRadekGVD(radek), 44, 255);
  const std::string odjezd = SpoctiCasZItinerare(Kopiruj(radek, 7, 4), zastavky, t.Jmeno.Znak(1), 2);
  return JeCasHHMM(odjezd) && RozdilMinut(z.Cas.view(), odjezd) > RozdilMinut(z.Cas.view(), ted);
}

}  // namespace

void ProvedZaznamyPredStartem() {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (bool ceka = false; StojiSoupravaZaznamu(z, ted) || CekaLokomotivaZaznamu(z, ted)) ProvedZaznam(z, true, ceka);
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

// The records waiting for a train to come onto their track are tried again
// every second, each until kCekaniHDKV minutes after its own; then it is
// passed over as a record whose track is taken.
void ProvedCekajiciZaznamy(bool predbezne, std::string_view ted) {
  for (size_t i = 0; i < CekajiciZaznamyHDKV.size();) {
    const long w = CekajiciZaznamyHDKV[i];
    bool ceka = false;
    if (w >= 1 && w <= PocetZaznamuHDKV) {
      const int32_t pozde = RozdilMinut(ZaznamyHDKV[w].Cas.view(), ted);
      if (pozde >= 0 && pozde <= kCekaniHDKV) ProvedZaznam(ZaznamyHDKV[w], predbezne, ceka);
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
    const bool hotovo = ProvedZaznam(z, predbezne, ceka);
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
