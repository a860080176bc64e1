// The closing demand of set routes: each route registers the crossings it
// runs over, demands their closing once its movement comes near, and holds
// its start signal at stop until they are closed or far enough away.
#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/cesty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/pruchod.h"
#include "interlocking/sloty.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "panel/navestidla.h"
#include "panel/prejezdy.h"
#include "timetable/hospodarne_prejezdy.h"

namespace {

// Routes set one behind another are followed at most this deep.
constexpr int kHloubka = 160;

// Groups count from 0 and characters from 1, so group 2 is read from character 9. Group 0 is the
// start signal.
uint16_t Skupina(std::string_view r, long g) { return uint16_t(CtiCislo(Usek(r, 4 * g + 1, 4))); }

// Crossing 1 becomes 'A' and crossing 3 becomes 'C'; ZavriPrejezdyCesty turns the letters back by
// subtracting 64.
char Pismeno(int prejezd) { return char(64 + prejezd); }

bool MaPismeno(const ShortString<3>& seznam, int prejezd) {
  return seznam.view().find(Pismeno(prejezd)) != std::string_view::npos;
}

// A fourth letter is dropped without notice. Letters already present are not looked for, so a
// caller that needs one only once asks MaPismeno first.
void Pridej(ShortString<3>& seznam, int prejezd) {
  if (seznam.size() < 3) seznam = seznam.str() + Pismeno(prejezd);
}

// The count rises by route demands only up to the crossing's tracks.
void ZvysPocet(TPrejezd& p) {
  if (p.Pocet < p.Koleje) ++p.Pocet;
}

// Closed means bit 0x01 set and bit 0x02, still closing, clear: 0x05 passes, 0x03 does not.
bool Uzavreny(const TPrejezd& p) { return (p.Priznaky & 0x03) == 0x01; }

// Bit 0x08 is only a request; ZavriPrejezdyCesty later turns it into the running closure. A
// crossing that is closing (0x02) gets none, nor does one whose flags are exactly 0x01.
void Pozaduj(TPrejezd& p) {
  if (p.Priznaky != 0x01 && !(p.Priznaky & 0x02)) p.Priznaky = int16_t(p.Priznaky | 0x08);
}

// The slot a signal's reference names when it lies within [od, do]: a
// reference of another kind, or beyond the list, names none.
long SlotVRozsahu(int32_t odkaz, int32_t od, int32_t po, char seznam) {
  if (odkaz < od || odkaz > po) return 0;
  const long slot = SlotOdkazu(odkaz);
  return slot <= PocetSlotu(seznam) ? slot : 0;
}

// Declared ahead because this function and UzavriZaKoncem call each other to follow a chain of
// routes.
void UzavriNaCeste(std::string_view cesta, long slot, char seznam, int rezim, int hloubka);

// The route set beyond the end object: a train route of a main signal lit
// green, a shunting route of a main signal showing it, a shunting route of a
// shunting signal in use.
void UzavriZaKoncem(uint16_t e, int hloubka) {
  // Ends the mutual recursion even when set routes lead into each other in a ring.
  if (hloubka >= kHloubka) return;
  const long b = IndexKodu(e);
  if (DruhKodu(e) == 1) {
    const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, b);
    const long slot = SlotOdkazu(n.OdkazCesty);
    // The slot number is checked before it indexes the list. The temporary copy lives until the
    // nested call returns, so the view passed down stays valid.
    if (n.Barva == 10 && slot >= 1 && slot <= kSlotuV) UzavriNaCeste(TJizdniCesta(SeznamCestV[slot]).view(), slot, 'V', 1, hloubka + 1);
    if (n.Navest.Znak(2) == 'P' && slot >= 1 && slot <= kSlotuH)
      UzavriNaCeste(TJizdniCesta(SeznamCestH[slot]).view(), slot, 'H', 1, hloubka + 1);
  } else if (DruhKodu(e) == 2) {
    const TSeradovaciNavestidlo& n = ZaznamNeboNula(SeradovaciNavestidla, b);
    const long slot = SlotOdkazu(n.OdkazCesty);
    if (n.Stav == 'P' && slot >= 1 && slot <= kSlotuP) UzavriNaCeste(TJizdniCesta(SeznamCestP[slot]).view(), slot, 'P', 1, hloubka + 1);
  }
}

