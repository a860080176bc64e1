// The editions' clock and step list, under each edition: the clock steps by
// the speed without rounding and still keeps the time of day with it, the
// once-a-second steps follow real time, and the second is a step of the
// list, which runs whether the tick timer runs or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profil_vtestu.h"
#include "../stav_vsech.h"
#include "core/stav.h"
#include "gvdwindow/stav.h"
#include "lifecycle/krok_simulace.h"
#include "lifecycle/tik.h"
#include "panel/kresleni.h"
#include "platform/app.h"

namespace {

class HodinyEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavVsech();
    VynulujStavOknaGVD();
    PaintBox1().Fill(0);
    Zacni(1);
  }
  void TearDown() override {
    VynulujStavVsech();
    plat::app::InitForTests();
  }

  // A run as the start leaves it at 08:00:00: clock at 650, no second
  // counted yet, real time at 0.
  void Zacni(uint8_t rychlost) {
    VynulujStavJadra();
    SimulacniCas = 650;
    PosledniSekunda = 0;
    CasHodiny = 8;
    CasMinuty = CasSekundy = 0;
    CasText = "08:00:00";
    Nastaveni[NastRychlost] = rychlost;
    Nastaveni[NastDen] = 1;
    ted_ = 0;
  }
  // One tick of the 25 ms timer at real time ted_: the clock is advanced
  // and the second counted (step 2 of the list).
  void Tik() {
    CasPC.sekunda = uint16_t((ted_ / 1000) % 60);
    CasPC.milisekunda = uint16_t(ted_ % 1000);
    PosunCas();
    ZpracujSekundu();
    ted_ += 25;
  }

  int64_t ted_ = 0;
};

TEST_P(HodinyEdice, HodinaDneDrziKrokSHodinamiPriKazdeRychlosti) {
  // The first second counts at once, then one per 10 tenths: 09:00:00 is
  // counted as the clock reaches 650 + 3599 x 10, at every speed (with a
  // second per 12 tenths at speed 3 it would come at 43838).
  for (uint8_t rychlost : {1, 2, 3}) {
    SCOPED_TRACE(int(rychlost));
    Zacni(rychlost);
    Tik();
    EXPECT_EQ(CasText, "08:00:01");
    while (CasText != "09:00:00" && ted_ < 4000 * 1000) Tik();
    EXPECT_GE(SimulacniCas, 36640);
    EXPECT_LT(SimulacniCas, 36640 + rychlost);
    EXPECT_EQ(CasHHMM, "0900");
  }
}

TEST_P(HodinyEdice, Rychlost3BezZaokrouhleni) {
  Zacni(3);
  PosledniSekunda = 650;
  CasSekundy = 1;
  CasText = "08:00:01";
  std::vector<int32_t> casy;
  std::vector<std::string> hodiny;
  for (int i = 0; i < 6; ++i) {
    ted_ = 100 * (i + 1);
    Tik();
    casy.push_back(SimulacniCas);
    hodiny.push_back(CasText);
  }
  EXPECT_EQ(casy, (std::vector<int32_t>{653, 656, 659, 662, 665, 668}));
  // 660 is passed at 662; the mark is the whole second reached.
  EXPECT_EQ(hodiny, (std::vector<std::string>{"08:00:01", "08:00:01", "08:00:01", "08:00:02", "08:00:02", "08:00:02"}));
  EXPECT_EQ(PosledniSekunda, 660);
}

TEST_P(HodinyEdice, CelaSekundaVPrvniDesetineKazdeSkutecneSekundy) {
  for (uint8_t rychlost : {1, 2, 3}) {
    SCOPED_TRACE(int(rychlost));
    Zacni(rychlost);
    CekaNaCelouSekundu = 0;
    int nabehu = 0, ticich = 0;
    uint8_t predtim = 0;
    while (ted_ <= 5000) {
      const int64_t t = ted_;
      Tik();
      if (CelaSekunda) {
        ++ticich;
        EXPECT_LT(t % 1000, 100) << "at " << t;
      }
      nabehu += CelaSekunda && !predtim;
      predtim = CelaSekunda;
    }
    // Seconds 1 to 5, each on the four ticks of its first tenth.
    EXPECT_EQ(nabehu, 5);
    EXPECT_EQ(ticich, 5 * 4 - 3);  // the fifth second's tenth ends after 5000
  }
}

