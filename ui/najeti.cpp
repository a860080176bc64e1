#include "ui/najeti.h"

#include <cstdint>

#include "core/sousede.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/detail.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/info.h"
#include "ui/mys.h"
#include "ui/stav.h"

namespace {

// The cursor must rest longer than this (tenths of a second of simulated
// time) before the element under it is shown.
constexpr int32_t kKlid = 2;

}  // namespace

// Main signals, shunting signals and level crossings show their detail
// view. Only a main signal ends the search.
bool UkazNavestidlo(int x, int y) {
  if (const long i = NajdiNavestidloNaPozici(x, y); i > 0) {
    KonecDetailu = CasZa(300);
    if (i != VybraneNavestidlo) {
      ZobrazDetailNavestidla(i);
      VybraneNavestidlo = uint16_t(i);
    }
    return true;
  }
  if (const long j = NajdiSeradovaciNavestidloNaPozici(x, y); j > 0) {
    KonecDetailu = CasZa(300);
    if (j + 1000 != VybraneNavestidlo) {
      VybraneNavestidlo = uint16_t(j + 1000);
      ZobrazDetailSeradovaciho(j);
      DetailPrejezduId = 0;
    }
  }
  if (const long k = NajdiPrejezdNaPozici(x, y); k > 0) {
    KonecDetailu = CasZa(300);
    if (k != DetailPrejezduId) {
      DetailPrejezduId = uint16_t(k);
      ZobrazDetailPrejezdu(k);
      VybraneNavestidlo = 0;
    }
  }
  return false;
}

namespace {

// A station track: the train standing there on the upper line and the
// track on the lower one, or the track alone. Shown once until the cursor
// has rested on no station track.
bool UkazKolej(int x, int y) {
  const long w = NoveOknoKoleje(x, y);
  if (w == 0) return false;
  const uint16_t e = DejPrvekKoleje(w);
  const bool dil = e != 0 && KolejoveDily.Platny(e);
  const long q = Vlaky.Platny(StanicniKoleje[w].Vlak) ? StanicniKoleje[w].Vlak : 0;
  if (q != 0 && dil) {
    if (q != PosledniVlakInfo) {
      PosledniOknoVlaku = 0;
      ZobrazInfoKoleje(w);
      PosunRadkyZprav();
      ZobrazInfoVlaku(q, e, w, 0);
      PosledniVlakInfo = uint16_t(q);
      KonecVariantnichBodu = CasZa(100);
    }
  } else {
    // A track without a track piece has no colour to test: its line alone.
    const uint8_t barva = dil ? KolejoveDily[e].Barva : 8;
    if (barva == 8 || barva == 12 || barva == 14 || barva == 15) {
      if (InfoText.size() == 0) KresliInfoRadek(0);
      ZobrazInfoKoleje(w);
      PosledniVlakInfo = 0;
    } else {
      SmazHlaseni(0);
    }
  }
  PosledniOknoKoleje = uint16_t(w);
  return true;
}

bool UkazOknoVlaku(int x, int y) {
  const long o = NajdiPosunovouKolejNaPozici(x, y);
  if (o == 0) return false;
  KresliInfoRadek(0);
  if (o == PosledniOknoVlaku) return false;
  ZobrazInfoPosunoveKoleje(o);
  PosledniVlakInfo = 0;
  PosledniOknoVlaku = uint16_t(o);
  return true;
}

}  // namespace

bool UkazVlakNaTrati(int x, int y) {
  const long r = NajdiVlakNaTrati(x, y);
  if (r == 0 || r == PosledniVlakInfo) return false;
  ZobrazInfoVlaku(r, 0, 0, 0);
  PosledniVlakInfo = uint16_t(r);
  return true;
}

namespace {

void UkazSouhlas(int x, int y) {
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const TSouhlas& s = Souhlasy[b];
    if (s.X < x && x < s.X + 65 && s.Y - 4 < y && y < s.Y + 12 && (s.Priznaky & 0x01) && b != PosledniSouhlasInfo) {
      PosledniSouhlasInfo = uint16_t(b);
      ZobrazInfoSouhlasu(b);
      return;
    }
  }
}

}  // namespace

long NoveOknoKoleje(int x, int y) {
  const long w = NajdiOknoKolejeProNajeti(x, y);
  if (w == 0) PosledniOknoKoleje = 0;
  return w == PosledniOknoKoleje ? 0 : w;
}

bool KurzorVKlidu(int& x, int& y) {
  CtiPoziciMysi(x, y);
  if (OtevreneMenu != 0) {
    ZvyrazniPolozkuMenu(x, y);
    return false;
  }
  if (x != PoziceKlidu.X || y != PoziceKlidu.Y) {
    ZacatekKlidu = 0;
    PoziceKlidu = {x, y};
    return false;
  }
  // Nothing shows while the simulated clock stands (pause, settings).
  if (ZacatekKlidu == 0) ZacatekKlidu = SimulacniCas;
  return int64_t(ZacatekKlidu) + kKlid < int64_t(SimulacniCas);
}

void ZpracujPohybMysi() {
  if (Profil().edice) return ZpracujPohybMysiTelvo();
  int x = 0, y = 0;
  if (!KurzorVKlidu(x, y)) return;
  if (UkazNavestidlo(x, y) || UkazKolej(x, y) || UkazOknoVlaku(x, y) || UkazVlakNaTrati(x, y)) return;
  UkazSouhlas(x, y);
}

void PosunRadkyZprav() {
  plat::Canvas& c = PaintBox1();
  c.CopyRect(0, 589, c, 0, 566, int(ZacatekZprav) - 1, 11);
}
