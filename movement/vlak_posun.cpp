#include "movement/vlak_posun.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/pruchod.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/okna_koleji.h"
#include "movement/prijezd.h"
#include "movement/rozjezdy.h"
#include "movement/rychlost.h"
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/popis.h"

namespace {

constexpr size_t kDelkaPopisku = 100;

void Chybny() { ZapisZpravu("CHYBNÝ PŘÍKAZ"); }

// The slot of a signal's positive route reference within a list of
// `pocet` slots; 0 otherwise.
long SlotKladny(int32_t odkaz, long pocet) {
  const long s = odkaz > 0 ? SlotOdkazu(odkaz) : 0;
  return s <= pocet ? s : 0;
}

}  // namespace

bool JeLokomotivaVCili(long vlak, char stanice) {
  if (PlatnyVlak(vlak) == 0) return false;
  const std::string_view r = Vlaky[vlak].RadekVlaku.view();
  return Znak(r, 18) == stanice && Pozice("Lv", Kopiruj(r, 12, 4)) > 0;
}

constexpr TPravidlaZmenyNaPosun kPravidlaSdilena = {.odmitaDlouhyVlak = true,
                                                    .dvojiceKoleji = true,
                                                    .seradovaciNavestidla = true};

void ZmenVlakNaPosun(long kolej, long dil) {
  if (Profil().edice) return ZmenVlakNaPosunTelvo(kolej, dil);
  ZmenVlakNaPosunDle(kolej, dil, kPravidlaSdilena);
}

void ZmenVlakNaPosunDle(long kolej, long dil, const TPravidlaZmenyNaPosun& pravidla) {
  TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, kolej);
  TKolejovyDil* e = ZaznamKZapisu(KolejoveDily, dil);
  if (!t || !e) return Chybny();
  const long r = PlatnyVlak(t->Vlak);
  const long p = Pozice("@", t->Popisek.view());
  if (pravidla.odmitaDlouhyVlak && e->Barva == 12 && r != 0 && int32_t(CtiDelkuVlaku(r)) > int32_t(e->Delka) - 1) {
    ZapisZpravu("NEJPRVE VLAK ZKRAŤTE");
    return;
  }
  if (e->Barva != 12 || (e->Priznaky & 0x7000) || p == 0 || r == 0 || !(Vlaky[r].Priznaky & 0x01)) return Chybny();
  if (Vlaky[r].RadekVlaku.Znak(29) == 'O') {
    ZapisZpravu("CHYBNÝ PŘÍKAZ. VLAK BEZ LOKOMOTIVY.");
    return;
  }
  if (JeLokomotivaVCili(r, t->Jmeno.Znak(1))) {
    ZmenLokomotivuNaPosun(kolej, 0);
    return;
  }
  // The marker takes six characters more than the '@'; one that would not
  // fit would cut other units off the label.
  if (t->Popisek.size() + 6 > kDelkaPopisku) return Chybny();
  AktualizujNavestidlaUVlaku(kolej, 1, 'P');
  std::string popisek = t->Popisek.str();
  Smaz(popisek, p, 1);
  Vloz("#=" + FormatujCisloSNulami(int32_t(r), 5), popisek, p);
  t->Popisek = popisek;
  t->Vlak = t->VlakCesty = 0;
  // A unit that stood less than 140 s gets the rest of 180 s; one that
  // stood longer 40 s.
  const int32_t h = std::max(0, SimulacniCas - t->CasPrijezdu);
  t->CasPrijezdu = SimulacniCas;
  t->Pobyt = uint16_t(h > 1399 ? 400 : 1800 - h);
  SmazOknoVlaku(kolej);
  if (pravidla.dvojiceKoleji && NajdiKolejPrvku(kolej) > 0) Cara(t->X, t->Y + 1, t->X + 30, t->Y + 1, 12);
  else KresliPrvek(dil, 12);
  AktualizujNavestidlaUVlaku(kolej, 2, 'P');
  Vlaky[r].Priznaky |= 0x20;
}

void ZmenPosunNaVlak(long kolej, long dil) {
  if (Profil().edice) return ZmenPosunNaVlakTelvo(kolej, dil);
  ZmenPosunNaVlakDle(kolej, dil, kPravidlaSdilena);
}

