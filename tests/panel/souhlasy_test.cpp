// Consent boxes: the offered train in its colour, the "?" that blinks once a
// real second and sounds only when it comes on, the time-out of an unanswered
// request and the erasing of an answered box.
#include "panel/souhlasy.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "core/texty.h"
#include "plan_pomoc.h"

namespace {

constexpr int kX = 200, kY = 300;
constexpr int32_t kZadnyCas = std::numeric_limits<int32_t>::max();

class SouhlasyTest : public Plan {
 protected:
  void SetUp() override {
    Plan::SetUp();
    adresar_.Zapis("zv4.wav", "RIFF");
    plat::app::PlayedSounds().clear();
    Nastaveni[NastZvuk] = 1;
    Nastaveni[NastRychlost] = 1;
    Souhlasy.Alokuj(2);
    for (TSouhlas& s : Souhlasy) {
      for (auto& n : s.Nabidky) n = "     ";
      s.DalsiUdalost = kZadnyCas;
    }
    Souhlasy[1].X = kX;
    Souhlasy[1].Y = kY;
    Souhlasy[2].X = kX;
    Souhlasy[2].Y = kY + 40;
  }
  void TearDown() override {
    plat::app::PlayedSounds().clear();
    Plan::TearDown();
  }
  // A request shown on box 1, on a whole second at the clock time.
  static void Zadost(int32_t cas) {
    Souhlasy[1].Priznaky = 0x01;
    SimulacniCas = cas;
    CelaSekunda = 1;
  }
  static bool Krok(long box = 1) {
    bool rozsvicen = false;
    KresliSouhlas(box, rozsvicen);
    return rozsvicen;
  }
  // The ink pixel of the "?" that the box reads back.
  static uint8_t Otaznik() { return BarvaBodu(kX + 42, kY + 2); }
  static size_t PocetZvuku() { return plat::app::PlayedSounds().size(); }

  DocasnyAdresar adresar_;
};

TEST_F(SouhlasyTest, NabizenyVlakVBarvePodleZnaku22A38) {
  const struct {
    char a, b;
    int barva;
  } pripady[] = {{'A', ' ', 12}, {'Z', ' ', 12}, {'!', ' ', 14}, {' ', ' ', 3}, {'a', ' ', 6},
                 {'A', 'o', 15}, {'!', 'o', 17}, {' ', 'o', 6},  {'\xE1', ' ', 6}};
  StartZeZaznamu = 1;  // a loaded request is shown again
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    std::string nabidka = DoplnZprava(" 4711", ' ', 40);
    NastavZnak(nabidka, 22, p.a);
    NastavZnak(nabidka, 38, p.b);
    Souhlasy[1].Nabidky[0] = nabidka;
    Souhlasy[1].Priznaky = 0x01;
    Krok();
    const plat::Canvas kresleno = PaintBox1();
    PaintBox1().Fill(0);
    TextSpec(kX, kY, p.barva, " 4711");
    Text(kX + 36, kY, 10, "A", "spec8");
    Text(kX + 50, kY, 12, "N", "spec8");
    EXPECT_TRUE(PaintBox1() == kresleno) << p.a << p.b;
  }
}

TEST_F(SouhlasyTest, ObsahJenSNabidkouAZobrazenouZadosti) {
  StartZeZaznamu = 1;
  Souhlasy[1].Priznaky = 0x01;
  Krok();  // five blanks: no offer
  EXPECT_EQ(PocetNecernych(), 0);

  Souhlasy[1].Nabidky[0] = " 4711";
  Souhlasy[1].Priznaky = 0;  // no request shown yet
  Krok();
  StartZeZaznamu = 0;
  Souhlasy[1].Priznaky = 0x01;
  Krok();
  EXPECT_EQ(PocetNecernych(), 0);

  StartZeZaznamu = 1;
  Souhlasy[1].Priznaky = 0x01;
  Krok();
  EXPECT_NE(PocetNecernych(), 0);
}

TEST_F(SouhlasyTest, OtaznikBlikaAZvukJenPriRozsviceni) {
  const struct {
    int32_t cas;
    uint8_t otaznik;  // colour of its ink pixel after the call
    bool rozsvicen;
  } kroky[] = {
      {650, 3, true},    // 65 s: odd, lit
      {650, 3, false},   // the same second again: already lit
      {660, 0, false},   // dark
      {660, 0, false},
      {670, 3, true},
  };
  for (const auto& k : kroky) {
    Zadost(k.cas);
    EXPECT_EQ(Krok(), k.rozsvicen) << k.cas;
    EXPECT_EQ(Otaznik(), k.otaznik) << k.cas;
  }

  // The whole set of boxes sounds once for each time a "?" comes on.
  PaintBox1().Fill(0);
  for (const auto& k : kroky) {
    Zadost(k.cas);
    Souhlasy[2].Priznaky = 0x01;  // a second box lit at the same moment adds no sound
    KresliSouhlasy();
  }
  EXPECT_EQ(plat::app::PlayedSounds(), (std::vector<std::string>{"zv4.wav", "zv4.wav"}));
}

