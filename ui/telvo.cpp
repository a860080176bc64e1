// The main form: its components as designed and the handlers of the form,
// the drawing and the timers.
#include "ui/telvo.h"

#include <string>

#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "panel/hlaseni.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/info.h"
#include "ui/klavesnice.h"
#include "ui/kroky.h"
#include "ui/panel_nastaveni.h"
#include "ui/povely.h"
#include "ui/stav.h"

namespace {

// The form over the window that RozvrhniOkno has sized. An open settings
// panel stays: the clock stands by it (PanelNastaveniOtevren), and only its
// own buttons close it and let the clock go, so the panel in view and the
// flag agree whenever the layout is chosen.
void RozvrhniNaOkno(int sirka, int vyska) {
  if (!Telvo) return;
  Telvo->PaintBox1.SetBounds(0, 0, sirka, vyska);
  if (PanelNastaveniOtevren == 0) Telvo->Panel1.Hide();
  Telvo->Panel2.Hide();
  Telvo->Image01.Hide();
}

}  // namespace

TTelvo::TTelvo() {
  // Borderless, on top and black; its client area is the panel's canvas.
  SetColor(plat::RgbOf(0, 0, 0));
  plat::FontSpec pismo;
  pismo.name = "Microsoft Sans Serif";
  pismo.height = 11;
  pismo.underline = true;
  SetFont(pismo);
  AttachToWindow(plat::app::MainWindow());
  plat::app::MainWindow().SetColor(plat::RgbOf(0, 0, 0));
  SetVisible(false);

  PaintBox1.SetBounds(0, 0, 800, 600);
  StringGrid1.SetBounds(0, 0, 65, 180);
  StringGrid1.SetColCount(1);
  StringGrid1.SetRowCount(7);
  StringGrid1.Hide();

  RozvrhniPanelNastaveni();
  RozvrhniOstatniPanely();

  Timer6.SetInterval(Profil().intervalTiku);
  PripojUdalosti();
  // What the lower layers ask of the form. Both answer through Telvo, so
  // they stay right after the form has gone.
  JePanelNastaveniNaObrazovce = JePanelNastaveniZobrazen;
  RozvrhniHlavniFormular = RozvrhniNaOkno;
  ZobrazInfoKolejeHak = ZobrazInfoKoleje;
  ZobrazInfoVlakuHak = ZobrazInfoVlaku;
}

TTelvo::~TTelvo() {
  for (plat::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8}) {
    t->SetEnabled(false);
    t->onTimer = nullptr;
  }
}

void TTelvo::PripojUdalosti() {
  OnKeyDown = [this](uint16_t& k, unsigned s) { CtiKlavesnici(k, s); };
  OnShow = [this] { FormShow(); };
  OnClick = [this] { FormClick(); };
  PaintBox1.OnMouseDown = [this](plat::MouseButton b, unsigned s, int x, int y) { CvaklaMys(b, s, x, y); };
  PaintBox1.OnMouseMove = [this](unsigned s, int x, int y) { PaintBox1MouseMove(s, x, y); };
  PaintBox1.OnClick = [this] { PaintBox1Click(); };
  Panel1.OnClick = [this] { Panel1Click(); };
  StringGrid1.OnClick = [this] { StringGrid1Click(); };

  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  Timer3.onTimer = [this] { Timer3Timer(); };
  Timer4.onTimer = [this] { Timer4Timer(); };
  Timer5.onTimer = [this] { Timer5Timer(); };
  Timer7.onTimer = [this] { Timer7Timer(); };

  SpinEdit1.OnChange = [this] { SpinEdit1Change(); };
  SpinEdit2.OnChange = [this] { SpinEdit2Change(); };
  SpinEdit3.OnChange = [this] { SpinEdit3Change(); };
  SpinEdit4.OnChange = [this] { SpinEdit4Change(); };
  SpinEdit5.OnChange = [this] { SpinEdit5Change(); };
  SpinEdit6.OnChange = [this] { SpinEdit6Change(); };
  SpinEdit7.OnChange = [this] { SpinEdit7Change(); };
  SpinEdit9.OnChange = [this] { SpinEdit9Change(); };
  CheckBox5.OnClick = [this] { CheckBox5Click(); };
  CheckBox6.OnClick = [this] { CheckBox6Click(); };
  CheckBox9.OnClick = [this] { CheckBox9Click(); };
  CheckBox10.OnClick = [this] { CheckBox10Click(); };
  ComboBox1.OnDblClick = [this] { ComboBox1DblClick(); };

  Button6.OnClick = [this] { Button6Click(); };
  Button7.OnClick = [this] { Button7Click(); };
  ComboBox6.OnChange = [this] { ComboBox6Change(); };
  ComboBox6.OnKeyDown = [this](uint16_t& k, unsigned s) { ComboBox6KeyDown(k, s); };
  Edit1.OnKeyDown = [this](uint16_t& k, unsigned s) { ComboBox6KeyDown(k, s); };
  Edit1.OnEnter = [this] { Edit1Enter(); };

  Button8.OnClick = [this] { Button8Click(); };

  ComboBox7.OnChange = [this] { ComboBox7Change(); };
  ComboBox7.OnClick = [this] { ComboBox7Click(); };
  ComboBox7.OnDropDown = [this] { ComboBox7DropDown(); };
  ComboBox7.OnKeyDown = [this](uint16_t& k, unsigned s) { ComboBox7KeyDown(k, s); };
}

