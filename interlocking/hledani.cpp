/*
 * Finds a path of element codes from a start signal to the element before a destination, and holds
 * the element lookups that walk needs. HledejCestu reads mode and start signal from the request
 * code; HledejCestuZeZacatku measures the rows and starts KrokHledaniCesty, which recurses link by
 * link while VyberVystup names the link to try first. The working state is the global StavHledani:
 * the path grows and shrinks in Cesta, and an empty Cesta after a pass means failure. Each search
 * overwrites the state of the one before, so NajdeCestu saves and restores it.
 */
#include "interlocking/hledani.h"

#include <cstdlib>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/meze.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/stav.h"

namespace {

// Codes are cut to four digits, so 11005 and 1005 are both written "1005".
std::string Kod4(uint16_t kod) { return FormatujCisloSNulami(int32_t(kod % 10000), 4); }

// Code 0 stands for no element and counts as not contained; it would otherwise be looked up as
// "0000".
bool Obsahuje(std::string_view cesta, uint16_t kod) { return kod != 0 && NajdiKodVCeste(Kod4(kod), cesta) != 0; }

// Groups a filed route may hold: its three tail characters must fit too.
size_t NejvicSkupin() { return (Profil().kapacitaCesty - 3) / 4; }

// The band includes both its border rows and binds pass 1 only.
bool PovolenySmerHledani(int32_t y, int pruchod) {
  if (pruchod != 1) return true;
  return StavHledani.YMin <= y && y <= StavHledani.YMax;
}

// The candidate does not yet pass the via element.
bool NeobsahujePrujezdni() { return !Obsahuje(StavHledani.Cesta, StavHledani.Prujezdni); }

// Rows 7 apart are near, rows 8 apart are not.
bool Blizko(int32_t y, int32_t cil) { return std::abs(y - cil) < 8; }

// Slots count from 1, the arrays from 0. Kinds other than a station track or a window give 0,
// which the callers read as no signal at that end.
uint16_t SlotKoleje(uint16_t kod, int slot) {
  const unsigned druh = DruhKodu(kod);
  const long i = IndexKodu(kod);
  if (druh == 5) return ZaznamNeboNula(StanicniKoleje, i).Sousede[slot - 1];
  if (druh == 7) return ZaznamNeboNula(OknaVlaku, i).Sousede[slot - 1];
  return 0;
}

// Neither onward link may be used: a track or window whose far end has a
// shunting signal is no way on for one kind of route.
bool ZablokovanyVystup(char rezim, uint16_t e1, uint16_t e2, uint16_t konec, int e) {
  const unsigned druh2 = DruhKodu(e2);
  const bool seradovaci = DruhKodu(SlotKoleje(e2, e)) == 2;
  if (rezim == 'P') return (druh2 == 5 || druh2 == 7) && seradovaci && e1 != konec;
  return e1 == konec && ((druh2 == 5 && seradovaci) || druh2 == 7);
}

// Whether the element behind the end code may close the route. A line track does; a station track
// needs a main or shunting signal in slot e; a window counts in mode 'P' only, with that slot
// empty or holding a shunting signal.
bool JeCilem(char rezim, uint16_t e2, int e) {
  const unsigned druh = DruhKodu(e2);
  const unsigned u = DruhKodu(SlotKoleje(e2, e));
  if (druh == 6) return true;
  if (druh == 5) return u == 1 || u == 2;
  return rezim == 'P' && druh == 7 && (SlotKoleje(e2, e) == 0 || u == 2);
}

// Names the link to try first. In classes 1 to 4 the rules run from weakest to strongest and a
// later match overwrites t: row and band, turnout type near the target row, via row. Class 1 with
// target row 20, y1 = 30 and y2 = 24: 20 <= 30 picks e1 if the band allows it, but |24 - 20| < 8
// moves the choice to e2 when both are walkable and e2's type is in the first set. The result may
// be 0 or not walkable, so the caller has to test it.
uint16_t VyberVystup(uint16_t e1, uint16_t e2, int trida, int32_t cil, int pruchod) {
  const int32_t y1 = SouradniceYPrvku(e1);
  const int32_t y2 = SouradniceYPrvku(e2);
  const bool k1 = JePrvekKolejovy(e1);
  const bool k2 = JePrvekKolejovy(e2);
  const bool obe = k1 && k2;
  const bool predPrujezdnim = StavHledani.Prujezdni != 0 && NeobsahujePrujezdni();
  const int32_t yv = StavHledani.YPrujezdni;
  uint16_t t = 0;
  if (k1 && !k2) {
    t = e1;
  } else {
    switch (trida) {
      case 1:
        if (cil <= y1 && PovolenySmerHledani(y1, pruchod)) t = e1;
        if (obe && Blizko(y2, cil) && JeTypVyhybkySmer1(TypVyhybky(e2))) t = e2;
        if (predPrujezdnim && y2 == yv && k2) t = e2;
        break;
      case 2:
        if (cil >= y2 && PovolenySmerHledani(y2, pruchod)) t = e2;
        if (obe && Blizko(y1, cil) && JeTypVyhybkySmer2(TypVyhybky(e1))) t = e1;
        if (predPrujezdnim && y1 == yv && k1) t = e1;
        break;
      case 3:
        if (cil >= y1 && PovolenySmerHledani(y1, pruchod)) t = e1;
        if (obe && Blizko(y2, cil) && JeTypVyhybkySmer3(TypVyhybky(e2))) t = e2;
        if (predPrujezdnim && y2 == yv && k2) t = e2;
        break;
      case 4:
        if (cil <= y2 && PovolenySmerHledani(y2, pruchod)) t = e2;
        if (obe && Blizko(y1, cil) && JeTypVyhybkySmer4(TypVyhybky(e1))) t = e1;
        if (predPrujezdnim && y1 == yv && k1) t = e1;
        break;
      default: {  // level: classes 10 and 30
        bool vybrano = false;
        // With both links walkable, e2 is asked first and wins when both are preferred.
        if (obe) {
          vybrano = true;
          if (JePrvekPreferovany(e2)) t = e2;
          else if (JePrvekPreferovany(e1)) t = e1;
          else if (JeTypVyhybkySmer1(TypVyhybky(e2))) t = e2;
          else if (JeTypVyhybkySmer2(TypVyhybky(e2))) t = e1;
          else vybrano = false;
        }
        // Only the band decides here; if it allows both rows, e2 overwrites e1.
        if (!vybrano) {
          if (PovolenySmerHledani(y1, pruchod)) t = e1;
          if (PovolenySmerHledani(y2, pruchod)) t = e2;
        }
        break;
      }
    }
  }
  // A marker beats all the rules above. e1 is tested last, so it wins when both links carry one.
  if (MaPrvekZnacku(e2)) t = e2;
  if (MaPrvekZnacku(e1)) t = e1;
  return t;
}

// Appends element a, tries its onward links and takes a off again if neither reached the end. A
// call removes just its own four characters, since the deeper calls have already removed theirs.
// Once Nalezeno is set nothing is removed, and the whole path stays in Cesta.
void KrokHledaniCesty(uint16_t a, uint16_t konec, int d, int pruchod, char rezim) {
  TStavHledani& S = StavHledani;
  // A branch ends where the route could no longer be filed whole with its
  // two goal groups and its tail, and where it would enter an element it
  // has passed already (a loop in the area data).
  if (S.Cesta.size() / 4 + 3 > NejvicSkupin() || Obsahuje(S.Cesta, a)) return;
  S.Cesta += Kod4(a);

  // The turn (0 to 2, 2 to 0) must come before the links are read. d is passed by value, so it
  // holds for the elements beyond this one and is forgotten on backtracking.
  if (DruhKodu(a) == 4 && (ZaznamNeboNula(KolejoveDily, IndexKodu(a)).Priznaky & 0x40)) d = (d + 2) % 4;
  uint16_t e1 = SousedPrvku(a, d + 1);
  uint16_t e2 = SousedPrvku(a, d + 2);
  const int e = d == 0 ? 1 : 4;
  // With both links 0 there is nothing to walk, so the branch ends below and is undone.
  if (ZablokovanyVystup(rezim, e1, e2, konec, e)) e1 = e2 = 0;
  // Seeing the via element as a neighbour is enough to set the mark. Without a via both fields
  // stay 0, and the equality in the end test holds by itself.
  if (S.Prujezdni != 0 && (e1 == S.Prujezdni || e2 == S.Prujezdni)) S.PrujezdniPotkan = S.Prujezdni;

  const int32_t ya = SouradniceYPrvku(a);
  int32_t cil = S.YKonce;
  int32_t dy = cil - ya;
  const int32_t dyKonce = std::abs(S.YKonce - ya);
  const int32_t dx = std::abs(S.XReference - SouradniceXPrvku(a));
  if (S.Prujezdni != 0 && NeobsahujePrujezdni()) {
    cil = S.YPrujezdni;
    dy = S.YPrujezdni - ya;
  }
  // The second half matters only while a via is pending, as dy is otherwise 0 already. It keeps
  // the walk level on the destination's row until it is within 10 of XReference, and only then
  // lets the via's row pull it aside.
  const bool rovne = dy == 0 || (dyKonce == 0 && dx > 10);
  if (d == 0)
    S.Trida = rovne ? 30 : (dy > 0 ? 3 : 4);
  else
    S.Trida = rovne ? 10 : (dy < 0 ? 1 : 2);

  // If JeCilem refuses, no link is tried and the branch ends here. If the via has not been met
  // yet, e1 is an ordinary link even when it equals konec, and the walk may go past it.
  if (e1 == konec && e2 != 0 && S.PrujezdniPotkan == S.Prujezdni) {
    if (JeCilem(rezim, e2, e)) {
      S.Cesta += Kod4(e1);
      S.Cesta += Kod4(e2);
      S.Nalezeno = true;
      return;
    }
  } else {
    const uint16_t t = VyberVystup(e1, e2, S.Trida, cil, pruchod);
    // When neither of two existing links was chosen, this is 0 too and the branch ends. When one
    // link is missing, t = 0 equals that link and the other one is still tried.
    const uint16_t jina = t == e1 ? e2 : (t == e2 ? e1 : 0);
    if (!S.Nalezeno && JePrvekKolejovy(t)) KrokHledaniCesty(t, konec, d, pruchod, rezim);
    if (!S.Nalezeno && JePrvekKolejovy(jina)) KrokHledaniCesty(jina, konec, d, pruchod, rezim);
  }
  if (!S.Nalezeno) {
    S.Cesta.resize(S.Cesta.size() - 4);
    // Clears the mark when the path no longer holds the via, so that one seen on a dropped branch
    // cannot satisfy the end test on another.
    if (S.Prujezdni != 0 && NeobsahujePrujezdni()) S.PrujezdniPotkan = 0;
  }
}

bool Obsahuje(int typ, std::initializer_list<int> typy) {
  for (int t : typy)
    if (t == typ) return true;
  return false;
}

}  // namespace