// Walks the route from its start signal, adding up lengths to find how soon the movement reaches
// each crossing. Mode 1 also registers the crossings in the slot, drives their closing and goes on
// to the route beyond the end. Mode 2 only demands, marks and updates the approach time.
void UzavriNaCeste(std::string_view R, long slot, char seznam, int rezim, int hloubka) {
  TSlotCesty sl;
  const long n = long(R.size());
  if (n < 4 || !SlotCesty(seznam, slot, sl)) return;
  const long s = NavestidloCesty(R);
  // Train routes use the slot's speed, raised to at least 1 because it divides distances below;
  // both shunting kinds use a fixed 11.
  const int32_t v = seznam == 'V' ? std::max<int32_t>(RychlostCestyV[slot], 1) : 11;
  // Index of the last whole group; the division drops the tail. A string of 14 characters has 3
  // groups, so L is 2.
  const long L = n / 4 - 1;
  const long a = *sl.Pozice;
  const uint8_t P1 = *sl.Pozadan;
  bool zvyseno = false;

  // Ahead of a movement already in the route.
  if (a > 2 && a - 1 <= L) {
    // Runs from the end back to the movement: with position 5 and L = 8 it looks at groups 8 down
    // to 4.
    for (long i = L; i >= a - 1; --i) {
      const uint16_t kod = Skupina(R, i);
      if (DruhKodu(kod) != 4) continue;
      const int z = CisloPrejezduPrvku(IndexKodu(kod));
      TPrejezd* p = z > 0 ? ZaznamKZapisu(Prejezdy, z) : nullptr;
      // Six units of reserve are added to the closing time: with 30 to close, an approach of 36 is
      // handled and one of 37 is left for later.
      if (!p || DobaPriblizeni(IndexKodu(kod), 'A') > p->DobaZavirani + 6) continue;
      // An untouched crossing is requested and counted, and zvyseno then makes the walk below
      // treat its crossings as due. One already closing or closed is only counted, once its letter
      // shows this route has not done so.
      if (!(p->Priznaky & 0x03)) {
        p->Priznaky = int16_t(p->Priznaky | 0x08);
        ZvysPocet(*p);
        zvyseno = true;
      } else if (P1 == 0 || !MaPismeno(*sl.Zadane, z)) {
        Pridej(*sl.Zadane, z);
        ZvysPocet(*p);
      }
    }
  }

  const bool obracene = NavestidloObracene(s, seznam);
  // Selects the side of the end piece on which the next signal is looked up: neighbour 1 for a
  // reversed signal, otherwise neighbour 4.
  const int es = obracene ? 1 : 4;
  int64_t acc = 0;
  long soucet = 0;
  int64_t dalsi = 0;
  uint16_t E = 0;
  for (long i = 1; i <= L; ++i) {
    const uint16_t kod = Skupina(R, i);
    // Only a station track (kind 5) or a window (kind 7) leads on to a next signal; for another
    // end E and dalsi stay 0.
    if (i == L) {
      if (DruhKodu(kod) == 5) E = ZaznamNeboNula(StanicniKoleje, IndexKodu(kod)).Sousede[es - 1];
      if (DruhKodu(kod) == 7) E = ZaznamNeboNula(OknaVlaku, IndexKodu(kod)).Sousede[es - 1];
      if (DruhKodu(E) == 1) dalsi = ZaznamNeboNula(HlavniNavestidla, IndexKodu(E)).DobaPriblizeni;
      if (DruhKodu(E) == 2) dalsi = ZaznamNeboNula(SeradovaciNavestidla, IndexKodu(E)).DobaPriblizeni;
    }
    if (DruhKodu(kod) != 4) continue;
    const TKolejovyDil& x = ZaznamNeboNula(KolejoveDily, IndexKodu(kod));
    acc += int64_t(x.Delka) * 10;
    const int z = CisloPrejezduPrvku(IndexKodu(kod));
    TPrejezd* p = z > 0 ? ZaznamKZapisu(Prejezdy, z) : nullptr;
    if (p) {
      // The distance to the near edge of the crossing's piece, so its own length is taken off
      // again. Lengths 30 and 20 before a crossing of 15 give acc = 650 and pred = 500.
      const int64_t pred = acc - int64_t(x.Delka) * 10;
      if (x.Barva != 12) {
        const int64_t dd = pred / v;
        // Time the signal must still wait: closing time plus 6, less the run to the crossing. With
        // 30 to close, pred = 500 and v = 50 this is 30 + 6 - 10 = 26. For a closure already
        // running, the rest up to Termin replaces the full time, divided by 10 because the clock
        // counts in tenths of these units.
        const int64_t r = p->Termin == kBezTerminu ? int64_t(p->DobaZavirani) + 6 - dd
                                                    : (int64_t(p->Termin) - SimulacniCas) / 10 + 6 - dd;
        ZapisDobuPriblizeni(s, seznam, int32_t(std::clamp<int64_t>(r, -1, 0xFFFF)));
      }
      const uint8_t p1 = *sl.Pozadan;
      const uint8_t p2 = *sl.Potvrzen;
      const bool vcas = CasPrejezduNaCeste(int32_t(std::min<int64_t>(pred, 2147483647)), v, s, z, seznam) || zvyseno;
      if (rezim == 1 && vcas) {
        // Once the slot is marked as demanded, a crossing with a count above 0 is passed over, so
        // repeated calls do not count the route again.
        if (!(p1 == 1 && p->Pocet != 0)) {
          Pozaduj(*p);
          ZvysPocet(*p);
          *sl.Pozadan = 1;
          Pridej(*sl.Prejezdy, z);
          Pridej(*sl.Zadane, z);
        }
      } else if (rezim == 1 && p2 == 0) {
        // The crossing is still far enough away. Bit 0x10 lets ZavriPrejezdyCesty accept it
        // unclosed, and Potvrzen keeps the slot from giving this mark twice.
        p->Priznaky = int16_t(p->Priznaky | 0x10);
        *sl.Potvrzen = 1;
        Pridej(*sl.Prejezdy, z);
      } else if (rezim == 2 && vcas) {
        Pozaduj(*p);
        *sl.Pozadan = 1;
        // Mode 2 counts the route only when the letter is new, so it may be repeated, and it
        // leaves the Prejezdy list alone.
        if (!MaPismeno(*sl.Zadane, z)) {
          Pridej(*sl.Zadane, z);
          ZvysPocet(*p);
        }
      } else if (rezim == 2 && p2 == 0) {
        p->Priznaky = int16_t(p->Priznaky | 0x10);
        *sl.Potvrzen = 1;
      }
    }
    // Only compared with 0 below, to tell whether the route met a crossing.
    soucet += z;
  }

  // Passes the next signal's wait back to this one, less the running time over this route: dalsi =
  // 40, acc = 1000 and v = 50 give 40 - 21 = 19. In mode 1 this is done only without crossings of
  // its own.
  if (dalsi != 0 && (rezim == 2 || (rezim == 1 && soucet == 0)))
    ZapisDobuPriblizeni(s, seznam, int32_t(std::clamp<int64_t>(dalsi - (acc / v + 1), -1, 0xFFFF)));

  if (rezim == 1) {
    // Must follow the walk, which has just written the letters, requests and approach time used
    // there.
    ZavriPrejezdyCesty(seznam, slot);
    UzavriZaKoncem(E, hloubka);
  }
}

}  // namespace

