/*
 * Works out the two-character aspects of main signals from the train route set at each: its length
 * against MezDelkyCesty, its lowest speed, the signal's capability bits and the aspect of the next
 * signal. NastavNavest writes a fresh aspect and the link to the next signal; AktualizujNavestidla
 * then goes through the green signals and brings each up to date through StavNavestidlaDle, which
 * reads the next signal's aspect. The measuring function also leaves its speed in the shared
 * RychlostCestyKmH, so that value must be read straight after the call.
 */
#include "interlocking/navesti.h"

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/kroky.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "panel/detail.h"
#include "panel/stav.h"

namespace {

// Capability bits of a main signal's flag word: the speeds it can show.
constexpr uint16_t k40 = 0x01, k60 = 0x02, kBit4 = 0x04, k80 = 0x08, k100 = 0x10, k120 = 0x20;

// All the bits asked for must be set, whereas a bare f & bit in the code below tests a single one.
bool Ma(uint16_t f, uint16_t bity) { return (f & bity) == bity; }

// The slot of a's train route, 0 without one.
long SlotVlakoveCesty(const THlavniNavestidlo& n) {
  const long slot = SlotOdkazu(n.OdkazCesty);
  // The result indexes SeznamCestV and RychlostVlakovychCestMs, so a slot outside 1..kSlotuV
  // becomes 0, which callers take as no route.
  return (slot >= 1 && slot <= kSlotuV) ? slot : 0;
}

// Capability bit for a route speed in km/h.
uint16_t BitRychlosti(int v) {
  // A speed between two steps needs the higher one: 50 gives k60, and everything above 100, such
  // as 160, gives k120.
  if (v <= 40) return k40;
  if (v <= 60) return k60;
  if (v <= 80) return k80;
  if (v <= 100) return k100;
  return k120;
}

}  // namespace

long SlotNastaveneVlakoveCesty(long a) {
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, a);
  // The thousands tell the kind of reference: 1004 gives 1 and 11004 gives 11, both accepted,
  // while 2004 gives 2 and so no slot.
  const int32_t druh = n.OdkazCesty / 1000;
  if (n.OdkazCesty <= 0 || (druh != 1 && druh != 11)) return 0;
  return SlotVlakoveCesty(n);
}

int32_t DelkaCestyARychlost(long a) {
  if (Profil().edice) return DelkaCestyARychlostTelvo(a);
  // The starting value for the minimum taken below. Without a route it stays at 160, and
  // RychlostNavestiMs keeps its earlier value.
  RychlostCestyKmH = 160;
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, a);
  const long slot = SlotNastaveneVlakoveCesty(a);
  if (slot == 0) return 0;
  int32_t delka = 0;
  // Starting at the limit instead of 0 makes these routes count as long whatever their pieces add
  // up to, for a short route is one strictly below MezDelkyCesty.
  if ((KodOblasti == "05" && n.Jmeno.Znak(1) == 'G') || ((KodOblasti == "6B" || KodOblasti == "6E") && a == 109) ||
      (KodOblasti == "08" && a == 102))
    delka = MezDelkyCesty;
  const std::string_view s = SeznamCestV[slot].view();
  // The list holds codes of four characters, and the first is skipped. The division drops the
  // three characters behind the last code: 19 characters give groups 2 to 4, at offsets 4, 8 and
  // 12.
  for (size_t g = 2; g <= s.size() / 4; ++g) {
    const uint16_t kod = uint16_t(CtiCislo(s.substr(4 * (g - 1), 4)));
    const long i = IndexKodu(kod);
    switch (DruhKodu(kod)) {
      case 3: delka += ZaznamNeboNula(Useky, i).Delka * 100; break;
      case 4: {
        const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, i);
        delka += int32_t(d.Delka) * 10;
        if (RychlostKmH(d.Priznaky) < RychlostCestyKmH) RychlostCestyKmH = RychlostKmH(d.Priznaky);
        break;
      }
      case 5:
        // This replaces the sum so far with the limit; pieces that follow still add to it.
        if (KodOblasti == "05" && Pozice("G", ZaznamNeboNula(StanicniKoleje, i).Trida.view()) != 0) delka = MezDelkyCesty;
        break;
      case 6:
        if (KodOblasti == "05" && Pozice("G", ZaznamNeboNula(TratoveKoleje, i).Stanice.view()) != 0) delka = MezDelkyCesty;
        break;
      default: break;
    }
  }
  PrevedKmHNaMs(RychlostCestyKmH, RychlostNavestiMs);
  return delka;
}

