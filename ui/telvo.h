// The main form TTelvo: the one window of the simulator. It owns the drawing
// surface of the signal-box panel (PaintBox1), the timers that drive the
// simulation and four panels over the drawing: the settings (Panel1), the
// train-number entry (Panel2), the text window (Panel3) and the area choice
// (Panel4). Every procedure reaches the components through `Telvo`
// (ui/stav.h). The form declares its components and draws; the handlers
// that drive the run (its activation, the settings panel's and the area
// panel's buttons, the tick timer, the end of the run when it goes) are
// installed by the program's life (lifecycle/obsluha.h).
//
// The main form's design has socket components; they are left out: they are
// never activated, so no connection, read or error event could ever reach
// their handlers.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/app.h"
#include "platform/forms.h"

class TTelvo : public plat::Form {
 public:
  TTelvo();
  ~TTelvo() override;

  // ---- The drawing and the hidden grid ----
  plat::PaintBox PaintBox1{this};
  plat::StringGrid StringGrid1{this};

  // ---- Panel1: the settings panel "Nastavení" ----
  plat::Panel Panel1{this};
  plat::Label Label14{&Panel1, "Nastavení"};
  plat::Label Label01{&Panel1, "Den v týdnu (1 - 7)"};
  plat::Label Label02{&Panel1, "Rychlost simulace"};
  plat::Label Label03{&Panel1, "Četnost mimoř. vlaků"};
  plat::Label Label04{&Panel1, "Startovací čas      "};
  plat::Label Label05{&Panel1, "hod."};
  plat::Label Label06{&Panel1, "min."};
  plat::Label Label08{&Panel1, "Doprovodný zvuk"};
  plat::Label Label09{&Panel1, "Zobrazování návěstidel"};
  plat::Label Label10{&Panel1, "Odstavené správkové vozy"};
  plat::Label Label11{&Panel1, "Poruchy výhybek"};
  plat::Label Label12{&Panel1, "Výluky staničních kolejí"};
  plat::Label Label13{&Panel1, "Výluky traťových kolejí"};
  plat::Label Label15{&Panel1, "Výstražná hlášení"};
  plat::Label Label16{&Panel1, "Uložit stav při ukončení / novém startu"};
  plat::Label Label17{&Panel1, "Nahrát stav ze záznamu, zdroj, uložen:"};
  plat::Label Label18{&Panel1, "Přejezdy"};
  plat::Label Label19{&Panel1, "Stavění jízdních cest"};
  plat::Label Label20{&Panel1};
  plat::Label Label21{&Panel1};
  plat::Label Label22{&Panel1, "Max. zpoždění vlaku při vstupu"};
  plat::Label Label23{&Panel1, "Uspořádání nástupišť v řízené oblasti:"};
  plat::Label Label24{&Panel1, "Rozběh statické situace č.:"};
  plat::Label Label25{&Panel1, "Max. počet přestavovaných výhybek"};
  plat::Label Label28{&Panel1, "Širokoúhlý obraz "};
  plat::Label Label31{&Panel1, "min."};
  plat::Label Label32{&Panel1};
  plat::Label Label33{&Panel1, "Hospodárná PZZ, čas.limit v s:"};
  plat::Image Image01{&Panel1};
  plat::SpinEdit SpinEdit1{&Panel1};
  plat::SpinEdit SpinEdit2{&Panel1};
  plat::SpinEdit SpinEdit3{&Panel1};
  plat::SpinEdit SpinEdit4{&Panel1};
  plat::SpinEdit SpinEdit5{&Panel1};
  plat::SpinEdit SpinEdit6{&Panel1};
  plat::CheckBox CheckBox9{&Panel1};
  plat::ComboBox ComboBox1{&Panel1, plat::ComboStyle::DropDownList};
  plat::ComboBox ComboBox4{&Panel1, plat::ComboStyle::DropDownList};
  plat::ComboBox ComboBox5{&Panel1, plat::ComboStyle::DropDownList};
  plat::CheckBox CheckBox1{&Panel1};
  plat::CheckBox CheckBox2{&Panel1};
  plat::CheckBox CheckBox3{&Panel1};
  plat::CheckBox CheckBox4{&Panel1};
  plat::SpinEdit SpinEdit8{&Panel1};
  plat::ComboBox ComboBox2{&Panel1, plat::ComboStyle::DropDownList};
  plat::ComboBox ComboBox3{&Panel1, plat::ComboStyle::DropDownList};
  plat::CheckBox CheckBox7{&Panel1};
  plat::CheckBox CheckBox10{&Panel1};
  plat::SpinEdit SpinEdit7{&Panel1};
  plat::CheckBox CheckBox5{&Panel1};
  plat::SpinEdit SpinEdit9{&Panel1};
  plat::CheckBox CheckBox6{&Panel1};
  plat::CheckBox CheckBox8{&Panel1};
  plat::CheckBox CheckBox11{&Panel1};
  plat::Button Button1{&Panel1, "Start / Pokračování"};
  plat::Button Button3{&Panel1, "Pauza"};
  plat::Button Button5{&Panel1, "Nový start"};
  plat::Button Button4{&Panel1, "Ukončení programu"};
  plat::Button Button2{&Panel1, "Storno"};

