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
#include "../ui/telvo_fixture.h"
#include "core/cisla.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/kroky.h"
#include "panel/obrazovka.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/hlavicka.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

bool ObnovitReference() {
  const char* v = std::getenv("SIM_REFRESH_REFERENCE");
  return v && std::string(v) == "1";
}

// The picture's pixel (x, y), 24 bits.
plat::Rgb Bod24(const plat::Canvas& c, int x, int y) { return c.Pixel(x, y) & 0xFFFFFF; }

// Unchanged pixels at a quarter of their brightness, changed ones magenta.
plat::Canvas Rozdil(const plat::Canvas& a, const plat::Canvas& b) {
  plat::Canvas d(a.Width(), a.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const plat::Rgb p = Bod24(a, x, y);
      if (p == Bod24(b, x, y))
        d.SetPixel(x, y, plat::RgbOf(plat::RedOf(p) / 4, plat::GreenOf(p) / 4, plat::BlueOf(p) / 4));
      else
        d.SetPixel(x, y, plat::RgbOf(0xFF, 0x00, 0xFF));
    }
  return d;
}

class Oblast00 : public telvotest::TelvoTest, public ::testing::WithParamInterface<int> {
 protected:
  // The area set up and drawn as at the start of a simulation, in the
  // layout of the width.
  void NakresliStart(int sirka) {
    if (sirka == 960) {
      // The fixture keeps the basic layout; the wide one needs its file.
      const fs::path program = fs::path(SIM_BINARY_DIR) / "run" / "dorvik";
      fs::copy_file(program / "DATA__00" / "SO960_00.DAT", adresar_.Cesta() / "DATA__00" / "SO960_00.DAT");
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

// Compares the picture with the reference of that name, or writes it anew
// under SIM_REFRESH_REFERENCE=1. On a difference the picture drawn and a
// difference picture go into the build folder.
void SrovnejSReferenci(const plat::Canvas& obraz, const std::string& jmeno) {
  const fs::path reference = fs::path(SIM_TEST_DIR) / "panel" / "reference" / (jmeno + ".bmp");
  if (ObnovitReference()) {
    fs::create_directories(reference.parent_path());
    ASSERT_TRUE(plat::SaveBmp8(reference.string(), obraz)) << reference;
    plat::Canvas kontrola;
    ASSERT_TRUE(plat::LoadBmp(reference.string(), kontrola));
    ASSERT_TRUE(kontrola == obraz) << "the reference does not read back as written";
    GTEST_SKIP() << "reference written: " << reference;
  }

  plat::Canvas ocekavany;
  std::string chyba;
  ASSERT_TRUE(plat::LoadBmp(reference.string(), ocekavany, &chyba))
      << reference << ": " << chyba << " (SIM_REFRESH_REFERENCE=1 writes it)";
  ASSERT_EQ(ocekavany.Width(), obraz.Width());
  ASSERT_EQ(ocekavany.Height(), obraz.Height());

  long rozdilnych = 0;
  int prvniX = -1, prvniY = -1;
  for (int y = 0; y < obraz.Height(); ++y)
    for (int x = 0; x < obraz.Width(); ++x)
      if (Bod24(obraz, x, y) != Bod24(ocekavany, x, y)) {
        if (rozdilnych++ == 0) prvniX = x, prvniY = y;
      }
  if (rozdilnych == 0) return;

  const fs::path vystup = fs::path(SIM_BINARY_DIR) / "reference";
  fs::create_directories(vystup);
  const fs::path skutecny = vystup / (jmeno + "_skutecny.bmp");
  const fs::path rozdil = vystup / (jmeno + "_rozdil.bmp");
  plat::SaveBmp24(skutecny.string(), obraz);
  plat::SaveBmp24(rozdil.string(), Rozdil(obraz, ocekavany));
  ADD_FAILURE() << rozdilnych << " pixels differ from " << reference << ", the first at (" << prvniX << ", "
                << prvniY << ").\nThe picture drawn: " << skutecny << "\nThe differences: " << rozdil
                << "\nSIM_REFRESH_REFERENCE=1 takes the picture drawn as the new reference.";
}

// The header strip's tabbed panel, cut out of the panel.
plat::Canvas Hlavicka() {
  plat::Canvas vyrez(int(SirkaRozlozeni) - LevyOkrajHlavicky, 81);
  vyrez.CopyRect(0, 0, PaintBox1(), LevyOkrajHlavicky, 0, vyrez.Width(), vyrez.Height());
  return vyrez;
}

TEST_P(Oblast00, StartovniObrazShodnySReferenci) {
  const int sirka = GetParam();
  NakresliStart(sirka);
  if (HasFatalFailure()) return;
  const plat::Canvas& obraz = PaintBox1();
  ASSERT_EQ(obraz.Width(), sirka);
  ASSERT_EQ(obraz.Height(), 600);
  SrovnejSReferenci(obraz, "oblast00_" + std::to_string(sirka));
}

TEST_P(Oblast00, TabuleAMapaHlavickyShodneSReferenci) {
  const int sirka = GetParam();
  NakresliStart(sirka);
  if (HasFatalFailure()) return;
  // Board entries of sample trains: plain, banking, exceptional
  // consignment, special mark, a reversal, a service train, a number prefix.
  ASSERT_TRUE(OtevriSouborGVD());
  for (const auto& [zaznam, predcisli] : std::vector<std::pair<long, uint8_t>>{
           {5, 0}, {14, 0}, {13, 0}, {4, 0}, {7, 0}, {20, 0}, {30, 0}, {24, 0}, {23, 3}}) {
    std::string radek;
    ASSERT_TRUE(CtiRadekGVD(zaznam, radek));
    PridejNaTabuli(SestavPopisVlaku(radek, 0, predcisli));
  }
  VybranaZalozka = 1;
  KresliHlavicku();
  SrovnejSReferenci(Hlavicka(), "hlavicka_tabule_" + std::to_string(sirka));
  VybranaZalozka = 4;
  KresliHlavicku();
  SrovnejSReferenci(Hlavicka(), "hlavicka_mapa_" + std::to_string(sirka));
}

INSTANTIATE_TEST_SUITE_P(Rozlozeni, Oblast00, ::testing::Values(800, 960),
                         [](const ::testing::TestParamInfo<int>& i) { return "Sirka" + std::to_string(i.param); });

}  // namespace