TEST_P(HodinyEdice, MinutyPoPreteceniAVlastniTitulek) {
  UplynuleMinuty = 65535;
  CasSekundy = 59;
  CasText = "08:00:59";
  PosledniSekunda = 640;
  Nastaveni[NastMinutyVysoko] = 4;
  ZpracujSekundu();
  EXPECT_EQ(CasText, "08:01:00");
  EXPECT_EQ(UplynuleMinuty, 1);
  EXPECT_EQ(Nastaveni[NastMinutyVysoko], 4);
  // The build's name and the clock, uncut: "TELVO-9 " or "TELVO-3U  ".
  const std::string predpona = GetParam()->sestaveni == Sestaveni::Telvo9 ? "TELVO-9 " : std::string(GetParam()->nazevVDeniku) + " ";
  EXPECT_EQ(plat::app::MainWindow().Title(), predpona + "08:01:00");
}

TEST_P(HodinyEdice, PulnocPosouvaDenVTydnu) {
  CasHodiny = 23;
  CasMinuty = CasSekundy = 59;
  CasText = "23:59:59";
  Nastaveni[NastDen] = 7;
  PosledniSekunda = 640;
  ZpracujSekundu();
  EXPECT_EQ(CasText, "00:00:00");
  EXPECT_EQ(CasHHMM, "0000");
  EXPECT_EQ(Nastaveni[NastDen], 1);
}

TEST_P(HodinyEdice, SeznamKrokuVPoradi) {
  const std::vector<std::string> poradi = {
      "PrehrajUlozeneCesty",   "ZpracujSekundu",        "DokonciPrestaveni",
      "AktualizujUseky",       "BlikejSvetlem1",        "BlikejSvetlem2",
      "BlikejDetailemPrejezdu", "FrontyStanicTik",      "HlidejPriblizeniKNavestidlum",
      "ObsluzCasovaceNavestidel", "ObsluzRozjezdyNaNavestidlech", "ProvadejJizdy",
      "KontrolujKonceCest",    "ProvadejPosunyH",       "ProvadejPosunyP",
      "VyprsHlaseni",          "VyprsDetail",           "VyprsVariantniBody",
      "VyprsSeznam",           "VyprsZnackuPoruchy",    "KontrolujVlakyNaKolejich",
      "VypustVlakyDleGVD",     "ZpracujPohybMysi",      "SouhlasyTik",
      "KresliSouhlasy",        "UvolniDojeteJizdy",     "AktualizujVlakyNaKolejich",
      "BlikejPrejezdy",        "KontrolujJizdniCesty",  "DokonciZmenySmeruTrati",
      "KontrolujVlakyVeStanicich", "VylukaTik",         "OhlasZpozdeni",
      "HlidejStanicniKoleje",  "VyvolejNahodnouUdalost", "PrejezdyTikCesty",
      "PrejezdyTikPrvky",      "PrejezdyTikVlaky",      "AktualizujNavestidla",
      "UvolniOdjeteVlaky",     "ZpracujZaznamyK",       "OdpocitavejZaznamyK",
      "ZpracujHDKV",           "KontrolujOdjezdy",      "KontrolujPostrky",
      "UlozZaznam",            "ProcistiTabuli",        "PosunCislaVlaku",
      "SynchronizujNavazneVlaky"};
  std::vector<std::string> jmena;
  std::vector<int> sekundove;
  for (const TKrokSimulace& k : KrokySimulaceTelvo) {
    EXPECT_EQ(k.cislo, int(jmena.size()) + 1);
    jmena.push_back(k.jmeno);
    if (k.jenCelaSekunda) sekundove.push_back(k.cislo);
  }
  EXPECT_EQ(jmena, poradi);
  std::vector<int> ocekavane = {25, 26};
  for (int i = 29; i <= 47; ++i) ocekavane.push_back(i);
  EXPECT_EQ(sekundove, ocekavane);
}

TEST_P(HodinyEdice, SeznamBeziIBezCasovace) {
  // No guard on Timer6: the second is counted by step 2 of the list.
  ZapniTimer6(false);
  PosledniSekunda = 0;
  ProvedKrokSimulace();
  EXPECT_EQ(CasText, "08:00:01");
}

INSTANTIATE_TEST_SUITE_P(Edice, HodinyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