std::string NavestDleRychlosti(long a, int v, long b) {
  const uint16_t f = ZaznamNeboNula(HlavniNavestidla, a).Priznaky;
  // Measured even when v is 0, so RychlostCestyKmH is refreshed on every call.
  const bool kratka = DelkaCestyARychlost(a) < MezDelkyCesty;
  if (v == 0) return "00";
  if (kratka) {
    if (v <= 8) return "30";
    if (!(f & k40)) return "50";
    if (!(f & kBit4)) return "40";
    // Only a signal with both k40 and kBit4 gets here. At 17 m/s it shows "50" when the next
    // signal lacks k40, and "30" when there is no next signal or that one has k40.
    const bool dalsi40 = b != 0 && (ZaznamNeboNula(HlavniNavestidla, b).Priznaky & k40);
    return (b == 0 || dalsi40 || v <= 11) ? "30" : "50";
  }
  if (v <= 11) return (f & k40) ? "40" : "T0";
  // From here v is matched exactly against rounded m/s: 60 km/h is 16.7, hence 17. Any other value
  // above 11 ends as "T0".
  if (v == 17) return Ma(f, k40 | k60) ? "60" : "T0";
  if (v == 22) return (f & k80) ? "80" : "T0";
  if (v == 28) return (f & k100) ? "A0" : "T0";
  if (v == 33) return (f & k120) ? "C0" : "T0";
  return "T0";
}

char NavestPredvesti(std::string_view navest) {
  const char prvni = Znak(navest, 1);
  const char druhy = Znak(navest, 2);
  switch (prvni) {
    case '3': return druhy == '0' ? '3' : '4';
    case '4':
    case '6':
    case '8':
    case 'A':
    case 'C':
    case 'T': return prvni;
    // Such a signal passes on what it announces itself: "54" gives '4', while "50" has nothing to
    // pass on and gives 'X'.
    case '5': return druhy != '0' ? druhy : 'X';
    case 'R': return 'X';
    case 'X': return 'T';
    default: return '0';
  }
}

void NastavNavest(long a, int v, long b, int ponechat) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  if (!n) return;
  n->DalsiNavestidlo = uint16_t(b);
  n->Navest = NavestDleRychlosti(a, v, b);
  if (VybraneNavestidlo == a) ZobrazDetailNavestidla(a);
  if (!ponechat)
    if (const long slot = SlotVlakoveCesty(*n)) RychlostVlakovychCestMs[slot] = uint8_t(v);
}

void StavNavestidla(long a, std::string_view navestDalsiho, int vynutit) {
  if (Profil().edice) return StavNavestidlaTelvo(a, navestDalsiho, vynutit);
  StavNavestidlaDle(a, navestDalsiho, vynutit, true);
}

