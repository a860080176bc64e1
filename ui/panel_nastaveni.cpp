/*
 * Shows and hides the settings panel and carries values between its controls and the Nastaveni
 * record. Opening fills the controls and enables them by the mode, 1 before the first start and 2
 * during a run; closing with mode 0 reads them back, with mode 3 it does not. Several change
 * handlers write their value at once, so those values do not wait for the closing. When the
 * profile is an edition, switching, filling and reading back are handed to the Telvo forms.
 */
#include "ui/panel_nastaveni.h"

#include "core/oblast.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/cas_dne.h"
#include "panel/kroky.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "timetable/kroky.h"
#include "ui/kroky.h"
#include "ui/ovladani_startu.h"
#include "ui/stav.h"
#include "ui/telvo.h"

void Povol(plat::Control& c, bool povolit, uint8_t rezim, std::initializer_list<plat::Label*> popisky) {
  constexpr plat::Rgb kCerna = plat::RgbOf(0, 0, 0);
  constexpr plat::Rgb kSeda = plat::RgbOf(128, 128, 128);
  c.SetEnabled(povolit);
  // A disabled control keeps black captions in mode 1. The colour is written on every call, so a
  // caption greyed earlier turns black again.
  for (plat::Label* l : popisky) l->SetFontColor(!povolit && rezim == 2 ? kSeda : kCerna);
}

bool JePanelNastaveniZobrazen() { return Telvo != nullptr && Telvo->Panel1.Visible(); }

void PrepniPanelNastaveni(uint8_t rezim) {
  if (Profil().edice) return PrepniPanelNastaveniTelvo(rezim);
  TTelvo& f = *Telvo;
  if (f.Panel2.Visible()) return;
  PripravPanelNastaveni();
  // Set only now because PripravPanelNastaveni has just emptied and hidden this caption.
  f.Label19.SetCaption("Stavění jízdních cest");
  f.Label19.Show();
  OtevriNeboZavriPanelNastaveni(rezim);
}

void PripravPanelNastaveni() {
  TTelvo& f = *Telvo;
  // When the shared form opens the panel, NaplnPanelNastaveni afterwards shows or hides this box
  // and its caption by the level-crossing setting and so overrides what is set here.
  f.CheckBox5.Show();
  f.CheckBox5.SetEnabled(true);
  f.CheckBox5.SetChecked(Nastaveni[NastHospodarnePrejezdy] == 1);
  f.Label33.Show();
  for (plat::Label* l : {&f.Label19, &f.Label20, &f.Label21}) {
    l->SetCaption("");
    l->Hide();
  }
  f.Label24.Hide();
  f.SpinEdit6.Hide();
}

void OtevriNeboZavriPanelNastaveni(uint8_t rezim) {
  TTelvo& f = *Telvo;
  if (rezim == 1 || rezim == 2) {
    ZobrazNastaveniVPanelu(rezim);
    PanelNastaveniOtevren = 1;  // the clock stands
    f.Panel1.Show();
    f.Panel1.SetFocus();
  } else {
    f.Panel1.Hide();
    plat::Window& okno = plat::app::MainWindow();
    okno.SetClientSize(okno.ClientWidth(), 600);
    f.PaintBox1.SetLeft(0);
    f.PaintBox1.SetTop(0);
    PanelNastaveniOtevren = 0;
    // CekaNaStart goes in as start, so the day and the start time are read only while the run has
    // not begun.
    if (rezim == 0) PrevezmiNastaveniZPanelu(CekaNaStart);
    if (CekaNaStart && f.CheckBox9.Checked()) {
      VyberZaznamSituace();
      // Must follow the reading of the controls, which may have just set this bit: a value of 1
      // becomes 0 again.
      Nastaveni[NastOmezenyProvoz] &= uint8_t(~1u);
    }
    InfoText = "";
    VybranaZalozka = 1;
    if (Pauza) PrepniPauzu(0);
    ZpracujZpravy();
  }
  plat::app::Sleep(50);
}

