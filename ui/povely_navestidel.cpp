#include "ui/povely_navestidel.h"

#include <cstdlib>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/pruchod.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "movement/navestidla.h"
#include "movement/obsazeni.h"
#include "panel/cesty_na_planu.h"
#include "panel/detail.h"
#include "panel/menu.h"
#include "panel/navestidla.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "panel/zasobnik.h"
#include "ui/stav.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;
// Delays of the three timed-release slots, in tenths of a second.
constexpr int32_t kZpozdeniUvolneni[3] = {48, 600, 1800};

int32_t Abs(int32_t odkaz) { return odkaz < 0 ? -odkaz : odkaz; }

// The line track of a line section (its first link), 0 when none.
long TratUseku(long usek) {
  const long t = ZaznamNeboNula(Useky, usek).Sousede[0] % 1000;
  return TratoveKoleje.Platny(t) ? t : 0;
}

// A train on the occupied line section in front of main signal i, running
// toward it, is held by the signal: the section and its line track are
// marked, and the track's train labels redrawn either way.
void ZadrzVlakNaTrati(long i, long usek) {
  const long t = TratUseku(usek);
  if (t == 0) return;
  TTratovaKolej& trat = TratoveKoleje[t];
  if (DejBitOrientace(HlavniNavestidla[i].Priznaky) == (trat.Stav & 0x01)) {
    Useky[usek].Priznaky |= 0x02;
    trat.Stav |= 0x08;
  }
  KresliVlakyNaTrati(t, false);
}

void ZrusStavCestySignalu(long i, int32_t m) {
  if (Mezi(m, 2001, 4999))
    ZrusPosunovouCestuNavestidla(i);
  else
    ZrusVlakovouCestuNavestidla(i);
}

void StujHlavni(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  if (n.Barva == 8 || n.Navest.Znak(2) == 'S') return;
  ZrusStavCestySignalu(i, Abs(n.OdkazCesty));
  n.OdkazCesty = -Abs(n.OdkazCesty);
  n.Priznaky &= uint16_t(~0x8000);
  OznacPrvkyCesty(i, 0);
  KresliNavestidlo(i, 8);
  const uint16_t d = NajdiSouseda2(uint16_t(1000 + i));
  if (DruhKodu(d) == 3 && JePrvekObsazen(d)) ZadrzVlakNaTrati(i, IndexKodu(d));
  if (Mezi(n.OdkazCesty, -1999, -1001)) PostupVlakuPoCesteV(i);
  if (Mezi(n.OdkazCesty, -2999, -2001)) PostupPoCesteH(i);
}

void StujSeradovaci(long i) {
  TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  if (n.Barva != 15) return;
  ZrusCestuSeradovacihoNavestidla(i);
  n.OdkazCesty = -Abs(n.OdkazCesty);
  KresliSeradovaciNavestidlo(i, 8);
  if (Mezi(n.OdkazCesty, -3999, -3001)) PostupPoCesteP(i);
}

// False when the release is refused (the movement has passed the route's
// second element): the menu then stays open.
bool RuseniHlavni(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  const int32_t m = Abs(n.OdkazCesty);
  if (m == 0) return true;
  const long s = m % 1000;
  const int32_t typ = m / 1000;
  const uint16_t barva = n.Barva;
  if (typ == 1 && s >= 1 && s <= kSlotuV && PoziceVCesteV[s] > 2) return false;
  if (typ == 2 && s >= 1 && s <= kSlotuH && PoziceVCesteH[s] > 2) return false;

  // Is a movement approaching the signal?
  const uint16_t d = NajdiSouseda2(uint16_t(1000 + i));
  const bool naTrati = DruhKodu(d) == 3 && Useky.Platny(IndexKodu(d));
  bool obsazeno = JePrvekObsazen(d);
  if (naTrati && obsazeno) {
    const long usek = IndexKodu(d);
    ZadrzVlakNaTrati(i, usek);
    const TUsek& u = Useky[usek];
    if (u.Priznaky & 0x20) {
      const int64_t prijezd = int64_t(u.CasVjezdu) + u.DobaVUseku -
                              ZaznamNeboNula(DoplnkyTrati, TratUseku(usek)).CasovaZnacka - PredstihPriblizeni;
      obsazeno = prijezd < SimulacniCas;
    }
  }
  bool priblizeni = obsazeno && (barva != 8 || n.OdkazCesty < 0);
  if (!priblizeni)
    priblizeni = barva != 8 && DruhKodu(d) == 4 && (ZaznamNeboNula(KolejoveDily, IndexKodu(d)).Priznaky & 0x1000);

  ZrusStavCestySignalu(i, m);
  const int slot = !priblizeni ? 1 : (m < 2000 ? 3 : 2);
  if (n.OdkazCesty > 0) n.OdkazCesty = -n.OdkazCesty;
  n.Priznaky &= uint16_t(~0x8000);
  OznacPrvkyCesty(i, 0);
  KresliNavestidlo(i, 8);
  if (naTrati && TratUseku(IndexKodu(d)) != 0) KresliVlakyNaTrati(TratUseku(IndexKodu(d)), false);
  if (n.OdkazCesty != 0) ZaradPozadavekNavestidla(PrvekMenu, slot);
  if (barva == 8) return true;
  if (Mezi(m, 1001, 1999)) PostupVlakuPoCesteV(i);
  if (Mezi(m, 2001, 2999)) PostupPoCesteH(i);
  return true;
}

