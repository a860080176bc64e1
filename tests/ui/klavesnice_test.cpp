// The keyboard map: the command of every key and shift byte as a table,
// one key per tick, and the commands the map carries out itself (speed,
// extra traffic, the stop marks, the pause).
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../panel/plan_pomoc.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/profil_vtestu.h"
#include "ui/klavesnice.h"

namespace {

class Klavesnice : public ::testing::Test {
 protected:
  void SetUp() override {
    PripravCistyPanel();
    Nastaveni[NastRychlost] = 1;
  }
  void TearDown() override { VynulujStavVsech(); }
  // A key on a tick of its own.
  static void Stiskni(uint16_t klavesa, uint8_t modifikatory = 0) {
    PosledniKlavesa = 255;
    ZpracujKlavesu(klavesa, modifikatory);
  }
};

TEST_F(Klavesnice, EveryKeyAndShiftByteReachesItsCommand) {
  using namespace plat::vk;
  const struct {
    uint16_t klavesa;
    uint8_t modifikatory;
    const char* prikaz;
  } mapa[] = {
      {kReturn, 0, "PotvrdPovelZasobniku"},  {kCapital, 0, "ZapisKontroluDat"},
      {kEscape, 0, "OdlozSimulator"},        {kSpace, 0, "ZobrazOknoGVD"},
      {kLeft, 0, "HakKlavesnice"},           {kRight, 0, "HakKlavesnice"},
      {kUp, 0, "ZvysRychlost"},              {kDown, 0, "SnizRychlost"},
      {'0', 0, "ZpracujCislicovouKlavesu"},  {'5', 0, "ZpracujCislicovouKlavesu"},
      {kNumpad0, 0, "ZpracujCislicovouKlavesu"}, {kNumpad0 + 5, 0, "ZpracujCislicovouKlavesu"},
      {'6', 0, ""},                          {kNumpad0 + 6, 0, ""},
      {91, 0, "MinimalizujObnov"},           {kAdd, 0, "ZvysCetnostMimoradnych"},
      {kSubtract, 0, "SnizCetnostMimoradnych"},
      {kF1, 0, "ZobrazInfoPodKurzorem(1)"},  {kF1, 1, ""},
      {kF2, 0, "ZobrazInfoObjektu"},         {kF2, 2, "UlozObrazPanelu"},
      {kF3, 0, "ZobrazSeznamVlakuKoleje"},   {kF3, 2, ""},
      {kF4, 0, "ZobrazSmerTrati"},           {kF4, 2, "PozadavekKonce"},
      {kF5, 0, "ZkratVlakPodKurzorem"},      {kF5, 4, "KlavesaZrusKontroluSmeru"},
      {kF5, 2, "KlavesaZmenaSmeru"},         {kF5, 1, ""},
      {kF6, 0, ""},                          {kF7, 0, "KlavesaJizdniRadVlaku"},
      {kF8, 0, "KlavesaLokomotivaNaPosun"},  {kF8, 1, "KlavesaVlakNaPosun"},
      {kF8, 4, "KlavesaOdvesVozy"},          {kF8, 2, "KlavesaOdvesPostrk"},
      {kF8, 5, "KlavesaOdvesVozy"},          {kF8, 3, ""},  // Shift+Alt has no row
      {kF9, 0, "ZobrazInfoPodKurzorem(2)"},  {kF9, 1, "KlavesaPosunNaVlak"},
      {kF9, 4, "KlavesaPrivesLokomotivu"},   {kF9, 5, "KlavesaPrivesLokomotivu"},
      {kF9, 2, ""},                          {kF10, 0, "PrepniPauzu"},
      {kF10, 1, "UkonciProgram"},            {kF11, 0, "MinimalizujObnov(1)"},
      {kF12, 0, "ZobrazVariantniBody"},      {kF12, 1, "ZobrazVariantniBody"},
      {kF12, 4, ""},                         {kF10, 8, ""},  // a mouse button held
  };
  for (const auto& k : mapa)
    EXPECT_EQ(PrikazKlavesy(k.klavesa, k.modifikatory), k.prikaz) << k.klavesa << " " << int(k.modifikatory);
}

TEST_F(Klavesnice, OneKeyIsTakenPerTickAndModifiersLeaveItFree) {
  Stiskni(plat::vk::kUp);
  ZpracujKlavesu(plat::vk::kUp, 0);  // the same tick: dropped
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  // A key that matches no row still takes the tick.
  Stiskni(plat::vk::kUp, 3);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  // Shift pressed first leaves the next key free.
  Stiskni(plat::vk::kShift, 1);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 3);
}

TEST_F(Klavesnice, TheEditionsTakeEveryKey) {
  // Their tick resets no lock: two keys between two ticks both count.
  for (const ProfilSestaveni* p : kProfilyEdic) {
    ProfilVTestu vTestu(*p);
    Nastaveni[NastRychlost] = 1;
    PosledniKlavesa = plat::vk::kUp;
    ZpracujKlavesu(plat::vk::kUp, 0);
    ZpracujKlavesu(plat::vk::kUp, 0);
    EXPECT_EQ(Nastaveni[NastRychlost], 3) << p->program;
  }
}

TEST_F(Klavesnice, SpeedAndExtraTrafficStepRound) {
  Nastaveni[NastRychlost] = 3;
  Stiskni(plat::vk::kUp);
  EXPECT_EQ(Nastaveni[NastRychlost], 1);
  Stiskni(plat::vk::kDown);
  EXPECT_EQ(Nastaveni[NastRychlost], 3);
  // At speed 2 the clock is kept even.
  SimulacniCas = 1001;
  Stiskni(plat::vk::kDown);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  EXPECT_EQ(SimulacniCas, 1002);

  Nastaveni[NastCetnostMimoradnych] = 8;
  Stiskni(plat::vk::kAdd);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
  Stiskni(plat::vk::kSubtract);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
  Nastaveni[NastCetnostMimoradnych] = 3;
  Stiskni(plat::vk::kSubtract);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 2);
}

TEST_F(Klavesnice, F4SwitchesTheStopMarksWithADiaryLine) {
  ZachycenyDenik denik;
  CasText = "10:00:00";
  Stiskni(plat::vk::kF4);
  EXPECT_EQ(ZobrazitSmerTrati, 0);
  Stiskni(plat::vk::kF4);
  EXPECT_EQ(ZobrazitSmerTrati, 1);
  const auto radky = denik.Radky();
  ASSERT_EQ(radky.size(), 2u);
  EXPECT_EQ(radky[0], "10:00:00>F4-Zobrazeni zastavek vypnuto");
  EXPECT_EQ(radky[1], "10:00:00>F4-Zobrazeni zastavek zapnuto");
  EXPECT_TRUE(TextKlavesy.empty());
}

TEST_F(Klavesnice, AltF4AsksForTheEndAndF10Pauses) {
  Stiskni(plat::vk::kF4, 2);
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
  Stiskni(plat::vk::kF10);
  EXPECT_EQ(Pauza, 1);
  Stiskni(plat::vk::kF10);
  EXPECT_EQ(Pauza, 0);
}

}  // namespace
