// The editions' keyboard map under each edition: every key and shift byte
// as a table, the keys the map carries out itself (speed, extra traffic by
// the build's base, the stop marks with their diary line, the end asked for
// by Alt+F4), and keys of one tick that all act.
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../panel/plan_pomoc.h"
#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/klavesnice.h"
#include "ui/stav.h"

namespace {

class KlavesniceEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    PripravCistyPanel();
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
    Nastaveni[NastRychlost] = 1;
  }
  void TearDown() override { VynulujStavVsech(); }
};

TEST_P(KlavesniceEdice, EveryKeyAndShiftByteReachesItsCommand) {
  using namespace plat::vk;
  const struct {
    uint16_t klavesa;
    uint8_t modifikatory;
    const char* prikaz;
  } mapa[] = {
      // No queue confirmation, no check report, no graph window.
      {kReturn, 0, ""},                      {kCapital, 0, ""},
      {kEscape, 0, "OdlozSimulator"},        {kSpace, 0, "ZkratCekaniKontroly"},
      {kLeft, 0, "HakKlavesnice"},           {kRight, 0, "HakKlavesnice"},
      {kUp, 0, "ZvysRychlost"},              {kDown, 0, "SnizRychlost"},
      {'0', 0, "ZpracujCislicovouKlavesu"},  {'5', 0, "ZpracujCislicovouKlavesu"},
      {kNumpad0, 0, "ZpracujCislicovouKlavesu"}, {kNumpad0 + 5, 0, "ZpracujCislicovouKlavesu"},
      {'6', 0, ""},                          {91, 0, "MinimalizujObnov"},
      {kAdd, 0, "ZvysCetnostMimoradnych"},   {kSubtract, 0, "SnizCetnostMimoradnych"},
      {kF1, 0, "ZobrazInfoPodKurzorem(1)"},  {kF1, 2, ""},
      {kF2, 0, "ZobrazInfoObjektu"},         {kF2, 2, "UlozObrazPanelu"},
      {kF3, 0, "ZobrazSeznamVlakuKoleje"},   {kF3, 2, ""},
      {kF4, 0, "ZobrazSmerTrati"},           {kF4, 2, "PozadavekKonce"},
      {kF5, 0, "ZkratVlakPodKurzorem"},      {kF5, 4, "KlavesaZrusKontroluSmeru"},
      {kF5, 2, "KlavesaZmenaSmeru"},         {kF6, 0, ""},
      {kF7, 0, "KlavesaJizdniRadVlaku"},     {kF8, 0, "KlavesaLokomotivaNaPosun"},
      {kF8, 1, ""},                          {kF8, 4, "KlavesaOdvesVozy"},
      {kF8, 2, "KlavesaOdvesPostrk"},        {kF8, 5, ""},
      {kF9, 0, "ZobrazInfoPodKurzorem(2)"},  {kF9, 1, ""},
      {kF9, 4, "KlavesaPrivesLokomotivu"},   {kF9, 5, ""},
      {kF10, 0, "PrepniPauzu"},              {kF10, 1, "UkonciProgram"},
      {kF11, 0, "MinimalizujObnov(1)"},      {kF12, 0, "ZobrazVariantniBody"},
      {kF12, 1, "ZobrazVariantniBody"},      {kF12, 5, ""},
  };
  for (const auto& k : mapa)
    EXPECT_EQ(PrikazKlavesy(k.klavesa, k.modifikatory), k.prikaz) << k.klavesa << " " << int(k.modifikatory);
}

TEST_P(KlavesniceEdice, SpeedAndExtraTrafficStepRoundByTheBuildsBase) {
  // Two keys of one tick both act.
  Nastaveni[NastRychlost] = 3;
  SimulacniCas = 1001;
  ZpracujKlavesu(plat::vk::kUp, 0);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  EXPECT_EQ(SimulacniCas, 1002);  // at speed 2 the clock is kept even
  ZpracujKlavesu(plat::vk::kDown, 0);
  ZpracujKlavesu(plat::vk::kDown, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 3);

  const int32_t zaklad = GetParam()->sestaveni == Sestaveni::Telvo9    ? 20000
                         : GetParam()->sestaveni == Sestaveni::Telvo3U ? 18000
                                                                       : 13000;
  Nastaveni[NastCetnostMimoradnych] = 1;
  ZpracujKlavesu(plat::vk::kAdd, 0);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 2);
  EXPECT_EQ(IntervalMimoradnych, int32_t(0.82 * zaklad + 0.5));
  Nastaveni[NastCetnostMimoradnych] = 8;
  ZpracujKlavesu(plat::vk::kAdd, 0);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
  EXPECT_EQ(IntervalMimoradnych, zaklad);
  ZpracujKlavesu(plat::vk::kSubtract, 0);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
}

TEST_P(KlavesniceEdice, F4WritesItsLineWithTheTimeAndAltF4EndsAtTheNextTick) {
  ZachycenyDenik denik;
  CasText = "10:00:00";
  ZpracujKlavesu(plat::vk::kF4, 0);
  ZpracujKlavesu(plat::vk::kF4, 0);
  EXPECT_EQ(ZobrazitSmerTrati, 1);
  const auto radky = denik.Radky();
  ASSERT_EQ(radky.size(), 2u);
  EXPECT_EQ(radky[0], "10:00:00>F4-Zobrazeni zastavek vypnuto");
  EXPECT_EQ(radky[1], "10:00:00>F4-Zobrazeni zastavek zapnuto");
  EXPECT_TRUE(TextKlavesy.empty());

  // Alt+F4 only asks: the next tick ends the program.
  ZpracujKlavesu(plat::vk::kF4, 2);
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
  PozadavekKonce = PozadavekUkonceni = 0;
  // A key of no row and F6 change nothing.
  ZpracujKlavesu(plat::vk::kF6, 0);
  ZpracujKlavesu(plat::vk::kReturn, 0);
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(Pauza, 0);
}

INSTANTIATE_TEST_SUITE_P(Edice, KlavesniceEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
