#include "movement/useky.h"

#include <cmath>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "core/cisla.h"
#include "core/nahoda.h"
#include "edition/profil.h"
#include "interlocking/pruchod.h"
#include "interlocking/staveni.h"
#include "movement/itinerar.h"
#include "movement/kroky.h"
#include "movement/obsazeni.h"
#include "movement/rychlost.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "panel/tratove_koleje.h"
#include "panel/znacky.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

// The line track of section s.
long TratUseku(const TUsek& u) { return long(u.Sousede[0] % 1000); }

// Ticks a train takes through section e at v m/s with its halts.
int32_t DobaVUseku(const TUsek& e, int32_t v, int zastavky, const TVlak& vlak) {
  const int32_t zastaveni = vlak.Zpozdeni > 0 ? 10 * int32_t(CasZastaveni) - 150 : 10 * int32_t(CasZastaveni);
  return int32_t(int64_t(e.Delka) * 1000 / v) + zastavky * zastaveni;
}

// Re-runs the route entry at main signal i when it shows proceed.
void ZnovuVjezd(long i) {
  if (i == 0 || ZaznamNeboNula(HlavniNavestidla, i).Barva != 10) return;
  PostupVlakuPoCesteV(i);
  VjezdDoCestyV(i);
}

}  // namespace

int32_t NajdiSousedniUsek(long usek, char smer) {
  if (!Useky.Platny(usek)) return -1;
  const TUsek& u = Useky[usek];
  const bool obraceny = ZaznamNeboNula(TratoveKoleje, u.Sousede[0] % 1000).Stav & 0x01;
  // Link +2 leads on in a reversed line, +6 in a line in its own direction.
  const bool druhy = (smer == 'C') == obraceny;
  const uint16_t kod = druhy ? u.Sousede[1] : u.Sousede[3];
  const unsigned druh = DruhKodu(kod), index = IndexKodu(kod);
  if (druh == 0) return -1;
  if (druh != 3) return 0;
  if (smer == 'Z' && (long(index) > usek + 1 || long(index) < usek - 1))
    return int32_t(usek - (usek > long(index) ? 1 : -1));
  return int32_t(index);
}

void AktualizujUseky() {
  for (long s = 1; s <= Useky.Pocet(); ++s) {
    PosunVlakyPoUsecich(s);
    ProvedOdjezdZOblasti(s);
  }
}

constexpr TPravidlaUseku kPravidlaSdilena = {.dohanani = true, .pravidlaOblasti = true, .uvolneniZaPrazdnym = false};

void PosunVlakyPoUsecich(long a) {
  if (Profil().edice) return PosunVlakyPoUsecichTelvo(a);
  PosunVlakyPoUsecichDle(a, kPravidlaSdilena);
}

