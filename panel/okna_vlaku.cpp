#include "panel/okna_vlaku.h"

#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/kresleni.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

// The name an empty window shows: the track's name without its station
// letter, with the platform marks before (0x84) and after (0x83) it, at most
// six characters.
std::string PopisOkna(const TStanicniKolej& k) {
  std::string popis = Kopiruj(k.Jmeno.view(), 2, 255);
  if (k.Priznaky & 0x100) popis = "\x84" + popis;
  if (k.Priznaky & 0x200) popis += "\x83";
  return Kopiruj(popis, 1, 6);
}

// The window's text: the number of the train shown on the track, or a dash
// text for a track held for a direction; "=====" when it has neither.
std::string TextOkna(const TStanicniKolej& k, long vlak) {
  const std::string_view popisek = k.Popisek.view();
  std::string text = "=====";
  if (vlak != 0 && Pozice("@", popisek) != 0) text = Kopiruj(Vlaky[vlak].RadekVlaku.view(), 1, 5);
  if (Pozice("L_", popisek) || Pozice("S_", popisek)) text = "-----";
  if (Pozice("L1", popisek) || Pozice("L<", popisek)) text = "--<--";
  if (Pozice("S1", popisek) || Pozice("S>", popisek)) text = "-->--";
  return text;
}

// The text colour that stays readable on the box; a red box is drawn in the
// darker red 19.
void VynutBarvy(int& text, int& ramecek) {
  if (ramecek == 0) return;
  if (ramecek == 12) ramecek = 19;
  switch (ramecek) {
    case 7: text = 12; break;
    case 8:
    case 14:
    case 15: text = 4; break;
    case 16: text = 17; break;
    case 19: text = text == 15 ? 15 : 0; break;
    default: break;
  }
}

}  // namespace

void KresliCisloVlaku(long kolej, int barvaTextu, int barvaRamecku) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const int x = k->X;
  const int y = k->Y;
  int t = barvaTextu;
  int b = barvaRamecku;
  // A run that the area does not have counts as none.
  const long vlak = Vlaky.Platny(k->Vlak) ? long(k->Vlak) : 0;
  const bool cislo = Pozice("@", k->Popisek.view()) != 0;
  std::string text = TextOkna(*k, vlak);
  const bool pomlcky = Znak(text, 1) == '-';

  // A set still moving on the track: the dash shows on a red box.
  if (pomlcky && k->CasZnacky != kZadnyCas && k->CasZnacky > SimulacniCas) b = 12;

  if (!cislo && !pomlcky) {
    if (Pozice("SPR", k->Popisek.view())) t = 12;  // parked repair cars
    SmazOknoVlaku(kolej);
    Cara(x, y + 1, x + 30, y + 1, t);
    if (t == 8) {
      KresliPopisKoleje(kolej);
      k->Priznaky &= uint16_t(~0x80);
    }
  } else {
    int n = SpocitejZnaky(text);
    text = OrizniZleva(text);
    if (vlak != 0 || t == 12) SmazOknoVlaku(kolej);
    VynutBarvy(t, b);
    if (vlak != 0 || t == 0 || t == 12) Obdelnik(x, y - 3, x + 30, y + 5, b);
    if (vlak != 0) {
      const uint16_t predcisli = Vlaky[vlak].PredcisliVlaku;
      if (predcisli != 0) {
        text = PrevedCisloNaText(predcisli) + DoplnZleva(text, '0', 5);
        n = 5;
        Text(x + 1, y - 3, t, text, "spec5");
      } else {
        Text(x + 31 - 6 * n, y - 3, t, text, "spec8");
      }
    }
    // A dash text is a line through the window with an arrowhead in the
    // middle for a direction.
    if (Znak(text, 1) == '-' && (t == 0 || t == 12)) {
      Cara(x, y + 1, x + 30, y + 1, t);
      if (Znak(text, 3) != '-') {
        Text(x + 12, y - 3, b, "|", "spec8");
        Text(x + 12, y - 3, t, std::string(1, Znak(text, 3)), "spec8");
      }
    }
    // A short number on a black box has a leader line up to it.
    if (n != 0 && b == 0 && n <= 4) Cara(x, y + 1, x + 28 - 6 * n, y + 1, t);
  }
  k->BajtOkna1 = uint8_t(t);
  k->BajtOkna2 = uint8_t(b);
}

void SmazOknoVlaku(long kolej) {
  const TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const int x = k->X;
  const int y = k->Y;
  // The descender of a 'g' reaches below the box: the name is first drawn
  // again in black where the empty window drew it.
  if (Pozice("g", k->Jmeno.view()) != 0) {
    const std::string popis = PopisOkna(*k);
    Text(x + 15 - 3 * int(popis.size()), y - 3, 0, popis, "spec8");
  }
  Obdelnik(x, y - 3, x + 30, y + 5, 0);
}

void KresliPopisKoleje(long kolej) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const int x = k->X;
  const int y = k->Y;
  const std::string popis = PopisOkna(*k);
  const int m = int(popis.size());
  const int o = 15 - 3 * m;  // centred at 6 pixels a character
  SmazOknoVlaku(kolej);
  k->TextPrijezdu = "    ";
  Text(x + o, y - 3, (k->Priznaky & 3) == 3 ? 6 : 8, popis, "spec8");
  if (o > 2) Cara(x, y + 1, x + o - 2, y + 1, 8);
  Cara(x + o + 6 * m, y + 1, x + 30, y + 1, 8);
}

bool JeOknoBezProvozu(long kolej) {
  const TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return false;
  const std::string_view popisek = k->Popisek.view();
  return (k->Vlak == 0 && Pozice("+", popisek) == 0) || Pozice("SPR", popisek) != 0;
}

void SmazPrazdnaOknaNaDilu(long dil, long kolej) {
  if (dil == 0) return;
  for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
    if (j != kolej && DejPrvekKoleje(j) == dil && JeOknoBezProvozu(j)) SmazOknoVlaku(j);
}

int SpocitejZnaky(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size() && i < 5; ++i) n += text[i] != ' ';
  return n;
}

void KresliRamVlaku(long kolej, int barva) {
  if (KodOblasti != "02") return;
  const TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const int x = k->X;
  const int y = k->Y;
  Cara(x - 1, y - 4, x - 1, y, barva);
  Cara(x - 1, y - 4, x + 31, y - 4, barva);
  Cara(x + 31, y - 4, x + 31, y, barva);
  Cara(x - 1, y + 2, x - 1, y + 6, barva);
  Cara(x - 1, y + 6, x + 31, y + 6, barva);
  Cara(x + 31, y + 2, x + 31, y + 6, barva);
}
