// Approach times: how long the movement on a set route still needs to reach
// a track piece, and whether a crossing on a route must close now.
#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/sloty.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "movement/obsazeni.h"
#include "timetable/hospodarne_prejezdy.h"
#include "timetable/stav.h"

namespace {

// Routes set one behind another are followed at most this deep: as many as
// there are route slots, so a ring of routes in the data ends the walk.
constexpr int kHloubka = 160;

// Speed of a line section in m/s: with flag 0x100 scaled by the area's
// speed scale. Never 0, so that nothing divides by it.
int32_t RychlostUseku(const TUsek& u) {
  const int32_t v = (u.Priznaky & 0x100) ? int32_t(double(u.Rychlost) * MeritkoRychlosti + 1) : int32_t(u.Rychlost);
  return std::max<int32_t>(v, 1);
}

int32_t RychlostDilu(const TKolejovyDil& d) { return std::max<int32_t>(RychlostMs(d.Priznaky), 1); }

uint16_t Skupina(std::string_view r, long g) { return uint16_t(CtiCislo(Usek(r, 4 * g + 1, 4))); }

uint16_t Omez(int64_t t) { return uint16_t(std::clamp<int64_t>(t, 0, 0xFFFF)); }

// The line track the movement comes in on runs the way the route does: its
// direction bit 0x01 agrees with the side (slot 1 or 2 an S-facing signal,
// 3 or 4 an L-facing one), or bit 0x40 says it is being turned to agree.
bool SmerTratiSouhlasi(uint8_t f, bool obracene) {
  if (!obracene) return !(f & 0x01) || (f & 0x41) == 0x41;
  return (f & 0x01) || (f & 0x41) == 0x40;
}

uint16_t Priblizeni(long dil, char rezim, int hloubka);

// The time the movement behind an element in front of a route still needs,
// through the route that holds the element: 0 beyond the depth limit.
uint16_t PriblizeniZa(long dil, int hloubka) { return hloubka >= kHloubka ? 0 : Priblizeni(dil, 'N', hloubka + 1); }

uint16_t Priblizeni(long dil, char rezim, int hloubka) {
  std::string r = NajdiCestuPrvku(dil, rezim == 'N' ? 'N' : 'P');
  if (r.empty()) return 0;
  const char druh = r[0];
  r.erase(0, 1);
  const int32_t d = std::max<int32_t>(RychlostHledaneCesty, 1);
  const long s = NavestidloCesty(r);
  const bool obracene = NavestidloObracene(s, druh);
  const uint16_t kodS = KodNavestidlaSeznamu(s, druh);
  const long q = (NajdiKodVCeste("4" + FormatujCisloSNulami(int32_t(dil), 3), r) - 1) / 4;

  // The direction of the line track the movement comes in on.
  bool smerSouhlasi = true;
  if (DruhKodu(Skupina(r, 0)) == 3) {
    const uint16_t trat = NajdiSouseda1(kodS);
    smerSouhlasi = SmerTratiSouhlasi(ZaznamNeboNula(TratoveKoleje, IndexKodu(trat)).Stav, obracene);
  }

  long L = long(r.size() / 4) - 1;
  if (rezim == 'A' && q >= 0 && q < L) {
    // Only the part of the route before p is walked.
    r.erase(size_t(4 * q), size_t(4 * (L - q)));
    L = q;
  }

  if (druh == 'V') {
    if (THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, s)) {
      if (n->Priznaky3 & 4) n->Priznaky3 &= uint16_t(~2);
      if ((n->Priznaky3 & 2) && MaSeUzavritPrejezd(s, n->KonecCesty, CisloPrejezduPrvku(dil)) == 0) return 100;
    }
  }

