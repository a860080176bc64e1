// The two menus of a station-track window and the commands to trains that
// they and the keys give: menu 6 (information lines, the stay, the number
// entry, the possession of the track, train and shunting unit, the engines)
// is closed before its item is carried out, menu 9 (how the train is run)
// after it. The keys act on the window under the last mouse position.
#include <cstdint>
#include <string>

#include "core/denik.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/lokomotivy.h"
#include "movement/vlak_posun.h"
#include "movement/vlaky.h"
#include "movement/zkraceni.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"
#include "ui/stav.h"
#include "ui/zadani_vlaku.h"

namespace {

// Starts a possession of free track i (with free possessions, setting 2) or
// ends one the possession step has marked as ending (0x0400).
void VylukaKoleje(long i, const TPravidlaPoveluVlaku& pravidla) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, i);
  const long e = DejPrvekKoleje(i);
  TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, e);
  if (!k || !d) return;
  const bool volne = Nastaveni[NastVylukyStanicnich] == 2;
  if (!(d->Priznaky & 0x0400) && !volne) return;
  if ((d->Priznaky & 0x0C00) == 0x0C00) {
    d->Priznaky &= uint16_t(~0x0C00);
    SmazOknoVlaku(i);
    KresliPrvek(e, 8);
    KresliCisloVlaku(i, 8, 0);
    if (pravidla.textKonceVyluky) k->TextCasu = "      ";
  } else if (d->Barva == 8 && volne) {
    d->Priznaky |= 0x0800;
    SmazOknoVlaku(i);
    KresliPrvek(e, 14);
    k->CasPrijezdu = SimulacniCas + 18000;
    if (pravidla.textKonceVyluky) k->TextCasu = PrictiMinuty(CasHHMM, 30);
  }
}

// "POB.": the train stays; accepted once its exit route is set, and where
// the rules say so on any occupied track during the first five minutes of
// a run.
void PobytVlaku(long i, const TPravidlaPoveluVlaku& pravidla) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, i);
  if (!k || PlatnyVlak(k->Vlak) == 0) return;
  if (ZaznamNeboNula(KolejoveDily, DejPrvekKoleje(i)).Barva == 10 || (pravidla.pobytNaZacatku && SimulacniCas < 3655))
    k->Priznaky |= 0x80;
}

// "ČÍS.": the train's number entry; on a track without a train a shunting
// unit made from a train becomes the train again, and a waiting engine is
// sent on its path or asks for its destination.
void CisloVlaku(long i, const TPravidlaPoveluVlaku& pravidla) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, i);
  const long e = DejPrvekKoleje(i);
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, e);
  if (!InfoText.empty() || d.Barva != 12 || (d.Priznaky & 0x3000)) return;
  if (const long r = PlatnyVlak(k.Vlak); r != 0) {
    const TVlak& v = Vlaky[r];
    std::string n = Kopiruj(OrizniMezery(Kopiruj(v.RadekVlaku.view(), 1, 5)), 1, 6);
    if (v.PredcisliVlaku != 0) n = Kopiruj(std::to_string(v.PredcisliVlaku) + DoplnZleva(n, '0', 5), 1, 6);
    OtevriZadaniVlaku(n, v.RadekVlaku.Znak(15), i);
    return;
  }
  const std::string l = k.Popisek.str();
  if (pravidla.cisloDlePopisku) {
    const bool jednotka = l.size() == 7 && Kopiruj(l, 1, 2) == "#=";
    if (!jednotka && Kopiruj(l, 1, 2) != "*=") return;
    if (k.VlakCesty != 0) return;
  } else {
    if (k.ObsazenaDelka != 2) return;
  }
  if (Pozice("#=", l) > 0) {
    ZmenPosunNaVlak(i, e);
    return;
  }
  if (Kopiruj(l, 1, 2) == "*=" && Znak(l, 3) != '7') {
    CekaNaCilTrasy = 1;
    PozadavekTrasy = uint16_t(i);
    InfoText = "URČETE CÍLOVOU STANICI LOKOMOTIVY.";
    KresliInfoRadek(1);
    InfoText = "";
    KonecVariantnichBodu = SimulacniCas + 100;
  }
  if (Kopiruj(l, 1, 3) == "*=7") {
    TrasujVlak(uint16_t(i), Kopiruj(l, 3, 5), k.Jmeno.Znak(1));
    InfoText = "";
  }
}

// The station track whose window lies under the last mouse position (the
// window's box as a click finds it); 0 when none.
long KolejNaPozici() {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  return NajdiOknoKolejeNaPozici(x, y);
}

// The station track whose window lies under the last mouse position, and
// its piece; false when there is none.
bool KolejPodMysi(long& kolej, long& dil) {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  kolej = NajdiOknoKolejeProNajeti(x, y);
  dil = kolej > 0 ? DejPrvekKoleje(kolej) : 0;
  return kolej > 0 && dil > 0;
}

}  // namespace

constexpr TPravidlaPoveluVlaku kPravidlaSdilena = {.infoDrziKolej = true,
                                                   .pobytNaZacatku = true,
                                                   .cisloDlePopisku = true,
                                                   .textKonceVyluky = true,
                                                   .prikazPripoje = true,
                                                   .odklonNaZelene = true};

