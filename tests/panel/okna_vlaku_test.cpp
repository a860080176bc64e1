// Train-number windows of station tracks: which text a window shows, where
// it stands (6 pixels a character), the colours forced for readability and
// the empty window with the track's name.
#include "panel/okna_vlaku.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panel_fixture.h"
#include "platform/font.h"

namespace {

using Body = std::vector<std::pair<int, int>>;

// The ink of a text drawn at (x, y) in the face.
Body Inkoust(int x, int y, std::string_view text, const char* pismo) {
  plat::Canvas c(800, 600);
  c.Text(x, y, 1, plat::FontByName(pismo), text);
  Body body;
  for (int yy = y - 2; yy < y + 16; ++yy)
    for (int xx = x - 2; xx < x + 8 * int(text.size()) + 2; ++xx)
      if (c.Pixel(xx, yy)) body.emplace_back(xx, yy);
  return body;
}

// Every ink pixel of the text reads back as the colour.
::testing::AssertionResult Napis(int x, int y, std::string_view text, const char* pismo, int barva) {
  const Body body = Inkoust(x, y, text, pismo);
  if (body.empty()) return ::testing::AssertionFailure() << "no ink for \"" << text << "\"";
  for (auto [xx, yy] : body)
    if (BarvaBodu(xx, yy) != barva)
      return ::testing::AssertionFailure() << "\"" << text << "\" at " << xx << "," << yy << " reads "
                                           << int(BarvaBodu(xx, yy)) << ", not " << barva;
  return ::testing::AssertionSuccess();
}

constexpr int kX = 100, kY = 50;

class OknaVlaku : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    SimulacniCas = 700;
    StanicniKoleje.Alokuj(2);
    Vlaky.Alokuj(3);
    Kolej("A1");
    for (TStanicniKolej& k : StanicniKoleje) k.CasZnacky = 2147483647;
  }
  static TStanicniKolej& K() { return StanicniKoleje[1]; }
  static void Kolej(const char* jmeno, const char* popisek = "", uint16_t vlak = 0) {
    K().X = kX;
    K().Y = kY;
    K().Jmeno = jmeno;
    K().Popisek = popisek;
    K().Vlak = vlak;
  }
  // Pixels in row y + 1 from x1 to x2 that read as the colour.
  static bool Radek(int x1, int x2, int barva) {
    for (int x = x1; x <= x2; ++x)
      if (BarvaBodu(x, kY + 1) != barva) return false;
    return true;
  }
};

TEST_F(OknaVlaku, KratkeCisloVpravoSVodiciCarou) {
  Vlaky[1].RadekVlaku = "  345 rest of the line";
  Kolej("A1", "@", 1);
  KresliCisloVlaku(1, 12, 0);
  EXPECT_TRUE(Napis(kX + 13, kY - 3, "345", "spec8", 12));
  EXPECT_TRUE(Radek(kX, kX + 10, 12));
  EXPECT_EQ(BarvaBodu(kX + 11, kY + 1), 0);
  EXPECT_EQ(BarvaBodu(kX + 12, kY + 1), 0);
  EXPECT_EQ(K().BajtOkna1, 12);
  EXPECT_EQ(K().BajtOkna2, 0);
}

TEST_F(OknaVlaku, BarvyVynucenePodleRamecku) {
  struct Pripad {
    int text, ramecek, textPo, ramecekPo;
  } pripady[] = {{12, 12, 0, 19}, {15, 12, 15, 19}, {12, 7, 12, 7},   {0, 7, 12, 7},   {4, 8, 4, 8},
                 {12, 14, 4, 14}, {12, 15, 4, 15},  {12, 16, 17, 16}, {0, 19, 0, 19},  {12, 19, 0, 19},
                 {12, 0, 12, 0},  {3, 10, 3, 10}};
  Vlaky[1].RadekVlaku = "12345";
  Kolej("A1", "@", 1);
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    KresliCisloVlaku(1, p.text, p.ramecek);
    EXPECT_EQ(K().BajtOkna1, p.textPo) << p.text << "/" << p.ramecek;
    EXPECT_EQ(K().BajtOkna2, p.ramecekPo) << p.text << "/" << p.ramecek;
    EXPECT_EQ(BarvaBodu(kX, kY - 3), p.ramecekPo) << p.text << "/" << p.ramecek;
    EXPECT_EQ(BarvaBodu(kX + 30, kY + 5), p.ramecekPo) << p.text << "/" << p.ramecek;
    EXPECT_TRUE(Napis(kX + 1, kY - 3, "12345", "spec8", p.textPo)) << p.text << "/" << p.ramecek;
  }
}