  const int64_t ted = SimulacniCas;
  int64_t acc = 0, tl = 0, T = 0;
  // A route that does not end on a station track counts as ending on one
  // without flag 2.
  bool sf = true;
  for (long i = L; i >= 0; --i) {
    const uint16_t kod = Skupina(r, i);
    const long e = IndexKodu(kod);
    const unsigned k = DruhKodu(kod);
    if (k == 4 && i > 0) {
      const TKolejovyDil& E = ZaznamNeboNula(KolejoveDily, e);
      if (E.Barva == 12) return Omez(std::max<int64_t>(1, acc / d) + tl);
      if (i == L - 1)
        tl = int64_t(E.Delka) * 10 / RychlostDilu(E);
      else
        acc += int64_t(E.Delka) * 10;
    }
    if (i == L && k == 5) sf = !(ZaznamNeboNula(StanicniKoleje, e).Priznaky & 0x02);
    if (i != 0) continue;

    if (k == 4) {
      // The route starts on the piece the movement stands on or nears.
      const TKolejovyDil& E = ZaznamNeboNula(KolejoveDily, e);
      T = acc / d;
      if (E.Barva == 12) {
        const uint16_t y = NajdiSouseda1(kodS);
        if (DruhKodu(y) == 5) {
          const TStanicniKolej& Y = ZaznamNeboNula(StanicniKoleje, IndexKodu(y));
          const bool st = (Y.Priznaky & 0x02) != 0;
          int64_t tp = int64_t(E.Delka) * 100 / RychlostDilu(E);
          if (st && sf && druh != 'P' &&
              MaSeUzavritPrejezd(s, ZaznamNeboNula(HlavniNavestidla, s).KonecCesty, 0) == 0)
            return Omez(tp / 10 + SekundyDoOdjezdu + T);
          tp = std::max<int64_t>(10, tp + Y.CasPrijezdu - ted);
          T += tp / 10;
        }
      }
      if (E.Barva != 8 && E.Barva != 12) {
        const uint16_t t = PriblizeniZa(e, hloubka);
        T += t != 0 ? t : 100;
      }
      if (E.Barva == 8) T += 100;
    } else if (k == 3) {
      // The route starts on the line section the movement runs on or nears.
      const TUsek& X = ZaznamNeboNula(Useky, e);
      T = acc / d;
      const int32_t v = RychlostUseku(X);
      if (X.Barva == 12) {
        T += ZbyvajiciDobaVUseku(e, v);
      } else {
        T += int64_t(X.Delka) * 100 / v;
        const int slot = obracene ? 4 : 2;
        uint16_t z = X.Sousede[slot - 1];
        if (DruhKodu(z) == 3 && ZaznamNeboNula(Useky, IndexKodu(z)).Delka < 2)
          z = ZaznamNeboNula(Useky, IndexKodu(z)).Sousede[slot - 1];
        if (DruhKodu(z) == 3) {
          const TUsek& Z = ZaznamNeboNula(Useky, IndexKodu(z));
          const int32_t w = RychlostUseku(Z);
          T += Z.Barva == 12 ? ZbyvajiciDobaVUseku(IndexKodu(z), w) : int64_t(Z.Delka) * 100 / w;
        } else if (DruhKodu(z) == 4) {
          // An occupied piece further back leaves the time as it is.
          const uint8_t c = ZaznamNeboNula(KolejoveDily, IndexKodu(z)).Barva;
          if (c == 2 || c == 10 || c == 15) T += PriblizeniZa(IndexKodu(z), hloubka);
          if (c == 8) T += 100;
        }
      }
      if (!smerSouhlasi) T += 100;
    }
  }
  return Omez(T + tl);
}

}  // namespace

std::string NajdiCestuPrvku(long dil, char rezim) {
  const std::string klic = "4" + FormatujCisloSNulami(int32_t(dil), 3);
  std::string vysledek;
  for (char seznam : {'V', 'H', 'P'}) {
    for (long slot = 1; slot <= PocetSlotu(seznam); ++slot) {
      TSlotCesty s;
      SlotCesty(seznam, slot, s);
      const std::string_view c = s.Cesta->view();
      if (c == "*") continue;
      const long pos = NajdiKodVCeste(klic, c);
      if (pos == 0 || (pos == 1 && rezim == 'N')) continue;
      const long g = pos / 4 + 1;
      const long pozice = *s.Pozice;
      bool shoda;
      if (rezim == 'N') {
        shoda = g > 1;
      } else if (seznam == 'V') {
        const long pocatek = *s.Pocatek;
        shoda = (g > 1 && (pozice == 0 || g > pozice)) || g > pocatek ||
                (ZaznamNeboNula(KolejoveDily, dil).Barva == 2 && g <= pocatek);
      } else {
        shoda = g > 1 && (pozice == 0 || g > pozice);
      }
      if (!shoda) continue;
      // The lowest slot of a list counts; a later list replaces it.
      vysledek = std::string(1, seznam) + std::string(c);
      RychlostHledaneCesty = seznam == 'V' ? uint16_t(std::clamp<int32_t>(RychlostCestyV[slot], 0, 0xFFFF)) : 11;
      break;
    }
  }
  return vysledek;
}

int32_t ZbyvajiciDobaVUseku(long usek, int32_t rychlost) {
  const TUsek& s = ZaznamNeboNula(Useky, usek);
  const double delka = double(s.Delka) * 100;
  const double rychlostPosunu = s.DobaVUseku >= 1 ? delka / double(s.DobaVUseku) : 0.1;
  const double ujeto = double(int64_t(SimulacniCas) - int64_t(s.CasVjezdu)) * rychlostPosunu;
  const double t = (delka - ujeto) / double(std::max<int32_t>(rychlost, 1));
  return t < 0 ? 0 : int32_t(std::min(t, 2147483647.0));
}