void RuseniSeradovaci(long i) {
  TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  const int32_t m = Abs(n.OdkazCesty);
  if (m == 0) return;
  const uint16_t barva = n.Barva;
  const int slot = (JePrvekObsazen(NajdiSouseda2(uint16_t(2000 + i))) && barva == 15) ? 2 : 1;
  ZrusCestuSeradovacihoNavestidla(i);
  n.OdkazCesty = -m;
  KresliSeradovaciNavestidlo(i, 8);
  ZaradPozadavekNavestidla(PrvekMenu, slot);
  if (barva != 8 && Mezi(m, 3001, 3999)) PostupPoCesteP(i);
}

void ZnovuVolnoHlavni(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  // The route stops waiting for an economical crossing.
  if (n.Priznaky3 & 0x02) n.Priznaky3 |= 0x04;
  if (Mezi(n.OdkazCesty, -1999, -1001) && (n.Priznaky3 & 0x01) && !(n.Priznaky & 0x8000)) {
    n.OdkazCesty = -n.OdkazCesty;
    KresliNavestidlo(i, 10);
    UrciNahradniStanici(PrvekMenu);
    VjezdDoCestyV(i);
  }
  if (Mezi(n.OdkazCesty, -2999, -2001)) {
    n.OdkazCesty = -n.OdkazCesty;
    KresliNavestidlo(i, 15);
    UrciNahradniStanici(PrvekMenu);
    VjezdDoCestyH(i);
  }
}

void ZnovuVolnoSeradovaci(long i) {
  TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  if (n.OdkazCesty >= -3000) return;
  n.OdkazCesty = -n.OdkazCesty;
  KresliSeradovaciNavestidlo(i, 15);
  UrciNahradniStanici(PrvekMenu);
  VjezdDoCestyP(i);
}

// Bit 3 of the third flag byte (a route kept for the next train) sends the
// signal to the release branch where `bit3` says so.
void Automatika(long i, bool bit3) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  if (!(n.Priznaky & 0x8000) && !(bit3 && (n.Priznaky3 & 0x08))) {
    if (n.Barva != 10) return;
    n.Priznaky |= 0x8000;
    OznacPrvkyCesty(i, 1);
    KresliNavestidlo(i, 10);
    return;
  }
  const int32_t typ = Abs(n.OdkazCesty) / 1000;
  const long s = Abs(n.OdkazCesty) % 1000;
  OznacPrvkyCesty(i, 0);
  if (s >= 1 && s <= kSlotuV && typ == 1 && n.Barva == 8) {
    RozsvitVlakovouCestu(i, Kopiruj(SeznamCestV[s].view(), 5, 255), 1, 8, 0, 0);
    n.OdkazCesty = 0;
  } else if (s >= 1 && s <= kSlotuV && typ == 5) {
    // The route kept for the next train is released whole: drawn released
    // and its slot freed, so that no slot of the list is lost to it.
    ZrusVlakovouCestuNavestidla(i);
    ZrusCestu(uint16_t(1000 + i));
  }
  n.Priznaky &= uint16_t(~0x8000);
  KresliNavestidlo(i, n.Barva);
}

}  // namespace

void OhlasAkciMenu(int menu, int druh, long index, int polozka) {
  (void)menu, (void)druh, (void)index, (void)polozka;
}

constexpr TPravidlaPoveluNavestidel kPravidlaSdilena = {.asUvolniUlozenou = true, .cestaNaObsazenou = true};