void ZobrazNastaveniVPanelu(uint8_t rezim) {
  if (Profil().edice) return ZobrazNastaveniVPaneluTelvo(rezim);
  TTelvo& f = *Telvo;
  NaplnPanelNastaveni(rezim);
  const uint8_t staveni = Nastaveni[NastRezimStaveni];
  // Adds the two low bits: 0 gives item 0, 1 gives item 1 and 3 gives item 2.
  // PrevezmiSpolecneNastaveni turns these items back into 0, 1 and 3.
  f.ComboBox4.SetItemIndex((staveni & 1) + ((staveni >> 1) & 1));
  Povol(f.ComboBox4, true, rezim, {&f.Label19});
  const bool ceka = CekaNaStart == 1;
  Povol(f.SpinEdit4, ceka, rezim, {&f.Label04, &f.Label05});
  // For an area in this list the minute stays locked even before the start, while the hour is
  // open.
  Povol(f.SpinEdit5, ceka && !JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti), rezim, {&f.Label06});
}

void NaplnPanelNastaveni(uint8_t rezim) {
  TTelvo& f = *Telvo;
  f.SpinEdit1.SetValue(Nastaveni[NastDen]);
  f.SpinEdit2.SetValue(Nastaveni[NastRychlost]);
  f.SpinEdit3.SetValue(Nastaveni[NastCetnostMimoradnych]);
  f.SpinEdit4.SetValue(StartHodina);
  f.SpinEdit5.SetValue(StartMinuta);
  f.SpinEdit7.SetValue(Nastaveni[NastMaxPrestavovanych]);
  f.CheckBox1.SetChecked(Nastaveni[NastZvuk] != 0);
  f.CheckBox2.SetChecked(Nastaveni[NastZobrazNavestidla] != 0);
  f.CheckBox3.SetChecked(Nastaveni[NastSpravkoveVozy] != 0);
  f.CheckBox4.SetChecked(Nastaveni[NastPoruchyVyhybek] != 0);
  f.CheckBox6.SetChecked(Nastaveni[NastSirokyObraz] > 0);
  f.CheckBox7.SetChecked(Nastaveni[NastVystrahy] != 0);
  f.CheckBox8.SetChecked(Nastaveni[NastUlozitPriKonci] != 0);
  f.CheckBox10.SetChecked(Nastaveni[NastPrejezdy] != 0);
  f.CheckBox9.SetChecked(false);
  f.CheckBox11.Hide();
  f.ComboBox2.SetItemIndex(Nastaveni[NastVylukyStanicnich]);
  f.ComboBox3.SetItemIndex(Nastaveni[NastVylukyTratovych]);
  f.CheckBox5.SetChecked(Nastaveni[NastHospodarnePrejezdy] == 1);
  // Raises the stored limit itself: 5 becomes 20, 35 stays.
  if (Nastaveni[NastLimitHospodarnych] < 20) Nastaveni[NastLimitHospodarnych] = 20;

  // Values that must hold for a whole run are open only in mode 1; those enabled with true below
  // may change during it as well.
  const bool pred = rezim == 1;
  const bool ceka = CekaNaStart == 1;
  Povol(f.SpinEdit1, pred, rezim, {&f.Label01});
  Povol(f.CheckBox3, pred, rezim, {&f.Label10});
  Povol(f.ComboBox2, pred, rezim, {&f.Label12});
  Povol(f.ComboBox3, pred, rezim, {&f.Label13});
  Povol(f.CheckBox10, pred, rezim, {&f.Label18});
  Povol(f.SpinEdit2, true, rezim, {&f.Label02});
  Povol(f.SpinEdit3, true, rezim, {&f.Label03});
  Povol(f.CheckBox1, true, rezim, {&f.Label08});
  Povol(f.CheckBox2, true, rezim, {&f.Label09});
  Povol(f.CheckBox4, true, rezim, {&f.Label11});
  Povol(f.CheckBox7, true, rezim, {&f.Label15});
  Povol(f.CheckBox8, true, rezim, {&f.Label16});
  Povol(f.Button4, true, rezim, {});
  Povol(f.CheckBox9, pred && ceka, rezim, {&f.Label17});
  Povol(f.SpinEdit8, pred && ceka, rezim, {&f.Label22, &f.Label31});
  Povol(f.CheckBox6, pred && RozlozeniPovoleno == 1, rezim, {&f.Label28});
  f.CheckBox6.SetVisible(RozlozeniPovoleno == 1);
  f.Label28.SetVisible(RozlozeniPovoleno == 1);
  // Reads the box that was set from the settings above, so this block must stay after that. The
  // limit in SpinEdit9 shows only when both boxes are ticked.
  const bool prejezdy = f.CheckBox10.Checked();
  f.CheckBox5.SetVisible(prejezdy);
  f.CheckBox5.SetEnabled(prejezdy);
  f.Label33.SetVisible(prejezdy);
  f.SpinEdit9.SetVisible(prejezdy && f.CheckBox5.Checked());
  f.SpinEdit9.SetEnabled(prejezdy && f.CheckBox5.Checked());
  Povol(f.Button2, rezim == 2, rezim, {});
  Povol(f.Button5, rezim == 2, rezim, {});
  Povol(f.Button3, rezim == 2 && !Pauza, rezim, {});
  f.ComboBox1.Hide();
  f.ComboBox5.Hide();
  f.Label23.Hide();
}