TEST_F(SouhlasyTest, OtaznikBlikaJednouZaRealnouSekunduPriKazdeRychlosti) {
  const struct {
    uint8_t rychlost;
    int32_t cas;
    uint8_t otaznik;
    bool rozsvicen;
  } kroky[] = {
      // Speed 2: the phase changes every two simulated seconds.
      {2, 650, 0, false}, {2, 660, 3, true}, {2, 670, 3, false}, {2, 680, 0, false}, {2, 690, 0, false},
      {2, 700, 3, true},
      // Speed 0 from a damaged settings file counts as 1.
      {0, 710, 3, false}, {0, 720, 0, false}, {0, 730, 3, true},
  };
  for (const auto& k : kroky) {
    Nastaveni[NastRychlost] = k.rychlost;
    Zadost(k.cas);
    EXPECT_EQ(Krok(), k.rozsvicen) << int(k.rychlost) << " " << k.cas;
    EXPECT_EQ(Otaznik(), k.otaznik) << int(k.rychlost) << " " << k.cas;
  }
}

TEST_F(SouhlasyTest, OtaznikJenNaCelouSekunduAJenBezSouhlasu) {
  Zadost(650);
  CelaSekunda = 0;
  EXPECT_FALSE(Krok());
  Souhlasy[1].Priznaky = 0x01 | 0x02 | 0x08;  // granted, kept
  CelaSekunda = 1;
  EXPECT_FALSE(Krok());
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(SouhlasyTest, NezodpovezenaZadostSeOdmitneAPakSmaze) {
  Zadost(2150);
  Souhlasy[1].DalsiUdalost = 1000;
  Krok();  // 1150 ticks past: not yet
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x01);
  EXPECT_EQ(Souhlasy[1].DalsiUdalost, 1000);

  Zadost(2151);
  Krok();
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x01 | 0x04);
  EXPECT_EQ(Souhlasy[1].DalsiUdalost, 2551);
  EXPECT_EQ(Otaznik(), 3);  // still shown on this call

  // The next call erases the box and clears the request.
  Obdelnik(kX - 5, kY - 5, kX + 70, kY + 20, 5);
  SimulacniCas = 2160;
  Krok();
  EXPECT_EQ(Souhlasy[1].Priznaky, 0);
  EXPECT_EQ(Obraz(kX, kY, 56, 9), std::vector<std::string>(9, std::string(56, '.')));
  EXPECT_EQ(BarvaBodu(kX + 56, kY), 5);
  EXPECT_EQ(BarvaBodu(kX, kY + 9), 5);
}

TEST_F(SouhlasyTest, CasUdalostiZadnyNikdyNevyprsi) {
  // The difference is taken in 64 bits: "none" never lies in the past.
  Zadost(kZadnyCas - 10);
  Souhlasy[1].DalsiUdalost = kZadnyCas;
  Krok();
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x01);
  // An event time far below the clock times out without overflow.
  Souhlasy[1].DalsiUdalost = std::numeric_limits<int32_t>::min();
  Zadost(kZadnyCas - 10);
  Krok();
  EXPECT_EQ(Souhlasy[1].Priznaky & 0x04, 0x04);
  EXPECT_EQ(Souhlasy[1].DalsiUdalost, kZadnyCas - 1);
}

TEST_F(SouhlasyTest, UdelenySouhlasSeSmazeLedaZeSeMaPonechat) {
  const struct {
    int16_t priznaky;
    int16_t potom;
    bool smazan;
  } pripady[] = {{0x02, 0x00, true}, {0x03, 0x01, true}, {0x0A, 0x0A, false}, {0x04, 0x00, true}, {0x0F, 0x08, true}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(Paleta[5]);
    Souhlasy[1].Priznaky = p.priznaky;
    CelaSekunda = 0;
    Krok();
    EXPECT_EQ(Souhlasy[1].Priznaky, p.potom) << p.priznaky;
    EXPECT_EQ(BarvaBodu(kX + 20, kY + 4), p.smazan ? 0 : 5) << p.priznaky;
  }
  EXPECT_NO_THROW(Krok(0));
  EXPECT_NO_THROW(Krok(3));
  EXPECT_NO_THROW(SmazSouhlas(3));
}

}  // namespace
