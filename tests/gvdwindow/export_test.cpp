// Export of the day's graph into bitmap slices.
#include "gvdwindow/export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gvdwindow/stav.h"
#include "gvdwindow/vlaky.h"
#include "platform/bmp.h"
#include "platform/cp1250.h"
#include "platform/drive.h"
#include "platform/files.h"
#include "tests/docasny_adresar.h"
#include "tests/plny_disk.h"
#include "tests/gvdwindow/gvd_fixture.h"

namespace {

using gvdtest::GvdTest;
namespace fs = std::filesystem;

class ExportGVD : public GvdTest {};

TEST_F(ExportGVD, VyrezyRozsahu) {
  KodOblasti = "05";
  struct Pripad {
    int32_t rozsah, vyrezu;
    const char* prvni;
    const char* posledni;
  };
  const Pripad pripady[] = {
      {2, 12, "G05_00-02.bmp", "G05_22-00.bmp"},
      {3, 8, "G05_00-03.bmp", "G05_21-00.bmp"},
      {5, 5, "G05_00-05.bmp", "G05_20-01.bmp"},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(PocetVyrezuGVD(p.rozsah), p.vyrezu);
    EXPECT_EQ(NazevVyrezuGVD(0, p.rozsah), std::string("DATA_NJR\\VYSTUPY\\") + p.prvni);
    EXPECT_EQ(NazevVyrezuGVD(p.vyrezu - 1, p.rozsah), std::string("DATA_NJR\\VYSTUPY\\") + p.posledni);
  }
}

TEST_F(ExportGVD, PaletaDrziVsechnyBarvyGrafuPresne) {
  const std::vector<plat::Rgb> paleta = PaletaGVD();
  ASSERT_EQ(paleta.size(), 256u);
  std::vector<plat::Rgb> barvy = {0x909030, 0x707070};
  for (uint8_t tmave : {0, 1}) {
    const TBarvyGVD b = BarvyGVD(tmave);
    barvy.insert(barvy.end(), {b.Pozadi, b.Mrizka, b.Text});
    for (uint8_t kod : {0, 1, 8, 10, 12, 15}) barvy.push_back(BarvaVlakuGVD(kod, tmave));
  }
  for (plat::Rgb c : barvy) EXPECT_NE(std::find(paleta.begin(), paleta.end(), c), paleta.end()) << std::hex << c;
}

// Range 3 h of area "05": eight slices, the caption growing by two dots a
// slice, the closing message, and the view as it was; a slice that cannot
// be written is reported in its box and on standard error, the others are
// written, and the closing message counts them.
TEST_F(ExportGVD, OsmVyrezuZpravaAPohledZpet) {
  DocasnyAdresar adresar;
  KodOblasti = "05";
  NactiVzor();
  Pohled(3, 7);
  CaraCasuGVD = 0;
  fs::create_directories("DATA_NJR/VYSTUPY/G05_03-06.bmp");  // cannot be written
  Okno().SetCaption("Dorvik GVD   Čekejte...");
  testing::internal::CaptureStderr();
  UlozGVDDoObrazu();
  // The null backend writes message boxes to stderr, in UTF-8.
  const std::string zpravy = plat::Utf8ToCp1250(testing::internal::GetCapturedStderr());

  EXPECT_EQ(Okno().Caption(), "Dorvik GVD   Čekejte..." + std::string(16, '.'));
  EXPECT_EQ(PocatecniHodinaGVD, 7);
  EXPECT_EQ(PocatecniMinutaGVD, 420);
  EXPECT_EQ(RozsahGVD, 3);
  EXPECT_NE(zpravy.find("Nelze vytvořit soubor DATA_NJR\\VYSTUPY\\G05_03-06.bmp."), std::string::npos) << zpravy;
  EXPECT_NE(zpravy.find("DATA_NJR/VYSTUPY/G05_03-06.bmp not written (a folder of that name: Is a directory)"),
            std::string::npos)
      << zpravy;
  EXPECT_NE(zpravy.find("Uloženo 7 z 8 bitmap v adr. DATA_NJR\\VYSTUPY"), std::string::npos) << zpravy;
  EXPECT_LT(zpravy.find("Nelze"), zpravy.find("Uloženo"));
  for (const char* nazev : {"G05_00-03.bmp", "G05_06-09.bmp", "G05_09-12.bmp", "G05_12-15.bmp", "G05_15-18.bmp",
                            "G05_18-21.bmp", "G05_21-00.bmp"}) {
    SCOPED_TRACE(nazev);
    const fs::path soubor = fs::path("DATA_NJR/VYSTUPY") / nazev;
    ASSERT_TRUE(fs::is_regular_file(soubor));
    std::vector<uint8_t> data;
    ASSERT_TRUE(plat::ReadWholeFile(soubor.string(), data, plat::kAnySize));
    ASSERT_EQ(data.size(), 54u + 1024 + 1024 * 900);
    EXPECT_EQ(data[18] | data[19] << 8, 1024);
    EXPECT_EQ(data[22] | data[23] << 8, 900);
    EXPECT_EQ(data[28], 8);
  }
  // A slice is the picture of its hours.
  plat::Canvas vyrez;
  ASSERT_TRUE(plat::LoadBmp("DATA_NJR\\VYSTUPY\\G05_09-12.bmp", vyrez));
  Pohled(3, 9);
  PrekresliGVD();
  EXPECT_TRUE(vyrez == Obraz());
}

// The export keeps the message loop waiting to its end, yet the window is
// shown at every slice, before its 100 ms pause: the graph form's caption
// bar with two more dots each time, over the graph of the slice being
// written; at the last one the caption that stands behind the closing
// message.
TEST_F(ExportGVD, KazdyVyrezSeUkazeSTeckamiVTitulku) {
  DocasnyAdresar adresar;
  NactiVzor();
  RozsahGVD = 3;
  CasHHMM = "1015";
  ZobrazOknoGVD();
  struct Ukazano {
    std::string titulek;
    int64_t cas;
    plat::Canvas obraz;
  };
  std::vector<Ukazano> ukazano;
  plat::drive::OnRepaint([&] {
    ukazano.push_back({Okno().Caption(), plat::app::TickMs(), {}});
    plat::app::MainWindow().Compose(ukazano.back().obraz);
  });
  const int64_t zacatek = plat::app::TickMs();
  testing::internal::CaptureStderr();
  Okno().Bitmapy1.Click();
  testing::internal::GetCapturedStderr();
  plat::drive::OnRepaint(nullptr);

  ASSERT_EQ(ukazano.size(), 8u);
  const plat::Rect klient = Okno().ClientRectWindow();
  ASSERT_GT(klient.top, 0);
  for (size_t i = 0; i < ukazano.size(); ++i) {
    SCOPED_TRACE(i);
    const Ukazano& u = ukazano[i];
    const std::string titulek = "Dorvik GVD   Čekejte..." + std::string(2 * (i + 1), '.');
    EXPECT_EQ(u.titulek, titulek);
    EXPECT_EQ(u.cas, zacatek + 100 * int64_t(i));
    // The caption bar (and the menu under it) as the form draws that caption.
    Okno().SetCaption(titulek);
    plat::Canvas vzor;
    plat::app::MainWindow().Compose(vzor);
    for (int y = 0; y < klient.top; ++y)
      for (int x = 0; x < vzor.Width(); ++x) ASSERT_EQ(u.obraz.Pixel(x, y), vzor.Pixel(x, y)) << x << "," << y;
    // The client area shows the slice's graph from its top left.
    plat::Canvas vyrez;
    ASSERT_TRUE(plat::LoadBmp(NazevVyrezuGVD(int32_t(i), 3), vyrez));
    for (int y = klient.top; y < klient.bottom; ++y)
      for (int x = klient.left; x < klient.right; ++x)
        ASSERT_EQ(u.obraz.Pixel(x, y), vyrez.Pixel(x - klient.left, y - klient.top)) << x << "," << y;
  }
  EXPECT_FALSE(ukazano[0].obraz == ukazano[1].obraz);
  Okno().Close();
}

TEST(ZpravaExportuGVD, RikaKolikBitmapVzniklo) {
  const struct {
    int32_t ulozeno, vyrezu;
    const char* zprava;
  } pripady[] = {
      {12, 12, "Vytvořené bitmapy uloženy v adr. DATA_NJR\\VYSTUPY"},
      {11, 12, "Uloženo 11 z 12 bitmap v adr. DATA_NJR\\VYSTUPY"},
      {1, 5, "Uloženo 1 z 5 bitmap v adr. DATA_NJR\\VYSTUPY"},
      {0, 12, "Žádná bitmapa nebyla uložena."},
  };
  for (const auto& p : pripady) EXPECT_EQ(ZpravaOVyrezechGVD(p.ulozeno, p.vyrezu), p.zprava) << p.ulozeno;
}

// Into a read-only folder no slice can be written: each says so, and the
// closing message says that none was saved.
TEST_F(ExportGVD, DoSlozkyJenProCteniZadnaBitmapa) {
  PlnyDisk disk;
  if (!disk.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path puvodni = fs::current_path();
  fs::current_path(disk.Cesta());
  fs::create_directories("DATA_NJR/VYSTUPY");
  KodOblasti = "05";
  NactiVzor();
  Pohled(2, 7);
  ASSERT_TRUE(disk.JenProCteni());
  testing::internal::CaptureStderr();
  UlozGVDDoObrazu();
  const std::string zpravy = plat::Utf8ToCp1250(testing::internal::GetCapturedStderr());
  disk.ProZapis();
  fs::current_path(puvodni);

  size_t boxu = 0, hlaseni = 0;
  for (size_t i = zpravy.find("Nelze vytvořit soubor "); i != std::string::npos;
       i = zpravy.find("Nelze vytvořit soubor ", i + 1))
    ++boxu;
  for (size_t i = zpravy.find(" not written (cannot create a temporary file: Read-only file system)");
       i != std::string::npos; i = zpravy.find(" not written (cannot", i + 1))
    ++hlaseni;
  EXPECT_EQ(boxu, 12u) << zpravy;
  EXPECT_EQ(hlaseni, 12u) << zpravy;
  EXPECT_NE(zpravy.find("Žádná bitmapa nebyla uložena."), std::string::npos) << zpravy;
  EXPECT_EQ(zpravy.find("Vytvořené bitmapy"), std::string::npos) << zpravy;
  EXPECT_EQ(disk.Jmena("DATA_NJR/VYSTUPY"), std::set<std::string>{});
}

TEST_F(ExportGVD, BezDefiniceStanicNicNevznikne) {
  DocasnyAdresar adresar;
  ChybaDefiniceGVD = 2;
  testing::internal::CaptureStderr();
  UlozGVDDoObrazu();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists("DATA_NJR"));
}

}  // namespace