void PosunVlakyPoUsecichDle(long a, const TPravidlaUseku& pravidla) {
  TUsek* ua = ZaznamKZapisu(Useky, a);
  const int32_t ted = SimulacniCas;
  // The section's own time is tested before its line track is looked up:
  // most sections hold no train whose time is up.
  if (!ua || ua->CasVjezdu == 0 || int64_t(ua->CasVjezdu) + ua->DobaVUseku > ted) return;
  if (ZaznamNeboNula(TratoveKoleje, TratUseku(*ua)).Stav & 0x40) return;
  // A section whose run word names no run in use holds nothing to move.
  const long vlak = PlatnyVlak(ua->Vlak);
  if (vlak == 0) return;
  const int32_t e = NajdiSousedniUsek(a, 'C');
  if (e <= 0 || Useky[e].Delka == 0) return;
  TVlak& r = Vlaky[vlak];
  TUsek& ue = Useky[e];

  if (!JeUsekVolny(e)) {
    if (!(ua->Priznaky & 0x0002)) {
      r.Rychlost = r.Rychlost * 7 / 10;
      ua->Priznaky |= 0x0002;
    }
    if (CelaSekunda) ua->DobaVUseku += 10;
    return;
  }

  // The speed percentage never gives 0, so no time below divides by 0.
  int32_t v = UpravRychlostProcentem(UrciRychlostNaUseku(vlak, e), vlak);
  // The only place where a train on a line enters its next section.
  KresliUsek(e, 12);
  ue.CasVjezdu = ted;
  ue.Vlak = uint16_t(vlak);
  r.Rychlost = v;
  const int32_t delka = CtiDelkuVlaku(vlak);
  const int32_t n = NajdiSousedniUsek(e, 'C');
  const std::string_view radek = r.RadekVlaku.view();
  const int zastavky = Znak(radek, 24) != '1' ? TestujNavestniKod(uint16_t(3000 + e), Kopiruj(radek, 12, 4)) : 0;
  if (n >= 0) {
    int32_t t = DobaVUseku(ue, v, zastavky, r);
    const int32_t tp = OverPoradiStanic(e, t);
    if (tp > t) {
      ue.DobaVUseku = tp;
      v = int32_t(int64_t(ue.Delka) * 1000 / tp + 1);
    } else {
      ue.DobaVUseku = t;
      if (pravidla.dohanani && t > MezPlanovanehoCasu && r.Zpozdeni >= 0) {
        // Not late and slower than planned: the train runs at its full
        // allowed speed instead.
        double vl = CtiRychlostVlaku(vlak);
        if (vl == 0) vl = 8;
        vl = std::min<double>(vl, ue.Rychlost);
        if ((ue.Priznaky & 0x0100) && Znak(radek, 22) == '#') vl = std::trunc(vl * MeritkoRychlosti);
        if (vl > MaxRychlostMs) vl = std::trunc(MaxRychlostMs);
        v = UpravRychlostProcentem(uint16_t(std::max(0.0, vl)), vlak);
        t = DobaVUseku(ue, v, zastavky, r);
        ue.DobaVUseku = t;
        r.Rychlost = v;
      }
    }
    ua->CasUvolneni = ted + delka * 100 / v;
    if (ue.Priznaky & 0x0020)
      if (TTratovaKolejDoplnek* d = ZaznamKZapisu(DoplnkyTrati, TratUseku(ue)))
        d->CasovaZnacka = uint16_t(std::min<int64_t>(65535, (int64_t(d->Trida) + 50) * 10 / std::max(1, r.Rychlost)));
  } else {
    ue.DobaVUseku = 10;
    ua->CasUvolneni = ted + delka * 100 / v + 10;
    ue.CasUvolneni = ted + delka * 100 / v + 20;
    const bool dlouhy = pravidla.pravidlaOblasti && ((((KodOblasti == "02" || KodOblasti == "2N") && ue.Delka > 30) ||
                                                      (KodOblasti == "03" && ue.Delka > 20)));
    // A train or section without a speed limit keeps the time above.
    if (const uint16_t w = UrciRychlostNaUseku(vlak, e); dlouhy && w > 0) ue.CasUvolneni = ted + int32_t(int64_t(ue.Delka) * 1000 / w);
  }
  ua->CasVjezdu = 0;
}

void ProvedOdjezdZOblasti(long a) {
  if (Profil().edice) return ProvedOdjezdZOblastiTelvo(a);
  ProvedOdjezdZOblastiDle(a, kPravidlaSdilena);
}

