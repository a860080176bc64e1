// The main form's handlers that drive the run: its activation (the
// start-up), the settings panel's buttons "Start / Pokračování", "Storno",
// "Pauza", "Ukončení programu" and "Nový start", the area panel's buttons,
// the tick timer Timer6, the area countdown Timer8, a close request from
// the desktop (the end of a started run as Alt+F4 ends it) and the end of
// the run when the form goes. The form declares the components; the program's life
// installs these as their event handlers.
#pragma once

#include <string>

class TTelvo;

// Installs the handlers on the form; the main block calls it once the form
// is created, before it is shown.
void PripojObsluhuBehu(TTelvo& f);

// A return to the window during a run pauses it, as F10 does, where the
// settings panel does not already hold the clock. The tick runs on: keys are
// taken only inside it, so F10 resumes the run, as does the settings panel.
void PozastavPriNavratu(TTelvo& f);

// "Nový start" once its button has asked the run to stop: the run ends as
// the stop request ends it (UkonciProgram without the end request: the
// situation saved when "Uložit stav při ukončení / novém startu" is set and
// the run was started, old files purged, the program left running), then
// the run starts anew (ProvedNovyStart). When that save cannot be written
// the run is kept instead: the stop request is withdrawn, the settings panel
// closed, the clock let go and the slot named on the message line (besides
// the diary and standard error, where the save says it), and the failure
// does not make the program's end one. A close request of the window that
// came since the click is taken once this is over.
void NovyStartPoKonciBehu();

// The banner of the diary when the form goes without "Ukončení programu".
std::string RadekKonceProgramu();

// The editions' forms (lifecycle/obsluha_telvo.cpp): the activation leaves
// the fonts to the start-up; "Nový start" applies the settings panel before
// it starts anew; the tick keeps no one-key-per-tick lock; the banner names
// the build's title.
void MainTelvo(TTelvo& f);
void Button5ClickTelvo(TTelvo& f);
void Timer6TimerTelvo();
std::string RadekKonceProgramuTelvo();
