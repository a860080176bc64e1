/*
 * Selects display modes, sizes the main window and brings it back after minimising. The mode
 * changes go through ZmenRezimObrazovky, whose result is tested against 0 because success is -1.
 * RozvrhniOkno stores the fixed size that NastavOkno800x600 applies again on restore, and
 * Minimalizovano links the minimising in MinimalizujObnov with the later return in ObnovPoNavratu.
 */
#include "panel/obrazovka.h"

#include <string>

#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/kroky.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"

void ZjistiRezimyObrazovky() {
  // Zero in VyskaObrazovky also means "none found yet" for the loop, so only the first fitting
  // mode is stored.
  SirkaPrvnihoRezimu = VyskaObrazovky = SirkaNejvetsihoRezimu = VyskaNejvetsihoRezimu = 0;
  plat::display::Mode rezim;
  for (int i = 0; plat::display::EnumMode(i, rezim); ++i) {
    if (VyskaObrazovky == 0 && rezim.width >= 800 && rezim.height >= 600) {
      SirkaPrvnihoRezimu = rezim.width;
      VyskaObrazovky = rezim.height;
    }
    // A new largest mode must be wider and no lower: after 1024 x 768, 1280 x 720 is passed over.
    if (rezim.height >= VyskaNejvetsihoRezimu && rezim.width > SirkaNejvetsihoRezimu) {
      SirkaNejvetsihoRezimu = rezim.width;
      VyskaNejvetsihoRezimu = rezim.height;
    }
  }
}

void NastavRezimPodleRozvrzeni(int sirka, int vyska) {
  if (Profil().edice) return NastavRezimPodleRozvrzeniTelvo(sirka, vyska);
  const std::string soubor = AdresarDat + "SO" + PrevedCisloNaText(sirka) + "_" + KodOblasti + ".DAT";
  // Without the layout file neither the mode nor RozlozeniPovoleno changes.
  if (!ExistujeSoubor(soubor)) return;
  const uint16_t hloubka = BarevnaHloubka();
  // Only width and height are asked for; the depth stays as it is.
  if (ZmenRezimObrazovky(sirka, vyska) == 0) return;
  if (hloubka == 8 || hloubka == 16 || hloubka == 24 || hloubka == 32) {
    RozlozeniPovoleno = 1;
    HloubkaRozlozeni = hloubka;
  }
}

int32_t ZmenRezimObrazovky(int sirka, int vyska) { return plat::display::ChangeMode(sirka, vyska) ? -1 : 0; }

bool NastavRezimObrazovky(int sirka, int vyska, bool& uspech) {
  if (Profil().edice) return NastavRezimObrazovkyTelvo(sirka, vyska, uspech, 0);
  uspech = false;
  // Stops at the first success; messages are processed afterwards even when all four tries fail.
  for (int pokus = 0; pokus < 4 && !uspech; ++pokus) uspech = ZmenRezimObrazovky(sirka, vyska) != 0;
  plat::app::ProcessMessages();
  return uspech;
}

uint16_t BarevnaHloubka() { return uint16_t(plat::display::Current().bitsPerPixel); }

void RozvrhniOkno() {
  // The window is borderless, always on top and at the top left by the
  // platform; the drawing is its client area, so sizing the one sizes both.
  PevnaSirkaOkna = SirkaKresleni;
  PevnaVyskaOkna = VyskaObrazovky;
  plat::app::MainWindow().SetClientSize(PevnaSirkaOkna, PevnaVyskaOkna);
  plat::app::ProcessMessages();
  if (RozvrhniHlavniFormular != nullptr) RozvrhniHlavniFormular(PevnaSirkaOkna, PevnaVyskaOkna);
  plat::app::ProcessMessages();
}

void NastavOkno800x600() {
  // Falls back to 800 x 600 while no fixed size is stored.
  const int sirka = PevnaSirkaOkna > 0 ? PevnaSirkaOkna : 800;
  const int vyska = PevnaVyskaOkna > 0 ? PevnaVyskaOkna : 600;
  plat::app::MainWindow().SetClientSize(sirka, vyska);
}

namespace {
void ZkontrolujRezim() {
  const plat::display::Mode rezim = plat::display::Current();
  // A mode that already fits is not set again; a failed change does not stop the restore.
  if (rezim.width != SirkaRozlozeni || rezim.height != 600) {
    bool uspech = false;
    NastavRezimObrazovky(SirkaRozlozeni, 600, uspech);
  }
}
}  // namespace

void MinimalizujObnov(uint8_t rezim) {
  if (PozadavekUkonceni || CekaNaStart) return;
  plat::Window& okno = plat::app::MainWindow();
  if (rezim == 0) {
    okno.Minimize();
    plat::app::ProcessMessages();
    Minimalizovano = 1;
    plat::app::Sleep(100);
    plat::app::ProcessMessages();
    return;
  }
  ZkontrolujRezim();
  NastavOkno800x600();
  plat::app::ProcessMessages();
  okno.Restore();
  ZkontrolujRezim();
  plat::app::ProcessMessages();
  PrekresliPanel(1);
  // The pause message is written after the panel is redrawn, so it ends up on the new picture.
  if (Pauza) {
    SmazZpravy(0);
    ZapisZpravu("PAUZA, F10=POKRAČOVÁNÍ");
  }
}

void ObnovPoNavratu() {
  if (plat::app::MainWindow().HasFocus() && Minimalizovano == 1) {
    // Cleared before the restore, which processes messages: a repeated call from there would find
    // 0 and do nothing.
    Minimalizovano = 0;
    MinimalizujObnov(1);
  }
}
