#include "ui/panel_oblasti.h"

#include <string>

#include "core/cisla.h"
#include "core/kontrola.h"
#include "core/oblast.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "platform/app.h"
#include "ui/stav.h"
#include "ui/telvo.h"

void NaplnSeznamOblasti() {
  TTelvo& f = *Telvo;
  f.Panel4.SetLeft(3600);
  f.ComboBox7.Items().clear();
  PocetOblasti = 0;
  for (long i = 1; i <= 30; ++i) {
    const std::string text(NazvyOblasti[i]);
    if (OrizniMezery(text).empty()) continue;
    // A folder or a file of that name lists the area.
    if (!ExistujeSoubor("DATA__" + Kopiruj(text, 1, 2))) continue;
    f.ComboBox7.Items().push_back(text);
    ++PocetOblasti;
  }
  f.ComboBox7.SetItemIndex(-1);
}

int PolozkaOblasti(std::string_view kod) {
  const auto& polozky = Telvo->ComboBox7.Items();
  for (size_t i = 0; i < polozky.size(); ++i)
    if (Kopiruj(polozky[i], 1, 2) == kod) return int(i);
  return -1;
}

void ZobrazPanelOblasti(uint8_t rezim) {
  TTelvo& f = *Telvo;
  switch (rezim) {
    case 1:
      f.Panel4.SetTop(80);
      f.Panel4.SetLeft((800 - f.Panel4.Width()) / 2);
      f.ComboBox7.SetItemIndex(-1);
      f.ComboBox7.SetText("");
      f.Panel4.Show();
      break;
    case 2:
      f.Panel4.Hide();
      break;
    case 0:
      KodOblasti.clear();
      PosledniOblast.clear();
      OblastOdmitnuta = 1;
      f.ComboBox7.SetItemIndex(-1);
      f.ComboBox7.SetText("");
      f.Panel4.Hide();
      break;
    default:
      break;
  }
}

void KrokOdpoctuOblasti() {
  TTelvo& f = *Telvo;
  ++OdpocetOblasti;
  f.Label35.SetCaption(PrevedCisloNaText(OdpocetOblasti < 5 ? 5 - OdpocetOblasti : 0));
  if (OdpocetOblasti > 4) {
    f.Panel4.Hide();
    f.Timer8.SetEnabled(false);
  }
}

void ZastavOdpocetOblasti() {
  OdpocetOblasti = 0;
  Telvo->Timer8.SetEnabled(false);
  Telvo->Label35.SetCaption("");
}

namespace {

// Whether the list's text, as typed, names a listed area: the first two
// characters of the text trimmed of its blanks are the code of an entry of
// the list, so " 00 " names area 00 as "00" does.
bool TextVybiraOblast(const TTelvo& f) {
  const std::string kod = Kopiruj(BezMezer(f.ComboBox7.Text()), 1, 2);
  return kod.size() == 2 && PolozkaOblasti(kod) >= 0;
}

}  // namespace

void TTelvo::ComboBox7Change() {
  ZastavOdpocetOblasti();
  // Only the code at the start of the text counts, so a typed code is as
  // good a choice as the entry picked from the list.
  Button10.SetEnabled(ComboBox7.ItemIndex() >= 0 || TextVybiraOblast(*this));
}

void TTelvo::ComboBox7Click() { ZastavOdpocetOblasti(); }
void TTelvo::ComboBox7DropDown() { ZastavOdpocetOblasti(); }

void TTelvo::ComboBox7KeyDown(uint16_t& klavesa, unsigned stav) {
  (void)stav;
  if (klavesa == plat::vk::kCapital && KodOblasti.empty()) ZapisKontroluDat();
  // Enter takes the choice as "Další >" does; with the list dropped down it
  // picks the highlighted entry first.
  if (klavesa == plat::vk::kReturn && !ComboBox7.DroppedDown() && Button10.Enabled()) {
    klavesa = 0;
    if (Button10.OnClick) Button10.OnClick();
  }
}
