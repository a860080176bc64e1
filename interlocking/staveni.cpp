/*
 * Tests, sets and cancels routes written as strings of four-digit element codes, and keeps the
 * route end noted at signals and tracks. JeCestaPostavitelna may order points and line turns and
 * answers false until they are done. StavCestuZFronty then files the string in a V, H or P slot,
 * links the start signal to it through OdkazCesty, lights it and closes its crossings. ZrusCestu
 * follows that link back and frees the slot, so link and slot must change together. These three
 * send editions to the Telvo functions and everything else to the Dle functions with the shared
 * rules.
 */
#include "interlocking/staveni.h"

#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "panel/cesty_na_planu.h"
#include "panel/prejezdy.h"
#include "panel/stavedla.h"
#include "panel/tratove_koleje.h"
#include "panel/zasobnik.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

// Groups count from 1, so group 3 is characters 9 to 12. The thousands of a code give the kind of
// element and the rest its index: 4012 is kind 4, index 12.
uint16_t Skupina(std::string_view s, size_t g) { return uint16_t(CtiCislo(Usek(s, long(4 * g - 3), 4))); }

std::string Oriznuta(std::string_view s) { return Kopiruj(s, 1, long(Profil().kapacitaCesty)); }

bool UsekObsazen(long usek) {
  const uint8_t b = ZaznamNeboNula(Useky, usek).Barva;
  return b == 12 || b == 14;
}

// The second letter picks the crossing, 'A' being 1, so "UC" goes to crossing 3. 'U' sets flag 4;
// 'Z' clears it and also drops flags 1 and 2, but only while Pocet is 0 and flag 0x20 is off.
void PrikazPrejezdu(std::string_view s) {
  const long x = long(uint8_t(s[1])) - 64;
  TPrejezd* p = ZaznamKZapisu(Prejezdy, x);
  if (!p) return;
  if (s[0] == 'U') {
    p->Priznaky |= 4;
    KresliPrejezd(x, 15);
  } else if (s[0] == 'Z') {
    p->Priznaky &= int16_t(~4);
    if (p->Pocet == 0 && !(p->Priznaky & 0x20)) p->Priznaky &= int16_t(~3);
    KresliPrejezd(x, 8);
  }
}

// The end object behind an occupied last piece must take the train.
bool KonecPrijmeVlak(const TKolejovyDil& dil, uint16_t konec, bool privolavaci) {
  // Both length checks keep 2 units in reserve: with Delka 40 an occupied length of 38 passes and
  // 39 is refused. Kinds other than 5 and 7 are accepted.
  const long i = IndexKodu(konec);
  if (DruhKodu(konec) == 5) {
    const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, i);
    if (k.ObsazenaDelka > int32_t(dil.Delka) - 2) return false;
    if (privolavaci && k.KolejDp != 0 && ZaznamNeboNula(StanicniKoleje, k.KolejDp).X < 2000) return false;
  } else if (DruhKodu(konec) == 7) {
    if (dil.Priznaky & 0x80) return false;
    if (ZaznamNeboNula(OknaVlaku, i).Hodnota1 > int32_t(dil.Delka) - 2) return false;
  }
  return true;
}

constexpr TPravidlaStaveni kPravidlaSdilena = {.vlakNaNavestidle = true,
                                               .privolavaci = true,
                                               .priznak2ProVsechny = false,
                                               .presmerovaniKonce = true};

// The slot string of a set route without its first group: the codes that
// were lit, for the release walk. The whole remainder is released, so that
// no lock of a long route is left behind.
std::string BezPrvniSkupiny(std::string_view slot) { return Kopiruj(slot, 5, long(slot.size())); }

}  // namespace

// The index is the byte value of the single character behind the last whole group, character 9
// when there are two groups, so it cannot exceed 255.
long NavestidloCesty(std::string_view cesta) { return long(uint8_t(Znak(cesta, long(4 * (cesta.size() / 4) + 1)))); }

