/*
 * Ties trains to set routes and unties them again. Vjezd finds the train behind the start signal
 * and writes it at the route's end, which is where the call for the next route looks for its own
 * train, so a chain of routes fills from the nearest outward. Postup walks the same chain but
 * clears it from the far end back. DekodujCestu gives both of them the end object, the direction
 * and the signal beyond. When a train starts, DojezdNaKonecCestyDle works on the track being left.
 * All of them share the records of signals, tracks and sections and the arrays indexed by route
 * slot.
 */
#include "interlocking/pruchod.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/navesti.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/rychlost.h"
#include "panel/detail.h"
#include "panel/kresleni.h"
#include "panel/okna_vlaku.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "timetable/pritomnost.h"

namespace {

// A chain of routes set one after another holds at most one route per
// slot; a deeper chain loops in the data and is cut there.
constexpr int kMezRetezu = int(kSlotuV);

// The index of main signal code c (kind 1), else 0.
long HlavniNavestidloKodu(uint16_t kod) {
  return DruhKodu(kod) == 1 && HlavniNavestidla.Platny(IndexKodu(kod)) ? long(IndexKodu(kod)) : 0;
}

// The clock's time of day as six digits hhmmss.
std::string SestCislic() {
  std::string t;
  // Separators are dropped, so a clock reading 08:15:30 gives "081530".
  for (char c : CasText)
    if (c >= '0' && c <= '9') t += c;
  return Kopiruj(t, 1, 6);
}

// Whether main signal i has a train route showing proceed.
bool UkazujeJizdu(long i) {
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, i);
  // A route being released keeps a negative reference, so the colour alone is not enough to count
  // as proceed.
  return i != 0 && n.OdkazCesty > 0 && n.Barva == 10;
}

// The station track's twin signal: the main signal at its other end.
long JinyKonec(uint16_t s1, uint16_t s4, long a) {
  // Signal a may stand at either end. With a = 12 and ends 12 and 7 the result is 7; 0 means that
  // no other main signal borders the track.
  const long x = HlavniNavestidloKodu(s1), y = HlavniNavestidloKodu(s4);
  if (x != 0 && x != a) return x;
  if (y != 0 && y != a) return y;
  return 0;
}

void Vjezd(long a, int hloubka);
void Postup(long a, int hloubka);

