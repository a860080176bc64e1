// The editions' full redraw.
#include "core/stav.h"
#include "panel/kresleni.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "panel/tratove_koleje.h"
#include "panel/vyhybky.h"
#include "panel/zasobnik.h"
#include "panel/znacky.h"

namespace {

void KresliSedyPlan() {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) KresliNavestidlo(i, 8);
  for (long i = 1; i <= SeradovaciNavestidla.Pocet(); ++i) KresliSeradovaciNavestidlo(i, 8);
  for (long i = 1; i <= Useky.Pocet(); ++i) KresliUsek(i, 8);
  for (long i = 1; i <= KolejoveDily.Pocet(); ++i) KresliPrvek(i, 8);
  // Grey on black also replaces the window colours stored in the track, so a later redraw in
  // current colours starts from 8 and 0. A window with neither number nor dash gets its track name
  // back through KresliPopisKoleje.
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) KresliCisloVlaku(k, 8, 0);
  for (long i = 1; i <= TratoveKoleje.Pocet(); ++i) {
    KresliTratovouKolej(i);
    KresliVlakyNaTrati(i, false);
  }
  for (long i = 1; i <= VariantniBody.Pocet(); ++i) KresliVariantniBod(i, 0);
  for (long i = 1; i <= Stanice.Pocet(); ++i) KresliStanici(char('A' + i - 1));
  // A crossing with a fault still comes out cyan, because KresliPrejezd turns 8 into 3. It follows
  // the pieces because it reads their pixels.
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) KresliPrejezd(i, 8);
  for (long i = 1; i <= Stavedla.Pocet(); ++i) KresliStavedlo(i);
  for (long i = 1; i <= Prestavniky.Pocet(); ++i) KresliVyhybku(i);
  for (long i = 1; i <= Sipky.Pocet(); ++i) KresliSipku(i);
  // The lines of the pieces and sections are grey by now; the others keep
  // the colour of their record.
  for (long i = 1; i <= Cary.Pocet(); ++i) KresliRetezCar(i, Cary[i].Barva);
}

}  // namespace

void PrekresliPanelTelvo(uint8_t rezim) {
  ZacniPrekresleni();
  // Only 0 selects the grey plan; any other mode takes the current colours.
  if (rezim == 0) {
    KresliZnacky();
    KresliSedyPlan();
    DokonciPrekresleni("");
    return;
  }
  PlnePrekresleni = 1;
  KresliZnacky();
  KresliPrvkyVeSvychBarvach();
  KresliTrateAStanice();
  // The tongues go in before KresliPlatneVetve, so the set legs are drawn over them and not the
  // other way round.
  for (long i = 1; i <= Prestavniky.Pocet(); ++i) KresliPolohuVyhybky(i);
  KresliPlatneVetve();
  KresliOknaAZbytekPlanu();
  // Lowered before the closing step, as in the shared redraw, so arrows and header are drawn
  // without the flag.
  PlnePrekresleni = 0;
  DokonciPrekresleni("PAUZA");
}