// Integer division drops the tail character, so "100140025003" gives 5003 with or without one.
// Less than one whole group gives 0.
uint16_t KonecCesty(std::string_view cesta) {
  const size_t n = cesta.size() / 4;
  return n == 0 ? 0 : Skupina(cesta, n);
}

bool JeCestaPostavitelna(std::string_view cesta, uint8_t typ, int rezim) {
  if (Profil().edice) return JeCestaPostavitelnaTelvo(cesta, typ, rezim);
  return JeCestaPostavitelnaDle(cesta, typ, rezim, kPravidlaSdilena);
}

// A false answer may still have set points or a line track moving, so the caller has to test again
// later. Nothing is filed or lit here.
bool JeCestaPostavitelnaDle(std::string_view cesta, uint8_t typ, int rezim, const TPravidlaStaveni& pravidla) {
  // A copy of fixed size: the test runs on every tick a route waits in a
  // queue, and the walk below may throw points and turn lines.
  const ShortString<255> kopie(Usek(cesta, 1, long(Profil().kapacitaCesty)));
  const std::string_view s = kopie.view();
  CestaPresObracenyDil = false;
  if (s.empty()) return true;
  // The test itself carries out a crossing order; StavCestuZFrontyDle then ignores it as shorter
  // than three characters.
  if (s.size() == 2) {
    PrikazPrejezdu(s);
    return true;
  }
  // A 'K' string has an index in characters 2 to 4 and a signal code in 5 to 8, as in "K0031012".
  if (s[0] == 'K') {
    const uint16_t nav = uint16_t(CtiCislo(Usek(s, 5, 4)));
    const uint16_t pred = NajdiSouseda2(nav);
    if (DruhKodu(pred) == 4 && (ZaznamNeboNula(KolejoveDily, IndexKodu(pred)).Priznaky & 0x4000)) return false;
  }

  const bool privolavaci = pravidla.privolavaci && typ == 11;
  const bool vlakova = typ == 1 || privolavaci;
  const size_t n = s.size() / 4;
  // The walk goes on after an obstacle, so a line track further along is still asked to turn.
  bool vysledek = true;
  uint16_t orientace = 0;
  for (size_t g = 1; g <= n; ++g) {
    const uint16_t kod = Skupina(s, g);
    const long i = IndexKodu(kod);
    switch (DruhKodu(kod)) {
      case 1:
        orientace = DejBitOrientace(ZaznamNeboNula(HlavniNavestidla, i).Priznaky);
        if (pravidla.vlakNaNavestidle) VlakNaPrvku(kod);
        break;
      case 2: orientace = DejBitOrientace(ZaznamNeboNula(SeradovaciNavestidla, i).Priznaky); break;
      case 4: {
        const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, i);
        if (d.Priznaky & 0x40) CestaPresObracenyDil = true;
        const bool obsazen = d.Barva == 12;
        bool spatny;
        // The piece just before the end group has g + 1 == n: group 4 of five. Earlier pieces must
        // be unoccupied for every type, while the last one is checked for occupation only on train
        // routes, which also mind flag 0x0100 there.
        if (g + 1 < n)
          spatny = (d.Priznaky & 0x4800) || (d.Priznaky & 0x2000) || obsazen;
        else
          spatny = (d.Priznaky & 0x4800) || (vlakova && ((d.Priznaky & 0x2100) || obsazen));
        // An occupied piece with flag 2 holds a standing load that a route
        // may lead up to.
        const bool priznak2 = (d.PriznakyDilu & 2) && (pravidla.priznak2ProVsechny || typ > 1);
        // Type 11 may therefore end on an occupied last piece. The end object is still asked
        // below, so an exempted piece can fail there.
        const bool vyjimka = obsazen && (priznak2 || (g + 1 == n && privolavaci));
        if (spatny && !vyjimka) vysledek = false;
        if (g + 1 == n && obsazen && !KonecPrijmeVlak(d, Skupina(s, n), privolavaci)) vysledek = false;
        break;
      }
      case 6: {
        TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, i);
        if (!t) break;
        if (t->Stav & 0x30) vysledek = false;
        // A reversed piece met earlier in the string swaps the expected direction, so orientation
        // 1 then needs direction bit 0. This relies on the groups standing in running order.
        const uint8_t ocekavany = uint8_t(CestaPresObracenyDil ? orientace ^ 1 : orientace);
        if ((t->Stav & 1) != ocekavany) {
          // The route fails this time even when the turn is ordered here; a later test finds the
          // new direction.
          vysledek = false;
          if ((t->Stav & 0x80) && !(t->Stav & 0x20)) ZmenSmerTratoveKoleje(i);
        }
        break;
      }
      default: break;
    }
  }
  if (!vysledek) return false;

  // Points are thrown only after the other checks have passed, so a blocked route moves none. The
  // loop continues past an unready piece so that all the route's points are ordered in one call;
  // only the answer 2 counts as ready.
  bool pripravena = true;
  for (size_t g = 1; g <= n; ++g)
    if (s[4 * g - 4] == '4' && PrestavVyhybkyPrvku(IndexKodu(Skupina(s, g)), rezim) != 2) pripravena = false;
  return pripravena;
}