// The signal's part (mark, aspect, signals behind) is done even when no train is found; the part
// after it needs both a train and a slot.
void Vjezd(long a, int hloubka) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  // A route being released (negative reference) has no train tied to it.
  if (!n || n->OdkazCesty <= 0 || hloubka > kMezRetezu) return;
  n->Priznaky3 |= 0x0001;
  const long slot = SlotOdkazu(n->OdkazCesty);
  const uint16_t zpet = NajdiSouseda1(uint16_t(1000 + a));
  const TKonecCesty konec = DekodujCestu(1, a, slot);
  const char vlastni = UrciSmerNavestidla(uint16_t(1000 + a));
  const long za = IndexKodu(konec.Za);
  // This goes before NastavNavest, which is handed the shared RychlostNavestiMs;
  // AktualizujPredchoziNavestidla keeps the same order.
  DelkaCestyARychlost(a);
  if (DruhKodu(konec.Konec) == 6)
    if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, IndexKodu(konec.Konec))) t->VlakCesty = 0;
  NastavNavest(a, RychlostNavestiMs, za, 0);
  const THlavniNavestidlo& dalsi = ZaznamNeboNula(HlavniNavestidla, za);
  const TTratovaKolej& trat = ZaznamNeboNula(TratoveKoleje, IndexKodu(konec.Konec));
  // The next signal's aspect is taken into account just across a station track or a line track
  // whose first and last sections are the same one.
  const bool kratka = DruhKodu(konec.Konec) == 5 || (DruhKodu(konec.Konec) == 6 && trat.PrvniUsek == trat.PosledniUsek);
  if (konec.Za != 0 && dalsi.OdkazCesty > 0 && dalsi.Barva == 10 && kratka)
    StavNavestidla(a, dalsi.Navest.view(), 1);
  AktualizujPredchoziNavestidla(a);
  if (VybraneNavestidlo == a) ZobrazDetailNavestidla(a);

  // The train behind the signal: the one standing on the station track, or
  // the first run of the line track; on a line track that holds several
  // runs and runs the signal's way, the last one.
  long g = 0;
  if (DruhKodu(zpet) == 5) {
    g = ZaznamNeboNula(StanicniKoleje, IndexKodu(zpet)).Vlak;
  } else if (DruhKodu(zpet) == 6) {
    const TTratovaKolej& b = ZaznamNeboNula(TratoveKoleje, IndexKodu(zpet));
    // True when the signal's direction agrees with bit 0x01 of the line: 'S' with the bit set, or
    // another direction with it clear.
    const bool smerem = (vlastni == 'S') == ((b.Stav & 0x01) != 0);
    if (b.PocetVlaku > 0) g = (b.PocetVlaku > 1 && smerem) ? b.SlotyVlaku[std::min<int>(b.PocetVlaku, 10) - 1] : b.SlotyVlaku[0];
  }
  g = PlatnyVlak(g);
  if (g == 0 || slot == 0) return;

  const uint8_t delka = CtiDelkuVlaku(g);
  CilPohybuV[slot] = delka;
  std::string cesta = SeznamCestV[slot].str();
  // The route string ends with the four-digit end code and three more characters, the last of
  // which holds the train's length as a byte. A string under 7 characters has no such tail and
  // stays as it is.
  if (cesta.size() >= 7) {
    cesta.back() = char(delka);
    SeznamCestV[slot] = cesta;
  }

  const long e = IndexKodu(konec.Konec);
  if (DruhKodu(konec.Konec) == 5) {
    TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, e);
    if (!k) return;
    k->Vlak = k->VlakCesty = uint16_t(g);
    k->Popisek = "@";
    KresliCisloVlaku(e, 10, 0);
    k->TextCasu = SestCislic();
    k->TextPrijezdu = "    ";
  } else if (DruhKodu(konec.Konec) == 6) {
    TTratovaKolej* f = ZaznamKZapisu(TratoveKoleje, e);
    // Ten runs fill a line track's slots: no eleventh is tied.
    if (!f || f->PocetVlaku >= 10) return;
    // The old count is the index of the free slot: with one run present the new one goes to index
    // 1, and the count then becomes 2.
    f->SlotyVlaku[f->PocetVlaku] = int16_t(g);
    f->VlakCesty = 0;
    // The section marked is the one at the near end of the line, where the train comes in: the
    // first for 'S', otherwise the last.
    if (TUsek* u = ZaznamKZapisu(Useky, konec.Smer == 'S' ? f->PrvniUsek : f->PosledniUsek)) u->Vlak = uint16_t(g);
    ++f->PocetVlaku;
    f->TextCasu = SestCislic();
    KresliVlakyNaTrati(e, false);
    if (f->PocetVlaku < 3) ZapisOdjezdDoTabulky(a, konec.Za, g);
    // With another run already on the line, this train is not the first one there, so the routes
    // beyond are not tied to it.
    if (f->PocetVlaku > 1) return;
  }
  if (UkazujeJizdu(za)) Vjezd(za, hloubka + 1);
}

void Postup(long a, int hloubka) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  if (!n || n->OdkazCesty == 0 || hloubka > kMezRetezu) return;
  const long slot = SlotOdkazu(n->OdkazCesty);
  const uint16_t zpet = NajdiSouseda1(uint16_t(1000 + a));
  if (n->Barva == 8) n->Navest = "00";
  AktualizujPredchoziNavestidla(a);
  ZobrazDetailNavestidla(a);
  // Both records are looked up whatever the kind of zpet, so each use below tests the kind first.
  // They are references and show the values left by the recursive call.
  const TStanicniKolej& kz = ZaznamNeboNula(StanicniKoleje, IndexKodu(zpet));
  const TTratovaKolej& tz = ZaznamNeboNula(TratoveKoleje, IndexKodu(zpet));
  if (DruhKodu(zpet) == 5 && kz.Vlak == 0) return;
  if (DruhKodu(zpet) == 6 && tz.PocetVlaku == 0) return;

  const TKonecCesty konec = DekodujCestu(1, a, slot);
  const long za = IndexKodu(konec.Za);
  const long e = IndexKodu(konec.Konec);
  const bool jedenNaTrati = DruhKodu(konec.Konec) == 6 && ZaznamNeboNula(TratoveKoleje, e).PocetVlaku == 1;
  // The routes ahead are untied first: the next call returns early if the track behind its signal,
  // which is this route's end, no longer holds the train.
  if (konec.Za != 0 && UkazujeJizdu(za) && (DruhKodu(konec.Konec) == 5 || jedenNaTrati)) Postup(za, hloubka + 1);

  long g = 0;
  if (DruhKodu(zpet) == 5) g = kz.Vlak;
  if (DruhKodu(zpet) == 6) g = tz.SlotyVlaku[0];
  n->DalsiNavestidlo = 0;
  if (g == 0) return;
  if (slot != 0) PoziceVCesteV[slot] = 0;

  if (DruhKodu(konec.Konec) == 5) {
    TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, e);
    if (!k) return;
    const uint8_t p = NajdiOddelovacVlaku(e);
    // Without a separator in the label nothing is taken back, and the track keeps its train.
    if (p == 0) return;
    std::string popisek = k->Popisek.str();
    Smaz(popisek, p, 1);
    k->Popisek = popisek;
    k->Vlak = k->VlakCesty = 0;
    SmazOknoVlaku(e);
    Cara(k->X - 1, k->Y + 1, k->X + 30, k->Y + 1, 10);
  } else if (DruhKodu(konec.Konec) == 6) {
    const TTratovaKolej* f = ZaznamKZapisu(TratoveKoleje, e);
    if (!f) return;
    // Same choice of section as in Vjezd, so the mark set there is the one removed.
    if (TUsek* u = ZaznamKZapisu(Useky, konec.Smer == 'S' ? f->PrvniUsek : f->PosledniUsek)) u->Vlak = 0;
    UvolniSlotTrate(e, false);
    KresliVlakyNaTrati(e, true);
  }
}

}  // namespace