void UzavriPrejezdyNaCeste(std::string_view cesta, long slot, char seznam, int rezim) {
  UzavriNaCeste(cesta, slot, seznam, rezim, 0);
}

// Moves each registered crossing on from requested (0x08) to closing (0x02) to closed (0x01), and
// releases the start signal when enough is done. A closure ends only in a call made after its
// deadline, so the slot needs repeated calls.
void ZavriPrejezdyCesty(char seznam, long slot) {
  TSlotCesty sl;
  if (!SlotCesty(seznam, slot, sl) || sl.Cesta->view().size() < 2 || sl.Prejezdy->view().empty()) return;
  // Copies of the slot's texts, taken without the heap.
  const TJizdniCesta R = *sl.Cesta;
  const ShortString<3> pismena = *sl.Prejezdy;
  const long s = NavestidloCesty(R);
  const uint16_t* doba = DobaPriblizeniNavestidla(s, seznam);
  const int64_t ted = SimulacniCas;
  // Since this is counted from now, ted >= pripraven holds only when the approach time is 0 or
  // there is none; a crossing still closing is then accepted.
  const int64_t pripraven = ted + int64_t(doba ? *doba : 0) * 10;
  size_t ok = 0;
  for (char c : pismena.view()) {
    const long z = long(uint8_t(c)) - 64;
    TPrejezd* pp = ZaznamKZapisu(Prejezdy, z);
    if (!pp) continue;
    TPrejezd& p = *pp;
    if (p.Termin == kBezTerminu && !(p.Priznaky & 0x01) && (p.Priznaky & 0x08)) {
      // Kept below kBezTerminu so that a real deadline is never read as none. Closing time 30 at
      // clock 1000 gives 1300.
      p.Termin = int32_t(std::min<int64_t>(ted + int64_t(p.DobaZavirani) * 10, kBezTerminu - 1));
      p.Priznaky = int16_t((p.Priznaky | 0x02) & ~0x08);
    }
    if ((p.Priznaky & 0x03) && (p.Priznaky & 0x08)) p.Priznaky = int16_t(p.Priznaky & ~0x08);
    if (Uzavreny(p) && p.Termin == kBezTerminu) ++ok;
    if ((p.Priznaky & 0x02) && ted >= pripraven) ++ok;
    if (p.Termin < ted && !(p.Priznaky & 0x01)) {
      ++ok;
      // Bit 0x01 is derived from 0x02, so it has to be set before the next statement clears 0x02.
      if (p.Priznaky & 0x02) p.Priznaky = int16_t(p.Priznaky | 0x01);
      p.Priznaky = int16_t(p.Priznaky & ~(0x08 | 0x02));
      p.Termin = kBezTerminu;
      KresliPrejezd(z, (p.Priznaky & 0x04) ? 15 : 8);
    }
    // The mark is used up here: it counts for one call and is then removed.
    if (p.Priznaky & 0x10) {
      ++ok;
      p.Priznaky = int16_t(p.Priznaky & ~0x10);
    }
  }
  // Bit 0x02 of a main signal holds it at stop even with its crossings done. List 'P' is left out
  // because s then indexes shunting signals.
  const bool ceka = seznam != 'P' && (ZaznamNeboNula(HlavniNavestidla, s).Priznaky3 & 0x02);
  if (ok == pismena.size() && !ceka) PovolJizduPoUzavreni(s, seznam);
}

