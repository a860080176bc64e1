#include "movement/jizdy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/pruchod.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "movement/dohled.h"
#include "movement/itinerar.h"
#include "movement/kroky.h"
#include "movement/okna_koleji.h"
#include "movement/posudek.h"
#include "movement/postrky.h"
#include "movement/prijezd.h"
#include "movement/rychlost.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "panel/cesty_na_planu.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/tratove_koleje.h"
#include "timetable/cas.h"

namespace {

// The length of the element of a route group: a track piece's length byte
// (10 m); 0 for any other kind.
int32_t Delka(uint16_t kod) { return DruhKodu(kod) == 4 ? ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Delka : 0; }

// Draws a route element: a track piece or a line section.
void Kresli(uint16_t kod, int barva) {
  if (DruhKodu(kod) == 4) KresliPrvek(IndexKodu(kod), barva);
  if (DruhKodu(kod) == 3) KresliUsek(IndexKodu(kod), barva);
}

// The head of the train enters an element of its route, which shows
// occupied from now on. Every element a train enters over a train route
// (its first element at the start, each next one, the end station track's
// body, the first section of the line) is entered here.
void ObsadPrvekCesty(uint16_t kod) { Kresli(kod, 12); }

// 1 when the run stops longer on the piece: it is marked 'z' in column 15
// and the piece is a slow piece for such runs.
int32_t PomalyDil(long vlak, uint16_t kod) {
  return PlatnyVlak(vlak) != 0 && Vlaky[vlak].RadekVlaku.Znak(15) == 'z' && DruhKodu(kod) == 4 &&
                 (ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Priznaky & 0x0200)
             ? 1
             : 0;
}

// Turns the run's direction (column 23), and its linked train's.
void OtocSmerVlaku(long vlak) {
  for (long v : {PlatnyVlak(vlak), PlatnyVlak(vlak) ? PlatnyVlak(Vlaky[vlak].SpojenyVlak) : 0L}) {
    if (v == 0) continue;
    Vlaky[v].RadekVlaku.NastavZnak(23, DejOpacnySmer(Vlaky[v].RadekVlaku.Znak(23)));
  }
}

// The run on the end object of a route: a station track's standing run, the
// last run of a line track.
long VlakNaKonci(uint16_t konec) {
  if (DruhKodu(konec) == 5) return PlatnyVlak(ZaznamNeboNula(StanicniKoleje, IndexKodu(konec)).Vlak);
  if (DruhKodu(konec) == 6) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(konec));
    if (t.PocetVlaku > 0) return PlatnyVlak(t.SlotyVlaku[std::min<int>(t.PocetVlaku, 10) - 1]);
  }
  return 0;
}

bool Automaticke(const THlavniNavestidlo& n) { return (n.Priznaky & 0x8000) != 0; }

int32_t Deleni(int64_t a, int32_t b) { return int32_t(a / std::max(1, b)); }

// The length the head adds on entering a line section of length L (100 m)
// on a line with or without one of the flags 0x1E. The universal program
// counts L x 10, or L x 100 with the flags; the editions 1 for a section of
// 1 on a line without them, else L x 100; both 100 for no length.
int32_t DrahaUseku(int32_t delka, bool priznaky, const TPravidlaJizd& pravidla) {
  if (delka <= 0) return 100;
  if (!pravidla.drahaUsekuPoStovkach) return priznaky ? delka * 100 : delka * 10;
  return delka == 1 && !priznaky ? 1 : delka * 100;
}

}  // namespace

constexpr TPravidlaJizd kPravidlaSdilena = {.pravidlaOblasti = true,
                                            .rychlostJenPredStartem = true,
                                            .zpozdeniDleOdchylky = true,
                                            .casUvolneniUsekuPriStartu = true,
                                            .prujezdPredavaRychlost = true,
                                            .vlakZNavestidla = true,
                                            .prirazkaDlouhemuVlaku = true,
                                            .drahaUsekuPoStovkach = false,
                                            .uvolneniAzZaDelkou = false,
                                            .posudek = true,
                                            .zavinacZustava = true,
                                            .casUvolneniUsekuZa = true,
                                            .zrychleniKTrati = false,
                                            .dvojiceKoleji = true};