void StavCestuZFronty(std::string_view cesta, uint8_t typ) {
  if (Profil().edice) return StavCestuZFrontyTelvo(cesta, typ);
  StavCestuZFrontyDle(cesta, typ, kPravidlaSdilena);
}

void StavCestuZFrontyDle(std::string_view cesta, uint8_t typ, const TPravidlaStaveni& pravidla) {
  std::string s = Oriznuta(cesta);
  if (s.size() < 3) return;
  // The start signal decides the shunting type: '1' is a main signal and needs the H list, '2' a
  // shunting signal and the P list.
  if (s[0] == '1' && typ == 3) typ = 2;
  if (s[0] == '2' && typ == 2) typ = 3;
  const long a = IndexKodu(Skupina(s, 1));

  if (typ == 1 || (pravidla.privolavaci && typ == 11)) {
    const long slot = UlozCestuV(s);
    if (slot == 0) return;
    THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
    if (!n) return;
    const uint16_t posledni = Skupina(s, s.size() / 4 - 1);
    // Type 11 matters only for an occupied last piece; otherwise the route is set as type 1 and
    // its end is not redirected.
    if (typ == 11 && DruhKodu(posledni) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(posledni)).Barva != 12) typ = 1;
    const int barva = (DruhKodu(posledni) == 3 && UsekObsazen(IndexKodu(posledni))) ? 2 : 10;
    // The link also records the colour: slot 7 gives 1007, or 11007 with colour 2, which
    // ZrusCestuDle reads as kinds 1 and 11.
    n->OdkazCesty = kOdkazVlakoveCesty + int32_t(slot) + (barva == 2 ? 10000 : 0);
    if (typ == 11) {
      // The string is redirected in a copy, which must be back in the slot before the crossing
      // call reads it.
      std::string ulozena = SeznamCestV[slot].str();
      PresmerujKonecCesty(ulozena, 10);
      SeznamCestV[slot] = ulozena;
    }
    RozsvitVlakovouCestu(a, s, typ, barva, 0, 0);
    // The crossing logic reads the start signal from the filed string, whose
    // tail character is the signal's index.
    UzavriPrejezdyNaCeste(SeznamCestV[slot].view(), slot, 'V', 1);
    const uint16_t pred = NajdiSouseda2(uint16_t(1000 + a));
    const uint8_t barvaPred = DruhKodu(pred) == 4 ? ZaznamNeboNula(KolejoveDily, IndexKodu(pred)).Barva : 0;
    // The tail is held when nothing stands before the signal: a section must be unoccupied and the
    // route colour 10, a piece neither 12 nor 14.
    const bool volnyUsek = DruhKodu(pred) == 3 && !UsekObsazen(IndexKodu(pred)) && barva == 10;
    const bool volnyDil = DruhKodu(pred) == 4 && barvaPred != 12 && barvaPred != 14;
    if (n->Barva == 10 && (volnyUsek || volnyDil)) CasyPohybuV[slot].Konec = 255;
  } else if (typ == 2 || typ == 3) {
    const bool zHlavniho = typ == 2;
    const long slot = zHlavniho ? UlozCestuH(s) : UlozCestuP(s);
    if (slot == 0) return;
    uint16_t pred;
    if (zHlavniho) {
      THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
      if (!n) return;
      n->OdkazCesty = kOdkazPosunuZHlavniho + int32_t(slot);
      RozsvitPosunovouCestu(a, 'H', s, 15);
      UzavriPrejezdyNaCeste(SeznamCestH[slot].view(), slot, 'H', 1);
      pred = NajdiSouseda2(uint16_t(1000 + a));
    } else {
      TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, a);
      if (!n) return;
      n->OdkazCesty = kOdkazPosunuZeSeradovaciho + int32_t(slot);
      RozsvitPosunovouCestu(a, 'P', s, 15);
      UzavriPrejezdyNaCeste(SeznamCestP[slot].view(), slot, 'P', 1);
      pred = NajdiSouseda2(uint16_t(2000 + a));
    }
    // Only a piece counts here, and colour 14 does not prevent the hold as it does on a train
    // route.
    if (DruhKodu(pred) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(pred)).Barva != 12)
      (zHlavniho ? CasyPohybuH[slot] : CasyPohybuP[slot]).Konec = 255;
  } else if (typ == 5) {
    // This type files no slot and writes no link; it only repaints signals, unless the piece has
    // flag 0x0100.
    const uint16_t kod = uint16_t(CtiCislo(Usek(s, 5, 4)));
    if (IndexKodu(kod) == 0) return;
    const long stavedlo = CtiCislo(Usek(s, 2, 3));
    const long dil = ZaznamNeboNula(Stavedla, stavedlo).PrvekKonce2;
    if (!(ZaznamNeboNula(KolejoveDily, dil).Priznaky & 0x0100)) BarviNavestidlaCesty(s, 18);
  }
}