// Changes the start signal from stop to proceed, provided it still shows stop, its reference fits
// the list and the movement has not gone past position 2.
void PovolJizduPoUzavreni(long s, char seznam) {
  TSlotCesty sl;
  const int32_t odkaz = OdkazNavestidlaSeznamu(s, seznam);
  // The reference is checked before it names a slot: never slot 0.
  if (!SlotCesty(seznam, SlotOdkazu(odkaz), sl) || *sl.Pozice > 2) return;
  if (seznam == 'H') {
    THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, s);
    if (!n || n->Navest.view() != "00" || SlotVRozsahu(odkaz, 2001, 2999, 'H') == 0) return;
    KresliNavestidlo(s, 15);
    VjezdDoCestyH(s);
  } else if (seznam == 'P') {
    TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, s);
    if (!n || n->Stav != '0' || SlotVRozsahu(odkaz, 3001, 3999, 'P') == 0) return;
    KresliSeradovaciNavestidlo(s, 15);
    VjezdDoCestyP(s);
    n->CasovaZnacka = kBezTerminu;
  } else if (seznam == 'V') {
    THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, s);
    if (!n || n->Barva != 8) return;
    const bool vlakova = SlotVRozsahu(odkaz, 1001, 1999, 'V') != 0;
    const bool automat = SlotVRozsahu(odkaz, 5001, 5999, 'V') != 0;
    if (!vlakova && !automat) return;
    if (MaSeUzavritPrejezd(s, n->KonecCesty, 0) != 1) return;
    KresliNavestidlo(s, 10);
    // Brings a 5001 to 5999 reference into the ordinary train range, 5007 to 1007, before the
    // route is entered.
    if (automat) n->OdkazCesty -= 4000;
    VjezdDoCestyV(s);
    n->Priznaky3 &= uint16_t(~(0x02 | 0x04));
  }
}

