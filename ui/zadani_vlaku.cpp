#include "ui/zadani_vlaku.h"

#include "ui/telvo.h"
#include "ui/stav.h"

void NaplnDruhyVlaku() {
  TTelvo& f = *Telvo;
  f.Label26.SetCaption("");
  // A repeated start-up fills the list anew rather than twice.
  f.ComboBox6.Items() = {"Ex", "R", "Sp", "Os", "Sv", "Nex", "Rn", "Pn", "Vn", "Mn", "Pv", "Lv"};
}

void TTelvo::Button6Click() {}
void TTelvo::Button7Click() {}
void TTelvo::ComboBox6Change() {}
void TTelvo::ComboBox6KeyDown(uint16_t& klavesa, unsigned stav) { (void)klavesa, (void)stav; }
void TTelvo::Edit1Enter() {}