TEST_F(OknaVlaku, PredcisliDavaSestMistVUzsimPisme) {
  Vlaky[1].RadekVlaku = "  234";
  Vlaky[1].PredcisliVlaku = 1;
  Kolej("A1", "@", 1);
  KresliCisloVlaku(1, 12, 0);
  EXPECT_TRUE(Napis(kX + 1, kY - 3, "100234", "spec5", 12));
  EXPECT_EQ(BarvaBodu(kX, kY + 1), 0);  // five characters or more: no leader line
}

TEST_F(OknaVlaku, ZnackySmeruVybirajiPomlcky) {
  struct Pripad {
    const char* popisek;
    char sipka;  // '-' none
  } pripady[] = {{"L_", '-'},  {"S_", '-'},   {"L1", '<'},   {"L<", '<'},   {"S1", '>'},
                 {"S>", '>'}, {"L_S>", '>'}, {"S1L_", '>'}, {"S_L1", '<'}, {"L<S1", '>'}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    Kolej("A1", p.popisek);
    KresliCisloVlaku(1, 12, 0);
    if (p.sipka == '-') {
      // A plain line through the window and nothing else.
      EXPECT_TRUE(Radek(kX, kX + 30, 12)) << p.popisek;
      EXPECT_EQ(PocetJinych(0), 31) << p.popisek;
      continue;
    }
    const std::string sipka(1, p.sipka);
    EXPECT_TRUE(Napis(kX + 12, kY - 3, sipka, "spec8", 12)) << p.popisek;
    // The "|" under the arrowhead cuts the line in the box colour.
    const Body hrot = Inkoust(kX + 12, kY - 3, sipka, "spec8");
    const std::set<std::pair<int, int>> hrotMnozina(hrot.begin(), hrot.end());
    for (auto bod : Inkoust(kX + 12, kY - 3, "|", "spec8")) {
      if (!hrotMnozina.count(bod)) {
        EXPECT_EQ(BarvaBodu(bod.first, bod.second), 0) << p.popisek;
      }
    }
    EXPECT_EQ(BarvaBodu(kX, kY + 1), 12) << p.popisek;
    EXPECT_EQ(BarvaBodu(kX + 30, kY + 1), 12) << p.popisek;
  }
}

TEST_F(OknaVlaku, PohybujiciSeSoupravaMaCervenyRamecek) {
  Kolej("A1", "L_");
  K().CasZnacky = 1000;  // later than the clock
  KresliCisloVlaku(1, 12, 0);
  EXPECT_EQ(K().BajtOkna1, 0);
  EXPECT_EQ(K().BajtOkna2, 19);
  EXPECT_EQ(BarvaBodu(kX + 5, kY - 2), 19);
  EXPECT_TRUE(Radek(kX, kX + 30, 0));  // the line in the forced black

  for (int32_t cas : {600, 700, 2147483647}) {
    PaintBox1().Fill(0);
    K().CasZnacky = cas;
    KresliCisloVlaku(1, 12, 0);
    EXPECT_EQ(K().BajtOkna2, 0) << cas;
    EXPECT_TRUE(Radek(kX, kX + 30, 12)) << cas;
  }
}