TPolohaPrvku PolohaPrvku(uint16_t kod) {
  const long i = IndexKodu(kod);
  auto z = [](const auto& r) { return TPolohaPrvku{int32_t(r.X), int32_t(r.Y)}; };
  switch (DruhKodu(kod)) {
    case 1: return z(ZaznamNeboNula(HlavniNavestidla, i));
    case 2: return z(ZaznamNeboNula(SeradovaciNavestidla, i));
    case 3: return z(ZaznamNeboNula(Useky, i));
    case 4: return z(ZaznamNeboNula(KolejoveDily, i));
    case 5: return z(ZaznamNeboNula(StanicniKoleje, i));
    case 6: return z(ZaznamNeboNula(TratoveKoleje, i));
    case 7: return z(ZaznamNeboNula(OknaVlaku, i));
    case 8: return z(ZaznamNeboNula(VariantniBody, i));
    default: return {};
  }
}

// A code 11000 + i names main signal i.
int32_t SouradniceXPrvku(uint16_t kod) {
  if (Profil().edice) return SouradniceXPrvkuTelvo(kod);
  // 11012 becomes 1012; PolohaPrvku has no case for kind 11 and would give 0, 0.
  return PolohaPrvku(DruhKodu(kod) == 11 ? uint16_t(kod - 10000) : kod).x;
}