void ZrusCestu(uint16_t kodNavestidla) {
  if (Profil().edice) return ZrusCestuTelvo(kodNavestidla);
  ZrusCestuDle(kodNavestidla, kPravidlaSdilena);
}

// A link whose kind or slot does not fit the signal changes nothing. The slot's movement times and
// positions are not reset here.
void ZrusCestuDle(uint16_t kodNavestidla, const TPravidlaStaveni& pravidla) {
  const bool hlavni = DruhKodu(kodNavestidla) == 1;
  const long a = IndexKodu(kodNavestidla);
  int32_t odkaz;
  if (hlavni) {
    if (!HlavniNavestidla.Platny(a)) return;
    odkaz = HlavniNavestidla[a].OdkazCesty;
  } else {
    if (!SeradovaciNavestidla.Platny(a)) return;
    odkaz = SeradovaciNavestidla[a].OdkazCesty;
  }
  // Widened first, because the lowest 32-bit value has no positive counterpart. 11007 then splits
  // into kind 11 and slot 7.
  const int64_t r = odkaz < 0 ? -int64_t(odkaz) : int64_t(odkaz);
  const long slot = long(r % 1000);
  const long druh = long(r / 1000);
  if (hlavni && (druh == 1 || druh == 11 || druh == 5) && slot >= 1 && slot <= kSlotuV) {
    // Read before the slot's flag is cleared and kept through the redraw; without the return to 1
    // below, a 0 would stop later crossing counts from falling.
    UvolnitPrejezdy = PrejezdPozadanV[slot];
    const std::string zbytek = BezPrvniSkupiny(SeznamCestV[slot].view());
    RozsvitVlakovouCestu(a, zbytek, 1, 8, druh == 5 ? 1 : 0, druh == 5 ? slot : 0);
    if (druh == 1 && pravidla.presmerovaniKonce) {
      std::string ulozena = SeznamCestV[slot].str();
      PresmerujKonecCesty(ulozena, 8);
    }
    SeznamCestV[slot] = "*";
    HlavniNavestidla[a].DobaPriblizeni = 0;
    PrejezdyCestyV[slot] = "";
    ZadanePrejezdyCestyV[slot] = "";
    PrejezdPozadanV[slot] = 0;
    PrejezdPotvrzenV[slot] = 0;
    UvolnitPrejezdy = 1;
    HlavniNavestidla[a].OdkazCesty = 0;
  } else if (hlavni && druh == 2 && slot >= 1 && slot <= kSlotuH) {
    UvolnitPrejezdy = PrejezdPozadanH[slot];
    RozsvitPosunovouCestu(a, 'H', BezPrvniSkupiny(SeznamCestH[slot].view()), 8);
    SeznamCestH[slot] = "*";
    HlavniNavestidla[a].DobaPriblizeni = 0;
    PrejezdyCestyH[slot] = "";
    ZadanePrejezdyCestyH[slot] = "";
    PrejezdPozadanH[slot] = 0;
    PrejezdPotvrzenH[slot] = 0;
    UvolnitPrejezdy = 1;
    HlavniNavestidla[a].OdkazCesty = 0;
  } else if (!hlavni && druh == 3 && slot >= 1 && slot <= kSlotuP) {
    UvolnitPrejezdy = PrejezdPozadanP[slot];
    RozsvitPosunovouCestu(a, 'P', BezPrvniSkupiny(SeznamCestP[slot].view()), 8);
    SeznamCestP[slot] = "*";
    SeradovaciNavestidla[a].DobaPriblizeni = 0;
    SeradovaciNavestidla[a].CasovaZnacka = kZadnyCas;
    PrejezdyCestyP[slot] = "";
    ZadanePrejezdyCestyP[slot] = "";
    PrejezdPozadanP[slot] = 0;
    PrejezdPotvrzenP[slot] = 0;
    UvolnitPrejezdy = 1;
    SeradovaciNavestidla[a].OdkazCesty = 0;
  }
}

