/*
 * Judges movements along stored train routes and penalises trains that leave on the wrong line
 * track. The movement functions share arrays indexed by route slot, which hold the head and tail
 * positions, times, speeds and targets. UvolniDojeteJizdy asks JizdaDojela about a slot, which
 * compares its target with the distance from SpoctiUjetouDrahu. The line track check uses
 * SpoctiVlakyNaTrati to learn whether the other track is empty.
 */
#include "movement/posudek.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "core/zvuky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/kroky.h"
#include "movement/vlaky.h"
#include "panel/okna_vlaku.h"
#include "panel/zpravy.h"
#include "timetable/soucty_cest.h"

namespace {

// Guards the arrays indexed by slot, whose valid entries run from 1 to kSlotuV.
bool JeSlotV(long slot) { return slot >= 1 && slot <= kSlotuV; }

// The station letter of main signal i, a blank for none.
char PismenoNavestidla(long i) {
  const char c = ZaznamNeboNula(HlavniNavestidla, i).Jmeno.Znak(1);
  return i == 0 || c == '\0' ? ' ' : c;
}

bool JeSlucitelna(char pismeno) { return MnozinaSlucitelnychStanic.find(pismeno) != std::string::npos; }

}  // namespace

// Takes the lower of the speed and the ceiling, then reduces it if the next signal shows proceed
// onto a slower route. Between stations with different letters the speed comes back unchanged,
// unless both letters are in the joinable set. A next route faster than the ceiling has its stored
// speed lowered too.
uint16_t UrciRychlostJizdy(std::string_view cesta, uint16_t rychlost, uint16_t strop, long navestidlo, long dalsi) {
  if (strop > 17) --strop;
  const char ps = PismenoNavestidla(navestidlo), pd = PismenoNavestidla(dalsi);
  if (pd != ps && !(JeSlucitelna(pd) && JeSlucitelna(ps))) return rychlost;
  const int32_t v = std::min(rychlost, strop);
  int32_t a = rychlost;
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, dalsi);
  if (dalsi != 0 && n.Barva == 10) {
    a = 0;
    if (const long slot = SlotOdkazu(n.OdkazCesty); n.OdkazCesty > 0 && JeSlotV(slot)) {
      a = RychlostVlakovychCestMs[slot];
      if (a > strop) {
        a = strop;
        RychlostVlakovychCestMs[slot] = uint8_t(strop);
      }
    }
  }
  if (v <= a) return uint16_t(v);
  const int32_t d = v - a;
  // Here the next signal shows proceed but gives no usable route speed. Below 22 nothing changes;
  // 25 drops by a fifth to 20.
  if (a == 0) return uint16_t(v < 22 ? v : v - d / 5);
  // With v 20 and a 10 the result is 15; with v 30 and a 10 it is 26. On a route shorter than
  // MezDelkyCesty a difference above 5 brings the speed straight down to a.
  int32_t r = v < 22 ? v - d / 2 : v - d / 5;
  if (SectiDelkuCesty(cesta) < MezDelkyCesty && d > 5) r = a;
  return uint16_t(r);
}

bool PosudPrvekPohybu(std::string_view cesta, long d, long celo, long konec, int32_t rezim) {
  const long n = long(cesta.size() / 4);
  // The last group is never judged itself; it only serves to tell whether the route ends on a
  // station track with an empty label.
  if (d >= n || d < 1) return false;
  const uint16_t kodN = KodSkupiny(cesta, n);
  const bool konecVolny = d == n - 1 && DruhKodu(kodN) == 5 && ZaznamNeboNula(StanicniKoleje, IndexKodu(kodN)).Popisek.empty();
  const uint16_t kod = KodSkupiny(cesta, d);
  // The mode packs two values: 11007 means route kind 11 in slot 7.
  const long slot = rezim % 1000;
  switch (DruhKodu(kod)) {
    case 3: {
      const TUsek& q = ZaznamNeboNula(Useky, IndexKodu(kod));
      int32_t t = 20;
      const uint16_t pred = KodSkupiny(cesta, d - 1);
      // Time to run over the piece before the section: length 30 at speed 15 gives 200. Without
      // such a piece or a speed above 0, t stays 20, which also avoids dividing by zero.
      if (d >= 2 && DruhKodu(pred) == 4 && JeSlotV(slot) && RychlostVlakovychCestMs[slot] > 0)
        t = ZaznamNeboNula(KolejoveDily, IndexKodu(pred)).Delka * 100 / RychlostVlakovychCestMs[slot];
      if (q.Barva == 12 && rezim / 1000 == 11 && q.CasUvolneni > 0 && int64_t(q.CasUvolneni) - SimulacniCas < t &&
          JeSlotV(slot)) {
        // The section is due to clear within t, so the movement's end time is set half of t back,
        // or to 1 if that would be negative.
        const int32_t c = SimulacniCas - t / 2;
        CasyPohybuV[slot].Konec = c < 0 ? 1 : c;
      }
      return q.Barva == 12 || (int64_t(q.Delka) * 100 < MezDelkyCesty && celo > konec);
    }
    case 4: {
      const uint8_t b = ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Barva;
      if (b == 12) return true;
      if (b == 2 || b == 10 || konecVolny) return celo > konec;
      return false;
    }
    default: return false;
  }
}