int32_t SouradniceYPrvku(uint16_t kod) {
  if (Profil().edice) return SouradniceYPrvkuTelvo(kod);
  return PolohaPrvku(DruhKodu(kod) == 11 ? uint16_t(kod - 10000) : kod).y;
}

// Kinds 5 to 7 give 0, so a walk by this function ends at a track or window; SlotKoleje reads the
// links of kinds 5 and 7.
uint16_t SousedPrvku(uint16_t kod, int slot) {
  if (slot < 1 || slot > 4) return 0;
  const long i = IndexKodu(kod);
  switch (DruhKodu(kod)) {
    case 1: return ZaznamNeboNula(HlavniNavestidla, i).Sousede[slot - 1];
    case 2: return ZaznamNeboNula(SeradovaciNavestidla, i).Sousede[slot - 1];
    case 3: return ZaznamNeboNula(Useky, i).Sousede[slot - 1];
    case 4: return ZaznamNeboNula(KolejoveDily, i).Sousede[slot - 1];
    case 8: return ZaznamNeboNula(VariantniBody, i).Sousede[slot - 1];
    default: return 0;
  }
}

bool JePrvekKolejovy(uint16_t kod) {
  const unsigned druh = DruhKodu(kod);
  // Index 0, as in code 4000, names no element.
  return (druh == 4 || druh == 8) && IndexKodu(kod) != 0;
}

