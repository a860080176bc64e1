// The choice of a saved situation to start from: the check box of the
// settings panel lists the 26 slots with their dates, the newest first, and
// the choice goes to the start.
#include <string>
#include <vector>

#include "core/oblast.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/kroky.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

constexpr plat::Rgb kCerna = plat::RgbOf(0, 0, 0);
constexpr plat::Rgb kSeda = plat::RgbOf(128, 128, 128);

// The panel with the other settings enabled (the check box cleared) or
// greyed out while the list of slots is shown.
void KresliPanelNastaveni(bool povolit, plat::Rgb barva) {
  TTelvo& f = *Telvo;
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &f.SpinEdit1, &f.SpinEdit2, &f.SpinEdit3, &f.SpinEdit8, &f.CheckBox1, &f.CheckBox2, &f.CheckBox3,
           &f.CheckBox4, &f.CheckBox7, &f.CheckBox8, &f.CheckBox10, &f.SpinEdit7, &f.ComboBox2, &f.ComboBox3})
    c->SetEnabled(povolit);
  f.SpinEdit4.SetEnabled(povolit);
  f.SpinEdit5.SetEnabled(povolit && !JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti));
  for (plat::Label* l : {&f.Label01, &f.Label02, &f.Label03, &f.Label04, &f.Label05, &f.Label06, &f.Label08,
                         &f.Label09, &f.Label10, &f.Label11, &f.Label12, &f.Label13, &f.Label15, &f.Label16,
                         &f.Label18, &f.Label19, &f.Label21, &f.Label22, &f.Label23, &f.Label24, &f.Label25,
                         &f.Label28, &f.Label31, &f.Label33})
    l->SetFontColor(barva);
  f.CheckBox5.SetEnabled(povolit && f.CheckBox10.Checked());
  f.CheckBox5.SetVisible(povolit && f.CheckBox10.Checked());
  f.CheckBox6.SetEnabled(povolit && RozlozeniPovoleno == 1);
  f.CheckBox6.SetChecked(RozlozeniPovoleno == 1 && Nastaveni[NastSirokyObraz] == 1);
  f.SpinEdit9.SetEnabled(povolit && !f.CheckBox9.Checked());
  if (KodOblasti == "07") f.CheckBox11.SetEnabled(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&f.CheckBox1, &f.CheckBox2, &f.CheckBox3,
                                                                 &f.CheckBox4, &f.CheckBox6, &f.CheckBox7,
                                                                 &f.CheckBox8, &f.CheckBox10})
    c->SetVisible(povolit);
  f.ComboBox1.SetVisible(!povolit);
  f.ComboBox1.SetEnabled(!povolit);
  f.Label23.Hide();
  f.Label24.Hide();
  f.SpinEdit6.Hide();
  f.SpinEdit6.SetEnabled(false);
}

}  // namespace

void TTelvo::CheckBox9Click() {
  const bool zvoleno = CheckBox9.Checked();
  KresliPanelNastaveni(!zvoleno, zvoleno ? kSeda : kCerna);
  std::vector<std::string>& polozky = ComboBox1.Items();
  polozky.assign(28, "");
  polozky[0] = "Záznamy chybí";
  NejnovejsiCasZaznamu = 0;
  NejnovejsiSlot = '@';
  for (char slot = 'A'; slot <= 'Z'; ++slot) {
    bool existuje = false;
    ZjistiStavZaznamu(slot, existuje);
    polozky[size_t(slot - 'A' + 1)] = (std::string(1, slot) + InfoText.str()).substr(0, 61);
  }
  if (NejnovejsiSlot != '@') polozky[0] = std::string("Nejnovější (") + NejnovejsiSlot + ")";
  ComboBox1.SetItemIndex(0);
  if (NejnovejsiSlot == '@') {
    // Nothing to continue from: the panel as it was, the box off for good.
    KresliPanelNastaveni(true, kCerna);
    ComboBox1.SetVisible(true);
    ComboBox1.SetEnabled(true);
    CheckBox9.SetEnabled(false);
    CheckBox9.SetChecked(false);
    SpinEdit4.SetEnabled(true);
    SpinEdit5.SetEnabled(!JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti));
  }
  polozky[27] = " ";
}

void VyberZaznamSituace() {
  if (NejnovejsiSlot == '@') {
    StartZeZaznamu = 0;
    Nastaveni[NastZaznamProStart] = 0;
    ZvolenySlot = ' ';
    return;
  }
  const int i = Telvo->ComboBox1.ItemIndex();
  // The blank last item names no slot.
  if (i == 27) {
    StartZeZaznamu = 0;
    Nastaveni[NastZaznamProStart] = 0;
    ZvolenySlot = ' ';
    return;
  }
  ZvolenySlot = i >= 1 && i <= 26 ? char('@' + i) : NejnovejsiSlot;
  bool existuje = false;
  const int32_t nejnovejsi = NejnovejsiCasZaznamu;
  ZjistiStavZaznamu(ZvolenySlot, existuje);
  NejnovejsiCasZaznamu = nejnovejsi;
  // A slot that the list offered goes to the start even when its file has
  // gone since: the start then says that it cannot be read, rather than
  // starting anew in silence.
  const std::vector<std::string>& polozky = Telvo->ComboBox1.Items();
  const bool nabidnut =
      i < 1 || i > 26 || (size_t(i) < polozky.size() && polozky[size_t(i)] != ZvolenySlot + std::string(" neexistuje"));
  StartZeZaznamu = existuje || nabidnut ? 1 : 0;
  Nastaveni[NastZaznamProStart] = uint8_t(ZvolenySlot - '@');
}