void StavNavestidlaDle(long a, std::string_view navestDalsiho, int vynutit, bool mezistupne) {
  if (a < 1 || a > 255) return;
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  if (!n) return;
  const std::string puvodni = n->Navest.str();
  // This call must stay ahead of the next line, for it sets the RychlostCestyKmH read there.
  const int32_t delka = DelkaCestyARychlost(a);
  const int v = RychlostCestyKmH;
  const uint16_t f = n->Priznaky;
  // Work starts from the present aspect, so the own indication stands wherever no branch below
  // changes it; on a long route none does.
  std::string navest = puvodni;
  navest.resize(2, '0');
  const char A = NavestPredvesti(navestDalsiho);
  navest[1] = A;
  const long e = IndexKodu(n->DalsiNavestidlo);
  char& prvni = navest[0];
  if (delka < MezDelkyCesty) {
    switch (A) {
      case '0': {
        if (Ma(f, k40 | kBit4)) prvni = '3';
        else if (f & kBit4) prvni = 'R';
        const uint16_t fe = ZaznamNeboNula(HlavniNavestidla, e).Priznaky;
        // A next signal with both bits keeps the indication just chosen. Otherwise a speed this
        // signal cannot show turns it into 'R': at 80 km/h with k40 and kBit4 but no k80, '3'
        // becomes 'R'.
        if (e != 0 && Ma(fe, kBit4 | k40)) break;
        if (v == 60 && (f & kBit4) && !(f & k60)) prvni = 'R';
        if (v == 80 && (f & kBit4) && !(f & k80)) prvni = 'R';
        if (v >= 100 && (f & kBit4) && !(f & k100)) prvni = 'R';
        break;
      }
      case '3':
        if (f & k40) prvni = '4';
        break;
      case '4':
      case '5':
      case '6':
      case '7':
      case 'A':
      case 'T':
        if ((f & kBit4) && !(f & BitRychlosti(v))) prvni = 'R';
        // An 'R', whether set just above or carried over from the old aspect, skips the speed
        // steps.
        if (prvni != 'R') {
          if (v == 40) {
            if (f & k40) prvni = '4';
          } else if (v == 60) {
            if (f & k40) prvni = '4';
            if (A == 'T' && !Ma(f, k40 | k60)) prvni = 'T';
            // The comparison relies on character order, in which letters follow digits, so 'A' and
            // 'T' also count as above '4'.
            if (Ma(f, k40 | k60) && A > '4') prvni = '6';
          } else if (v == 80) {
            if (f & k40) prvni = '4';
            if (mezistupne && Ma(f, k40 | k60)) prvni = '6';
            if (A == 'T' && !Ma(f, k40 | k80)) prvni = 'T';
            // Later lines override earlier ones. With k40, k60 and k80 and 'A' announced, the
            // indication goes '4', '6', '8'; with '4' announced it stops at '6', or at '4' without
            // mezistupne.
            if (Ma(f, k40 | k80) && A > '6') prvni = '8';
          } else if (v == 100) {
            if (f & k40) prvni = '4';
            if (mezistupne && Ma(f, k40 | k60)) prvni = '6';
            if (mezistupne && Ma(f, k40 | k60 | k80)) prvni = '8';
            if (A == 'T' && !Ma(f, k40 | k80 | k100)) prvni = 'T';
            if (Ma(f, k40 | k80 | k100) && A > '8') prvni = 'A';
          } else if (v >= 120) {
            if (f & k40) prvni = '4';
            if (A == 'T' && !Ma(f, k40 | k80 | k100 | k120)) prvni = 'T';
          }
        }
        if ((prvni == '5' || prvni == 'R') && A == 'T') prvni = 'T';
        break;
      case 'X': {
        const long e2 = IndexKodu(ZaznamNeboNula(HlavniNavestidla, e).DalsiNavestidlo);
        // Looks past the next signal to the one after it. If that shows "40", a 60 km/h route from
        // a signal with k40 and k60 gets "64"; without a signal after next the 'X' stays.
        if (e2 != 0) navest[1] = NavestPredvesti(ZaznamNeboNula(HlavniNavestidla, e2).Navest.view());
        if (v == 40) prvni = (f & k40) ? '4' : 'T';
        else if (v == 60) prvni = Ma(f, k40 | k60) ? '6' : 'T';
        else if (v == 80) prvni = Ma(f, k40 | k80) ? '8' : 'T';
        else if (v >= 100) prvni = Ma(f, k40 | k80 | k100) ? 'A' : 'T';
        break;
      }
      default: break;
    }
  } else if (A == 'X') {
    // On a long route the next signal's own announcement is taken over: "R4" gives '4'.
    navest[1] = Znak(navestDalsiho, 2);
  }
  n->Navest = navest;
  // Stop and '3' leave the noted route speed alone; letters sort above '3' and so pass.
  if (navest[0] > '3') {
    if (const long slot = SlotVlakoveCesty(*n)) {
      // The truncated conversion: 160 km/h gives 44 m/s, 100 gives 27.
      const uint8_t ms = uint8_t(v * 10 / 36);
      RychlostVlakovychCestMs[slot] = ms;
      TJizdniCesta& c = SeznamCestV[slot];
      // The speed is kept twice, in the table and as a raw byte in the last but one character of
      // the route, behind its last code, so both are written together.
      if (c.size() >= 2 && c.view() != "*") c.NastavZnak(c.size() - 1, char(ms));
    }
  }
  if (VybraneNavestidlo == a && (vynutit || navest != puvodni)) ZobrazDetailNavestidla(a);
}