uint16_t DobaPriblizeni(long dil, char rezim) { return Priblizeni(dil, rezim, 0); }

bool PrejezdMuzeBytOtevren(long dil, int prejezd) {
  const uint16_t t = DobaPriblizeni(dil, 'A');
  if (t == 0) return false;
  const TPrejezd& p = ZaznamNeboNula(Prejezdy, prejezd);
  if ((p.Priznaky & 0x03) && p.Termin != kBezTerminu &&
      int64_t(p.Termin) - SimulacniCas + 60 < int64_t(t) * 10 - 10)
    return true;
  return t >= p.DobaZavirani + 6;
}

bool CasPrejezduNaCeste(int32_t vzdalenost, int32_t rychlost, long s, int prejezd, char seznam) {
  if (OdkazNavestidlaSeznamu(s, seznam) == 0) return false;
  if (seznam != 'P' && (ZaznamNeboNula(HlavniNavestidla, s).Priznaky3 & 0x02)) return false;
  const int64_t ted = SimulacniCas;
  const int64_t t0 = int64_t(vzdalenost) * 10 / std::max<int32_t>(rychlost, 1);
  const uint16_t kodS = KodNavestidlaSeznamu(s, seznam);
  const uint16_t f = NajdiSouseda2(kodS);
  const bool obracene = NavestidloObracene(s, seznam);
  const int slot = obracene ? 4 : 2;
  bool necinny = true;
  int64_t celkem = 0;
  if (DruhKodu(f) == 3) {
    const long x = IndexKodu(f);
    const TUsek& X = ZaznamNeboNula(Useky, x);
    const bool souhlasi = SmerTratiSouhlasi(ZaznamNeboNula(TratoveKoleje, IndexKodu(X.Sousede[0])).Stav, obracene);
    uint16_t z = X.Sousede[slot - 1];
    if (DruhKodu(z) == 3 && ZaznamNeboNula(Useky, IndexKodu(z)).Delka < 2)
      z = ZaznamNeboNula(Useky, IndexKodu(z)).Sousede[slot - 1];
    int64_t w = 0;
    if (JeUsekVolny(x)) {
      if (DruhKodu(z) == 3) {
        const TUsek& Z = ZaznamNeboNula(Useky, IndexKodu(z));
        const int32_t u = RychlostUseku(Z);
        if (Z.Barva == 12) {
          w = int64_t(ZbyvajiciDobaVUseku(IndexKodu(z), u)) * 10;
          necinny = false;
        } else {
          w = int64_t(Z.Delka) * 100 / u * 10;
        }
        w = std::max<int64_t>(w, 0);
      } else if (DruhKodu(z) == 4) {
        const TKolejovyDil& Z = ZaznamNeboNula(KolejoveDily, IndexKodu(z));
        if (Z.Barva == 10) w += int64_t(DobaPriblizeni(IndexKodu(z), 'N')) * 10;
        if (Z.Barva == 12 && !(Z.Priznaky & 0x3000)) necinny = false;
      }
    }
    const int32_t u = RychlostUseku(X);
    int64_t t;
    if (X.Barva == 12) {
      t = int64_t(ZbyvajiciDobaVUseku(x, u)) * 10;
      necinny = false;
    } else {
      t = int64_t(X.Delka) * 1000 / u;
    }
    t = std::max<int64_t>(t, 0);
    celkem = souhlasi ? t0 + t + w : 1000;
  } else if (DruhKodu(f) == 4) {
    const TKolejovyDil& F = ZaznamNeboNula(KolejoveDily, IndexKodu(f));
    necinny = F.Barva == 8;
    if (F.Barva != 8 && F.Barva != 12) {
      celkem = int64_t(DobaPriblizeni(IndexKodu(f), 'N')) * 10 + t0;
    } else if (F.Barva == 12) {
      if (seznam == 'P') {
        celkem = t0;
      } else {
        // The train standing at the platform before the signal.
        const uint16_t y = NajdiSouseda1(kodS);
        const TStanicniKolej& Y = ZaznamNeboNula(StanicniKoleje, DruhKodu(y) == 5 ? long(IndexKodu(y)) : 0);
        const int64_t r = int64_t(Y.CasPrijezdu) + Y.Pobyt - ted;
        celkem = r < 0 ? t0 : r + t0 - 60;
      }
    }
  }
  return !necinny && int64_t(ZaznamNeboNula(Prejezdy, prejezd).DobaZavirani) * 10 + 60 > celkem;
}

void ZapisDobuPriblizeni(long navestidlo, char seznam, int32_t sekundy) {
  if (sekundy < 0) return;
  uint16_t* doba = DobaPriblizeniNavestidla(navestidlo, seznam);
  if (!doba || int64_t(sekundy) < int64_t(*doba) - 1) return;
  *doba = Omez(sekundy);
}