int TypVyhybky(uint16_t kod) {
  if (DruhKodu(kod) != 4) return 0;
  const std::string_view tvar = ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Tvar.view();
  // Shape "012" gives 12. A shape without the leading '0' gives 0, which is in none of the type
  // sets below.
  return (!tvar.empty() && tvar[0] == '0') ? CtiCislo(tvar) : 0;
}

// Sets 1 and 2 share no type and together make up group A; sets 3 and 4 do the same for group B.
// Types 17 to 24 lie in both groups, so each is in one set of either pair. A change to one set has
// to keep the groups in step.
bool JeTypVyhybkySmer1(int t) { return Obsahuje(t, {1, 4, 10, 11, 18, 20, 21, 23}); }
bool JeTypVyhybkySmer2(int t) { return Obsahuje(t, {2, 3, 9, 12, 17, 19, 22, 24}); }
bool JeTypVyhybkySmer3(int t) { return Obsahuje(t, {6, 7, 13, 16, 19, 20, 21, 22}); }
bool JeTypVyhybkySmer4(int t) { return Obsahuje(t, {5, 8, 14, 15, 17, 18, 23, 24}); }
bool JeTypVyhybkySkupinyA(int t) { return (t >= 1 && t <= 4) || (t >= 9 && t <= 12) || (t >= 17 && t <= 24); }
bool JeTypVyhybkySkupinyB(int t) { return (t >= 5 && t <= 8) || (t >= 13 && t <= 24); }

bool JePrvekPreferovany(uint16_t kod) {
  const unsigned druh = DruhKodu(kod);
  if (druh == 8) return true;
  if (druh != 4) return false;
  const std::string_view tvar = ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Tvar.view();
  if (!tvar.empty() && tvar[0] == 'R') return true;
  return Obsahuje(TypVyhybky(kod), {1, 3, 5, 7, 17, 21});
}

bool MaPrvekZnacku(uint16_t kod) {
  if (DruhKodu(kod) != 4) return false;
  return Pozice("!", ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Jmeno.view()) != 0;
}

