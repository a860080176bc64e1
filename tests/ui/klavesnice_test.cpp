// The keyboard map under every build: the command of every key and shift
// byte as a table, how many keys a tick takes, and the commands the map
// carries out itself (speed, extra traffic by the area's base, the stop
// marks with their diary line, the end asked for by Alt+F4, the pause).
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../panel/plan_pomoc.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/profil_vtestu.h"
#include "ui/klavesnice.h"
#include "ui/stav.h"

namespace {

// Each build on its own area: the universal program on the sample area 00.
class Klavesnice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    PripravCistyPanel();
    KodOblasti = *GetParam()->kodOblasti ? GetParam()->kodOblasti : "00";
    NastavPromenneOblasti(KodOblasti);
    Nastaveni[NastRychlost] = 1;
  }
  void TearDown() override { VynulujStavVsech(); }
  bool Edice() const { return GetParam()->edice; }
  // A key on a tick of its own.
  static void Stiskni(uint16_t klavesa, uint8_t modifikatory = 0) {
    PosledniKlavesa = 255;
    ZpracujKlavesu(klavesa, modifikatory);
  }
};

TEST_P(Klavesnice, EveryKeyAndShiftByteReachesItsCommand) {
  using namespace plat::vk;
  // The editions have no queue confirmation, no check report and no graph
  // window, and fewer shift bytes.
  const struct {
    uint16_t klavesa;
    uint8_t modifikatory;
    const char* dorvik;
    const char* edice;
  } mapa[] = {
      {kReturn, 0, "PotvrdPovelZasobniku", ""},
      {kCapital, 0, "ZapisKontroluDat", ""},
      {kEscape, 0, "OdlozSimulator", "OdlozSimulator"},
      {kSpace, 0, "ZobrazOknoGVD", "ZkratCekaniKontroly"},
      {kLeft, 0, "HakKlavesnice", "HakKlavesnice"},
      {kRight, 0, "HakKlavesnice", "HakKlavesnice"},
      {kUp, 0, "ZvysRychlost", "ZvysRychlost"},
      {kDown, 0, "SnizRychlost", "SnizRychlost"},
      {'0', 0, "ZpracujCislicovouKlavesu", "ZpracujCislicovouKlavesu"},
      {'5', 0, "ZpracujCislicovouKlavesu", "ZpracujCislicovouKlavesu"},
      {kNumpad0, 0, "ZpracujCislicovouKlavesu", "ZpracujCislicovouKlavesu"},
      {kNumpad0 + 5, 0, "ZpracujCislicovouKlavesu", "ZpracujCislicovouKlavesu"},
      {'6', 0, "", ""},
      {kNumpad0 + 6, 0, "", ""},
      {91, 0, "MinimalizujObnov", "MinimalizujObnov"},
      {kAdd, 0, "ZvysCetnostMimoradnych", "ZvysCetnostMimoradnych"},
      {kSubtract, 0, "SnizCetnostMimoradnych", "SnizCetnostMimoradnych"},
      {kF1, 0, "ZobrazInfoPodKurzorem(1)", "ZobrazInfoPodKurzorem(1)"},
      {kF1, 1, "", ""},
      {kF1, 2, "", ""},
      {kF2, 0, "ZobrazInfoObjektu", "ZobrazInfoObjektu"},
      {kF2, 2, "UlozObrazPanelu", "UlozObrazPanelu"},
      {kF3, 0, "ZobrazSeznamVlakuKoleje", "ZobrazSeznamVlakuKoleje"},
      {kF3, 2, "", ""},
      {kF4, 0, "ZobrazSmerTrati", "ZobrazSmerTrati"},
      {kF4, 2, "PozadavekKonce", "PozadavekKonce"},
      {kF5, 0, "ZkratVlakPodKurzorem", "ZkratVlakPodKurzorem"},
      {kF5, 4, "KlavesaZrusKontroluSmeru", "KlavesaZrusKontroluSmeru"},
      {kF5, 2, "KlavesaZmenaSmeru", "KlavesaZmenaSmeru"},
      {kF5, 1, "", ""},
      {kF6, 0, "", ""},
      {kF7, 0, "KlavesaJizdniRadVlaku", "KlavesaJizdniRadVlaku"},
      {kF8, 0, "KlavesaLokomotivaNaPosun", "KlavesaLokomotivaNaPosun"},
      {kF8, 1, "KlavesaVlakNaPosun", ""},
      {kF8, 4, "KlavesaOdvesVozy", "KlavesaOdvesVozy"},
      {kF8, 2, "KlavesaOdvesPostrk", "KlavesaOdvesPostrk"},
      {kF8, 5, "KlavesaOdvesVozy", ""},
      {kF8, 3, "", ""},  // Shift+Alt has no row
      {kF9, 0, "ZobrazInfoPodKurzorem(2)", "ZobrazInfoPodKurzorem(2)"},
      {kF9, 1, "KlavesaPosunNaVlak", ""},
      {kF9, 4, "KlavesaPrivesLokomotivu", "KlavesaPrivesLokomotivu"},
      {kF9, 5, "KlavesaPrivesLokomotivu", ""},
      {kF9, 2, "", ""},
      {kF10, 0, "PrepniPauzu", "PrepniPauzu"},
      {kF10, 1, "UkonciProgram", "UkonciProgram"},
      {kF11, 0, "MinimalizujObnov(1)", "MinimalizujObnov(1)"},
      {kF12, 0, "ZobrazVariantniBody", "ZobrazVariantniBody"},
      {kF12, 1, "ZobrazVariantniBody", "ZobrazVariantniBody"},
      {kF12, 4, "", ""},
      {kF12, 5, "", ""},
      {kF10, 8, "", ""},  // a mouse button held
  };
  for (const auto& k : mapa)
    EXPECT_EQ(PrikazKlavesy(k.klavesa, k.modifikatory), Edice() ? k.edice : k.dorvik)
        << k.klavesa << " " << int(k.modifikatory);
}