TKonecCesty DekodujCestu(int seznam, long navestidlo, long slot) {
  TKonecCesty v;
  std::string_view r;
  // A slot outside its list leaves the string empty; the result then has a direction but no end
  // object and no signal beyond.
  if (seznam == 1 && slot >= 1 && slot <= kSlotuV) r = SeznamCestV[slot].view();
  if (seznam == 2 && slot >= 1 && slot <= kSlotuH) r = SeznamCestH[slot].view();
  if (seznam == 3 && slot >= 1 && slot <= kSlotuP) r = SeznamCestP[slot].view();
  v.Smer = UrciSmerNavestidla(uint16_t((seznam == 3 ? 2000 : 1000) + navestidlo));
  if (CestaPresPrestavenou(r)) v.Smer = v.Smer == 'S' ? 'L' : 'S';
  if (r.size() < 7) return v;
  // In a string of 19 characters the end code is read from offset 12, four characters long.
  v.Konec = uint16_t(CtiCislo(r.substr(r.size() - 7, 4)));
  const long i = IndexKodu(v.Konec);
  // Neighbour 3 lies at the far end for direction 'S' and neighbour 0 for the other, after any
  // turn by a reversed piece.
  const int slotZa = v.Smer == 'S' ? 3 : 0;
  switch (DruhKodu(v.Konec)) {
    case 5: v.Za = ZaznamNeboNula(StanicniKoleje, i).Sousede[slotZa]; break;
    case 6: v.Za = ZaznamNeboNula(TratoveKoleje, i).Sousede[slotZa]; break;
    case 7: v.Za = ZaznamNeboNula(OknaVlaku, i).Sousede[slotZa]; break;
    default: break;
  }
  return v;
}

void AktualizujPredchoziNavestidla(long a) {
  const uint16_t pred = NajdiSouseda2(uint16_t(1000 + a));
  if (DruhKodu(pred) == 3) {
    // A section leads to its line track through neighbour 0. On a line of more than one section
    // nothing is renewed, in step with the kratka test in Vjezd.
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(ZaznamNeboNula(Useky, IndexKodu(pred)).Sousede[0]));
    if (t.PrvniUsek != t.PosledniUsek) return;
  }
  for (long b = 1; b <= HlavniNavestidla.Pocet(); ++b) {
    const THlavniNavestidlo& n = HlavniNavestidla[b];
    // The test for 0 keeps a signal without a next signal from matching. The search ends at the
    // first match, so one signal is renewed per call.
    if (IndexKodu(n.DalsiNavestidlo) != unsigned(a) || n.DalsiNavestidlo == 0 || n.Barva != 10) continue;
    DelkaCestyARychlost(b);
    NastavNavest(b, RychlostNavestiMs, a, 0);
    if (VybraneNavestidlo == b) ZobrazDetailNavestidla(b);
    return;
  }
}

void VjezdDoCestyV(long a) { Vjezd(a, 0); }