  // ---- Panel2: the train-number entry ----
  plat::Panel Panel2{this};
  plat::Label Label26{&Panel2, "xxxx"};
  plat::Label Label27{&Panel2, "Druh vlaku"};
  plat::Label Label29{&Panel2, "Nové číslo"};
  plat::ComboBox ComboBox6{&Panel2, plat::ComboStyle::DropDown};
  plat::CheckBox CheckBox12{&Panel2, "Pobyty v zastávkách"};
  plat::Edit Edit1{&Panel2};
  plat::Button Button6{&Panel2, "Storno"};
  plat::Button Button7{&Panel2, "Použít"};

  // ---- Panel3: the text window ----
  plat::Panel Panel3{this};
  plat::Label Label30{&Panel3};
  plat::Memo Memo1{&Panel3};
  plat::Button Button8{&Panel3, "X"};

  // ---- Panel4: the area choice ----
  plat::Panel Panel4{this};
  plat::Label Label34{&Panel4, "Výběr simulační oblasti"};
  plat::Label Label35{&Panel4, "5"};
  plat::ComboBox ComboBox7{&Panel4, plat::ComboStyle::DropDown};
  plat::Button Button9{&Panel4, "Konec"};
  plat::Button Button10{&Panel4, "Další >"};

  // ---- Timers ----
  plat::Timer Timer1{1100, true};
  plat::Timer Timer2{500, true};
  plat::Timer Timer3{500, false};
  plat::Timer Timer4{1000, true};
  plat::Timer Timer5{20000, true};
  plat::Timer Timer6{20, false};  // the tick; its interval comes from the build profile
  plat::Timer Timer7{100, false};
  plat::Timer Timer8{1000, false};

  // The end of the run when the form goes (FormDestroy calls it); installed
  // by the program's life.
  std::function<void()> OnDestroy;

  // ---- The form's handlers ----
  void CtiKlavesnici(uint16_t& klavesa, unsigned stav);
  void CvaklaMys(plat::MouseButton tlacitko, unsigned stav, int x, int y);
  void PaintBox1MouseMove(unsigned stav, int x, int y);
  void PaintBox1Click();
  void FormShow();
  void FormResize();
  void FormClick();
  void FormDestroy();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();
  void Timer5Timer();
  void Timer7Timer();
  void Panel1Click();
  void StringGrid1Click();

  // The editions' forms of the handlers (ui/telvo_telvo.cpp): a click on
  // the form gives it the focus back; Timer2 has no graph window to follow;
  // the end of the run comes before the display is given back.
  void FormClickTelvo();
  void Timer2TimerTelvo();
  void FormDestroyTelvo();

  // The settings panel (ui/panel_nastaveni.cpp).
  void SpinEdit1Change();
  void SpinEdit2Change();
  void SpinEdit3Change();
  void SpinEdit4Change();
  void SpinEdit5Change();
  void SpinEdit6Change();
  void SpinEdit7Change();
  void SpinEdit9Change();
  void CheckBox5Click();
  void CheckBox6Click();
  void CheckBox9Click();
  void CheckBox10Click();
  void ComboBox1DblClick();

  // The train-number entry (ui/zadani_vlaku.cpp).
  void Button6Click();
  void Button7Click();
  void ComboBox6Change();
  void ComboBox6KeyDown(uint16_t& klavesa, unsigned stav);
  void Edit1Enter();

  // The text window (ui/textove_okno.cpp).
  void Button8Click();

  // The area choice (ui/panel_oblasti.cpp).
  void ComboBox7Change();
  void ComboBox7Click();
  void ComboBox7DropDown();
  void ComboBox7KeyDown(uint16_t& klavesa, unsigned stav);

 private:
  void RozvrhniPanelNastaveni();
  void RozvrhniOstatniPanely();
  void PripojUdalosti();
};

// The screen size at start-up; sets PresahujiciObrazovka when the desktop
// reaches beyond the main screen (never on this platform: one logical
// window stands for the screen).
void ZjistiVelikostObrazovky(int& sirka, int& vyska);