// Looks a link up from its other side: b = 3 searches slot 1, b = 1 slot 3. Both arrays are read
// to the end, because a second hit makes the answer ambiguous.
uint16_t NajdiPrvekSOdkazem(uint16_t kod, int b) {
  const int slot = (b + 2) % 4;  // 1 or 3
  uint16_t nalezeny = 0;
  int pocet = 0;
  for (long i = 1; i <= Useky.Pocet(); ++i)
    if (Useky[i].Sousede[slot - 1] == kod) nalezeny = uint16_t(3000 + i), ++pocet;
  for (long i = 1; i <= KolejoveDily.Pocet(); ++i)
    if (KolejoveDily[i].Sousede[slot - 1] == kod) nalezeny = uint16_t(4000 + i), ++pocet;
  return pocet == 1 ? nalezeny : 0;
}

// smer 0 reads slots 3 and 4, smer 2 slots 1 and 2: the reverse of d in KrokHledaniCesty. The
// element's own row is the answer until a piece has been walked.
int32_t PrvniPrvekSmerem(uint16_t kod, int smer) {
  int b = smer == 0 ? 3 : 1;
  int32_t vysledek = SouradniceYPrvku(kod);
  const unsigned druh = DruhKodu(kod);
  uint16_t dalsi = 0;
  if (druh == 1 || druh == 2 || druh == 4) {
    if (druh == 4 && (ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Priznaky & 0x40)) b = (b + 2) % 4;
    // A second link means the way forks right here, so there is no plain stretch to follow.
    if (SousedPrvku(kod, b + 1) != 0) return vysledek;
    dalsi = SousedPrvku(kod, b);
    if (dalsi == 0) dalsi = NajdiPrvekSOdkazem(kod, b);
  } else if (druh == 3) {
    dalsi = SousedPrvku(kod, b + 1);
    const int typ = DruhKodu(dalsi) == 4 ? CtiCislo(ZaznamNeboNula(KolejoveDily, IndexKodu(dalsi)).Tvar.view()) : 0;
    // A section that meets a turnout of the group for this direction keeps its own row.
    if (DruhKodu(dalsi) == 4 && (b == 3 ? JeTypVyhybkySkupinyA(typ) : JeTypVyhybkySkupinyB(typ))) return vysledek;
  }
  // A walk over plain track cannot be longer than the area has pieces and
  // points; a loop in the data ends there.
  long zbyva = KolejoveDily.Pocet() + VariantniBody.Pocet();
  while (JePrvekKolejovy(dalsi) && zbyva-- > 0) {
    StavHledani.XReference = SouradniceXPrvku(dalsi);
    const uint16_t za = SousedPrvku(dalsi, b + 1);
    // A piece stops the walk only if its second link is walkable, a via-point with any second
    // link. The row returned is then that of the neighbour in slot b, beyond the fork.
    const bool zastav = DruhKodu(dalsi) == 4 ? JePrvekKolejovy(za) : za != 0;
    if (zastav) return SouradniceYPrvku(SousedPrvku(dalsi, b));
    vysledek = SouradniceYPrvku(dalsi);
    const bool obraceny = DruhKodu(dalsi) == 4 && (ZaznamNeboNula(KolejoveDily, IndexKodu(dalsi)).Priznaky & 0x40);
    dalsi = SousedPrvku(dalsi, b);
    if (obraceny) b = (b + 2) % 4;
  }
  return vysledek;
}

// "100280034005" becomes "10024005"; a tail shorter than four characters is kept as it is.
std::string VyjmiKontrolky(std::string_view text) {
  std::string vysledek;
  const size_t skupin = text.size() / 4;
  for (size_t g = 0; g < skupin; ++g)
    if (text[4 * g] != '8') vysledek += text.substr(4 * g, 4);
  vysledek += text.substr(4 * skupin);
  return vysledek;
}

bool HledejCestu(uint16_t start, uint16_t konec, int kandidat, uint16_t prujezdni) {
  if (Profil().edice) return HledejCestuTelvo(start, konec, kandidat, prujezdni);
  const int k = (kandidat >= 1 && kandidat <= 5) ? kandidat : 0;
  char rezim = 'V';
  // 2005 becomes mode 'P' with start 1005, and 3004 mode 'P' with 2004. 11005 leaves 1005 after
  // the remainder, so it stays in mode 'V' and is read as kind 1 below.
  if (start % 10000 > 2000) {
    rezim = 'P';
    start = uint16_t(start - 1000);
  }
  return HledejCestuZeZacatku(rezim, (start / 1000) % 10, IndexKodu(start), konec, k, prujezdni);
}