void PostupVlakuPoCesteV(long a) { Postup(a, 0); }

void ZapisOdjezdDoTabulky(long a, uint16_t za, long vlak) {
  // An empty record names signal 0: only a real signal finds its record.
  const uint16_t s = uint16_t(za % 1000);
  long e = 0;
  // If several records name the signal, the last one wins, because e is overwritten at each match.
  for (long i = VstupyNaTrat.Dolni(); i <= VstupyNaTrat.Horni(); ++i)
    if (s != 0 && VstupyNaTrat[i].Navestidlo == s) e = i;
  if (vlak == 0 || e == 0) return;
  TVstupNaTrat& z = VstupyNaTrat[e];
  z.CasVjezdu = SimulacniCas;
  z.CasOdjezdu = Kopiruj(UrciCasVeStanici(vlak, ZaznamNeboNula(HlavniNavestidla, a).Jmeno.Znak(1), 2), 1, 4);
  z.Vlak = uint16_t(vlak);
}

void OdeberPrvniVlakTrate(long trat) {
  TTratovaKolej* f = ZaznamKZapisu(TratoveKoleje, trat);
  if (!f) return;
  // Runs 7, 8, 9 become 8, 9 with the count going from 3 to 2. The tenth slot keeps its old value,
  // so PocetVlaku decides which slots are valid.
  for (int i = 0; i < 9; ++i) f->SlotyVlaku[i] = f->SlotyVlaku[i + 1];
  if (f->PocetVlaku > 0) --f->PocetVlaku;
  std::string odjezdy = f->Odjezdy.str();
  if (odjezdy.size() > 1) Smaz(odjezdy, 1, 2);
  f->Odjezdy = odjezdy;
  KresliVlakyNaTrati(trat, true);
}

void PostupVlakuZTratoveKoleje(long trat) {
  const TTratovaKolej& f = ZaznamNeboNula(TratoveKoleje, trat);
  for (const uint16_t kod : {f.Sousede[0], f.Sousede[3]}) {
    const long x = HlavniNavestidloKodu(kod);
    // The count must be exactly 1, since untying works on the run in the first slot.
    if (x != 0 && HlavniNavestidla[x].Barva == 10 && f.PocetVlaku == 1) PostupVlakuPoCesteV(x);
  }
}

void DojezdNaKonecCesty(long a, int druh, long index) {
  if (Profil().edice) return DojezdNaKonecCestyTelvo(a, druh, index);
  DojezdNaKonecCestyDle(a, druh, index, 0x0001 | 0x0010);
}

void DojezdNaKonecCestyDle(long a, int druh, long index, uint16_t bityStavu) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  if (!n) return;
  n->Navest = "00";
  n->DobaPriblizeni = 0;
  n->Priznaky3 &= uint16_t(~bityStavu);
  // Flag 0x8000 of the signal keeps its stored route end through the start.
  if (!(n->Priznaky & 0x8000)) n->KonecCesty = 0;
  if (VybraneNavestidlo == a) ZobrazDetailNavestidla(a);

  if (druh == 5) {
    TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, index);
    if (!t) return;
    const long o = JinyKonec(t->Sousede[0], t->Sousede[3], a);
    // The signal at the other end is untied while Vlak is still set; Postup would return early on
    // an empty track and leave the routes ahead tied.
    if (o != 0 && HlavniNavestidla[o].Barva == 10) PostupVlakuPoCesteV(o);
    std::string popisek = t->Popisek.str();
    Smaz(popisek, Pozice("@", popisek), 1);
    t->Popisek = popisek;
    t->Vlak = 0;
    t->Priznaky &= uint16_t(~0x08);
    KresliRamVlaku(index, 0);
    KresliCisloVlaku(index, 12, 0);
  } else if (druh == 6) {
    const TTratovaKolej* f = ZaznamKZapisu(TratoveKoleje, index);
    if (!f) return;
    const long o = JinyKonec(f->Sousede[0], f->Sousede[3], a);
    // Postup takes the train from the first slot, so it must run before that run is removed.
    if (o != 0 && HlavniNavestidla[o].Barva == 10) PostupVlakuPoCesteV(o);
    OdeberPrvniVlakTrate(index);
    // The runs have moved up, so the signal at the other end is tied afresh to whichever run Vjezd
    // now picks; on an emptied line just its aspect is renewed.
    if (o != 0 && HlavniNavestidla[o].Barva == 10) VjezdDoCestyV(o);
  }
}
