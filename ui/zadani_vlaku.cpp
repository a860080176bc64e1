#include "ui/zadani_vlaku.h"

#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "core/zvuky.h"
#include "movement/zkraceni.h"
#include "panel/prekresleni.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

// The first four categories carry passengers: only they stop at halts.
constexpr int kOsobnichDruhu = 4;

}  // namespace

void NaplnDruhyVlaku() {
  TTelvo& f = *Telvo;
  f.Label26.SetCaption("");
  // A repeated start-up fills the list anew rather than twice.
  f.ComboBox6.Items() = {"Ex", "R", "Sp", "Os", "Sv", "Nex", "Rn", "Pn", "Vn", "Mn", "Pv", "Lv"};
}

void OtevriZadaniVlaku(std::string_view cislo, char znacka, long kolej) {
  TTelvo& f = *Telvo;
  if (f.Panel1.Visible() || OtevrenaOkna > 0) return;
  const long vlak = PlatnyVlak(ZaznamNeboNula(StanicniKoleje, kolej).Vlak);
  if (vlak == 0) return;
  // A fixed unit's 'M' is no category of its own ("Mn" is one).
  std::string druh = Kopiruj(Vlaky[vlak].RadekVlaku.view(), 12, 3);
  if (Znak(druh, 1) == 'M' && Znak(druh, 2) != 'n') Smaz(druh, 1, 1);

  f.Label26.SetCaption("Přečíslování vlaku " + Kopiruj(cislo, 1, 6));
  f.ComboBox6.SetItemIndex(-1);
  f.ComboBox6.SetText(druh);
  f.CheckBox12.SetChecked(znacka == 'z');
  f.CheckBox12.SetEnabled(true);
  f.Edit1.SetText("");
  PrehrajZvuk(1);
  f.Panel2.SetLeft(100);
  f.Panel2.SetTop(0);
  f.Panel2.SetTag(int32_t(kolej));
  VlakZadani = uint16_t(vlak);
  f.Edit1.SetTabOrder(1);
  f.Panel2.Show();
  ZpracujZpravy();
  f.Panel2.SetFocus();
  ZpracujZpravy();
  f.Edit1.SetFocus();
  ZpracujZpravy();
  ++OtevrenaOkna;
}

void ZavriZadaniVlaku() {
  TTelvo& f = *Telvo;
  if (!f.Panel2.Visible()) return;
  f.Panel2.Hide();
  if (OtevrenaOkna > 0) --OtevrenaOkna;
  PrekresliPanel(1);
}

void PouzijZadaniVlaku() {
  TTelvo& f = *Telvo;
  plat::app::Sleep(200);
  const bool pobyty = f.CheckBox12.Checked();
  const std::string druh = Kopiruj(OrizniMezery(f.ComboBox6.Text()), 1, 4);
  std::string text = Kopiruj(OrizniMezery(f.Edit1.Text()), 1, 6);
  const long kolej = f.Panel2.Tag();
  f.Panel2.SetTag(0);
  ZavriZadaniVlaku();

  const int32_t n = CtiCislo(text);
  if (n < 1 || n > 499999) {
    ZapisZpravu("CHYBA V ZADÁNÍ ČÍSLA VLAKU.");
    return;
  }
  // The run keeps going while the entry is open: by now another train may
  // stand on the track, and it is not the one the user meant.
  const long vlak = PlatnyVlak(ZaznamNeboNula(StanicniKoleje, kolej).Vlak);
  if (vlak == 0 || vlak != VlakZadani) {
    ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }
  uint16_t predcisli = 0;
  if (text.size() == 6) {
    predcisli = uint16_t(CtiCislo(Usek(text, 1, 1)));
    Smaz(text, 1, 1);
  }
  const std::string cislo = DoplnZleva(std::to_string(CtiCislo(text)), ' ', 5);
  ZadejCisloVlaku(predcisli, cislo, druh, kolej, pobyty);
  ZpracujZpravy();
}

void TTelvo::Button6Click() {
  plat::app::Sleep(200);
  Panel2.SetTag(0);
  ZavriZadaniVlaku();
  ZpracujZpravy();
}

void TTelvo::Button7Click() {
  plat::app::Sleep(200);
  PouzijZadaniVlaku();
}

void TTelvo::ComboBox6Change() {
  const int i = ComboBox6.ItemIndex();
  const bool osobni = i >= 0 && i < kOsobnichDruhu;
  CheckBox12.SetEnabled(osobni);
  if (!osobni) CheckBox12.SetChecked(false);
}

// Enter in the category or the number moves to "Použít", so that a second
// Enter applies the entry.
void TTelvo::ComboBox6KeyDown(uint16_t& klavesa, unsigned /*stav*/) {
  if (klavesa == 13) Button7.SetFocus();
}

void TTelvo::Edit1Enter() {}
