// The level-crossing record: its state machine, the letter lists of routes,
// and the three crossing steps of the tick.
#include "interlocking/prejezdy.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/cesty.h"
#include "interlocking/kroky.h"
#include "interlocking/sloty.h"
#include "interlocking/stav.h"
#include "panel/prejezdy.h"

namespace {

constexpr int16_t kUzavren = 0x01;
constexpr int16_t kUzavira = 0x02;
constexpr int16_t kDrzen = 0x04;
constexpr int16_t kPozadavek = 0x08;
constexpr int16_t kRegistrovan = 0x10;
constexpr int16_t kFronta = 0x20;

void Nastav(TPrejezd& p, int16_t bity) { p.Priznaky = int16_t(p.Priznaky | bity); }
void Zrus(TPrejezd& p, int16_t bity) { p.Priznaky = int16_t(p.Priznaky & ~bity); }

int BarvaVKlidu(const TPrejezd& p) { return (p.Priznaky & kDrzen) ? 15 : 8; }

// The deadline of a closing that starts now, never past "no deadline".
int32_t TerminZavreni(const TPrejezd& p) {
  return int32_t(std::min<int64_t>(int64_t(SimulacniCas) + int64_t(p.DobaZavirani) * 10, kBezTerminu - 1));
}

void PridejPismeno(ShortString<3>& seznam, int prejezd) {
  // A fourth letter is dropped.
  if (seznam.size() < 3) seznam = seznam.str() + char(64 + prejezd);
}

// A crossing piece of the plan: no turnout link, the crossing's number in
// the second; 0 for any other piece or a number beyond the crossings.
int PrejezdDilu(const TKolejovyDil& d) {
  if (d.Prestavniky[0] != 0 || d.Prestavniky[1] <= 0 || d.Prestavniky[1] > Prejezdy.Pocet()) return 0;
  return int(d.Prestavniky[1]);
}

// A signal's route reference within the range of list 'V' (1001..1999),
// 'H' (2001..2999) or 'P' (3001..3999).
bool OdkazVRozsahuSeznamu(int32_t odkaz, char seznam) {
  const int32_t zaklad = seznam == 'V' ? 1000 : seznam == 'H' ? 2000 : 3000;
  return Mezi(odkaz, zaklad + 1, zaklad + 999);
}

}  // namespace

int CisloPrejezduPrvku(long dil) {
  if (!KolejoveDily.Platny(dil) || Nastaveni[NastPrejezdy] == 0) return 0;
  const TKolejovyDil& d = KolejoveDily[dil];
  return d.Prestavniky[0] == 0 ? int(d.Prestavniky[1]) : 0;
}

void StavPrejezdu(long prejezd) {
  TPrejezd* pp = ZaznamKZapisu(Prejezdy, prejezd);
  if (!pp) return;
  TPrejezd& p = *pp;
  // Opening: nothing holds a crossing that is closing or closed any more.
  if ((p.Priznaky & (kUzavren | kUzavira)) && p.Pocet == 0 && !(p.Priznaky & (kDrzen | kFronta))) {
    Zrus(p, kUzavren | kUzavira);
    KresliPrejezd(prejezd, 8);
    p.Termin = kBezTerminu;
  }
  // Keeping closed: the signalman's hold requests the closing.
  if (p.Termin == kBezTerminu && !(p.Priznaky & (kUzavren | kUzavira | kPozadavek)) && (p.Priznaky & kDrzen))
    Nastav(p, kPozadavek);
  // Start of closing.
  if (p.Termin == kBezTerminu && !(p.Priznaky & kUzavren) && (p.Priznaky & kPozadavek)) {
    p.Termin = TerminZavreni(p);
    Nastav(p, kUzavira);
    Zrus(p, kPozadavek);
  }
  if ((p.Priznaky & (kUzavren | kUzavira)) && (p.Priznaky & kPozadavek)) Zrus(p, kPozadavek);
  // End of closing. A deadline that passes without a closing under way
  // (the short one of switching economical crossings off) only resets it.
  if (p.Termin < SimulacniCas && !(p.Priznaky & kUzavren)) {
    if (p.Priznaky & kUzavira) Nastav(p, kUzavren);
    Zrus(p, kPozadavek | kUzavira);
    p.Termin = kBezTerminu;
    KresliPrejezd(prejezd, BarvaVKlidu(p));
  }
  Zrus(p, kRegistrovan);
}

void UzavriPrejezdPrvku(long dil) {
  const int x = CisloPrejezduPrvku(dil);
  TPrejezd* p = x > 0 ? ZaznamKZapisu(Prejezdy, x) : nullptr;
  if (!p) return;
  p->Priznaky = kUzavren;
  if (p->Pocet < 0xFFFF) ++p->Pocet;
  KresliPrejezd(x, 8);
}

