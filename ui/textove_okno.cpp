/*
 * Opens and closes the text window over the drawing. Both ways go through OtevrenaOkna, the count
 * shared with the other overlay, and closing also ends a pause and redraws the panel.
 */
#include "ui/textove_okno.h"

#include "core/sluzby.h"
#include "core/stav.h"
#include "panel/kroky.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "ui/stav.h"
#include "ui/telvo.h"

void ZobrazTextoveOkno(int sirka, int vyska, int nahore) {
  TTelvo& f = *Telvo;
  // With an overlay already open the call does nothing, and the size asked for is dropped.
  if (f.Panel3.Visible() || OtevrenaOkna > 0) return;
  ++OtevrenaOkna;
  // Centred on the drawing: at 800 wide, a window of 300 starts at 400 - 150 = 250.
  f.Panel3.SetBounds(SirkaKresleni / 2 - sirka / 2, nahore, sirka, vyska);
  f.Button8.SetBounds(sirka - 22, 4, 16, 17);
  f.Memo1.SetBounds(4, 26, sirka - 8, vyska - 30);
  for (plat::Control* c : {static_cast<plat::Control*>(&f.Panel3), static_cast<plat::Control*>(&f.Button8),
                           static_cast<plat::Control*>(&f.Memo1), static_cast<plat::Control*>(&f.Label30)})
    c->Show();
}

void SkryjTextoveOkno() {
  TTelvo& f = *Telvo;
  // Without this test, closing a hidden window would take another overlay's count and end its
  // pause.
  if (!f.Panel3.Visible()) return;
  // The count may already be 0 after VynulujStavRozhrani; it must not go negative.
  if (OtevrenaOkna > 0) --OtevrenaOkna;
  for (plat::Control* c : {static_cast<plat::Control*>(&f.Panel3), static_cast<plat::Control*>(&f.Button8),
                           static_cast<plat::Control*>(&f.Memo1), static_cast<plat::Control*>(&f.Label30)})
    c->Hide();
  // The window's lists paused the run; closing it lets the run go on.
  if (Pauza) Pauza = 0;
  SmazZpravy(0);
  ZpracujZpravy();
  plat::app::Sleep(20);
  PrekresliPanel(1);
}

void TTelvo::Button8Click() { SkryjTextoveOkno(); }