// The universal program takes one key a tick: a second key of the tick is
// dropped, a key of no row still takes the tick, and Shift pressed first
// leaves it free. The editions' tick resets no lock: every key counts.
TEST_P(Klavesnice, KeysOfOneTick) {
  Stiskni(plat::vk::kUp);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], Edice() ? 3 : 2);
  Nastaveni[NastRychlost] = 1;
  Stiskni(plat::vk::kUp, 3);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], Edice() ? 2 : 1);
  Nastaveni[NastRychlost] = 1;
  Stiskni(plat::vk::kShift, 1);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  // A key left over from an earlier tick.
  Nastaveni[NastRychlost] = 1;
  PosledniKlavesa = plat::vk::kUp;
  ZpracujKlavesu(plat::vk::kUp, 0);
  ZpracujKlavesu(plat::vk::kUp, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], Edice() ? 3 : 1);
}

TEST_P(Klavesnice, SpeedAndExtraTrafficStepRoundByTheAreasBase) {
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
  Nastaveni[NastRychlost] = 1;
  SimulacniCas = 1001;
  Stiskni(plat::vk::kUp);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  EXPECT_EQ(SimulacniCas, 1002);
  Stiskni(plat::vk::kDown);
  EXPECT_EQ(Nastaveni[NastRychlost], 1);

  const int32_t zaklad = GetParam()->sestaveni == Sestaveni::Dorvik    ? 5500
                         : GetParam()->sestaveni == Sestaveni::Telvo9  ? 20000
                         : GetParam()->sestaveni == Sestaveni::Telvo3U ? 18000
                                                                       : 13000;
  Nastaveni[NastCetnostMimoradnych] = 1;
  Stiskni(plat::vk::kAdd);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 2);
  EXPECT_EQ(IntervalMimoradnych, int32_t(0.82 * zaklad + 0.5));
  Nastaveni[NastCetnostMimoradnych] = 8;
  Stiskni(plat::vk::kAdd);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
  EXPECT_EQ(IntervalMimoradnych, zaklad);
  Stiskni(plat::vk::kSubtract);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 0);
  Nastaveni[NastCetnostMimoradnych] = 3;
  Stiskni(plat::vk::kSubtract);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 2);
}

TEST_P(Klavesnice, F4SwitchesTheStopMarksWithADiaryLine) {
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

TEST_P(Klavesnice, AltF4AsksForTheEndAndF10Pauses) {
  // Alt+F4 only asks: the next tick ends the program.
  Stiskni(plat::vk::kF4, 2);
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
  PozadavekKonce = PozadavekUkonceni = 0;
  // F6 and Return (of no row in the editions) neither end nor pause.
  Stiskni(plat::vk::kF6);
  Stiskni(plat::vk::kReturn);
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(Pauza, 0);
  Stiskni(plat::vk::kF10);
  EXPECT_EQ(Pauza, 1);
  Stiskni(plat::vk::kF10);
  EXPECT_EQ(Pauza, 0);
}

INSTANTIATE_TEST_SUITE_P(Sestaveni, Klavesnice, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
