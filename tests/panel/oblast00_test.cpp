// The panel of the sample area "00" as a simulation starts, compared pixel
// for pixel with its reference picture in tests/panel/reference/. The area
// is set up the way the start-up does it: its folders and constants, the
// settings defaults, the topology, the layout with its screen layout file,
// the full redraw, the level indicator, the clock, the score and the level
// crossings.
//
// SIM_REFRESH_REFERENCE=1 writes the reference pictures anew instead of
// comparing. On a difference the test writes the picture it got and a
// difference picture (unchanged pixels dimmed, changed ones magenta) into
// the build folder and names them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../docasny_adresar.h"
#include "../reference.h"
#include "../rozlozeni_programu.h"
#include "../ui/telvo_fixture.h"
#include "core/cisla.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/hlavicka.h"
#include "panel/kroky.h"
#include "panel/obrazovka.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

fs::path Reference(int sirka) {
  return fs::path(SIM_TEST_DIR) / "panel" / "reference" / ("oblast00_" + std::to_string(sirka) + ".bmp");
}

class Oblast00 : public telvotest::TelvoTest, public ::testing::WithParamInterface<int> {
 protected:
  // The area set up and drawn as at the start of a simulation, in the
  // layout of the width.
  void NakresliStart(int sirka) {
    if (sirka == 960) {
      // The fixture keeps the basic layout; the wide one needs its file.
      fs::copy_file(rozlozeni::Rozlozeni("dorvik") / "DATA__00" / "SO960_00.DAT",
                    adresar_.Cesta() / "DATA__00" / "SO960_00.DAT");
    }
    Vytvor();
    PripravPaletu();
    KodOblasti = "00";
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
    ZjistiRezimyObrazovky();
    NastavRezimPodleRozvrzeni(960, 600);
    NactiDataOblasti();
    ASSERT_EQ(RozlozeniPovoleno, sirka == 960 ? 1 : 0);
    if (sirka == 960)
      NastavSirokyObraz();
    else
      NastavZakladniObraz();
    const std::string rozvrzeni = AdresarDat + "SO" + PrevedCisloNaText(SirkaRozlozeni) + "_" + KodOblasti + ".DAT";
    NactiPosunyObrazovky(rozvrzeni);
    NactiSouradnice(rozvrzeni);
    ASSERT_EQ(SirkaKresleni, sirka);

    // A fixed start time: the picture must not follow the PC clock.
    CasHodiny = 8;
    CasMinuty = CasSekundy = 0;
    CasText = "08:00:00";
    CasHHMM = "0800";
    PrekresliPanel(1);
    KresliUkazatelUrovne();
    KresliCas();
    KresliSkore();
    NastavPrejezdy();
  }
};

TEST_P(Oblast00, StartovniObrazShodnySReferenci) {
  const int sirka = GetParam();
  NakresliStart(sirka);
  if (HasFatalFailure()) return;
  const plat::Canvas& obraz = PaintBox1();
  ASSERT_EQ(obraz.Width(), sirka);
  ASSERT_EQ(obraz.Height(), 600);
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(obraz, Reference(sirka), zapsano));
  if (zapsano) GTEST_SKIP() << "reference written: " << Reference(sirka);
}

// The header strip's tabbed panel, cut out of the panel.
plat::Canvas Hlavicka() {
  plat::Canvas vyrez(int(SirkaRozlozeni) - LevyOkrajHlavicky, 81);
  vyrez.CopyRect(0, 0, PaintBox1(), LevyOkrajHlavicky, 0, vyrez.Width(), vyrez.Height());
  return vyrez;
}

TEST_P(Oblast00, TabuleAMapaHlavickyShodneSReferenci) {
  const int sirka = GetParam();
  NakresliStart(sirka);
  if (HasFatalFailure()) return;
  // Board entries of sample trains: plain, banking (81108 given the mark of
  // a banking engine from Modrava, which the sample timetable no longer
  // asks), exceptional consignment, special mark, a reversal, a service
  // train, a number prefix.
  ASSERT_TRUE(OtevriSouborGVD());
  for (const auto& [zaznam, predcisli] : std::vector<std::pair<long, uint8_t>>{
           {5, 0}, {14, 0}, {13, 0}, {4, 0}, {7, 0}, {20, 0}, {30, 0}, {24, 0}, {23, 3}}) {
    std::string radek;
    ASSERT_TRUE(CtiRadekGVD(zaznam, radek));
    if (zaznam == 14) radek[21] = 'A';
    PridejNaTabuli(SestavPopisVlaku(radek, 0, predcisli));
  }
  bool zapsano = false;
  for (const auto& [zalozka, jmeno] : std::vector<std::pair<uint8_t, std::string>>{{1, "tabule"}, {4, "mapa"}}) {
    VybranaZalozka = zalozka;
    KresliHlavicku();
    const fs::path reference = fs::path(SIM_TEST_DIR) / "panel" / "reference" /
                               ("hlavicka_" + jmeno + "_" + std::to_string(sirka) + ".bmp");
    EXPECT_TRUE(reftest::ShodaSReferenci(Hlavicka(), reference, zapsano)) << jmeno;
  }
  if (zapsano) GTEST_SKIP() << "references written";
}

INSTANTIATE_TEST_SUITE_P(Rozlozeni, Oblast00, ::testing::Values(800, 960),
                         [](const ::testing::TestParamInfo<int>& i) { return "Sirka" + std::to_string(i.param); });

}  // namespace