bool HledejCestuZeZacatku(char rezim, unsigned druh, long index, uint16_t konec, int kandidat, uint16_t prujezdni) {
  TStavHledani& S = StavHledani;
  const long k = kandidat;
  // The reset comes before the checks, so a refused request also wipes the last search's state.
  S = TStavHledani{};
  S.Kandidat = int(k);
  S.Prujezdni = prujezdni;
  if (k == 0) return false;
  KandidatniCesty[k] = "";
  S.Rezim = rezim;
  // The tail could not name this signal; the loader has said how many such
  // signals the area has.
  if (index > kMezZacatkuCesty) return false;
  const uint16_t start = uint16_t(druh * 1000 + index);
  uint16_t priznaky;
  if (druh == 1 && HlavniNavestidla.Platny(index)) {
    S.XReference = HlavniNavestidla[index].X;
    priznaky = HlavniNavestidla[index].Priznaky;
  } else if (druh == 2 && SeradovaciNavestidla.Platny(index)) {
    S.XReference = SeradovaciNavestidla[index].X;
    priznaky = SeradovaciNavestidla[index].Priznaky;
  } else {
    return false;
  }
  // Orientation bit 1 gives d = 0, bit 0 gives d = 2.
  const int d = 2 - 2 * DejBitOrientace(priznaky);

  // PrvniPrvekSmerem numbers directions the other way round, so this walk runs forward from the
  // start and the next one back from the end. The end has to come second: the XReference it leaves
  // is the one the search measures from.
  S.YZacatku = PrvniPrvekSmerem(start, (d + 2) % 4);
  S.YKonce = PrvniPrvekSmerem(konec, d);
  S.Nalezeno = false;
  S.PrujezdniPotkan = 0;

  int32_t ys = SouradniceYPrvku(start);
  int32_t ye = SouradniceYPrvku(konec);
  if (prujezdni != 0) {
    const int32_t yv = SouradniceYPrvku(prujezdni);
    S.YPrujezdni = yv;
    if (ys <= ye && ys > yv) ys = yv;
    if (ye <= ys && ys < yv) ye = yv;
  } else {
    S.YPrujezdni = -1;
  }
  // The band test needs the smaller row first.
  if (ye < ys) std::swap(ys, ye);
  S.YMin = ys;
  S.YMax = ye;
  // Widens the band to the rows of the first stretches. With no via, start row 40 and end row 20
  // give 20..40; YKonce = 50 makes it 20..50.
  for (int32_t y : {S.YZacatku, S.YKonce}) {
    if (y > S.YMax) S.YMax = y;
    if (y < S.YMin) S.YMin = y;
  }

  // A failed pass has taken off all it appended, so an empty Cesta is what lets pass 2 run.
  for (int pruchod = 1; pruchod <= 2 && S.Cesta.empty(); ++pruchod) {
    S.Cesta.clear();
    S.PrujezdniPotkan = 0;
    KrokHledaniCesty(start, konec, d, pruchod, rezim);
  }
  if (S.Cesta.empty()) return false;
  // Via-points go only now, because the loop test and the via test need them in Cesta during the
  // walk.
  std::string vysledek = VyjmiKontrolky(S.Cesta);
  vysledek.push_back(char(uint8_t(index)));
  KandidatniCesty[k] = Kopiruj(vysledek, 1, long(Profil().kapacitaCestyPrikazu));
  return true;
}

// The answer is kept in a local, as restoring StavHledani also puts back the old Nalezeno.
bool NajdeCestu(uint16_t start, uint16_t konec) {
  const TKandidatniCesta kandidat = KandidatniCesty[1];
  const TStavHledani stav = StavHledani;
  const bool nalezeno = HledejCestu(start, konec, 1, 0);
  KandidatniCesty[1] = kandidat;
  StavHledani = stav;
  return nalezeno;
}
