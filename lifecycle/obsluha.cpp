#include "lifecycle/obsluha.h"

#include <string>

#include "core/denik.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/hlaseni.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "timetable/stav.h"
#include "ui/panel_nastaveni.h"
#include "ui/panel_oblasti.h"
#include "ui/stav.h"
#include "ui/telvo.h"

void PozastavPriNavratu(TTelvo& f) {
  if (f.Timer6.Enabled() && CekaNaStart == 0 && !Pauza && !f.Panel1.Visible()) PrepniPauzu(0);
}

namespace {

// The activation of the main window.
void Main(TTelvo& f) {
  if (Profil().edice) return MainTelvo(f);
  f.Timer1.SetEnabled(false);
  PozastavPriNavratu(f);
  InstalujFonty();
  SpustProgram();
}

// "Start / Pokračování"
void Button1Click() {
  PrepniPanelNastaveni(0);
  Nastaveni[NastBeh] ^= 1;
  ZpracujZpravy();
  plat::app::Sleep(20);
  if (CekaNaStart == 1 || StartZeZaznamu == 1) {
    SpustSimulaci();
  } else {
    PrekresliPanel(1);
  }
}

// "Storno"
void Button2Click() {
  PrepniPanelNastaveni(3);
  ZpracujZpravy();
  plat::app::Sleep(20);
  PrekresliPanel(1);
}

// "Pauza"
void Button3Click() {
  PrepniPanelNastaveni(0);
  ZpracujZpravy();
  plat::app::Sleep(20);
  PrekresliPanel(1);
  PrepniPauzu(0);
}

// "Ukončení programu"
void Button4Click(TTelvo& f) {
  f.Timer6.SetEnabled(false);
  PozadavekKonce = 1;
  PozadavekUkonceni = 1;
  PrepniPanelNastaveni(0);
  ZpracujZpravy();
  ZpracujTik();
}

// "Nový start"
void Button5Click(TTelvo& f) {
  if (Profil().edice) return Button5ClickTelvo(f);
  // While a stop request stands (a new start under way, its save included,
  // or the program's end) a click is not taken again: it would save twice,
  // or start the new run before the old one was saved.
  if (PozadavekKonce) return;
  // The button stands on the settings panel beside the check box whose label
  // promises the save at a new start: the box as it stands decides, though
  // the rest of the panel is taken only by the new run's Start.
  Nastaveni[NastUlozitPriKonci] = f.CheckBox8.Checked() ? 1 : 0;
  NovyStartProbiha = 1;
  f.Timer6.SetEnabled(false);
  PozadavekKonce = 1;
  ZpracujZpravy();
  plat::app::Sleep(20);
  NovyStartPoKonciBehu();
}

void Timer6Timer() {
  if (Profil().edice) return Timer6TimerTelvo();
  PosunCas();
  ZpracujTik();
  PosledniKlavesa = 255;
}

// A close request from the desktop: the window manager's Alt+F4 (the key
// never reaches the program then), the task bar's close, the end of a
// script. A window of the program in front of the panel takes it for
// itself and closes as its own button closes it. Otherwise a run whose
// tick goes ends as Alt+F4 ends it: the next tick ends it in order, saving
// it first when the settings say so, with the status that says whether
// everything was saved. The program's end under way finishes by itself.
// During "Nový start" the tick stands while the run may yet be kept (its
// save failing): the close waits until the new start is over and is taken
// then, as a close of the run kept or of the new run waiting for its start.
// Without a run going (before Start, the start-up, the data check) the form
// goes, as a closed form does.
void FormClose(TTelvo& f, bool& lzeZavrit) {
  if (f.Panel3.Visible()) {
    f.Button8Click();
    lzeZavrit = false;
  } else if (f.Panel2.Visible()) {
    f.Button6Click();
    lzeZavrit = false;
  } else if (NovyStartProbiha == 1) {
    ZavreniOdlozeno = 1;
    lzeZavrit = false;
  } else if (KonecProbiha == 1 && PozadavekUkonceni == 1) {
    lzeZavrit = false;
  } else if (f.Timer6.Enabled()) {
    PozadavekKonce = 1;
    PozadavekUkonceni = 1;
    lzeZavrit = false;
  }
}

// A "Nový start" whose save failed: the run goes on as it stood before the
// click, its settings panel closed as "Storno" closes it (an edition's
// button has closed it already, taking what it showed), its clock going and
// the failure on the message line, naming the slot.
void PokracujBezNovehoStartu(TTelvo& f) {
  if (PanelNastaveniOtevren) PrepniPanelNastaveni(3);
  PozadavekKonce = 0;
  // The save's "PROBÍHÁ UKLÁDÁNÍ DAT..." is over.
  InfoText = "";
  ZpracujZpravy();
  PrekresliPanel(1);
  Hlaseni("SOUBOR " + NeulozenyZaznam + " NEZAPSÁN.", 3);
  f.Timer6.SetEnabled(true);
}

// The form goes: a run not ended by "Ukončení programu" is ended here.
void KonecBehuSFormularem() {
  if (PozadavekKonce || PozadavekUkonceni) return;
  // The lines below come after the diary was closed by UzavriOblast and are
  // dropped, as the diary does with every line after its closing.
  UzavriOblast();
  UkonciBeh();
  const std::string cas = FormatujRadekCasu();
  ZapisDoDeniku(RadekKonceProgramu(), 0);
  ZapisDoDeniku(cas, 0);
  ZapisDoDeniku("****************************************", 0);
}

}  // namespace