void ProvedOdjezdZOblastiDle(long a, const TPravidlaUseku& pravidla) {
  const int32_t b = NajdiSousedniUsek(a, 'Z');
  if (b <= 0) return;
  TUsek& ua = Useky[a];
  TUsek& ub = Useky[b];
  const int32_t ted = SimulacniCas;
  bool uvolneno = false;
  if (ub.CasUvolneni > 0 && ub.CasUvolneni < ted && (ua.Delka > 0 || pravidla.uvolneniZaPrazdnym)) {
    KresliUsek(b, 8);
    ub.CasUvolneni = ub.CasVjezdu = ub.DobaVUseku = 0;
    if (ua.Vlak != 0 && ua.Vlak == ub.Vlak) ub.Vlak = 0;
    ub.Priznaky &= uint16_t(~0x0002);
    uvolneno = true;
  }
  // The section ahead is looked up only once the release time is up (the
  // release above redraws and changes no link or direction): a section with
  // none ahead is the line's last.
  if (ua.CasUvolneni != 0 && ua.CasUvolneni <= ted && NajdiSousedniUsek(a, 'C') == -1) {
    const long vlak = PlatnyVlak(ua.Vlak);
    KresliUsek(a, 8);
    const long trat = TratUseku(ua);
    PostupVlakuZTratoveKoleje(trat);
    OdeberPrvniVlakTrate(trat);
    ua.CasUvolneni = ua.CasVjezdu = ua.DobaVUseku = 0;
    ub.Priznaky &= uint16_t(~0x0002);
    if (vlak != 0) {
      const TVlak& r = Vlaky[vlak];
      if (r.Zpozdeni - r.HlaseneZpozdeni - r.ZpozdeniPripoje > 2) VyhodnotZpozdeni(vlak, r.Zpozdeni - r.ZpozdeniPripoje);
      const uint8_t trida = UrciTriduVlaku(Vlaky[vlak].RadekVlaku.view());
      VyrovnejBodyVlaku(vlak, trida);
      if (Vlaky[vlak].RadekVlaku.Znak(22) == '!') {
        VyrovnejBodyVlaku(vlak, trida);
        if (PocetMimoradnychZasilek > 0) --PocetMimoradnychZasilek;
      }
      VynulujVlak(vlak);
    }
    ua.Vlak = 0;
    uvolneno = true;
  }
  if (!uvolneno) return;
  PridejNahodnyCasUseku(b);
  const long l = TratUseku(ub);
  if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, l)) {
    if (!(t->Stav & 0x02) && JeTratovaKolejVolna(l) && !TestujPriznakTrate(l)) {
      t->Stav |= 0x80;
      KresliTratovouKolej(l);
    }
  }
}

void PridejNahodnyCasUseku(long s) {
  const int32_t p = NajdiSousedniUsek(s, 'Z');
  if (p <= 0) return;
  TUsek& u = Useky[p];
  if (u.Barva == 12 && u.CasVjezdu > 0) u.DobaVUseku += 200 + 10 * NahodneCislo(10);
}

void PrekresliUsekySVlakem() {
  const int32_t ted = SimulacniCas;
  for (long i = 1; i <= Useky.Pocet(); ++i) {
    const TUsek& u = Useky[i];
    if (u.PrvniCara == 0) continue;
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, TratUseku(u));
    const bool vstupni = ((t.Priznaky & (0x02 | 0x08)) && !(t.Stav & 0x80)) || ((t.Priznaky & (0x04 | 0x10)) && (t.Stav & 0x01));
    if (!vstupni || u.CasVjezdu == kZadnyCas) continue;
    // Drawing the lines changes nothing of the section, so both tests are
    // made before the neighbour is looked up.
    const int32_t d = u.DobaVUseku > 300 ? 100 : 50;
    const bool sedy = u.CasVjezdu > ted && u.Barva == 12;
    const bool cerveny = u.CasVjezdu > 0 && int64_t(ted) - u.CasVjezdu > d;
    if ((!sedy && !cerveny) || NajdiSousedniUsek(i, 'Z') != -1) continue;
    if (sedy) KresliRetezCar(u.PrvniCara, 8);
    if (cerveny && ZaznamNeboNula(Cary, u.PrvniCara).Barva == 8) KresliRetezCar(u.PrvniCara, 12);
  }
}

void PrekresliKrajniNavestidla(long trat) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  for (const uint16_t kod : {t.Sousede[0], t.Sousede[3]})
    if (DruhKodu(kod) == 1) ZnovuVjezd(IndexKodu(kod));
}

void PrekresliNavestidlaKoleje(long kolej) {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
    if (NajdiSouseda1(uint16_t(1000 + i)) == 5000 + kolej) ZnovuVjezd(i);
}