uint8_t NajdiPoradiPrvku(std::string_view kod, std::string_view text, int velikost) {
  // Positions count from 1, so with width 4 a match at 9 is element 3, while a match at 6
  // straddles two elements and gives 0.
  const long p = Pozice(kod, text);
  if (p > 0 && velikost > 0 && p % velikost == 1) return uint8_t(p / velikost + 1);
  return 0;
}

// Adds up the lengths of the occupied pieces between tail and head. Pieces further back count in
// full, and the one just behind the head position counts by the time since CasyPohybuV.Celo: 40
// tenths of a second at speed 15 add 6.
uint16_t SpoctiUjetouDrahu(long s) {
  if (!JeSlotV(s)) return 0;
  const std::string_view cesta = SeznamCestV[s].view();
  if (cesta.size() < 14) return 0;
  const long n = long(cesta.size() / 4);
  const long celo = PoziceVCesteV[s], konec = PocatekPohybuV[s];
  const uint16_t q = KodSkupiny(cesta, n - 1);
  // Set when the occupied piece before the route's end also begins another stored route whose head
  // is past group 2; the foremost pieces then count in full.
  bool prujezd = false;
  if (DruhKodu(q) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(q)).Barva == 12)
    for (long j = 1; j <= kSlotuV && !prujezd; ++j)
      prujezd = j != s && SeznamCestV[j].view() != "*" && KodSkupiny(SeznamCestV[j].view(), 1) == q && PoziceVCesteV[j] > 2;
  double soucet = 0;
  for (long g = konec == 0 ? 2 : konec + 1; g <= celo && g <= n; ++g) {
    const uint16_t kod = KodSkupiny(cesta, g);
    const TKolejovyDil& p = ZaznamNeboNula(KolejoveDily, IndexKodu(kod));
    if (DruhKodu(kod) != 4 || p.Barva != 12) continue;
    if (g < celo - 1 || prujezd)
      soucet += p.Delka;
    else if (g == celo - 1)
      soucet += double(SimulacniCas - CasyPohybuV[s].Celo) * RychlostVlakovychCestMs[s] / 100.0;
  }
  // Clamped before the cast, since converting a double outside the range of uint16_t is undefined.
  return uint16_t(std::clamp(soucet, 0.0, 65535.0));
}

bool JizdaDojela(long s) {
  // A target of 0 means none is set, so such a movement never counts as arrived. The comparison is
  // strict: a target of 60 is met at 61.
  const int32_t delka = JeSlotV(s) ? CilPohybuV[s] : 0;
  return delka > 0 && delka < SpoctiUjetouDrahu(s);
}

void UvolniDojeteJizdy() {
  for (long s = 1; s <= kSlotuV; ++s)
    if (SeznamCestV[s].view() != "*" && PoziceVCesteV[s] > 2 && JizdaDojela(s)) CasyPohybuV[s].Konec = 650;
}

uint8_t SpoctiVlakyNaTrati(long trat) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  // The first section may have the higher index, so the ends are put in order before the walk.
  const long od = std::min(t.PrvniUsek, t.PosledniUsek), po = std::max(t.PrvniUsek, t.PosledniUsek);
  uint8_t n = 0;
  for (long i = od; i <= po; ++i) {
    const TUsek& u = ZaznamNeboNula(Useky, i);
    const long vlak = PlatnyVlak(u.Vlak);
    if (u.Barva == 12 && vlak != 0 && !(Vlaky[vlak].Priznaky & 0x01)) ++n;
  }
  return n;
}

void KontrolujTratovouKolej(long vlak, long trat) {
  if (Profil().edice) return KontrolujTratovouKolejTelvo(vlak, trat);
  KontrolujTratovouKolejDle(vlak, trat, true);
}

