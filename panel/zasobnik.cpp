/*
 * Keeps each station's queue of up to five commands and draws the station box that shows it.
 * ZaradPovel picks the station, makes room through PosunZasobnik or takes the next free entry,
 * stores the command and redraws the box. The route, text and kind arrays are parallel and move
 * together, while PocetPrikazu counts the entries in use from the front. For editions the shift
 * and the drawing go through their own forms, which use the shared PosunPrikazy and
 * KresliPoleStanice.
 */
#include "panel/zasobnik.h"

#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"

namespace {

constexpr int kPocetMist = 5;

// Area "GW" serves stations K and L from station H.
char PismenoVOblasti(char pismeno) {
  if (KodOblasti == "GW" && (pismeno == 'K' || pismeno == 'L')) return 'H';
  return pismeno;
}

void VyprazdniMisto(TStanice& st, int n) {
  st.CestyPrikazu[n - 1] = TCestaPrikazu{};
  st.TextyPrikazu[n - 1] = kPrazdnyPrikaz;
  st.DruhyPrikazu[n - 1] = 0;
}

void PresunMisto(TStanice& st, int kam, int odkud) {
  st.CestyPrikazu[kam - 1] = st.CestyPrikazu[odkud - 1];
  st.TextyPrikazu[kam - 1] = st.TextyPrikazu[odkud - 1];
  st.DruhyPrikazu[kam - 1] = st.DruhyPrikazu[odkud - 1];
}

}  // namespace

// The later test wins: kind 0x81 with Stav 2 gives 8, not 6, since the accepted bit is tested
// last.
int BarvaPrvnihoPrikazu(const TStanice& st, int barvaTypu) {
  int barva = barvaTypu;
  if (st.Stav == 1 || st.Stav == 3) barva = 14;
  if (st.Stav == 2) barva = 6;
  if (st.DruhyPrikazu[0] & kPrikazPrijat) barva = 8;
  return barva;
}

void ZaradPovel(char pismeno, const TCestaPrikazu& cesta, std::string_view text, uint8_t druh, bool muzePredat) {
  pismeno = PismenoVOblasti(pismeno);
  TStanice* st = StaniceDlePismene(pismeno);
  if (!st) return;
  // A hand-over letter that names no station of the area (damaged saved
  // data) is not followed: the command stays here rather than being lost.
  if (muzePredat && st->PismenoZa != ' ' && StaniceDlePismene(st->PismenoZa) &&
      st->Hranice < int32_t(XPovelu)) {
    // Passing false stops a second hand-over, so two stations that name each other cannot send a
    // command back and forth without end.
    ZaradPovel(st->PismenoZa, cesta, text, druh, false);
    return;
  }
  int misto = 1;
  if (st->Rezim == 'Z') {
    if (st->PocetPrikazu > 4) {
      ZapisZpravu(st->Nazev.str() + std::string(kZasobnikZaplnen));
      return;
    }
    misto = st->PocetPrikazu + 1;
  } else {
    // The shift frees entry 1 but leaves PocetPrikazu alone; the count rises below, once the entry
    // is filled, and stays at 5 if the queue was already full.
    PosunZasobnik(pismeno, 0, 'Z');
  }
  st->TextyPrikazu[misto - 1] = text;
  st->CestyPrikazu[misto - 1] = cesta;
  st->DruhyPrikazu[misto - 1] = druh;
  if (st->PocetPrikazu < kPocetMist) ++st->PocetPrikazu;
  if (st->Rezim == 'K') PrepniRezimStanice(pismeno, 0);
  KresliStanici(pismeno);
}

void PosunZasobnik(char pismeno, int n, char operace) {
  if (Profil().edice) return PosunZasobnikTelvo(pismeno, n, operace);
  PosunPrikazy(pismeno, n, operace);
}

void PosunPrikazy(char pismeno, int n, char operace) {
  TStanice* st = StaniceDlePismene(pismeno);
  if (!st) return;
  if (operace == 'P') {
    if (n < 1 || n > kPocetMist) return;
    for (int i = n; i < kPocetMist; ++i) PresunMisto(*st, i, i + 1);
    VyprazdniMisto(*st, kPocetMist);
    if (st->PocetPrikazu > 0) --st->PocetPrikazu;
  } else {
    // Runs from the back so that each entry is copied before it is overwritten; run upwards, entry
    // 1 would spread over all five.
    for (int i = kPocetMist; i >= 2; --i) PresunMisto(*st, i, i - 1);
    VyprazdniMisto(*st, 1);
  }
  // A new order of the queue restarts its timetable check.
  st->Priznaky &= uint8_t(~(kStaniceKontrolaSelhala | kStanicePotvrzeno));
  st->Stav = 0;
}

void KresliStanici(char pismeno) {
  if (Profil().edice) return KresliStaniciTelvo(pismeno);
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  if (KodOblasti == "GW" && (pismeno == 'K' || pismeno == 'L')) return;
  if (st->X == 0 && st->Y == 0) return;
  const uint8_t typ = st->DruhyPrikazu[0] & 0x0F;
  const bool vlakova = typ == PrikazVlakovaCesta || typ == PrikazVlakovaNaObsazenou;
  KresliPoleStanice(*st, BarvaPrvnihoPrikazu(*st, vlakova ? 10 : 15));
  // The frame lies outside the black field of KresliPoleStanice, so without the flag it is drawn
  // in 0 to erase an earlier one.
  Obrys(st->X - 18, st->Y + 2, st->X + 67, st->Y + 13, (st->Priznaky & kStaniceASC) ? 2 : 0);
}

void KresliPoleStanice(const TStanice& st, int barvaTextu) {
  const int x = st.X;
  const int y = st.Y;
  std::string_view rezim;
  int barvaRezimu = 8;
  switch (st.Rezim) {
    case 'K': rezim = "K ", barvaRezimu = 15; break;
    case 'P': rezim = "PV", barvaRezimu = 3; break;
    case 'Z': rezim = "VZ", barvaRezimu = 8; break;
    default: break;
  }
  Obdelnik(x - 16, y + 3, x + 66, y + 12, 0);
  Text(x, y + 3, barvaTextu, Kopiruj(st.TextyPrikazu[0].view(), 1, 9), "spec8");
  Text(x - 16, y + 3, barvaRezimu, rezim, "spec8");
  if (st.PocetPrikazu > 0) Text(x + 60, y + 3, 3, PrevedCisloNaText(st.PocetPrikazu), "spec8");
  // The mark sits above the field cleared here, so it too needs drawing in 0 to disappear.
  Text(x - 16, y - 7, (st.Priznaky & kStaniceEOV) ? 3 : 0, "*", "spec8");
}

void PrepniRezimStanice(char pismeno, uint8_t modifikator) {
  TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  // Only the exact value 8 counts. The test below compares whole kind bytes, so a route with a
  // high bit set, such as 0x81, also blocks the switch.
  const bool alt = modifikator == 8;
  // 'K' serves two routes in one step: only two plain routes qualify.
  if (alt && !(st->PocetPrikazu == 2 && st->DruhyPrikazu[0] <= 3 && st->DruhyPrikazu[1] <= 3)) return;
  switch (st->Rezim) {
    case 'K': st->Rezim = 'Z'; break;
    case 'P': st->Rezim = alt ? 'K' : 'Z'; break;
    case 'Z': st->Rezim = alt ? 'K' : 'P'; break;
    default: break;
  }
  KresliStanici(pismeno);
}
