#include "interlocking/automatika.h"

#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/automatika_telvo.h"
#include "interlocking/kroky.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "panel/stav.h"

namespace {

constexpr uint8_t kVolny = 8;
constexpr uint8_t kObsazeny = 12;

// A station letter taken from a signal's name names a station of the area.
bool StaniceAutomatiky(char pismeno) {
  if (pismeno < 'A' || pismeno > 'Z') return false;
  return ZaznamNeboNula(Stanice, pismeno - 'A' + 1).Priznaky & 0x02;
}

}  // namespace

void AutomatikaTik() {
  // The signals stay in place while the step runs: they are walked without
  // a checked read each.
  long a = 0;
  for (const THlavniNavestidlo& n : HlavniNavestidla) {
    ++a;
    if (StaniceAutomatiky(n.Jmeno.Znak(1))) AutomatikaNavestidla(a);
  }
}

void VynulujAutomatiku() {
  if (Profil().edice) return NactiTabulkuAS();
  AutomatikaStanice = {};
}

void AutomatikaNavestidla(long a) {
  const long vlak = VlakUNavestidla(uint16_t(1000 + a));
  if (vlak == 0) return;
  // A train on a station track: nothing is done for it.
  if (TratCekajicihoVlaku != 0) AutomatikaPredVlakem(a, vlak);
}

long VlakUNavestidla(uint16_t kod) {
  KolejCekajicihoVlaku = TratCekajicihoVlaku = 0;
  PrvniUsekCekani = PosledniUsekCekani = 0;
  const uint16_t n = NajdiSouseda1(kod);
  if (DruhKodu(n) == 5) {
    KolejCekajicihoVlaku = uint16_t(IndexKodu(n));
    return PlatnyVlak(ZaznamNeboNula(StanicniKoleje, KolejCekajicihoVlaku).Vlak);
  }
  if (DruhKodu(n) != 6) return 0;
  // The signal's direction matters only toward a line track.
  const char smer = UrciSmerNavestidla(kod);
  TratCekajicihoVlaku = uint16_t(IndexKodu(n));
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, TratCekajicihoVlaku);
  PrvniUsekCekani = t.PrvniUsek;
  PosledniUsekCekani = t.PosledniUsek;
  const char smerTrate = (t.Stav & 0x01) ? 'L' : 'S';
  long vlak = smer == smerTrate ? PlatnyVlak(t.SlotyVlaku[0]) : 0;
  if (vlak == 0) vlak = PlatnyVlak(t.VlakCesty);
  return vlak;
}

void AutomatikaPredVlakem(long a, long vlak) {
  const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, a);
  if (n.Barva == 10 || (n.Priznaky3 & 0x10)) return;
  const int slot = UrciSmerNavestidla(uint16_t(1000 + a)) == 'L' ? 4 : 2;
  uint16_t kod = n.Sousede[slot - 1];
  if (DruhKodu(kod) != 3) return;
  const TUsek& prvni = ZaznamNeboNula(Useky, IndexKodu(kod));
  const int kroku = prvni.Rychlost > '!' ? 4 : 3;

  // Step 1: the section in front of the signal.
  if (prvni.Barva == kObsazeny && prvni.Vlak == 0) return;
  bool volno = prvni.Barva == kVolny;
  if (UsekPovolenVlaku(IndexKodu(kod), vlak)) {
    // A train that stops here: only once its stay is nearly over.
    if (prvni.Barva != kObsazeny) return;
    if (int64_t(SimulacniCas) < int64_t(prvni.CasVjezdu) + prvni.DobaVUseku - 100) return;
  }
  for (int krok = 2; krok <= kroku; ++krok) {
    kod = DruhKodu(kod) == 3 ? ZaznamNeboNula(Useky, IndexKodu(kod)).Sousede[slot - 1]
                             : ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Sousede[slot - 1];
    if (!volno) return;
    if (DruhKodu(kod) == 3) {
      const TUsek& u = ZaznamNeboNula(Useky, IndexKodu(kod));
      volno = u.Barva == kVolny;
      if (u.Barva == kObsazeny && u.Vlak == 0) return;
    } else if (DruhKodu(kod) == 4) {
      // A crossing piece: the crossing logic works out how soon the
      // movement there arrives; any other piece ends the walk.
      if (CisloPrejezduPrvku(IndexKodu(kod)) == 0) return;
      DobaPriblizeni(IndexKodu(kod), 'A');
    } else {
      return;
    }
  }
}

bool UsekPovolenVlaku(long usek, long vlak) {
  const std::string_view radek = ZaznamNeboNula(Vlaky, PlatnyVlak(vlak)).RadekVlaku.view();
  if (Pozice("Os", Kopiruj(radek, 12, 4)) == 0 || Znak(radek, 15) != 'z') return false;
  return (ZaznamNeboNula(Useky, usek).Priznaky & 0x11) != 0;
}
