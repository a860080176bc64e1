// The editions' settings panel: no route-setting mode control, the start
// time on the area's hours, the maximum entry delay kept on the panel.
#include "core/stav.h"
#include "timetable/stav.h"
#include "ui/panel_nastaveni.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

// The start time the area allows: its highest hour and step, and a minute
// fixed at 0 where the area starts on whole hours.
void OmezStartovniCas() {
  TTelvo& f = *Telvo;
  f.SpinEdit4.SetMaxValue(StartHodinaMax);
  f.SpinEdit4.SetIncrement(StartHodinaKrok);
  if (StartMinutaPevna) {
    f.SpinEdit5.SetValue(0);
    f.SpinEdit5.SetEnabled(false);
  }
}

}  // namespace

void PrepniPanelNastaveniTelvo(uint8_t rezim) {
  if (Telvo->Panel2.Visible()) return;
  PripravPanelNastaveni();
  OmezStartovniCas();
  OtevriNeboZavriPanelNastaveni(rezim);
}

void ZobrazNastaveniVPaneluTelvo(uint8_t rezim) {
  TTelvo& f = *Telvo;
  NaplnPanelNastaveni(rezim);
  // The route-setting mode has no control: the box keeps the byte, hidden.
  f.ComboBox4.SetItemIndex(Nastaveni[NastRezimStaveni]);
  f.ComboBox4.SetEnabled(false);
  f.ComboBox4.Hide();
  const bool pred = rezim == 1;
  Povol(f.SpinEdit4, pred, rezim, {&f.Label04, &f.Label05});
  Povol(f.SpinEdit5, pred, rezim, {&f.Label06});
  OmezStartovniCas();
}

void PrevezmiNastaveniZPaneluTelvo(uint8_t start) {
  // A typed hour may lie between the area's start hours, where the arrows
  // never stop; the start takes the start hour at or below it, as an area
  // that starts on even hours has a start situation only for those.
  if (start == 1 && StartHodinaKrok > 1) {
    const int hodina = Telvo->SpinEdit4.Value();
    Telvo->SpinEdit4.SetValue(hodina - hodina % StartHodinaKrok);
  }
  PrevezmiSpolecneNastaveni(start);
  MaxZpozdeniVstupu = uint8_t(Telvo->SpinEdit8.Value());
}