// With `sdilena` false the area exceptions and the test of the drawn position are left out, and
// the designation alone decides.
void KontrolujTratovouKolejDle(long vlak, long trat, bool sdilena) {
  vlak = PlatnyVlak(vlak);
  const TTratovaKolej* lt = ZaznamKZapisu(TratoveKoleje, trat);
  if (vlak == 0 || !lt) return;
  // A copy of fixed size: the check runs as a train enters each line, and
  // the penalty below rewrites the train's record.
  const ShortString<110> kopie = Vlaky[vlak].RadekVlaku;
  const std::string_view radek = kopie.view();
  const std::string cislo = CisloBezMezer(radek);
  const char smer = Znak(radek, 23);
  char oznaceni = lt->Stanice.Znak(2);
  if (sdilena && KodOblasti == "98" && oznaceni == '4') oznaceni = '2';
  const uint8_t trida = UrciTriduVlaku(radek);
  if (oznaceni == ' ' || oznaceni == '\0') return;
  const long o = NajdiNavaznouTrat(trat, 1);
  if (!TratoveKoleje.Platny(o)) return;
  const TTratovaKolej& druha = TratoveKoleje[o];
  // The universal program takes the track drawn on the side the train runs
  // to for the right one; the editions test the designation alone.
  const bool chybna = !sdilena || (smer == 'L' && druha.Y < lt->Y) || (smer == 'S' && druha.Y > lt->Y);
  const bool vyluka = druha.Stav & 0x20;
  // The number is compared as text, so a blank-padded one sorts below "30000" as well. The
  // deduction passed is negative.
  if (vyluka && Kopiruj(radek, 1, 5) < "30000") OdectiBodyVlaku(vlak, -(BodyTridy[trida] / 2));
  if (Znak(radek, 15) != 'z') return;
  // Goes on only if the other track was usable, meaning no possession, stops found for this train
  // and no train on it, or if the designation is '0'.
  if (!((!vyluka && SpocitejZastavkyTrate(trat, Kopiruj(radek, 12, 4)) != 0 && SpoctiVlakyNaTrati(o) == 0) || oznaceni == '0'))
    return;
  // A line track that the area does not have is under no possession.
  const auto maVyluku = [](long t) { return TratoveKoleje.Platny(t) && (TratoveKoleje[t].Stav & 0x20); };
  if (sdilena && KodOblasti == "00" && trat == 3 && maVyluku(6)) return;
  if (sdilena && KodOblasti == "01" && trat == 5 && maVyluku(8)) return;
  // A designation equal to the one KolejeSmeru holds for the train's direction is the right track,
  // so nothing is charged.
  if (smer == 'S' && oznaceni == KolejeSmeru.Znak(1)) return;
  if (smer == 'L' && oznaceni == KolejeSmeru.Znak(2)) return;
  if ((smer != 'S' && smer != 'L') || !chybna) return;

  const int32_t body = 2 * TrestBezCesty[trida];
  ZapisZpravu(Kopiruj("VL." + cislo + " ODJEL NA CHYBNOU TRAŤOVOU KOLEJ.", 1, 110));
  OdectiBodyVlaku(vlak, body);
  std::string denik = "VL." + cislo + " ODJEL NA CHYBNOU TRATOVOU KOLEJ.";
  // The station goes in before " NA", giving "VL.123 ODJEL ZE ST.X NA CHYBNOU TRATOVOU KOLEJ."
  Vloz(" ZE ST." + NazevStaniceZprav(lt->Stanice.Znak(smer == 'S' ? 1 : 3)), denik, Pozice(" NA", denik));
  ZapisDoDeniku(BezDiakritiky(Kopiruj(denik + " (-" + PrevedCisloNaText(body) + " b.)", 1, 110)));
  PrehrajZvuk(3);
}

void SpustUsekR(long dil) {
  const TKolejovyDil& p = ZaznamNeboNula(KolejoveDily, dil);
  // Only pieces whose shape is 'R' with a number of 30 or more are served; the first station track
  // lying on the piece has its window cleared and its label redrawn.
  if (p.Tvar.Znak(1) != 'R' || CtiCislo(Usek(p.Tvar.view(), 2, 2)) < 30) return;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    if (DejPrvekKoleje(k) != dil) continue;
    SmazOknoVlaku(k);
    KresliPopisKoleje(k);
    return;
  }
}
