// The header band of every sample area, in each of its layouts: the element
// menus, the popup list, the signal and crossing views and the station
// queue clear their boxes at the top left as they open and close. Nothing
// the area itself draws there (its captions, its bar gauge) may lie in those
// boxes, or a menu would erase it until the next full redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "panel/detail.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/prekresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "panel/zasobnik.h"
#include "panel/znacky.h"
#include "plan_pomoc.h"
#include "platform/app.h"

namespace {

struct Oblast {
  const ProfilSestaveni* profil;
  const char* slozka;  // under data/
  const char* kod;
  int sirka;
};

const Oblast kOblasti[] = {
    {&kProfilDorvik, "dorvik/DATA__00", "00", 800}, {&kProfilDorvik, "dorvik/DATA__00", "00", 960},
    {&kProfilTelvo9, "telvo9", "09", 800},          {&kProfilTelvo3U, "telvo3u", "3U", 800},
    {&kProfilTelvo3N, "telvo3n", "3N", 800},
};

struct Pohled {
  const char* popis;
  void (*otevri)();
  void (*zavri)();
};

void ZavriMenuADetail() {
  ZavriMenu();
  SmazDetail();
}

const Pohled kPohledy[] = {
    {"the menu of station A", [] { OtevriMenuPrvku(4000 + 'A', true); }, ZavriMenu},
    {"the menu of station B", [] { OtevriMenuPrvku(4000 + 'B', true); }, ZavriMenu},
    {"the menu of main signal 1 with its view", [] { OtevriMenuPrvku(1001, true); }, ZavriMenuADetail},
    {"the menu of crossing 1 with its view", [] { OtevriMenuPrvku(8001, true); }, ZavriMenuADetail},
    {"the popup list of station A", [] { SeznamVlakuStanice(1, 'A'); }, [] { PodkladSeznamu(0); }},
    {"the queue of station A", [] { OtevriZasobnik('A', true); }, [] { OtevriZasobnik('A', false); }},
};

class PruhHlavicky : public ::testing::TestWithParam<Oblast> {
 protected:
  void TearDown() override { VynulujStavVsech(); }
  ProfilVTestu profil_{*GetParam().profil};
};

std::string JmenoOblasti(const ::testing::TestParamInfo<Oblast>& info) {
  return std::string("Oblast") + info.param.kod + "_" + std::to_string(info.param.sirka);
}

TEST_P(PruhHlavicky, NicZOblastiNesmazeMenuAniSeznam) {
  const Oblast& o = GetParam();
  PripravCistyPanel();
  plat::app::MainWindow().SetClientSize(o.sirka, 600);
  SirkaRozlozeni = SirkaKresleni = uint16_t(o.sirka);
  ZacatekZprav = uint16_t(o.sirka / 2);
  LevyOkrajHlavicky = o.sirka == 960 ? 427 : 400;
  KodOblasti = o.kod;
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/" + o.slozka + "/";
  NastavPromenneOblasti(KodOblasti);
  ASSERT_TRUE(NactiTopologii());
  if (o.sirka == 960) {
    RozlozeniPovoleno = 1;
    Nastaveni[NastSirokyObraz] = 1;
    NactiPosunyObrazovky(SouborRozvrzeni());
    NactiSouradnice(SouborRozvrzeni());
  }
  Nastaveni[NastPrejezdy] = 1;
  ASSERT_GT(Napisy.Pocet(), 0);
  ASSERT_GT(TabulkaG[1].X, 0) << "the area has its gauge";

  PrekresliPanel(1);
  KresliSloupec(1, 0, 0);
  const plat::Canvas plan = PaintBox1();
  // The pixels of the area's captions and gauge alone.
  PaintBox1().Fill(Paleta[0]);
  for (long i = 1; i <= Napisy.Pocet(); ++i) KresliNapis(i);
  KresliSloupec(1, 0, 0);
  const plat::Canvas vlastni = PaintBox1();
  PaintBox1() = plan;

  const auto nezmeneno = [&](bool cely) -> ::testing::AssertionResult {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < o.sirka; ++x)
        if ((cely || vlastni.Pixel(x, y) != Paleta[0]) && PaintBox1().Pixel(x, y) != plan.Pixel(x, y))
          return ::testing::AssertionFailure() << "changed at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
  };
  for (const Pohled& p : kPohledy) {
    SCOPED_TRACE(p.popis);
    p.otevri();
    EXPECT_TRUE(nezmeneno(false)) << "while it is open";
    p.zavri();
    EXPECT_TRUE(nezmeneno(true)) << "once it is closed";
    PaintBox1() = plan;
  }
}

INSTANTIATE_TEST_SUITE_P(VzorkoveOblasti, PruhHlavicky, ::testing::ValuesIn(kOblasti), JmenoOblasti);

}  // namespace