void ZmenPosunNaVlakDle(long kolej, long dil, const TPravidlaZmenyNaPosun& pravidla) {
  TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, kolej);
  const TKolejovyDil* e = ZaznamKZapisu(KolejoveDily, dil);
  if (!t || !e) return Chybny();

  // A train and one unit sharing the window of a track whose partner is
  // parked off the panel: the unit goes to the partner, which comes back
  // onto the panel beside the train, and is turned back there.
  if (TStanicniKolej* c = pravidla.dvojiceKoleji ? ZaznamKZapisu(StanicniKoleje, t->KolejDp) : nullptr;
      c && c->X > 2000 && !(e->Priznaky & 0x7000) && e->Barva == 12 && t->Vlak != 0 && t->Popisek.size() == 8) {
    std::string l = t->Popisek.str();
    const long a = Pozice("@", l), b = Pozice("#", l);
    const int32_t d = int32_t(t->X) - (int32_t(c->X) - 2000);
    long od = 0, pocet = 0;
    if (a > 0 && b > 0 && d < 0 && b == a + 1) od = b, pocet = long(l.size()) - b + 1;
    if (a > 0 && b > 0 && d > 0 && a == b + 7) od = 1, pocet = a - 1;
    if (pocet > 0) {
      c->Popisek = Kopiruj(l, od, pocet);
      Smaz(l, od, pocet);
      t->Popisek = l;
      const long partner = t->KolejDp;
      PrenesOknoKoleje(partner, 1);
      kolej = partner;
      t = c;
    }
  }

  const long p = RozeberSoupravu(kolej);
  if (e->Barva != 12 || (e->Priznaky & 0x7000) || t->Vlak != 0 || p == 0) return Chybny();
  AktualizujNavestidlaUVlaku(kolej, 1, 'V');
  std::string popisek = t->Popisek.str();
  const long n = PlatnyVlak(CtiCislo(Usek(popisek, p + 2, 5)));
  Smaz(popisek, p, 7);
  Vloz("@", popisek, p);
  t->Popisek = popisek;

  const char stanice = t->Jmeno.Znak(1);
  TVlak& v = Vlaky[n];
  v.RadekVlaku.NastavZnak(28, 'F');
  v.RadekVlaku.NastavZnak(29, 'Z');
  if (v.RadekVlaku.Znak(17) == stanice) {
    v.RadekVlaku.NastavZnak(16, stanice);
    v.RadekVlaku.NastavZnak(17, ' ');
  }
  v.PismenoStanice = stanice;
  t->Vlak = t->VlakCesty = uint16_t(n);
  t->CasPrijezdu = 10;
  t->Pobyt = uint16_t(400 + NahodneCislo(150));
  v.Poloha = 5000 + int32_t(kolej);
  // A run with no departure here has no planned time to be late against.
  const std::string odjezd = UrciCasVeStanici(n, stanice, 2);
  if (JeCasHHMM(odjezd)) {
    const int32_t a = RozdilMinut(odjezd, CasHHMM);
    if (a > 0 && v.HlaseneZpozdeni != 1000) v.Zpozdeni = v.HlaseneZpozdeni = a;
  }
  t->TextPrijezdu = Kopiruj(CasHHMM, 1, 4);
  v.Priznaky |= 0x10;
  ZpracujVlakNaKoleji(kolej, 0);
  v.Priznaky2 |= 0x02;
  v.Priznaky &= 0xFF9F;

  t->TextOdjezdu = OdjezdPripravenehoVlaku(n, stanice);
  if (v.RadekVlaku.Znak(38) == 'o') v.RadekVlaku.NastavZnak(38, ' ');
  KresliCisloVlaku(kolej, 0, 12);
  PridejNaTabuli(SestavPopisVlaku(v.RadekVlaku.view(), 0, uint8_t(v.PredcisliVlaku)));
  AktualizujNavestidlaUVlaku(kolej, 2, 'V');
}