TEST_F(OknaVlaku, PrazdneOknoSeJmenemKoleje) {
  Kolej("Ag3");
  K().Priznaky = 0x80;
  K().TextPrijezdu = "1234";
  Obdelnik(kX, kY - 3, kX + 30, kY + 5, 12);  // whatever stood there
  KresliCisloVlaku(1, 8, 0);
  EXPECT_TRUE(Napis(kX + 9, kY - 3, "g3", "spec8", 8));
  EXPECT_TRUE(Radek(kX, kX + 7, 8));
  EXPECT_TRUE(Radek(kX + 21, kX + 30, 8));
  EXPECT_EQ(BarvaBodu(kX + 8, kY + 1), 0);
  EXPECT_EQ(BarvaBodu(kX + 5, kY - 2), 0);
  EXPECT_EQ(K().Priznaky, 0);
  EXPECT_EQ(K().TextPrijezdu.view(), "    ");
  EXPECT_EQ(K().BajtOkna1, 8);
  EXPECT_EQ(K().BajtOkna2, 0);
  // The descender of the 'g' reaches below the box; clearing takes it too.
  SmazOknoVlaku(1);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(OknaVlaku, ZnackyNastupisteKolemJmena) {
  struct Pripad {
    uint16_t priznaky;
    const char* popis;
    int barva;
  } pripady[] = {{0x100, "\x84" "12", 8}, {0x200, "12\x83", 8}, {0x300, "\x84" "12\x83", 8}, {0x003, "12", 6}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    Kolej("B12");
    K().Priznaky = p.priznaky;
    KresliPopisKoleje(1);
    const int m = int(std::string_view(p.popis).size());
    const int o = 15 - 3 * m;
    EXPECT_TRUE(Napis(kX + o, kY - 3, p.popis, "spec8", p.barva)) << std::hex << p.priznaky;
    EXPECT_TRUE(Radek(kX, kX + o - 2, 8)) << std::hex << p.priznaky;
    EXPECT_TRUE(Radek(kX + o + 6 * m, kX + 30, 8)) << std::hex << p.priznaky;
  }
  // With a mark before it, a 'g' in the name is still cleared where it was
  // drawn.
  PaintBox1().Fill(0);
  Kolej("Ag3");
  K().Priznaky = 0x100;
  KresliPopisKoleje(1);
  SmazOknoVlaku(1);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(OknaVlaku, SpravkoveVozyDajiCervenouCaru) {
  Kolej("A1", "SPR");
  K().Priznaky = 0x80;
  KresliCisloVlaku(1, 8, 0);
  EXPECT_TRUE(Radek(kX, kX + 30, 12));
  EXPECT_EQ(PocetJinych(0), 31);  // no name
  EXPECT_EQ(K().Priznaky, 0x80);
  EXPECT_EQ(K().BajtOkna1, 12);
}

TEST_F(OknaVlaku, BezZnackyNeboBezVlakuZadneCislo) {
  Vlaky[1].RadekVlaku = "12345";
  // A run without the '@' marker: the empty window.
  Kolej("A1", "", 1);
  KresliCisloVlaku(1, 8, 0);
  EXPECT_TRUE(Napis(kX + 12, kY - 3, "1", "spec8", 8));
  // The marker without a run, or with a run the area does not have: the box
  // is cleared and nothing is written.
  for (uint16_t vlak : {0, 9}) {
    PaintBox1().Fill(0);
    Bod(kX + 5, kY, 12);
    Kolej("A1", "@", vlak);
    KresliCisloVlaku(1, 12, 0);
    EXPECT_EQ(PocetJinych(0), 0) << vlak;
  }
  KresliCisloVlaku(0, 12, 0);
  KresliCisloVlaku(3, 12, 0);
  SmazOknoVlaku(3);
  KresliPopisKoleje(3);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(OknaVlaku, RamecekJenVOblasti02) {
  KresliRamVlaku(1, 15);
  EXPECT_EQ(PocetJinych(0), 0);
  KodOblasti = "02";
  KresliRamVlaku(1, 15);
  for (auto [x, y] : {std::pair{kX - 1, kY - 4}, {kX + 31, kY - 4}, {kX - 1, kY + 6}, {kX + 31, kY + 6},
                      {kX - 1, kY}, {kX + 31, kY + 2}, {kX + 15, kY - 4}})
    EXPECT_EQ(BarvaBodu(x, y), 15) << x << "," << y;
  EXPECT_EQ(BarvaBodu(kX - 1, kY + 1), 0);  // open at the middle row
  EXPECT_EQ(BarvaBodu(kX + 31, kY + 1), 0);
  EXPECT_EQ(PocetJinych(0), 2 * 33 + 4 * 4);
}

TEST_F(OknaVlaku, PocetZnakuZPrvnichPeti) {
  struct Pripad {
    const char* text;
    int n;
  } pripady[] = {{"  345", 3}, {"12345", 5}, {"     ", 0}, {"-->--", 5}, {"ab", 2}, {"1 3 5 7", 3}, {"", 0}};
  for (const Pripad& p : pripady) EXPECT_EQ(SpocitejZnaky(p.text), p.n) << p.text;
}

}  // namespace
