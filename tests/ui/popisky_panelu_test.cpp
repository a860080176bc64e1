// The captions of the settings panel and the area panel show whole: no
// label's text runs under another control or past its panel's edge, in the
// basic and in the wide layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/drive.h"
#include "tests/reference.h"
#include "tests/rozlozeni_programu.h"
#include "tests/ui/telvo_fixture.h"
#include "ui/panel_oblasti.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;
using telvotest::TelvoTest;

plat::Canvas Obraz() {
  plat::Canvas c;
  plat::app::MainWindow().Compose(c);
  return c;
}

// The labels of the panel whose text does not show whole: each label is
// drawn alone on its panel, and its ink must stand in the whole picture
// too, within the panel's client area.
std::vector<std::string> ZakrytePopisky(plat::Container& panel) {
  std::vector<std::string> zakryte;
  const plat::Canvas cely = Obraz();
  const plat::Rect klient = panel.ClientRectWindow();
  std::vector<plat::Control*> zobrazene;
  for (plat::Control* c : panel.Controls())
    if (c->Visible()) zobrazene.push_back(c);
  for (plat::Control* c : zobrazene) {
    auto* popisek = dynamic_cast<plat::Label*>(c);
    if (!popisek || popisek->Caption().empty()) continue;
    for (plat::Control* d : zobrazene) d->SetVisible(d == c);
    const plat::Canvas sam = Obraz();
    c->Hide();
    const plat::Canvas bez = Obraz();
    for (plat::Control* d : zobrazene) d->Show();

    const plat::Rect r = c->WindowRect();
    bool cely_popisek = r.left >= klient.left && r.right <= klient.right && r.top >= klient.top &&
                        r.bottom <= klient.bottom;
    long inkoust = 0;
    for (int y = 0; y < sam.Height() && cely_popisek; ++y)
      for (int x = 0; x < sam.Width(); ++x)
        if (sam.Pixel(x, y) != bez.Pixel(x, y)) {
          ++inkoust;
          if (cely.Pixel(x, y) != sam.Pixel(x, y)) cely_popisek = false;
        }
    if (!cely_popisek || inkoust == 0) zakryte.push_back(c->Caption());
  }
  return zakryte;
}

// The settings panel as the start shows it, in the basic layout (800) or,
// with the area's wide layout file in place, the wide one (960).
class PopiskyPanelu : public TelvoTest, public ::testing::WithParamInterface<int> {
 protected:
  void SpustVRozlozeni() {
    if (GetParam() == 960) {
      std::error_code chyba;
      fs::copy_file(rozlozeni::Rozlozeni("dorvik") / "DATA__00" / "SO960_00.DAT",
                    adresar_.Cesta() / "DATA__00" / "SO960_00.DAT", chyba);
      ASSERT_FALSE(chyba) << chyba.message();
    }
    Spust();
    ASSERT_TRUE(Telvo->Panel1.Visible());
    ASSERT_EQ(SirkaRozlozeni, GetParam());
  }
};

TEST_P(PopiskyPanelu, PanelNastaveniUkazujeKazdyPopisekCely) {
  SpustVRozlozeni();
  // The wide layout shows its check box and label.
  EXPECT_EQ(Telvo->Label28.Visible(), GetParam() == 960);
  EXPECT_EQ(ZakrytePopisky(Telvo->Panel1), std::vector<std::string>{});
  // The economical crossings' label with the time limit beside it.
  Telvo->CheckBox10.SetChecked(true);
  Telvo->CheckBox5.SetChecked(true);
  EXPECT_TRUE(Telvo->SpinEdit9.Visible());
  EXPECT_EQ(ZakrytePopisky(Telvo->Panel1), std::vector<std::string>{});

  const plat::Canvas cely = Obraz();
  const plat::Rect r = Telvo->Panel1.WindowRect();
  plat::Canvas panel(r.Width(), r.Height());
  panel.CopyRect(0, 0, cely, r.left, r.top, r.Width(), r.Height());
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(
      panel, fs::path(SIM_TEST_DIR) / "ui" / "reference" / ("nastaveni_" + std::to_string(GetParam()) + ".bmp"),
      zapsano));
}

TEST_P(PopiskyPanelu, PanelOblastiUkazujeKazdyPopisekCely) {
  SpustVRozlozeni();
  Telvo->Panel1.Hide();
  ZobrazPanelOblasti(1);
  ASSERT_TRUE(Telvo->Panel4.Visible());
  EXPECT_EQ(ZakrytePopisky(Telvo->Panel4), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rozlozeni, PopiskyPanelu, ::testing::Values(800, 960));

}  // namespace
