// The editions' forms of the handlers that drive the run.
#include <string>

#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "lifecycle/obsluha.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "platform/app.h"
#include "ui/panel_nastaveni.h"
#include "ui/telvo.h"

void MainTelvo(TTelvo& f) {
  f.Timer1.SetEnabled(false);
  PozastavPriNavratu(f);
  SpustProgram();
}

// "Nový start": what the panel shows is applied first, so the new run starts
// with it.
void Button5ClickTelvo(TTelvo& f) {
  // A new start or the end under way takes no second click (as the shared
  // form).
  if (PozadavekKonce) return;
  NovyStartProbiha = 1;
  f.Timer6.SetEnabled(false);
  PozadavekKonce = 1;
  PrepniPanelNastaveni(0);
  ZpracujZpravy();
  plat::app::Sleep(20);
  NovyStartPoKonciBehu();
}

void Timer6TimerTelvo() {
  PosunCas();
  ZpracujTik();
}

std::string RadekKonceProgramuTelvo() {
  return "*       KONEC PROGRAMU " + DoplnZleva(Profil().nazevVDeniku, ' ', 9) + "       *";
}