void ZmenSmerTratoveKoleje(long trat) {
  TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, trat);
  // The clock runs in tenths of a second, so a turn within one second of the last is silently
  // ignored: after one at 5000 the next works from 5010.
  if (!t || int64_t(t->CasZmeny) + 10 > int64_t(SimulacniCas)) return;
  // Flips the direction bit and drops 0x40 and 0x10, so 0x91 becomes 0x80.
  t->Stav = uint8_t((t->Stav ^ 1) & ~(0x40 | 0x10));
  KresliTratovouKolej(trat);
  t->CasZmeny = SimulacniCas;
  // The twin takes the whole state byte and the same time, so both then wait out the same second;
  // its own CasZmeny is not checked.
  if (TTratovaKolej* dvojce = t->Dvojce != 0 ? ZaznamKZapisu(TratoveKoleje, t->Dvojce) : nullptr) {
    dvojce->Stav = t->Stav;
    KresliTratovouKolej(t->Dvojce);
    dvojce->CasZmeny = SimulacniCas;
  }
}

bool JeTratovaKolejVolna(long trat) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  // Section numbers may fall along the line: first 14 and last 11 still checks 11 to 14.
  const long od = std::min(t.PrvniUsek, t.PosledniUsek);
  const long po = std::max(t.PrvniUsek, t.PosledniUsek);
  for (long u = od; u <= po; ++u)
    if (UsekObsazen(u)) return false;
  return true;
}

