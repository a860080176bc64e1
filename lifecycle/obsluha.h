// The main form's handlers that drive the run: its activation (the
// start-up), the settings panel's buttons "Start / Pokračování", "Storno",
// "Pauza", "Ukončení programu" and "Nový start", the area panel's buttons,
// the tick timer Timer6, the area countdown Timer8 and the end of the run
// when the form goes. The form declares the components; the program's life
// installs these as their event handlers.
#pragma once

class TTelvo;

// Installs the handlers on the form; the main block calls it once the form
// is created, before it is shown.
void PripojObsluhuBehu(TTelvo& f);