// A second way to proceed, judged from the pieces themselves and not from the registered letters.
// The slot stays 0 unless the signal shows stop and its reference is in range.
void UvolniPrejezdyPrvku(long s, char seznam) {
  TSlotCesty sl;
  const int32_t odkaz = OdkazNavestidlaSeznamu(s, seznam);
  long slot = 0;
  if (seznam == 'H') {
    const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, s);
    if (n.Navest.view() == "00") slot = SlotVRozsahu(odkaz, 2001, 2999, 'H');
  } else if (seznam == 'P') {
    if (ZaznamNeboNula(SeradovaciNavestidla, s).Stav == '0') slot = SlotVRozsahu(odkaz, 3001, 3999, 'P');
  } else if (seznam == 'V') {
    const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, s);
    if (n.Barva == 8) slot = SlotVRozsahu(odkaz, 1001, 1999, 'V');
    // The train still waits for its departure at an economical crossing.
    if (slot != 0 && MaSeUzavritPrejezd(s, n.KonecCesty, 0) == 0 && (n.Priznaky3 & 0x02)) slot = 0;
  }
  if (!SlotCesty(seznam, slot, sl) || *sl.Pozice > 2) return;
  const TJizdniCesta R = *sl.Cesta;

  bool ok = true;
  long posledni = 0;
  for (long i = 0; i < long(R.size() / 4); ++i) {
    const uint16_t kod = Skupina(R, i);
    if (DruhKodu(kod) != 4) continue;
    const long x = IndexKodu(kod);
    posledni = x;
    const int z = CisloPrejezduPrvku(x);
    // A crossing holds the signal only if it may not stay open for this piece and is not closed
    // either.
    if (z > 0 && !PrejezdMuzeBytOtevren(x, z) && !Uzavreny(ZaznamNeboNula(Prejezdy, z))) ok = false;
  }

  const uint16_t* doba = DobaPriblizeniNavestidla(s, seznam);
  // With no crossing registered but a wait still noted, the wait may come from beyond the route's
  // end, so the next signal's crossings are examined too.
  if (sl.Prejezdy->empty() && doba && *doba > 0) {
    const TKonecCesty konec = DekodujCestu(seznam == 'V' ? 1 : seznam == 'H' ? 2 : 3, s, slot);
    const uint16_t e = konec.Za;
    const long b = IndexKodu(e);
    if (seznam != 'V') {
      if (ZaznamNeboNula(KolejoveDily, posledni).Barva == 15) {
        const uint16_t t = DobaPriblizeni(posledni, seznam);
        // Arriving sooner than the next signal's own wait keeps this one at stop while the
        // crossings there are open: 12 against 20 holds it, 20 against 20 does not.
        if (DruhKodu(e) == 1 && t < ZaznamNeboNula(HlavniNavestidla, b).DobaPriblizeni &&
            !PrejezdyCestyUzavreny(b, 'H'))
          ok = false;
        if (DruhKodu(e) == 2 && t < ZaznamNeboNula(SeradovaciNavestidla, b).DobaPriblizeni &&
            !PrejezdyCestyUzavreny(b, 'P'))
          ok = false;
      }
    } else if (e != 0) {
      // A train route is measured from the piece after its end signal, a shunting route from its
      // own last piece.
      const uint16_t f = NajdiSouseda2(e);
      if (DruhKodu(f) == 4) {
        const uint16_t t = DobaPriblizeni(IndexKodu(f), 'V');
        if (t < ZaznamNeboNula(HlavniNavestidla, b).DobaPriblizeni && !PrejezdyCestyUzavreny(b, 'V')) ok = false;
      }
    }
  }
  if (!ok) return;

  if (seznam == 'H') {
    if (ZaznamNeboNula(HlavniNavestidla, s).Navest.view() != "00") return;
    KresliNavestidlo(s, 15);
    VjezdDoCestyH(s);
  } else if (seznam == 'P') {
    TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, s);
    if (!n || n->Stav != '0') return;
    KresliSeradovaciNavestidlo(s, 15);
    VjezdDoCestyP(s);
    n->CasovaZnacka = kBezTerminu;
  } else {
    // Colour 8 was already required when the slot was chosen. References from 5001 up are not
    // accepted here, so none needs rewriting.
    KresliNavestidlo(s, 10);
    VjezdDoCestyV(s);
    if (THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, s)) n->Priznaky3 &= uint16_t(~(0x02 | 0x04));
  }
}