bool VsechnyPrejezdyUzavreny(std::string_view pismena) {
  for (size_t i = 0; i < pismena.size() && i < 3; ++i) {
    const long x = long(uint8_t(pismena[i])) - 64;
    if (!Prejezdy.Platny(x)) continue;
    if (!(Prejezdy[x].Priznaky & kUzavren)) return false;
  }
  return true;
}

bool PrejezdyCestyUzavreny(long navestidlo, char seznam) {
  TSlotCesty s;
  if (!SlotCesty(seznam, SlotOdkazu(OdkazNavestidlaSeznamu(navestidlo, seznam)), s)) return true;
  return VsechnyPrejezdyUzavreny(s.Prejezdy->view());
}

void PridejPrejezdCeste(int prejezd, long slot, char seznam) {
  TSlotCesty s;
  if (SlotCesty(seznam, slot, s)) PridejPismeno(*s.Prejezdy, prejezd);
}

void PridejUzavrenyPrejezdCeste(int prejezd, long slot, char seznam) {
  TSlotCesty s;
  if (SlotCesty(seznam, slot, s)) PridejPismeno(*s.Zadane, prejezd);
}

void PrejezdyTikCesty() {
  static constexpr char kSeznamy[] = {'V', 'H', 'P'};
  // Free slots ("*") are passed over at once: they hold no route to close
  // crossings on or to walk.
  for (char k : kSeznamy)
    for (long slot = 1; slot <= PocetSlotu(k); ++slot)
      if (CestaSlotu(k, slot).size() >= 2) ZavriPrejezdyCesty(k, slot);
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) StavPrejezdu(i);
  for (char k : kSeznamy)
    for (long slot = 1; slot <= PocetSlotu(k); ++slot) {
      if (CestaSlotu(k, slot).size() < 4) continue;
      TSlotCesty s;
      SlotCesty(k, slot, s);
      // A copy: the walk may relight routes and so rewrite slot strings.
      const TJizdniCesta cesta = *s.Cesta;
      UzavriPrejezdyNaCeste(cesta.view(), slot, k, 2);
    }
}

void PrejezdyTikPrvky() {
  // Routes start only at signals 1..255. Only a signal whose reference lies
  // in its list's range has a route that its crossings may hold back: for
  // any other the release finds no slot and does nothing, so it is not
  // called. The reference is read when the signal's turn comes, as a
  // release may rewrite other signals (never move them: the walk holds the
  // records in place of a checked read per signal).
  const auto hlavni = HlavniNavestidla.Prvnich(255);
  const auto seradovaci = SeradovaciNavestidla.Prvnich(255);
  for (const char k : {'V', 'H'})
    for (size_t a = 1; a <= hlavni.size(); ++a)
      if (OdkazVRozsahuSeznamu(hlavni[a - 1].OdkazCesty, k)) UvolniPrejezdyPrvku(long(a), k);
  for (size_t a = 1; a <= seradovaci.size(); ++a)
    if (OdkazVRozsahuSeznamu(seradovaci[a - 1].OdkazCesty, 'P')) UvolniPrejezdyPrvku(long(a), 'P');
}

void PrejezdyTikVlaky() {
  const long pocet = std::min<long>(Prejezdy.Pocet(), kMezPrejezdu);
  for (long z = 1; z <= pocet; ++z) PocetPriblizeni[z] = 0;
  for (long x = 1; x <= KolejoveDily.Pocet(); ++x) {
    const int z = PrejezdDilu(KolejoveDily[x]);
    if (z == 0 || KolejoveDily[x].Barva == 8) continue;
    TPrejezd& p = Prejezdy[z];
    if (PocetPriblizeni[z] < 0xFF) ++PocetPriblizeni[z];
    const uint16_t t = DobaPriblizeni(x, 'A');
    if (p.Pocet < PocetPriblizeni[z] && t > 0 && t < p.DobaZavirani + 6) {
      Nastav(p, kPozadavek);
      if (p.Pocet < p.Koleje) ++p.Pocet;
      NastavPrejezdy();
      StavPrejezdu(z);
    }
    // A movement on a set route that is still far away does not count.
    if (KolejoveDily[x].Barva != 12 && (p.Priznaky & (kUzavren | kUzavira)) == kUzavren &&
        PrejezdMuzeBytOtevren(x, z))
      --PocetPriblizeni[z];
  }
  // Only here do counts fall, and only while the crossing is closed: the
  // next state step opens it once nothing is counted.
  for (long z = 1; z <= pocet; ++z) {
    TPrejezd& p = Prejezdy[z];
    if ((p.Priznaky & (kUzavren | kUzavira)) == kUzavren && p.Pocet > PocetPriblizeni[z]) p.Pocet = PocetPriblizeni[z];
  }
}
