/*
 * Rebuilds the panel by painting it black and drawing the layers again from the records, later
 * layers over earlier ones. The steps are separate functions so that two redraw forms can share
 * them, and their order matters because some drawing covers or reads back what is already there.
 * PlnePrekresleni is raised only around the middle steps, after the blacking and before the arrows
 * and header. A separate check samples the picture itself to tell whether it has been lost.
 */
#include "panel/prekresleni.h"

#include <string>

#include "core/pristup.h"
#include "core/sluzby.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/kroky.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prejezdy.h"
#include "panel/prvky.h"
#include "panel/souhlasy.h"
#include "panel/stanicni_znacky.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "panel/tratove_koleje.h"
#include "panel/ukazatele.h"
#include "panel/zasobnik.h"
#include "panel/znacky.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

void KresliStanice() {
  for (long i = 1; i <= Stanice.Pocet(); ++i) KresliStanici(char('A' + i - 1));
}

void KresliStavedla() {
  for (long i = 1; i <= Stavedla.Pocet(); ++i) KresliStavedlo(i);
}

// The window of every station track: the empty window with the track's name
// where the track is free, the number window where its piece is red or
// green, in the colours the track last showed.
void KresliOknaKoleji() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const uint16_t dil = DejPrvekKoleje(k);
    // A track without a piece has no colour to decide by, so its window is not drawn.
    if (dil == 0) continue;
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const uint8_t b = ZaznamNeboNula(KolejoveDily, dil).Barva;
    if (JeOknoBezProvozu(k)) {
      if (b == 8) KresliPopisKoleje(k);
    } else if (b == 12 || b == 10) {
      // The stored colours are those left after adjustment, and drawing with them again is stable:
      // white text on box 12 is stored as 15 on 19, and 19 passes through unchanged.
      KresliCisloVlaku(k, kolej.BajtOkna1, kolej.BajtOkna2);
    }
  }
}

void KresliSouhlasyPanelu() {
  // StartZeZaznamu is borrowed for this one call; the old value must come back afterwards, as it
  // is shared state.
  const uint8_t start = StartZeZaznamu;
  StartZeZaznamu = 1;
  KresliSouhlasy();
  StartZeZaznamu = start;
  for (long i = 1; i <= Souhlasy.Pocet(); ++i) {
    const TSouhlas& s = Souhlasy[i];
    // Drawn after KresliSouhlasy so that the bars end up on top of the consent boxes.
    if (s.Priznaky & 0x20) Text(s.X, s.Y, 9, "||", "spec8");
  }
}

// The clock text character by character on a cleared box.
void KresliHodiny() {
  // Eight characters, 8 pixels apart, start at x 0 to 56 and so fit the cleared box.
  Obdelnik(0, 0, 64, 13, 0);
  for (long i = 1; i <= 8 && i <= long(CasText.size()); ++i)
    Text(int(8 * (i - 1)), 1, 2, std::string(1, Znak(CasText, i)), "Fixedsys");
}

}  // namespace

void ZacniPrekresleni() {
  // The message log goes with the panel. It keeps its count of lines in use:
  // the next message finds the log's background gone, paints it anew and
  // goes to the line after the last one counted.
  Obdelnik(0, 0, int(SirkaKresleni) - 1, 599, 0);
  // With no signal selected the blink steps return early, so no detail lamp is painted over the
  // new panel.
  VybraneNavestidlo = 0;
  DetailPrejezduId = 0;
}

void KresliZnacky() {
  for (long i = 1; i <= SvisleZnacky.Pocet(); ++i) KresliSvislouZnacku(i);
  for (long i = 1; i <= Ramecky.Pocet(); ++i) KresliRamecek(i);
  for (long i = 1; i <= VodorovneZnacky.Pocet(); ++i) KresliVodorovnouZnacku(i);
  for (long i = 1; i <= Napisy.Pocet(); ++i) KresliNapis(i);
}

void KresliPrvkyVeSvychBarvach() {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) KresliNavestidlo(i, HlavniNavestidla[i].Barva);
  for (long i = 1; i <= SeradovaciNavestidla.Pocet(); ++i)
    KresliSeradovaciNavestidlo(i, SeradovaciNavestidla[i].Barva);
  for (long i = 1; i <= Useky.Pocet(); ++i) KresliUsek(i, Useky[i].Barva);
  for (long i = 1; i <= KolejoveDily.Pocet(); ++i) KresliPrvek(i, KolejoveDily[i].Barva);
}

void KresliTrateAStanice() {
  for (long i = 1; i <= TratoveKoleje.Pocet(); ++i) {
    KresliTratovouKolej(i);
    KresliVlakyNaTrati(i, false);
  }
  for (long i = 1; i <= VariantniBody.Pocet(); ++i) KresliVariantniBod(i, 0);
  KresliStanice();
  KresliStavedla();
}

void KresliPlatneVetve() {
  // Where legs share pixels the last one drawn wins, hence this second pass over the pieces.
  for (long i = 1; i <= KolejoveDily.Pocet(); ++i)
    if (TestujVazbyVyhybky(i)) KresliPrvek(i, KolejoveDily[i].Barva);
}

void KresliOknaAZbytekPlanu() {
  KresliOknaKoleji();
  // The bars sample the pixels above and below each row to find the tracks, so the pieces must
  // already be drawn; on a bare panel the gaps and joins would come out wrong.
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) KresliPrejezd(i, Prejezdy[i].Barva);
  KresliStavedla();
  for (long i = 1; i <= Cary.Pocet(); ++i) KresliRetezCar(i, Cary[i].Barva);
  KresliSouhlasyPanelu();
}

void DokonciPrekresleni(std::string_view pauza) {
  for (long i = 1; i <= Sipky.Pocet(); ++i) KresliSipku(i);
  // When the pause ends, PrepniPauzu clears Pauza before it redraws, so this block is skipped and
  // the log stays empty.
  if (Pauza && !pauza.empty()) {
    SmazZpravy(0);
    plat::app::Sleep(100);
    ZpracujZpravy();
    ZapisZpravu(pauza);
  }
  KresliHlavicku();
  KresliHodiny();
  KresliSkore();
  KresliUkazatelUrovne();
  KresliUkazatelRychlosti();
  KresliZavorky();
  KresliSmerTrate();
  NastavPoziciMysi(int(LevyOkrajHlavicky), 300);
  NastavBarvuOblohy();
}

void PrekresliPanel(uint8_t rezim) {
  if (Profil().edice) return PrekresliPanelTelvo(rezim);
  ZacniPrekresleni();
  PlnePrekresleni = 1;
  KresliZnacky();
  KresliPrvkyVeSvychBarvach();
  KresliTrateAStanice();
  KresliPlatneVetve();
  KresliOknaAZbytekPlanu();
  // Must be reached after every full redraw: a return added above would leave the flag raised for
  // ordinary drawing.
  PlnePrekresleni = 0;
  DokonciPrekresleni("PAUZA, F10=POKRAČOVÁNÍ");
}

bool ChybiKresbaNavestidla() {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    // One black anchor is enough. Erasing a selection frame spares this pixel, so it does not look
    // like a lost picture.
    if (BarvaBodu(n.X, n.Y) == 0) return true;
  }
  return false;
}
