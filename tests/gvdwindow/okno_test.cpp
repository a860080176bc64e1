// The graph form: its menu, showing and hiding, the pause item and the
// opening over the screen.
#include "gvdwindow/gvd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stav.h"
#include "gvdwindow/stav.h"
#include "tests/gvdwindow/gvd_fixture.h"

namespace {

using gvdtest::GvdTest;

class OknoGVD : public GvdTest {};

std::vector<std::string> Popisky(const std::vector<plat::MenuItem*>& polozky) {
  std::vector<std::string> p;
  for (const plat::MenuItem* i : polozky) p.push_back(i->Caption());
  return p;
}

TEST_F(OknoGVD, NabidkaJakoVNavrhu) {
  EXPECT_EQ(Popisky(Okno().MainMenu1.Items()),
            (std::vector<std::string>{"Nastavení", "O 1 hod. vzad", "O 1 hod. vpřed", "Čas simulace",
                                      "Výstupní sestavy", "X"}));
  EXPECT_EQ(Popisky(Okno().A1.Items()),
            (std::vector<std::string>{"Rozsah &2 h", "Rozsah &3 h", "Rozsah &5 h", "Překlopení GVD", "Tmavé pozadí",
                                      "-", "Zpět do simulace"}));
  EXPECT_EQ(Popisky(Okno().N5.Items()), (std::vector<std::string>{"GVD do obrazových souborů"}));
  EXPECT_EQ(Okno().Image1.Width(), 1024);
}

// The first showing gives the image its working size; the view starts an
// hour before the current one; hiding keeps the scroll position and sets the
// follow mark of the panel.
TEST_F(OknoGVD, ZobrazeniASkryti) {
  NactiVzor();
  Okno().Image1.SetBounds(0, 0, 1024, 960);
  Okno().Image1.SetPictureSize(1024, 960);
  Okno().SetBounds(0, 0, 960, 600);
  RozsahGVD = 3;
  CasHHMM = "2210";
  PoziceListyGVD = 120;
  Okno().Show();
  EXPECT_EQ(Okno().Image1.Height(), 900);
  EXPECT_EQ(Okno().Image1.Picture().Height(), 900);
  EXPECT_EQ(PocatecniHodinaGVD, 20);
  EXPECT_EQ(Okno().VertScrollPosition(), 120);
  EXPECT_EQ(Obraz().Pixel(62, 100), 0x00A8E8u);  // drawn

  Okno().SetVertScrollPosition(200);
  SimulacniCas = 5000;
  Okno().Hide();
  EXPECT_EQ(PoziceListyGVD, 200);
  EXPECT_EQ(ZnackaGVD, 5000);
}

TEST_F(OknoGVD, TmavePozadiMeniPopisekABarvuOkna) {
  NactiVzor();
  Okno().N1.Click();
  EXPECT_EQ(TmavePozadiGVD, 1);
  EXPECT_EQ(Okno().N1.Caption(), "Světlé pozadí");
  EXPECT_EQ(Okno().Color(), plat::RgbOf(0, 0, 0));
  EXPECT_EQ(Obraz().Pixel(1000, 500), 0x000000u);
  Okno().N1.Click();
  EXPECT_EQ(Okno().N1.Caption(), "Tmavé pozadí");
  EXPECT_EQ(Okno().Color(), plat::colors::kFace);
}

TEST_F(OknoGVD, PolozkaPauzyPodlePauzy) {
  Pauza = 0;
  NastavPolozkuPauzyGVD();
  EXPECT_EQ(Okno().X1.Caption(), "Zastavení simulace");
  Okno().X1.Click();
  EXPECT_EQ(Pauza, 1);
  EXPECT_EQ(Okno().X1.Caption(), "Běh simulace");
  Okno().X1.Click();
  EXPECT_EQ(Pauza, 0);
  EXPECT_EQ(Okno().X1.Caption(), "Zastavení simulace");
}

TEST_F(OknoGVD, MenuPosouvaPohledAVraciCasSimulace) {
  NactiVzor();
  Pohled(3, 21);
  Okno().C1.Click();
  EXPECT_EQ(PocatecniHodinaGVD, 0);
  Okno().B1.Click();
  EXPECT_EQ(PocatecniHodinaGVD, 21);
  CasHHMM = "1015";
  Okno().D1.Click();
  EXPECT_EQ(PocatecniHodinaGVD, 9);
  Okno().N4.Click();
  EXPECT_EQ(RozsahGVD, 2);
  Okno().N2.Click();
  EXPECT_EQ(RozsahGVD, 5);
  Okno().N3.Click();
  EXPECT_EQ(RozsahGVD, 3);
}

// Opening places the window over the whole screen with the clock in its
// caption and gives it the input; ESC closes it and sets the follow mark.
TEST_F(OknoGVD, OtevreniPresCelouObrazovku) {
  NactiVzor();
  CasText = "10:15:07";
  Pauza = 1;
  SimulacniCas = 800;
  ZobrazOknoGVD();
  EXPECT_EQ(Okno().Left(), 0);
  EXPECT_EQ(Okno().Top(), 0);
  EXPECT_EQ(Okno().Width(), 960);
  EXPECT_EQ(Okno().Height(), 600);
  EXPECT_EQ(Okno().Caption(), "Dorvik GVD   10:15:07");
  EXPECT_EQ(Okno().X1.Caption(), "Běh simulace");
  EXPECT_TRUE(JeOknoGVDZobrazeno());
  EXPECT_EQ(&plat::app::MainWindow().Sink(), &Okno());
  EXPECT_EQ(ZnackaGVD, 0);
  SimulacniCas = 900;
  plat::app::MainWindow().Sink().KeyDown(plat::vk::kEscape, 0);
  EXPECT_FALSE(JeOknoGVDZobrazeno());
  EXPECT_EQ(ZnackaGVD, 900);
}

}  // namespace