void ProvadejJizdy() {
  if (Profil().edice) return ProvadejJizdyTelvo();
  ProvadejJizdyDle(kPravidlaSdilena);
}

void ProvadejJizdyDle(const TPravidlaJizd& pravidla) {
  // Most slots hold no movement: those are passed over without a call.
  for (long i = 1; i <= kSlotuV; ++i)
    if (CasyPohybuV[i].Celo != 0) ProvadejJizduV(i, pravidla);
}

void ProvadejJizduV(long i, const TPravidlaJizd& pravidla) {
  if (i < 1 || i > kSlotuV) return;
  const int32_t ted = SimulacniCas;
  TCasyPohybu& casy = CasyPohybuV[i];
  if (casy.Celo == 0 || (casy.Celo > ted && casy.Konec > ted) || SeznamCestV[i].view() == "*") return;
  // A copy: the start and the releases rewrite the slot's string.
  TJizdniCesta cesta = SeznamCestV[i];
  const long n = long(cesta.size() / 4);
  // A route string too short to hold an approach, an element, an end and
  // its tail moves nothing.
  if (n < 3 || cesta.size() < 4 * size_t(n) + 3) return;
  const long sig = uint8_t(cesta[cesta.size() - 3]);
  THlavniNavestidlo* nav = ZaznamKZapisu(HlavniNavestidla, sig);
  if (!nav) return;
  uint8_t& celo = PoziceVCesteV[i];
  uint8_t& konec = PocatekPohybuV[i];
  int32_t& draha = DrahaPohybuV[i];
  const uint16_t pristup = KodSkupiny(cesta, 1);
  const uint16_t zpet = NajdiSouseda1(uint16_t(1000 + sig));
  const uint16_t kodKonce = KodSkupiny(cesta, n);
  const TKolejovyDil& dilPristupu = ZaznamNeboNula(KolejoveDily, IndexKodu(pristup));

  // Preparation: the speed from the route's speed character, brought down
  // at the start to what the signal ahead and the station track allow.
  int32_t v = uint8_t(cesta[cesta.size() - 2]);
  if (celo == 2 && v > 17 && DruhKodu(pristup) == 3) --v;
  int32_t rychlost = v, rychlostPrijezdu = v;
  const int32_t delka = uint8_t(cesta.back());
  CilPohybuV[i] = delka;
  // The editions keep following the route ahead and the track's speed as
  // the train runs; the universal program fixes them at the start.
  const bool predStartem = celo == 2 || !pravidla.rychlostJenPredStartem;
  if (predStartem)
    rychlost = UrciRychlostJizdy(cesta, uint16_t(rychlost), RychlostPohybuV[i], sig, IndexKodu(nav->DalsiNavestidlo));
  long vlak = 0;
  if (DruhKodu(zpet) == 5) {
    const TStanicniKolej& t = ZaznamNeboNula(StanicniKoleje, IndexKodu(zpet));
    vlak = PlatnyVlak(t.Vlak);
    int32_t w = t.Rychlost;
    if (vlak != 0 && Vlaky[vlak].Rychlost < w && dilPristupu.Barva == 12) w = Vlaky[vlak].Rychlost;
    if (w > 0 && w < rychlost && predStartem && (dilPristupu.Priznaky & 0xC000) == 0x4000 && dilPristupu.Barva == 12)
      rychlost = w;
  }
  if (DruhKodu(pristup) == 3) vlak = PlatnyVlak(ZaznamNeboNula(Useky, IndexKodu(pristup)).Vlak);
  if (DruhKodu(zpet) == 6 && (ZaznamNeboNula(TratoveKoleje, IndexKodu(zpet)).Stav & 0x40) && celo == 2) return;
  if (vlak != 0 && Vlaky[vlak].RadekVlaku.Znak(22) == '!' && v < 18) rychlost = rychlostPrijezdu = 6;
  RychlostVlakovychCestMs[i] = uint8_t(std::clamp(rychlost, 0, 255));

  // A route of one element (a route signal right before the end track's
  // piece, as Vidly's Sc1 -> 1a): the start puts the head into the route's
  // last element itself.
  bool startDoPosledniho = false;
  // The start: the train leaves the approach element. A speed of 0 starts
  // nothing (nothing could run a time at it).
  if (celo == 2 && casy.Celo < ted && rychlost > 0) {
    startDoPosledniho = n == 3;
    const char stanice = nav->Jmeno.Znak(1);
    if (pravidla.pravidlaOblasti && KodOblasti == "05" && (stanice == 'K' || stanice == 'N') && rychlost > 8 && rychlost < 12 &&
        vlak != 0 && Vlaky[vlak].RadekVlaku.Znak(1) > '3') {
      rychlost = 8;
      cesta[cesta.size() - 2] = char(8);
      SeznamCestV[i] = cesta;
      RychlostVlakovychCestMs[i] = 8;
    }
    if (vlak != 0) Vlaky[vlak].Priznaky2 &= uint16_t(~0x02);
    if (DruhKodu(pristup) == 3)
      if (TUsek* u = ZaznamKZapisu(Useky, IndexKodu(pristup))) u->Priznaky |= 0x0002;
    if (vlak != 0) {
      TVlak& r = Vlaky[vlak];
      r.Rychlost = rychlost;
      r.RadekVlaku.NastavZnak(28, 'T');
      r.RadekVlaku.NastavZnak(29, ' ');
      r.ProcentoRychlosti = 100;
    }
    casy.Celo = ted;
    casy.Konec = ted + delka * 100 / rychlost;
    const uint16_t druhy = KodSkupiny(cesta, 2);
    draha += Delka(druhy);
    ObsadPrvekCesty(druhy);
    const uint16_t predposledni = KodSkupiny(cesta, n - 1);
    if (DruhKodu(predposledni) == 4)
      if (TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, IndexKodu(predposledni))) d->Priznaky |= 0x1000;
    KresliNavestidlo(sig, 8);
    if (!Automaticke(*nav)) nav->OdkazCesty = 0;

    // A through run: the route that brought the train onto the approach
    // element takes this route's speed and lets its tail go.
    const std::string prvni(cesta.view().substr(0, 4));
    for (long j = 1; j <= kSlotuV; ++j) {
      const std::string_view cj = SeznamCestV[j].view();
      const long nj = long(cj.size() / 4);
      if (j == i || cj == "*" || nj < 2 || cj.substr(size_t(nj - 2) * 4, 4) != prvni) continue;
      DrahaPohybuV[j] += 70;
      if (PoziceVCesteV[j] <= 2 || !pravidla.prujezdPredavaRychlost) break;
      if (rychlost >= RychlostVlakovychCestMs[j] && RychlostVlakovychCestMs[j] > 0) {
        std::string s = SeznamCestV[j].str();
        s[s.size() - 2] = cesta[cesta.size() - 2];
        SeznamCestV[j] = s;
        RychlostVlakovychCestMs[j] = uint8_t(cesta[cesta.size() - 2]);
        CasyPohybuV[j].Konec += 15;
        // The tail time follows the other route's speed; a speed of 0 there
        // keeps the time just set.
        if (RychlostVlakovychCestMs[j] > 0) casy.Konec = ted + delka * 100 / RychlostVlakovychCestMs[j];
      }
      const long sj = uint8_t(cj[cj.size() - 3]);
      const uint16_t zj = NajdiSouseda1(uint16_t(1000 + sj));
      if (DruhKodu(zj) == 5) {
        TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, IndexKodu(zj));
        if (t && ZaznamNeboNula(KolejoveDily, DejPrvekKoleje(IndexKodu(zj))).Barva == 12 && vlak != 0 && t->Vlak == vlak) {
          std::string popisek = t->Popisek.str();
          Smaz(popisek, Pozice("@", popisek), 1);
          t->Popisek = popisek;
          t->Vlak = t->VlakCesty = 0;
          KresliCisloVlaku(IndexKodu(zj), 12, 12);
          if (THlavniNavestidlo* nj2 = ZaznamKZapisu(HlavniNavestidla, sj)) nj2->OdkazCesty = 0;
        }
      }
      break;
    }

    if (DruhKodu(zpet) == 5) {
      const long k = IndexKodu(zpet);
      TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, k);
      if (t) {
        t->TextPrijezdu = "    ";
        t->TextOdjezdu = "    ";
        t->ObsazenaDelka = std::max(0, t->ObsazenaDelka - delka);
        t->CasZnacky = 2147483647;
        if (DruhKodu(nav->KonecCesty) == 6) OhlasOdvesitelnyPostrk(k, 1);
        const char l = t->Jmeno.Znak(1);
        const std::string_view spojeni = ZaznamNeboNula(Stanice, l - 'A' + 1).Spojeni.view();
        if (TestujPriznakKoleje(k) || (spojeni.size() > 1 && spojeni[1] == '!')) ZaznamenejZpozdeni(vlak, l);
        if (vlak != 0) Vlaky[vlak].PismenoStanice = l;
      }
    }
    if (DruhKodu(nav->KonecCesty) == 6 && vlak != 0) {
      const std::string p = UrciCasVeStanici(vlak, stanice, 2);
      if (p != "****") {
        const int32_t d = RozdilMinut(p, CasHHMM);
        const int32_t x = std::abs(Vlaky[vlak].Zpozdeni - d);
        const bool vOblasti = stanice >= 'A' && stanice <= char('A' + Stanice.Pocet() - 1);
        if (vOblasti && (DruhKodu(zpet) == 6 || (pravidla.zpozdeniDleOdchylky && x > 2))) ZaznamenejZpozdeni(vlak, stanice);
      }
    }
    DojezdNaKonecCesty(sig, int(DruhKodu(zpet)), long(IndexKodu(zpet)));
    if (DruhKodu(pristup) == 3) {
      if (TUsek* u = ZaznamKZapisu(Useky, IndexKodu(pristup))) {
        u->Vlak = 0;
        if (pravidla.casUvolneniUsekuPriStartu) u->CasUvolneni = casy.Konec;
        u->Priznaky &= uint16_t(~0x8000);
      }
      if (DruhKodu(zpet) == 6)
        if (TTratovaKolejDoplnek* d = ZaznamKZapisu(DoplnkyTrati, IndexKodu(zpet))) d->CasovaZnacka = 0;
    }
    celo = 3;
  }

  // The head enters the next group once the time of its element is up. The
  // start that put the head into the last element goes on to the arrival
  // (or the departure onto the line) at once: without it the end track
  // would never get the arrival time that its train needs to start again.
  const long vlakKonce = VlakNaKonci(kodKonce);
  const uint16_t aktualni = KodSkupiny(cesta, celo - 1);
  const int32_t zdrzeni = PomalyDil(vlakKonce, aktualni) * 7 * int32_t(CasZastaveni);
  if (startDoPosledniho || (rychlost > 0 && celo > 2 && celo <= n - 1 && casy.Celo != 0 &&
                            int64_t(casy.Celo) + Delka(aktualni) * 100 / rychlost + zdrzeni < ted)) {
    const uint16_t g = KodSkupiny(cesta, std::min(long(celo), n - 1));
    // The start has counted the element's length already.
    if (startDoPosledniho) draha -= Delka(g);
    if (celo < n - 1) {
      casy.Celo = ted;
      ObsadPrvekCesty(g);
      ++celo;
      draha += Delka(g);
    } else {
      celo = uint8_t(n);
      if (DruhKodu(kodKonce) == 6)
        if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, IndexKodu(kodKonce))) t->StavPohybu &= uint8_t(~0x02);
      const TUsek& ug = ZaznamNeboNula(Useky, IndexKodu(g));
      const int32_t za = DruhKodu(g) == 3 ? NajdiSousedniUsek(IndexKodu(g), 'C') : -1;
      if (!startDoPosledniho && DruhKodu(g) == 3 && ug.Delka == 0 && za > 0 && Useky[za].Barva == 12) {
        // Wait before an empty section whose next one is occupied (not where
        // the head before it would be the start's).
        celo = uint8_t(n - 1);
        casy.Konec = ted + delka * 100 / rychlost;
        return;
      }
      TStanicniKolej* t = DruhKodu(kodKonce) == 5 ? ZaznamKZapisu(StanicniKoleje, IndexKodu(kodKonce)) : nullptr;
      if (DruhKodu(g) == 4 && t && t->CasPrijezdu == 0) {
        // Arrival on the end station track.
        const long k = IndexKodu(kodKonce);
        casy.Celo = ted;
        if (!pravidla.dvojiceKoleji || NajdiKolejPrvku(k) == 0) ObsadPrvekCesty(g);
        KresliCisloVlaku(k, 12, 0);
        const long r = PlatnyVlak(t->Vlak);
        if (r != 0) {
          TVlak& vr = Vlaky[r];
          if (vr.RadekVlaku.Znak(11) != ' ' && OverItinerarVlaku(r, k)) vr.RadekVlaku.NastavZnak(11, ' ');
          if (TestujPriznakKoleje(k) && vr.PismenoStanice != t->Jmeno.Znak(1)) vr.Poloha = 5000 + int32_t(k);
          if (CestaPresPrestavenou(cesta)) OtocSmerVlaku(r);
          if (vr.RadekVlaku.Znak(22) == '!' && v < 18) rychlostPrijezdu = 6;
        }
        t->CasPrijezdu = ted;
        const int32_t dg = Delka(g);
        const int32_t zbytek = std::max(0, dg - delka);
        int32_t vjezd;
        if (rychlost > rychlostPrijezdu) {
          vjezd = zbytek * 100 / rychlost + 10 + Deleni(int64_t(delka) * 100, rychlostPrijezdu);
        } else if (zbytek > 0) {
          const int32_t vl = std::min<int32_t>(RychlostMs(ZaznamNeboNula(KolejoveDily, IndexKodu(g)).Priznaky & 0x3F),
                                               r != 0 ? CtiRychlostVlaku(r) : 255);
          vjezd = delka * 100 / rychlost + Deleni(int64_t(zbytek) * 100, vl) + 10;
        } else {
          vjezd = dg * 100 / rychlost + 10;
        }
        if (!(t->Priznaky & 0x02)) vjezd += PomalyDil(r, g) * 7 * int32_t(CasZastaveni);
        t->Pobyt = uint16_t(std::clamp(vjezd, 0, 65535));
        t->ObsazenaDelka = delka;
        draha += dg;
        t->Rychlost = uint16_t(rychlost);
        char smer = UrciSmerNavestidla(uint16_t(1000 + sig));
        if (CestaPresPrestavenou(cesta)) smer = DejOpacnySmer(smer);
        HlidejNastup(k, smer);
        t->VlakCesty = t->Vlak;
        if (r != 0 && Vlaky[r].PismenoStanice != t->Jmeno.Znak(1)) Vlaky[r].Priznaky &= ~0x10;
      } else if (DruhKodu(g) == 3 && DruhKodu(kodKonce) == 6 && ug.CasVjezdu == 0) {
        // Departure onto the first section of the line.
        const long lt = IndexKodu(kodKonce);
        const long s = IndexKodu(g);
        TTratovaKolej& trat = TratoveKoleje[lt];
        TUsek& u = Useky[s];
        casy.Celo = ted;
        trat.Stav &= uint8_t(~0x02);
        ObsadPrvekCesty(g);
        u.CasVjezdu = ted;
        long r = PlatnyVlak(u.Vlak);
        if (r == 0 && pravidla.vlakZNavestidla) r = PlatnyVlak(nav->Vlak);
        int32_t w = 11;
        if (r != 0) {
          TVlak& vr = Vlaky[r];
          vr.Priznaky &= ~0x10;
          vr.Poloha = 6000 + int32_t(lt);
          if (CestaPresPrestavenou(cesta)) OtocSmerVlaku(r);
          // A train or section without a speed limit runs at the least
          // speed of the line.
          w = UrciRychlostNaUseku(r, s);
          if (w == 0) w = 11;
          if (pravidla.pravidlaOblasti && KodOblasti == "90" && w > 27 && (s == 26 || s == 37)) w = 27;
          const int32_t stara = vr.Rychlost;
          const int32_t d = w - stara;
          if (vr.RadekVlaku.Znak(22) != '#' && u.Delka < 15 && d != 0 && vr.RadekVlaku.Znak(15) != 'z') {
            if (d > 0) w = d < 8 ? (stara + w) / 2 : (2 * stara + w) / 3;
            else w = (stara + w) / 2;
          }
        }
        const int32_t dalsi = NajdiSousedniUsek(s, 'C');
        if (dalsi > 0 && Useky[dalsi].Barva == 12 && w > 22) w = w * 7 / 10;
        w = std::max(w, 1);
        if (r != 0) Vlaky[r].Rychlost = w;
        const int32_t zastavky = r != 0 ? TestujNavestniKod(uint16_t(3000 + s), Kopiruj(Vlaky[r].RadekVlaku.view(), 12, 4)) : 0;
        const int32_t cas = zastavky * int32_t(CasZastaveni) * 10 + int32_t(int64_t(u.Delka) * 1000 / w);
        int32_t doba = cas;
        if (pravidla.prirazkaDlouhemuVlaku && u.Delka > 0 && u.Delka * 10 < delka && trat.PrvniUsek != trat.PosledniUsek &&
            dalsi > 0 && Useky[dalsi].X == 0) {
          doba = cas + Deleni(delka, draha) * cas / 3;
          draha += 70;
        }
        // A train held to its planned time takes that time, long or not: the
        // plan is weighed against the running time alone.
        if (const int32_t tp = OverPoradiStanic(s, cas); tp > cas) doba = tp;
        if (doba == 0) doba = 5;
        u.DobaVUseku = doba;
        draha += DrahaUseku(u.Delka, (trat.Priznaky & 0x1E) != 0, pravidla);
        KontrolujTratovouKolej(r, lt);
      }
    }
  }

  // The first release: the tail leaves the approach element. The editions
  // hold the tail until the occupied length exceeds the train's.
  const bool draha1 = pravidla.uvolneniAzZaDelkou ? draha > delka : draha >= delka;
  if (draha1 && celo > 0 && konec == 0 && casy.Konec > 0 && casy.Konec < ted && casy.Konec != 255 &&
      (!pravidla.posudek || PosudPrvekPohybu(cesta, 2, celo, konec, 1000 + int32_t(i)))) {
    if (DruhKodu(pristup) == 4) {
      const long f = IndexKodu(pristup);
      const long k = DruhKodu(zpet) == 5 ? long(IndexKodu(zpet)) : 0;
      TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, k);
      TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, f);
      if (t && d) {
        t->Priznaky &= uint16_t(~0x80);
        if (pravidla.zavinacZustava) {
          t->VlakCesty = Pozice("@", t->Popisek.view()) ? t->Vlak : 0;
        } else {
          // The train's mark leaves the label with it.
          t->VlakCesty = 0;
          std::string popisek = t->Popisek.str();
          Smaz(popisek, Pozice("@", popisek), 1);
          t->Popisek = popisek;
        }
        const size_t m = t->Popisek.size();
        const bool dvojce = pravidla.dvojiceKoleji && NajdiKolejPrvku(k) > 0;
        if (dvojce && m == 0) PrenesOknoKoleje(k, 0);
        int barva = 8;
        if (m > 7 || m == 1) barva = 12;
        if (m == 7) barva = JePrvekVCeste(f) ? 15 : 12;
        if (m == 0) {
          barva = JePrvekVCeste(f) ? 15 : 8;
          if (d->Priznaky & 0x4000) {
            barva = 2;
            if (d->Priznaky & 0x1000) d->Priznaky &= uint16_t(~0x1000);
          }
          if (d->PriznakyDilu & 0x02) barva = 12;
        }
        if (barva != 12) {
          if (barva == 15) d->Priznaky &= uint16_t(~0x3000);
          if (!dvojce) KresliPrvek(f, barva);
          if (barva == 8) KresliCisloVlaku(k, 8, 0);
          if (barva == 8 || barva == 2) t->CasPrijezdu = 0;
          t->TextPrijezdu = "    ";
          if (barva == 8) t->Pobyt = 0;
        }
      }
      OdeberPrejezdCeste(f, i, 'V');
    } else if (DruhKodu(pristup) == 3) {
      const long f = IndexKodu(pristup);
      if (TUsek* u = ZaznamKZapisu(Useky, f)) {
        KresliUsek(f, 8);
        u->CasVjezdu = u->DobaVUseku = 0;
        if (pravidla.casUvolneniUsekuZa) u->CasUvolneni = 0;
        u->Priznaky &= uint16_t(~0x0002);
        u->Vlak = 0;
        PridejNahodnyCasUseku(f);
      }
      const long lt = DruhKodu(zpet) == 6 ? long(IndexKodu(zpet)) : 0;
      if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, lt)) {
        t->Stav &= uint8_t(~0x08);
        // A line still holding a train keeps its trains drawn: it is marked
        // free only when it is.
        if (!JeTratovaKolejVolna(lt)) t->Stav &= uint8_t(~0x80);
        else if (!(t->Stav & 0x02) && !TestujPriznakTrate(lt)) t->Stav |= 0x80;
        KresliTratovouKolej(lt);
      }
    }
    casy.Konec = ted;
    konec = 2;
  }

  // Further releases behind the tail, one a tick.
  if (konec > 1 && konec < n - 1 && draha > delka && rychlost > 0) {
    const uint16_t t = KodSkupiny(cesta, konec);
    const int32_t zt = PomalyDil(VlakNaKonci(kodKonce), t) * 7 * int32_t(CasZastaveni);
    const bool drahaDalsi = pravidla.uvolneniAzZaDelkou ? draha - Delka(t) > delka : draha - Delka(t) >= delka;
    if ((!pravidla.posudek || PosudPrvekPohybu(cesta, konec + 1, celo, konec, 1000 + int32_t(i))) &&
        int64_t(casy.Konec) + Delka(t) * 100 / rychlost + zt < ted && drahaDalsi) {
      const long dil = IndexKodu(t);
      int barva = 8;
      if (DruhKodu(t) == 4 && JePrvekVCeste(dil)) barva = 15;
      const long vlastni = SlotOdkazu(nav->OdkazCesty);
      if (Automaticke(*nav) && vlastni >= 1 && vlastni <= kSlotuV &&
          NajdiPoradiPrvku(cesta.view().substr(size_t(konec - 1) * 4, 4), SeznamCestV[vlastni].view(), 4) > 0)
        barva = 2;
      const uint16_t u = KodSkupiny(cesta, konec + 1);
      if (DruhKodu(u) == 4 && konec < n - 2) {
        TKolejovyDil& du = KolejoveDily[IndexKodu(u)];
        if (du.Prestavniky[0] == 0 && !(du.Priznaky & 0x8000)) du.Priznaky &= uint16_t(~0x4000);
      }
      // The tail comes onto the last piece before the line (the train is
      // about to leave the station): it gathers speed toward the limit of
      // the line's first section, within its ceiling. Later would be too
      // late: the route ends as the tail leaves that piece.
      const uint16_t q = KodSkupiny(cesta, n - 1);
      if (pravidla.zrychleniKTrati && DruhKodu(u) == 4 && konec == n - 3 && DruhKodu(q) == 3) {
        const int32_t mez = ZaznamNeboNula(Useky, IndexKodu(q)).Rychlost;
        if (mez >= rychlost) {
          const int32_t nova = mez - rychlost < 15 ? (mez + rychlost) / 2 : (mez + 2 * rychlost) / 3;
          rychlost = std::min<int32_t>(nova, RychlostPohybuV[i]);
          RychlostVlakovychCestMs[i] = uint8_t(std::clamp(rychlost, 0, 255));
          cesta[cesta.size() - 2] = char(uint8_t(std::clamp(nova, 0, 255)));
          SeznamCestV[i] = cesta;
        }
      }
      if (DruhKodu(t) == 4) {
        if (barva == 15) KolejoveDily[dil].Priznaky &= uint16_t(~0x3000);
        OdeberPrejezdCeste(dil, i, 'V');
      }
      Kresli(t, barva);
      if (DruhKodu(t) == 4) {
        ZapocitejVetveVyhybek(dil, barva);
        if (barva == 8) SpustUsekR(dil);
      }
      draha -= Delka(t);
      casy.Konec = ted;
      ++konec;
    }
  }

  // The end of the movement: the tail has left every element of the route.
  if (konec == n - 1 && draha > delka) {
    const uint16_t t = KodSkupiny(cesta, n - 1);
    const long s = SlotOdkazu(nav->OdkazCesty);
    uint8_t f = 0;
    if ((DruhKodu(t) == 3 || DruhKodu(t) == 4) && s >= 1 && s <= kSlotuV)
      f = NajdiPoradiPrvku(cesta.view().substr(size_t(n - 2) * 4, 4), SeznamCestV[s].view(), 4);
    long kolej = 0;
    if (DruhKodu(t) == 4) {
      if (f > 0 && Automaticke(*nav)) {
        nav->OdkazCesty += 4000;
      } else {
        SeznamCestV[i] = "*";
        if (TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, IndexKodu(t))) d->Priznaky &= uint16_t(~0xF000);
      }
      if (DruhKodu(kodKonce) == 5) {
        kolej = IndexKodu(kodKonce);
        if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej)) k->TextPrijezdu = Kopiruj(CasHHMM, 1, 4);
      }
    } else if (DruhKodu(t) == 3) {
      if (!Automaticke(*nav)) SeznamCestV[i] = "*";
      if (TUsek* u = ZaznamKZapisu(Useky, IndexKodu(t)); u && u->Delka == 0) u->CasUvolneni = ted - 1;
      if (Automaticke(*nav) && f > 0) nav->OdkazCesty += 4000;
    }
    celo = konec = 0;
    draha = 0;
    casy = TCasyPohybu{};
    RychlostVlakovychCestMs[i] = 0;
    RychlostPohybuV[i] = 0;
    PrejezdyCestyV[i] = "";
    ZadanePrejezdyCestyV[i] = "";
    PrejezdPozadanV[i] = 0;
    PrejezdPotvrzenV[i] = 0;
    if (kolej != 0) ZpracujVlakNaKoleji(kolej, 0);
  }
}