void PrevezmiNastaveniZPanelu(uint8_t start) {
  if (Profil().edice) return PrevezmiNastaveniZPaneluTelvo(start);
  PrevezmiSpolecneNastaveni(start);
  Nastaveni[NastMaxZpozdeni] = uint8_t(Telvo->SpinEdit8.Value());
}

void PrevezmiSpolecneNastaveni(uint8_t start) {
  TTelvo& f = *Telvo;
  // With StartZeZaznamu set, the day, the start time and the clock are left as they are.
  if (start == 1 && !StartZeZaznamu) {
    Nastaveni[NastDen] = uint8_t(f.SpinEdit1.Value());
    StartHodina = uint8_t(f.SpinEdit4.Value());
    StartMinuta = uint8_t(f.SpinEdit5.Value());
    NastavCas(StartHodina, StartMinuta);
    // Needs the file as well as the tick: for an area code X the data directory must hold
    // ro_X.txt, else the value is 0.
    Nastaveni[NastOmezenyProvoz] =
        f.CheckBox11.Checked() && ExistujeSoubor(AdresarDat + "ro_" + KodOblasti + ".txt") ? 1 : 0;
  }
  // Stored after NastavCas, so the step below also corrects a newly set odd time: at speed 2, 101
  // becomes 102.
  Nastaveni[NastRychlost] = uint8_t(f.SpinEdit2.Value());
  // At speed 2 the clock moves in even steps.
  if (Nastaveni[NastRychlost] == 2 && SimulacniCas % 2 != 0) SimulacniCas += 1;
  Nastaveni[NastCetnostMimoradnych] = uint8_t(f.SpinEdit3.Value());
  Nastaveni[NastZvuk] = f.CheckBox1.Checked();
  Nastaveni[NastZobrazNavestidla] = f.CheckBox2.Checked();
  Nastaveni[NastBeh] = 1;
  Nastaveni[NastSpravkoveVozy] = f.CheckBox3.Checked();
  Nastaveni[NastPoruchyVyhybek] = f.CheckBox4.Checked();
  // An index of -1, no item chosen, would turn into 255 in the byte, so it is stored as 0.
  Nastaveni[NastVylukyStanicnich] = uint8_t(f.ComboBox2.ItemIndex() < 0 ? 0 : f.ComboBox2.ItemIndex());
  Nastaveni[NastVylukyTratovych] = uint8_t(f.ComboBox3.ItemIndex() < 0 ? 0 : f.ComboBox3.ItemIndex());
  Nastaveni[NastVystrahy] = f.CheckBox7.Checked();
  Nastaveni[NastUlozitPriKonci] = f.CheckBox8.Checked();
  Nastaveni[NastPrejezdy] = f.CheckBox10.Checked();
  const int polozka = f.ComboBox4.ItemIndex();
  Nastaveni[NastRezimStaveni] = uint8_t((polozka > 0 ? 1 : 0) + 2 * (polozka > 1 ? 1 : 0));
  Nastaveni[NastPj] = 0;
  // A tick left in the hidden CheckBox5 does not count once the crossings are switched off.
  Nastaveni[NastHospodarnePrejezdy] = f.CheckBox5.Checked() && f.CheckBox10.Checked() ? 1 : 0;
  Nastaveni[NastLimitHospodarnych] = uint8_t(f.SpinEdit9.Value());
}

