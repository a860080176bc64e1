// The queue-demand mark (flag 0x20) of level crossings: a crossing that a
// queued route will run over stays marked while a movement waits for it.
#include <string>
#include <string_view>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/prejezdy.h"
#include "interlocking/staveni.h"
#include "panel/prejezdy.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"

namespace {

// While this bit is set StavPrejezdu does not open the crossing, even with nothing counted on it;
// the bit alone requests no closing.
constexpr int16_t kPozadavekFronty = 0x20;

// The signalman's hold (bit 0x04) outranks the colour the caller asks for.
int BarvaVKlidu(const TPrejezd& p, int jinak) { return (p.Priznaky & 4) ? 15 : jinak; }

// Colour of an element (piece or line section), 8 for others.
uint8_t BarvaPrvku(uint16_t kod) {
  if (DruhKodu(kod) == 4) return ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Barva;
  if (DruhKodu(kod) == 3) return ZaznamNeboNula(Useky, IndexKodu(kod)).Barva;
  return 8;
}

}  // namespace

// Judges the station's queued routes over the piece one after another. Each may set the mark,
// clear it or leave it alone, so the last route that decides wins.
void PrejezdAFrontaStanice(long dil) {
  if (PlnePrekresleni != 0 || StartZeZaznamu != 0) return;
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
  if (d.Prestavniky[0] != 0 || d.Prestavniky[1] <= 0) return;
  const long x = d.Prestavniky[1];
  TPrejezd* p = ZaznamKZapisu(Prejezdy, x);
  TStanice* st = StaniceDlePismene(d.Jmeno.Znak(1));
  if (!p || !st) return;
  char pismeno = d.Jmeno.Znak(1);
  // A piece at or past the border coordinate takes its queue from the second station, though its
  // name carries the first one's letter; that station must exist, so st stays non-null.
  if (st->PismenoZa != ' ' && StaniceDlePismene(st->PismenoZa) && int32_t(d.X) >= st->Hranice) {
    pismeno = st->PismenoZa;
    st = StaniceDlePismene(pismeno);
  }
  // Routes are strings of four-character codes, kind digit first: piece 27 is sought as "4027".
  const std::string kodDilu = "4" + FormatujCisloSNulami(int32_t(dil), 3);
  const long cest = std::min<long>(5, long(Profil().cestVPrikazu));
  for (int n = 1; n <= (st->Rezim == 'K' ? 2 : 1); ++n) {
    const TCestaPrikazu& prikaz = st->CestyPrikazu[n - 1];
    const uint16_t prvniStart = uint16_t(CtiCislo(Usek(prikaz.Cesty[0].view(), 1, 4)));
    // Taken from the command's first route but used for all its routes: the later ones start where
    // nothing may stand yet.
    const bool prvniZObsazeneho = BarvaPrvku(NajdiSouseda2(prvniStart)) == 12;
    for (long j = 0; j < cest; ++j) {
      const std::string_view c = prikaz.Cesty[j].view();
      if (c.size() <= 3 || c[0] < '0' || c[0] > '9') continue;
      const uint16_t start = uint16_t(CtiCislo(c.substr(0, 4)));
      const uint16_t pred = NajdiSouseda2(start);
      const uint8_t barva = BarvaPrvku(pred);
      uint8_t barvaDalsiho = 8;
      if (DruhKodu(pred) == 3) {
        // The section further back along the approach.
        const int slot = UrciSmerNavestidla(start) == 'L' ? 4 : 2;
        // Slots count from 1, so a signal facing L reads Sousede[3], any other Sousede[1].
        barvaDalsiho = BarvaPrvku(ZaznamNeboNula(Useky, IndexKodu(pred)).Sousede[slot - 1]);
      }
      if (NajdiKodVCeste(kodDilu, c) == 0) continue;
      // The mark can only keep a fully closed crossing closed. It goes when bit 0x01 is missing,
      // or when both approach elements have the idle colour 8; behind a track piece only that
      // piece counts.
      if (!(p->Priznaky & 1) || (barva == 8 && barvaDalsiho == 8)) {
        p->Priznaky &= int16_t(~kPozadavekFronty);
        KresliPrejezd(x, BarvaVKlidu(*p, 8));
        continue;
      }
      const int32_t limit = p->DobaZavirani;
      // No movement on its way (approach time 0) is none that comes close.
      int32_t priblizeni = limit + 1;
      if (DruhKodu(pred) == 4 && barva != 12)
        if (const uint16_t t = DobaPriblizeni(dil, 'A')) priblizeni = t;
      const bool blizko = barva == 12 || (DruhKodu(pred) == 3 && barvaDalsiho == 12) || priblizeni <= limit + 10 ||
                          (prvniZObsazeneho && st->DruhyPrikazu[n - 1] > 1);
      // Failing this test leaves an earlier mark standing, as clearing happens only in the branch
      // above.
      if (blizko && JsouVyhybkyCestyVolne(c)) {
        p->Priznaky |= kPozadavekFronty;
        KresliPrejezd(x, BarvaVKlidu(*p, 3));
      }
    }
  }
}

// Only the mark goes; the count and the closed state stay, so the opening itself is left to the
// next StavPrejezdu.
void ZrusPriznakPrejezdu(long dil) {
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
  if (d.Prestavniky[0] != 0 || d.Prestavniky[1] <= 0) return;
  TPrejezd* p = ZaznamKZapisu(Prejezdy, d.Prestavniky[1]);
  if (!p) return;
  p->Priznaky &= int16_t(~kPozadavekFronty);
  KresliPrejezd(d.Prestavniky[1], BarvaVKlidu(*p, 8));
}