void ProvedPovelNavestidla() {
  if (Profil().edice) return ProvedPovelNavestidlaTelvo();
  ProvedPovelNavestidlaDle(kPravidlaSdilena);
}

void ProvedPovelNavestidlaDle(const TPravidlaPoveluNavestidel& pravidla) {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(1, druh, i, VybranaPolozka);
  bool zavrit = true;
  if (druh == 1 && HlavniNavestidla.Platny(i)) {
    switch (VybranaPolozka) {
      case 1: StujHlavni(i); break;
      case 2: zavrit = RuseniHlavni(i); break;
      case 3: ZnovuVolnoHlavni(i); break;
      case 4: Automatika(i, pravidla.asUvolniUlozenou); break;
      case 8:
        if (pravidla.cestaNaObsazenou && (HlavniNavestidla[i].Priznaky2 & 0x08)) NavestidloVCRP = i;
        break;
      default: break;
    }
  } else if (druh == 2 && SeradovaciNavestidla.Platny(i)) {
    switch (VybranaPolozka) {
      case 1: StujSeradovaci(i); break;
      case 2: RuseniSeradovaci(i); break;
      case 3: ZnovuVolnoSeradovaci(i); break;
      default: break;
    }
  }
  if (zavrit) ZavriMenu();
}

namespace {

// The movement state of one route slot back to none.
template <typename Pole>
void VynulujPohybSlotu(Pole& pozice, Pole& pocatek, long s) {
  pozice[s] = 0;
  pocatek[s] = 0;
}

// A main signal's route of list V (train) or H (shunting from a main
// signal): the aspect and the next signal reset, the slot's movement gone.
template <long Slotu, typename TPozice, typename TDraha, typename TCasy, typename TRychlost>
void ZrusCestuHlavniho(long i, TPozice& pozice, TPozice& pocatek, TDraha& draha, TCasy& casy, TRychlost& rychlost) {
  if (!HlavniNavestidla.Platny(i)) return;
  THlavniNavestidlo& n = HlavniNavestidla[i];
  const long s = SlotOdkazu(n.OdkazCesty);
  if (s < 1 || s > Slotu) return;
  n.Navest = "00";
  n.DalsiNavestidlo = 0;
  if (i == VybraneNavestidlo) ZobrazDetailNavestidla(i);
  VynulujPohybSlotu(pozice, pocatek, s);
  draha[s] = 0;
  casy[s] = {0, 0};
  rychlost[s] = 0;
}

}  // namespace

void ZrusVlakovouCestuNavestidla(long i) {
  ZrusCestuHlavniho<kSlotuV>(i, PoziceVCesteV, PocatekPohybuV, DrahaPohybuV, CasyPohybuV, RychlostPohybuV);
  const long s = SlotOdkazu(ZaznamNeboNula(HlavniNavestidla, i).OdkazCesty);
  if (s >= 1 && s <= kSlotuV) RychlostVlakovychCestMs[s] = 0;
}

void ZrusPosunovouCestuNavestidla(long i) {
  ZrusCestuHlavniho<kSlotuH>(i, PoziceVCesteH, PocatekPohybuH, DrahaPohybuH, CasyPohybuH, RychlostPohybuH);
}

void ZrusCestuSeradovacihoNavestidla(long i) {
  if (!SeradovaciNavestidla.Platny(i)) return;
  TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  const long s = SlotOdkazu(n.OdkazCesty);
  if (s < 1 || s > kSlotuP) return;
  n.Stav = '0';
  n.PriznakCesty = 0;
  if (i + 1000 == VybraneNavestidlo) ZobrazDetailSeradovaciho(i);
  VynulujPohybSlotu(PoziceVCesteP, PocatekPohybuP, s);
  DrahaPohybuP[s] = 0;
  CasyPohybuP[s] = {0, 0};
  RychlostPohybuP[s] = 0;
}

void ZaradPozadavekNavestidla(uint16_t kod, int slot) {
  TStanice* st = StaniceDlePismene(StaniceRuseniNavestidla(kod));
  if (!st || slot < 1 || slot > 3) return;
  for (uint16_t k : st->KodyUvolneni)
    if (k == kod) return;
  if (st->CasyUvolneni[slot - 1] != kZadnyCas) return;
  st->KodyUvolneni[slot - 1] = kod;
  st->CasyUvolneni[slot - 1] = SimulacniCas + kZpozdeniUvolneni[slot - 1];
}