void PovolStartovniHodinu() {
  if (Telvo) Telvo->SpinEdit4.SetEnabled(true);
}

void PovolStartovniMinutu() {
  if (Telvo) Telvo->SpinEdit5.SetEnabled(true);
}

// ---- The controls that write their value at once ----

void TTelvo::SpinEdit1Change() {
  int den = SpinEdit1.Value();
  // The arrows cycle through the days 1..7.
  if (den == 8) den = 1;
  if (den == 0) den = 7;
  Nastaveni[NastDen] = uint8_t(den);
  // Written back only when it differs, so if SetValue raises this handler again, the second run
  // finds the day in range and stops there.
  if (SpinEdit1.Value() != den) SpinEdit1.SetValue(den);
}

void TTelvo::SpinEdit2Change() { Nastaveni[NastRychlost] = uint8_t(SpinEdit2.Value()); }
void TTelvo::SpinEdit3Change() { Nastaveni[NastCetnostMimoradnych] = uint8_t(SpinEdit3.Value()); }

void TTelvo::SpinEdit4Change() {
  const int hodina = SpinEdit4.Value();
  StartHodina = uint8_t(hodina == 24 ? 0 : hodina);
}

void TTelvo::SpinEdit5Change() {
  const int minuta = SpinEdit5.Value();
  StartMinuta = uint8_t(minuta == 60 ? 0 : minuta);
  if (minuta == 60) SpinEdit5.SetValue(0);
}

void TTelvo::SpinEdit6Change() {}
// Unlike the speed, this value is not read again by PrevezmiSpolecneNastaveni; the handler alone
// carries it from the control into the settings here.
void TTelvo::SpinEdit7Change() { Nastaveni[NastMaxPrestavovanych] = uint8_t(SpinEdit7.Value()); }
void TTelvo::SpinEdit9Change() { Nastaveni[NastLimitHospodarnych] = uint8_t(SpinEdit9.Value()); }
void TTelvo::CheckBox6Click() { Nastaveni[NastSirokyObraz] = CheckBox6.Checked() ? 1 : 0; }

void TTelvo::CheckBox5Click() {
  Nastaveni[NastHospodarnePrejezdy] = CheckBox5.Checked() ? 1 : 0;
  // Runs on ticking as well as unticking, after the new value is stored.
  VypniHospodarnePrejezdy();
  const bool limit = CheckBox10.Checked() && CheckBox5.Checked();
  SpinEdit9.SetVisible(limit);
  SpinEdit9.SetEnabled(limit);
}

void TTelvo::CheckBox10Click() {
  // The box takes the stored value back before the limit is worked out from both boxes; in the
  // other order SpinEdit9 would follow the old tick. NastPrejezdy itself is not written here but
  // when the panel's values are taken over.
  CheckBox5.SetChecked(Nastaveni[NastHospodarnePrejezdy] == 1);
  CheckBox5.SetVisible(CheckBox10.Checked());
  CheckBox5.SetEnabled(CheckBox10.Checked());
  const bool limit = CheckBox10.Checked() && CheckBox5.Checked();
  SpinEdit9.SetVisible(limit);
  SpinEdit9.SetEnabled(limit);
  Label33.SetVisible(CheckBox10.Checked());
}

void TTelvo::ComboBox1DblClick() {}
