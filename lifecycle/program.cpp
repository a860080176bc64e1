#include "lifecycle/program.h"

#include <memory>

#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "lifecycle/obsluha.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/stav.h"
#include "ui/telvo.h"

int SpustAplikaci(int argc, char** argv, const ProfilSestaveni& profil) {
  int status = 0;
  if (!plat::app::Init(argc, argv, &status)) return status;
  NastavProfil(profil);
  // The menu labels are data of the build.
  PopiskyMenu = VychoziPopiskyMenu();
  PripravPaletu();
  plat::app::MainWindow().SetTitle(profil.titulek);

  auto hlavni = std::make_unique<TTelvo>();
  Telvo = hlavni.get();
  PripojObsluhuBehu(*Telvo);
  std::unique_ptr<TDvkGVD> graf;
  if (profil.maOknoGVD) {
    graf = std::make_unique<TDvkGVD>();
    DvkGVD = graf.get();
  }
  // Showing the window activates it: the start-up runs from there.
  Telvo->Show();
  status = plat::app::Run();

  Telvo->FormDestroy();
  // A save or a load that failed makes the end a failure, whatever ended
  // the run.
  if (status == 0 && KonecSeSelhanim()) status = 1;
  DvkGVD = nullptr;
  graf.reset();
  Telvo = nullptr;
  hlavni.reset();
  return status;
}
