// The station names drawn on every sample area's panel: a right click on
// the letters of a station's name opens that station's menu, in each
// program and in both layouts of the area that has two.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "../panel/plan_pomoc.h"
#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "panel/stav.h"
#include "panel/znacky.h"
#include "ui/volba_cesty.h"

namespace {

struct OblastSNazvy {
  const ProfilSestaveni* profil;
  const char* slozka;  // under data/
  const char* kod;
  int sirka;             // the layout width
  const char* nazvy[2];  // the captions that name stations A and B, the two with a box
};

const OblastSNazvy kOblasti[] = {
    {&kProfilDorvik, "dorvik/DATA__00/", "00", 800, {"Modrava", "Vidly"}},
    {&kProfilDorvik, "dorvik/DATA__00/", "00", 960, {"Modrava", "Vidly"}},
    {&kProfilTelvo9, "telvo9/", "09", 800, {"Borová", "Lesany"}},
    {&kProfilTelvo3U, "telvo3u/", "3U", 800, {"Borová", "Lesany"}},
    {&kProfilTelvo3N, "telvo3n/", "3N", 800, {"Borová", "Lesany"}},
};

void PrintTo(const OblastSNazvy& o, std::ostream* os) { *os << o.profil->program << " " << o.kod << " " << o.sirka; }

class NazvyStanic : public ::testing::TestWithParam<OblastSNazvy> {
 protected:
  // The area loaded and laid out as a start does it, in the case's width.
  void SetUp() override {
    const OblastSNazvy& o = GetParam();
    PripravCistyPanel();
    KodOblasti = o.kod;
    AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/" + o.slozka;
    NastavPromenneOblasti(KodOblasti);
    ASSERT_TRUE(NactiTopologii());
    SirkaRozlozeni = SirkaKresleni = uint16_t(o.sirka);
    ZacatekZprav = uint16_t(o.sirka / 2);
    RozlozeniPovoleno = o.sirka == 960 ? 1 : 0;
    Nastaveni[NastSirokyObraz] = RozlozeniPovoleno;
    const uint16_t x = Stanice[2].X;
    NactiPosunyObrazovky(SouborRozvrzeni());
    NactiSouradnice(SouborRozvrzeni());
    if (o.sirka == 960) {
      ASSERT_NE(Stanice[2].X, x) << "the wide layout moves station B";
    }
  }
  void TearDown() override { VynulujStavVsech(); }

  ProfilVTestu profil_{*GetParam().profil};
};

struct Obdelnik {
  int x0, y0, x1, y1;
};

// The pixels that caption i inks, drawn alone on a black panel.
Obdelnik InkoustNapisu(long i) {
  PaintBox1().Fill(0);
  KresliNapis(i);
  Obdelnik r{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (BarvaBodu(x, y) != 0) r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  return r;
}

TEST_P(NazvyStanic, ARightClickOnAStationsDrawnNameOpensItsMenu) {
  long sBoxem = 0;
  for (const TStanice& st : Stanice) sBoxem += st.Hranice >= 0;
  ASSERT_EQ(sBoxem, 2) << "a station with a box has no name in the table";

  for (long s = 1; s <= 2; ++s) {
    const std::string nazev = GetParam().nazvy[s - 1];
    SCOPED_TRACE(nazev);
    ASSERT_GE(Stanice[s].Hranice, 0);
    long napis = 0;
    for (long i = 1; i <= Napisy.Pocet(); ++i)
      if (Napisy[i].Text.view() == nazev) {
        EXPECT_EQ(napis, 0) << "the name is drawn twice";
        napis = i;
      }
    ASSERT_NE(napis, 0) << "the name is not drawn";

    const Obdelnik r = InkoustNapisu(napis);
    ASSERT_LE(r.x0, r.x1) << "the name draws nothing";
    // The corners of the box round its ink, and its middle: each opens the menu.
    const int body[][2] = {
        {r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}, {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}};
    for (const auto& b : body) {
      SCOPED_TRACE(std::to_string(b[0]) + "," + std::to_string(b[1]));
      ZpracujVolbuCesty(2, b[0], b[1]);
      EXPECT_EQ(OtevreneMenu, 3);
      EXPECT_EQ(StaniceMenu, s);
      EXPECT_EQ(PrvekMenu, 4000 + 'A' + s - 1);
      ZpracujVolbuCesty(2, 600, 150);  // closes it
      ASSERT_EQ(OtevreneMenu, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Oblasti, NazvyStanic, ::testing::ValuesIn(kOblasti),
                         [](const ::testing::TestParamInfo<OblastSNazvy>& i) {
                           return std::string(i.param.profil->program) + "_" + i.param.kod + "_" +
                                  std::to_string(i.param.sirka);
                         });

}  // namespace
