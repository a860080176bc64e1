/*
 * Starts the platform, returning its status on failure, then sets the profile before showing the
 * window and running.
 */
#include "ui/program.h"

#include "platform/app.h"

int SpustProgram(int argc, char** argv, const ProfilSestaveni& profil) {
  int status = 0;
  if (!plat::app::Init(argc, argv, &status)) return status;
  NastavProfil(profil);
  plat::Window& okno = plat::app::MainWindow();
  okno.SetTitle(profil.titulek);
  okno.SetClientSize(800, 600);
  okno.Show();
  return plat::app::Run();
}
