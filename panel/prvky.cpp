#include "panel/prvky.h"

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "panel/znacky.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/tvary.h"
#include "timetable/stav.h"

// The two words after the piece's lock bits and turnout links hold the leg
// lengths, signed.
int LevaDelkaDilu(const TKolejovyDil& dil) { return int16_t(dil.Rezerva1); }
int PravaDelkaDilu(const TKolejovyDil& dil) { return int16_t(dil.Rezerva2); }

namespace {

void KresliTvarDilu(const TKolejovyDil& d, int barva) {
  const std::string_view kod = d.Tvar.view();
  const char prvni = kod.empty() ? '\0' : kod.front();
  const std::string_view zbytek = kod.empty() ? kod : kod.substr(1);
  switch (prvni) {
    case 'D': KresliSikmou(StylKresleni, d.X, d.Y, CtiCislo(zbytek), 'D', barva); break;
    case 'R': KresliVodorovnou(d.X, d.Y, CtiCislo(zbytek), barva); break;
    case 'S': KresliSvislou(d.X, d.Y, CtiCislo(zbytek), barva); break;
    case 'U': KresliSikmou(StylKresleni, d.X, d.Y, CtiCislo(zbytek), 'U', barva); break;
    default: KresliTvar(StylKresleni, CtiCislo(kod), d.X, d.Y, LevaDelkaDilu(d), PravaDelkaDilu(d), barva); break;
  }
}

void NastavZamky(TKolejovyDil& d, int barva) {
  switch (barva) {
    case 2:
    case 10: d.Priznaky |= 0x4000; break;
    case 8: d.Priznaky &= 0x07FF; break;
    case 14: d.Priznaky |= 0x0800; break;
    case 15:
      // A load restores the bits as they were saved.
      if (StartZeZaznamu == 1) break;
      d.Priznaky |= (d.Priznaky & 0x2000) ? 0x1000 : 0x2000;
      break;
    case 18: d.Priznaky |= 0x2000; break;
    default: break;
  }
}

// A movement announced at the piece's crossing has passed it.
void OdectiPrejezd(long i, int barva, uint8_t predchozi) {
  if (barva != 2 && barva != 8) return;
  const int c = CisloPrejezduPrvku(i);
  TPrejezd* p = ZaznamKZapisu(Prejezdy, c);
  if (!p || p->Pocet == 0 || StartZeZaznamu != 0 || UvolnitPrejezdy != 1 || PlnePrekresleni != 0) return;
  if (barva == 2 && predchozi == 12) {
    if (PrejezdMuzeBytOtevren(i, c)) --p->Pocet;
  } else if (barva == 8) {
    if (ZruseniCesty == 0) --p->Pocet;
  }
}

}  // namespace

void KresliPrvek(long dil, int barva) {
  if (!KolejoveDily.Platny(dil)) return;
  const uint8_t predchozi = KolejoveDily[dil].Barva;
  if (barva == 8 && SimulaceNespustena == 0) PrejezdAFrontaStanice(dil);
  if (barva == 2 || barva == 10 || barva == 15) ZrusPriznakPrejezdu(dil);

  TKolejovyDil& d = KolejoveDily[dil];
  // A piece marked as standing before a station track always shows red.
  if (d.PriznakyDilu & 2) barva = 12;
  // Released from one of two overlapping shunting routes: the piece stays
  // white for the other one.
  if ((d.Priznaky & 0x3000) == 0x3000 && barva == 8) {
    d.Priznaky &= uint16_t(~0x1000);
    return;
  }
  KresliTvarDilu(d, barva);
  d.Barva = uint8_t(barva);
  if (d.Cara != 0) KresliRetezCar(d.Cara, barva);
  // The full redraw shows the saved state and must not add locks.
  if (PlnePrekresleni != 1) NastavZamky(d, barva);
  OdectiPrejezd(dil, barva, predchozi);
}

void NastavBityPrvku(long dil, uint16_t hodnota) {
  TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, dil);
  if (!d) return;
  if (hodnota & 1)
    d->Priznaky &= hodnota;
  else
    d->Priznaky |= hodnota;
}