// ---- Keys and the mouse on the panel ----

void TTelvo::CtiKlavesnici(uint16_t& klavesa, unsigned stav) { ZpracujKlavesu(klavesa, uint8_t(stav & 0xFF)); }

void TTelvo::CvaklaMys(plat::MouseButton tlacitko, unsigned stav, int x, int y) {
  (void)stav;  // the shift state of the press is not used
  KlikX = x;
  KlikY = y;
  KlikTlacitko = tlacitko == plat::MouseButton::Left ? 1 : tlacitko == plat::MouseButton::Right ? 2 : 4;
  // A menu command chosen by this click sets how long its text stands on
  // the information line; that time stands. Any other click lets the line
  // and the via-points go half a simulated second on.
  const int32_t predKlikem = KonecVariantnichBodu;
  KonecVariantnichBodu = kBezCasu;
  if (!Panel1.Visible() && !Panel2.Visible() && !Panel3.Visible()) ZpracujVolbuCesty(KlikTlacitko, KlikX, KlikY);
  const int32_t konecPovelu = KonecVariantnichBodu;
  if (konecPovelu == kBezCasu) KonecVariantnichBodu = predKlikem;
  KlikTlacitko = 0;
  plat::app::Sleep(10);
  ZpracujZpravy();
  NovaSetina = 0;
  KonecVariantnichBodu = konecPovelu != kBezCasu ? konecPovelu : SimulacniCas + 5;
}

void TTelvo::PaintBox1MouseMove(unsigned stav, int x, int y) {
  (void)stav;
  if (x != MysX || y != MysY) {
    MysX = x;
    MysY = y;
  }
}

void TTelvo::PaintBox1Click() { NovaSetina = 0; }

// ---- The window ----

void TTelvo::FormShow() {
  plat::Window& okno = plat::app::MainWindow();
  if (Minimalizovano || okno.Minimized()) {
    MinimalizujObnov(1);
    if (!okno.HasFocus()) okno.Restore();
    ZpracujZpravy();
    Minimalizovano = 0;
  }
}

void TTelvo::FormResize() {
  // The platform has no resize of the window by the user; the layout steps
  // size it themselves. Kept for the restore after a minimise.
  ObnovPoNavratu();
  plat::Window& okno = plat::app::MainWindow();
  if (!okno.HasFocus()) {
    okno.Restore();
    MinimalizujObnov(1);
    ZpracujZpravy();
  }
}

void TTelvo::FormClick() {
  if (Profil().edice) return FormClickTelvo();
}

void TTelvo::FormDestroy() {
  if (Profil().edice) return FormDestroyTelvo();
  bool uspech = false;
  NastavRezimObrazovky(PuvodniSirkaObrazovky, PuvodniVyskaObrazovky, uspech);
  if (Pauza) PrepniPauzu(0);
  ZpracujZpravy();
  if (OnDestroy) OnDestroy();
  ZpracujZpravy();
}

// ---- Timers ----

void TTelvo::Timer1Timer() {}
void TTelvo::Timer3Timer() {}
void TTelvo::Timer4Timer() {}
void TTelvo::Timer5Timer() {}
void TTelvo::Timer7Timer() {}

void TTelvo::Timer2Timer() {
  if (Profil().edice) return Timer2TimerTelvo();
  // Redraws the panel once after the graph window was closed during a pause,
  // when the clock stands.
  if (Pauza && SimulacniCas == ZnackaGVD) {
    PrekresliPanel(1);
    OznacPrekresleniPanelu(0);
  }
}

void TTelvo::Panel1Click() { Panel1.SetFocus(); }

void TTelvo::StringGrid1Click() { StringGrid1.Hide(); }

void ZjistiVelikostObrazovky(int& sirka, int& vyska) {
  const plat::display::Mode plocha = plat::display::Current();
  sirka = plocha.width;
  vyska = plocha.height;
  PresahujiciObrazovka = 0;
}