std::string OdjezdPripravenehoVlaku(long vlak, char stanice) {
  // The planned one when it is far enough ahead, else a few minutes from
  // now (more for a train below 30000, and for one marked 'o'); a run
  // without a planned time here counts as due now.
  std::string plan = UrciCasVeStanici(vlak, stanice, 2);
  if (Znak(plan, 1) == '*') plan = CasHHMM;
  const int32_t za = RozdilMinut(plan, CasHHMM);
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  int32_t k = Kopiruj(radek, 1, 5) < "30000" ? 5 : 3;
  if (Znak(radek, 38) == 'o') k += 10;
  return za > -(k + 1) ? PrictiMinuty(CasHHMM, k) : Kopiruj(plan, 1, 4);
}

long RozeberSoupravu(long kolej) {
  const TStanicniKolej& t = ZaznamNeboNula(StanicniKoleje, kolej);
  if (t.Vlak != 0) return 0;
  const std::string_view l = t.Popisek.view();
  long nejlepsi = 0;
  int32_t max = -700;
  for (long i = 1; i + 6 <= long(l.size()); ++i) {
    if (l[size_t(i - 1)] != '#' || l[size_t(i)] != '=') continue;
    // Only a number that names a run in use is a unit to turn back.
    const long n = PlatnyVlak(CtiCislo(Usek(l, i + 2, 5)));
    if (n == 0) continue;
    // A run without a planned time here (an extra, "****") is due now, as
    // its departure counts it below: read as 00:00 it would lie more than
    // 700 minutes back from 12:01 to 12:20 and never be chosen.
    std::string plan = UrciCasVeStanici(n, t.Jmeno.Znak(1), 2);
    if (Znak(plan, 1) == '*') plan = CasHHMM;
    const int32_t d = RozdilMinut(plan, CasHHMM);
    if (d > max) {
      max = d;
      nejlepsi = i;
    }
  }
  return nejlepsi;
}

void AktualizujNavestidlaUVlaku(long kolej, int faze, char druh) {
  if (Profil().edice) return AktualizujNavestidlaUVlakuTelvo(kolej, faze, druh);
  AktualizujNavestidlaUVlakuDle(kolej, faze, druh, kPravidlaSdilena);
}

void AktualizujNavestidlaUVlakuDle(long kolej, int faze, char druh, const TPravidlaZmenyNaPosun& pravidla) {
  const uint16_t kod = uint16_t(5000 + kolej);
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    if (NajdiSouseda1(uint16_t(1000 + i)) != kod) continue;
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    const long v = SlotKladny(n.OdkazCesty, kSlotuV), h = SlotKladny(n.OdkazCesty, kSlotuH);
    if (druh == 'P' && n.Barva == 10 && faze == 1) {
      PostupVlakuPoCesteV(i);
      if (v != 0 && PoziceVCesteV[v] == 2) PoziceVCesteV[v] = 0;
    } else if (druh == 'P' && n.Barva == 15) {
      if (faze == 1) PostupPoCesteH(i);
      if (faze == 2) {
        VjezdDoCestyH(i);
        if (h != 0) {
          PoziceVCesteH[h] = 0;
          RozjedPosunOdNavestidla(i, 'H');
        }
      }
    } else if (druh == 'V' && n.Barva == 15) {
      // The unit gives the route up before it turns into a train; the
      // route takes what stands behind the signal once the label has
      // changed (entered before, the unit's copy would stay at the end).
      if (faze == 1) {
        PostupPoCesteH(i);
        if (h != 0 && PoziceVCesteH[h] == 2) PoziceVCesteH[h] = 0;
      }
      if (faze == 2) VjezdDoCestyH(i);
    } else if (druh == 'V' && n.Barva == 10 && faze == 2) {
      VjezdDoCestyV(i);
      if (v != 0) {
        PoziceVCesteV[v] = 0;
        RozjedVlakOdNavestidla(i);
      }
    }
  }
  if (druh != 'P' || !pravidla.seradovaciNavestidla) return;
  for (long j = 1; j <= SeradovaciNavestidla.Pocet(); ++j) {
    if (NajdiSouseda1(uint16_t(2000 + j)) != kod || SeradovaciNavestidla[j].Barva != 15) continue;
    const long p = SlotKladny(SeradovaciNavestidla[j].OdkazCesty, kSlotuP);
    if (faze == 1) PostupPoCesteP(j);
    if (faze == 2) {
      VjezdDoCestyP(j);
      if (p != 0) {
        PoziceVCesteP[p] = 0;
        RozjedPosunOdNavestidla(j, 'P');
      }
    }
  }
}