// Mode 0 clears the noted end, 1 writes it, and 2 also notes the train at a main start signal on
// the end track.
void ZapisKonecCesty(std::string_view cesta, int rezim) {
  const uint16_t start = KonecCesty(cesta.substr(0, 4));
  const uint16_t konec = KonecCesty(cesta);
  // The end code itself (never a multiple of it) for modes 1 and 2.
  const uint16_t zapis = rezim == 0 ? 0 : konec;
  const long a = IndexKodu(start);
  if (DruhKodu(start) == 1) {
    THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
    if (!n) return;
    n->KonecCesty = zapis;
    // Mode 1 leaves the track's VlakCesty alone, while mode 0 goes on and writes 0 there.
    if (DruhKodu(konec) == 7 || (rezim != 0 && rezim != 2)) return;
    const uint16_t vlak = rezim == 2 ? VlakNaPrvku(start) : 0;
    if (DruhKodu(konec) == 5) {
      if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, IndexKodu(konec))) k->VlakCesty = vlak;
    } else if (DruhKodu(konec) == 6) {
      if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, IndexKodu(konec))) t->VlakCesty = vlak;
    }
  } else if (DruhKodu(start) == 2) {
    if (TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, a)) n->KonecCesty = zapis;
  }
}

void ObnovKonecCestyHl(long navestidlo, int rezim) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, navestidlo);
  // Without a positive link nothing happens, so even mode 0 clears nothing then.
  if (!n || n->OdkazCesty <= 0) return;
  if (rezim == 0) {
    n->KonecCesty = 0;
    return;
  }
  const long druh = n->OdkazCesty / 1000;
  const long slot = SlotOdkazu(n->OdkazCesty);
  if (druh != 1 && druh != 2 && druh != 5 && druh != 11) return;
  const uint16_t vlak = VlakNaPrvku(uint16_t(1000 + navestidlo));
  std::string_view retezec;
  if (druh == 2) {
    if (slot < 1 || slot > kSlotuH) return;
    retezec = SeznamCestH[slot].view();
  } else {
    if (slot < 1 || slot > kSlotuV) return;
    retezec = SeznamCestV[slot].view();
  }
  // A free slot holds just "*", and a route needs a start and an end group; anything shorter
  // leaves the old end in place.
  if (retezec.size() < 7) return;
  const uint16_t konec = KonecCesty(retezec);
  n->KonecCesty = konec;
  // A line track at the end is not given the train here, unlike in ZapisKonecCesty.
  if (druh != 2 && DruhKodu(konec) == 5)
    if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, IndexKodu(konec))) k->VlakCesty = vlak;
}

void ObnovKonecCestySe(long navestidlo, int rezim) {
  TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, navestidlo);
  if (!n) return;
  // Mode 0 clears the end whatever the link is, unlike the form for main signals.
  if (rezim == 0) {
    n->KonecCesty = 0;
    return;
  }
  // Links count from 3000, so 3001 to 3040 pass and give slots 1 to 40.
  if (n->OdkazCesty <= kOdkazPosunuZeSeradovaciho || n->OdkazCesty > kOdkazPosunuZeSeradovaciho + kSlotuP) return;
  const std::string_view retezec = SeznamCestP[n->OdkazCesty - kOdkazPosunuZeSeradovaciho].view();
  if (retezec.size() >= 7) n->KonecCesty = KonecCesty(retezec);
}

// Only reads the locks and throws nothing. Both inner lists end at their first 0, and a negative
// entry means the record of its absolute value. Occupied pieces are passed over without a look at
// their locks.
bool JsouVyhybkyCestyVolne(std::string_view cesta) {
  for (size_t g = 1; g <= cesta.size() / 4; ++g) {
    if (cesta[4 * g - 4] != '4') continue;
    const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, IndexKodu(Skupina(cesta, g)));
    if (d.Barva == 12) continue;
    for (int32_t vazba : d.Prestavniky) {
      if (vazba == 0) break;
      const TPrestavnik& p = ZaznamNeboNula(Prestavniky, vazba < 0 ? -long(vazba) : long(vazba));
      for (int32_t v : p.Vazby) {
        if (v == 0) break;
        const uint8_t zamky = ZaznamNeboNula(VazbyPrestavniku, v < 0 ? -long(v) : long(v)).Zamky;
        // A value of 0 or 1 passes, 2 refuses the route, and 0x82 passes because of bit 0x80.
        if (zamky > 1 && !(zamky & 0x80)) return false;
      }
    }
  }
  return true;
}