bool JeTratZaNavestidlemVolna(long trat, long usek1, long usek2) {
  // The loop below counts upwards, so the ends must be in order; the 0x20 test then applies to the
  // lower-numbered section.
  if (usek1 > usek2) std::swap(usek1, usek2);
  const TUsek& s1 = ZaznamNeboNula(Useky, usek1);
  const TUsek& s2 = ZaznamNeboNula(Useky, usek2);
  // Answers free before any colour is looked at.
  if (s1.X == 9999 || s2.X == 9999) return true;
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  int32_t znamenka = 0;
  for (long u = usek1; u <= usek2; ++u) znamenka += DejZnamenko(ZaznamNeboNula(Useky, u).Delka);
  // The line counts as one section when its first and last are the same or the sum is exactly 1.
  // Otherwise the answer is not free, whatever the colours.
  const bool jedenUsek = t.PrvniUsek == t.PosledniUsek || znamenka == 1;
  return jedenUsek && s1.Barva == 8 && s2.Barva == 8 && !(s1.Priznaky & 0x20);
}

void AktualizujNavestidlo(long a) {
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, a);
  const long slot = SlotVlakoveCesty(n);
  if (n.Barva != 10 || Pozice("#", n.Jmeno.view()) != 0 || n.OdkazCesty == 0 || n.DalsiNavestidlo == 0 || slot == 0)
    return;
  const std::string_view s = SeznamCestV[slot].view();
  // The two reads below reach back 11 characters, and a longer list ensures that the last but one
  // code is not the first group.
  if (s.size() <= 11) return;
  const uint16_t konec = uint16_t(CtiCislo(s.substr(s.size() - 7, 4)));
  const uint16_t posledni = uint16_t(CtiCislo(s.substr(s.size() - 11, 4)));
  // A copy: setting the aspect may rewrite the next signal's record.
  const ShortString<2> navestDalsiho = ZaznamNeboNula(HlavniNavestidla, IndexKodu(n.DalsiNavestidlo)).Navest;
  if (DruhKodu(konec) == 6) {
    const long t = IndexKodu(konec);
    if (!TratoveKoleje.Platny(t)) return;
    const TTratovaKolej& trat = TratoveKoleje[t];
    if (!JeTratZaNavestidlemVolna(t, trat.PrvniUsek, trat.PosledniUsek)) return;
    const bool dlouha = DelkaCestyARychlost(a) >= MezDelkyCesty;
    // A long route onto a line keeps its aspect when the last section before the line has a length
    // below 1.
    if (dlouha && DruhKodu(posledni) == 3 && ZaznamNeboNula(Useky, IndexKodu(posledni)).Delka < 1) return;
    StavNavestidla(a, navestDalsiho.view(), 0);
  } else if (DruhKodu(konec) == 5) {
    StavNavestidla(a, navestDalsiho.view(), 0);
  }
}

void AktualizujNavestidla() {
  // Signals beyond 255 never start a route (a route names its start signal
  // in one character).
  // Only a signal lit green (10) has an aspect to update: the test is made
  // here, where it costs no call for the many that are not, on the records
  // in place (the step never moves them).
  const auto navestidla = HlavniNavestidla.Prvnich(255);
  // Signals are updated in index order from the aspects of the moment, so a change at a
  // higher-numbered next signal reaches a lower-numbered one only in the following pass.
  for (size_t a = 1; a <= navestidla.size(); ++a)
    if (navestidla[a - 1].Barva == 10) AktualizujNavestidlo(long(a));
}