void NovyStartPoKonciBehu() {
  // The tick would take the stop request to the end, but the button has
  // stopped the tick: the end runs here, in its form without the end request,
  // which saves the run when the settings ask for it and purges old files,
  // but ends nothing.
  NeulozenyZaznam.clear();
  const uint8_t neulozenDrive = ZaznamNeulozen;
  UkonciProgram();
  if (!NeulozenyZaznam.empty()) {
    // The run the user asked to keep is not in its slot: it is not thrown
    // away. The failure is said where the user looks, and the user may free
    // space and click again, or untick the save and throw the run away; so
    // it does not make the program's end a failure as a save lost unseen
    // does.
    ZaznamNeulozen = neulozenDrive;
    PokracujBezNovehoStartu(*Telvo);
  } else {
    // Only now is the area closed for the new run.
    ProvedNovyStart();
  }
  // A close that came meanwhile is taken now: the run kept ends as Alt+F4
  // ends it (its save tried again, a failure the end's status), the new
  // run waiting for its start goes with the form.
  NovyStartProbiha = 0;
  if (ZavreniOdlozeno == 1) {
    ZavreniOdlozeno = 0;
    Telvo->Close();
  }
}

std::string RadekKonceProgramu() {
  if (Profil().edice) return RadekKonceProgramuTelvo();
  return "*       KONEC PROGRAMU " + std::string(Profil().program) + " PRO OBLAST " + KodOblasti + "       *";
}

void PripojObsluhuBehu(TTelvo& f) {
  UkonceniProgramu = UkonciProgram;
  f.OnActivate = [&f] { Main(f); };
  f.OnClose = [&f](bool& lzeZavrit) { FormClose(f, lzeZavrit); };
  f.OnDestroy = [] { KonecBehuSFormularem(); };

  f.Button1.OnClick = [] { Button1Click(); };
  f.Button2.OnClick = [] { Button2Click(); };
  f.Button3.OnClick = [] { Button3Click(); };
  f.Button4.OnClick = [&f] { Button4Click(f); };
  f.Button5.OnClick = [&f] { Button5Click(f); };

  f.Button9.OnClick = [] { ZobrazPanelOblasti(0); };   // "Konec"
  f.Button10.OnClick = [] { ZobrazPanelOblasti(2); };  // "Další >"

  f.Timer6.onTimer = [] { Timer6Timer(); };
  f.Timer8.onTimer = [] { KrokOdpoctuOblasti(); };
}