void ProvedPovelVlaku() {
  if (Profil().edice) return ProvedPovelVlakuTelvo();
  ProvedPovelVlakuDle(kPravidlaSdilena);
}

void ProvedPovelVlakuDle(const TPravidlaPoveluVlaku& pravidla) {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(5, 0, i, VybranaPolozka);
  const uint8_t polozka = VybranaPolozka;
  ZavriMenu();
  const long e = DejPrvekKoleje(i);
  const long r = PlatnyVlak(ZaznamNeboNula(StanicniKoleje, i).Vlak);
  switch (polozka) {
    case 1:
      if (r == 0) break;
      ZobrazInfoVlaku(r, e, i, 1);
      if (pravidla.infoDrziKolej) PosledniOknoKoleje = i;
      break;
    case 2:
      ZobrazInfoKoleje(i);
      if (!pravidla.infoDrziKolej) break;
      PosledniOknoKoleje = i;
      ZacatekKlidu = SimulacniCas + 5;
      break;
    case 3:
      PobytVlaku(i, pravidla);
      break;
    case 4:
      CisloVlaku(i, pravidla);
      break;
    case 5:
      VylukaKoleje(i, pravidla);
      break;
    case 6:
      ZmenVlakNaPosun(i, e);
      break;
    case 7:
      ZmenPosunNaVlak(i, e);
      break;
    case 9:
      OdvesVozy(i, true, false, false);
      break;
    case 10:
      PrivesLokomotivu(i);
      break;
    default:
      break;
  }
}

void ProvedDalsiPovelVlaku() {
  if (Profil().edice) return ProvedDalsiPovelVlakuTelvo();
  ProvedDalsiPovelVlakuDle(kPravidlaSdilena);
}

void ProvedDalsiPovelVlakuDle(const TPravidlaPoveluVlaku& pravidla) {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  if (i != 0) {
    OhlasAkciMenu(8, 0, i, VybranaPolozka);
    switch (VybranaPolozka) {
      case 1:
        ZkratVlakNouzove(i, 0, 0);
        break;
      case 2:
        ZmenLokomotivuNaPosun(i, 0);
        break;
      case 3:
        ZrusKontroluSmeru(i);
        break;
      case 4:
        OdvesPostrk(i, 0);
        break;
      case 5:
        ProvedZmenuSmeru(i);
        break;
      case 6:
        if (pravidla.prikazPripoje && InfoText.empty()) NastavPripoj(1, i);
        break;
      default:  // " ROZDĚL", "  SPOJ " and the blank items do nothing
        break;
    }
  }
  ZavriMenu();
}

void ZrusKontroluSmeru(long kolej) {
  if (Profil().edice) return ZrusKontroluSmeruTelvo(kolej);
  ZrusKontroluSmeruDle(kolej, kPravidlaSdilena);
}

void ZrusKontroluSmeruDle(long kolej, const TPravidlaPoveluVlaku& pravidla) {
  const long r = PlatnyVlak(ZaznamNeboNula(StanicniKoleje, kolej).Vlak);
  const long e = DejPrvekKoleje(kolej);
  if (r == 0 || e == 0) return;
  const uint8_t barva = KolejoveDily[e].Barva;
  if ((barva != 12 && (!pravidla.odklonNaZelene || barva != 10)) || Vlaky[r].RadekVlaku.Znak(11) != ' ') return;
  Vlaky[r].RadekVlaku.NastavZnak(11, '!');
  const std::string n = SestavCisloVlaku(r);
  ZapisDoDeniku(Kopiruj("ZRUSENA KONTROLA SMERU U VL." + n + ". (-20 b.)", 1, 80));
  PrictiSkore(-20);
  ZapisZpravu(Kopiruj("ZRUŠENA KONTROLA SMĚRU U VL." + n + ".", 1, 80));
  ZobrazInfoPodKurzorem(1);
}

void KlavesaZrusKontroluSmeru() {
  if (const long t = KolejNaPozici(); t > 0) ZrusKontroluSmeru(t);
}

void KlavesaOdvesVozy() {
  if (const long t = KolejNaPozici(); t > 0) OdvesVozy(t, true, false, false);
}

void KlavesaPrivesLokomotivu() {
  if (const long t = KolejNaPozici(); t > 0) PrivesLokomotivu(t);
}

void KlavesaOdvesPostrk() { OdvesPostrk(KolejNaPozici(), 1); }

void KlavesaVlakNaPosun() {
  long t = 0, e = 0;
  if (!KolejPodMysi(t, e)) return;
  const TStanicniKolej& k = StanicniKoleje[t];
  if (JeLokomotivaVCili(k.Vlak, k.Jmeno.Znak(1))) ZmenLokomotivuNaPosun(t, 0);
  else ZmenVlakNaPosun(t, e);
}

void KlavesaPosunNaVlak() {
  long t = 0, e = 0;
  if (KolejPodMysi(t, e)) ZmenPosunNaVlak(t, e);
}
