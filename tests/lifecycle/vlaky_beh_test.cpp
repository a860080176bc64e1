// Trains come into the sample area in a run of the program on the null
// backend: the run started from its settings panel and the clock driven by
// the script's waits, with a fixed seed and start time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/cas.h"
#include "timetable/index.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

class VlakyVBehu : public telvotest::TelvoBehTest {
 protected:
  VlakyVBehu() : TelvoBehTest("31337") {}
  // The program started on a Monday at the time, the run started from the
  // settings panel with the area empty.
  void SpustBehV(const char* cas) {
    PrazdnyStart();
    ::setenv("SIM_START", (std::string("2026-03-02 ") + cas).c_str(), 1);
    Spust();
    Klikni(Telvo->Button1);
    plat::drive::Wait(100);
    ASSERT_EQ(CekaNaStart, 0);
    ASSERT_EQ(Nastaveni[NastDen], 1);
  }
  // The run of a train number, 0 when none runs.
  static long Beh(const std::string& cislo) {
    for (long i = 1; i <= PocetZaznamuVlaku(); ++i)
      if (Vlaky[i].RadekVlaku.view().substr(0, 5) == cislo) return i;
    return 0;
  }
  static int PocetBehu() {
    int n = 0;
    for (long i = 1; i <= PocetZaznamuVlaku(); ++i) n += !Vlaky[i].RadekVlaku.empty();
    return n;
  }
};

TEST_F(VlakyVBehu, VlakOdLesneDoFrontySouhlasuPetMinutPredZpozdenymVstupem) {
  SpustBehV("09:00:00");
  if (HasFatalFailure()) return;
  Nastaveni[NastCetnostMimoradnych] = 0;  // only the timetable's trains here
  // 45107 (Pn from Lesná at 09:10) runs on Mondays; its entry is delayed
  // by the day's draw. The line from Lesná has a consent box: the train is
  // queued there, and the box makes it the neighbour's first offer at once.
  const int32_t i = NajdiVlakVIndexu("45107");
  ASSERT_GE(i, 0);
  ASSERT_EQ(VlakyDne[i].JedeDnes, 1);
  const std::string vjezd = PrictiMinuty(VlakyDne[i].Cas.view(), -5);
  const long box = NajdiSouhlasTrate(1);
  ASSERT_GT(box, 0);
  std::string zarazen;
  for (int s = 0; s < 30 * 60 && zarazen.empty(); ++s) {
    plat::drive::Wait(1000);
    if (Souhlasy[box].IndexDneSlotu1 == i) zarazen = CasHHMM;
  }
  EXPECT_EQ(zarazen, vjezd);
  EXPECT_EQ(Souhlasy[box].Nabidky[0].view().substr(0, 5), "45107");
  EXPECT_EQ(Beh("45107"), 0) << "it comes once the user grants it";
}

TEST_F(VlakyVBehu, VlakBezSouhlasuVjedeNaTratPetMinutPredVstupemSeZvukemOznamenimATabuli) {
  SpustBehV("09:00:00");
  if (HasFatalFailure()) return;
  Nastaveni[NastCetnostMimoradnych] = 0;
  Nastaveni[NastZvuk] = 1;
  // Without its consent box the line from Lesná takes the train straight
  // onto its first section.
  Souhlasy[NajdiSouhlasTrate(1)].Trat = 0;
  const int32_t i = NajdiVlakVIndexu("45107");
  ASSERT_GE(i, 0);
  const std::string vstup = VlakyDne[i].Cas.str();
  const std::string vjezd = PrictiMinuty(vstup, -5);

  std::string vypusten;
  for (int s = 0; s < 30 * 60 && vypusten.empty(); ++s) {
    plat::app::PlayedSounds().clear();
    plat::drive::Wait(1000);
    if (Beh("45107") != 0) vypusten = CasHHMM;
    else if (!(CasHHMM < vjezd)) ADD_FAILURE() << "not released at " << CasHHMM;
  }
  ASSERT_EQ(vypusten, vjezd) << "entry " << vstup;
  const TVlak& v = Vlaky[Beh("45107")];
  EXPECT_EQ(v.Poloha, 6001);
  EXPECT_EQ(v.Zpozdeni, VlakyDne[i].Zpozdeni);
  EXPECT_EQ(Useky[1].Vlak, Beh("45107"));
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_TRUE(JeVlakVOblasti("45107"));
  // In that second its sound, then its notice with the notice's sound (its
  // delay was announced before).
  std::string zvuky;
  for (const std::string& z : plat::app::PlayedSounds()) zvuky += z + " ";
  EXPECT_NE(zvuky.find("zv7.wav zv6.wav"), std::string::npos) << zvuky;
  EXPECT_EQ(ZpravyObsluze[DalsiRadekZprav - 1].view(), vjezd.substr(0, 2) + ":" + vjezd.substr(2) +
                                                            ":00 VL.45107 VEZE MIM. ZÁSILKU, RYCHLOST N/20 KM/H.");
  EXPECT_EQ(ZpravyObsluze[DalsiRadekZprav - 2].view().substr(9),
            "ZPOŽDĚNÍ: VL.45107 +" + std::to_string(VlakyDne[i].Zpozdeni) + " MIN.");
  EXPECT_EQ(PocetMimoradnychZasilek, 1);
  // On the board, and drawn there: the yellow speed of the consignment.
  EXPECT_EQ(SeznamyVlaku[1].view().substr(4, 5), "45107");
  int zlute = 0;
  for (int y = 3; y < 13; ++y)
    for (int x = LevyOkrajHlavicky + 120; x < LevyOkrajHlavicky + 133; ++x) zlute += BarvaBodu(x, y) == 14;
  EXPECT_GT(zlute, 5);
}

TEST_F(VlakyVBehu, NahodnyVlakAzPoIntervalu) {
  // From 02:30 no timetabled train is due on a Monday before 04:15.
  SpustBehV("02:30:00");
  if (HasFatalFailure()) return;
  // Sent: a run on a line without a box, or queued or offered at a box.
  const auto poslano = [] {
    int n = PocetBehu();
    for (const TSouhlas& b : Souhlasy) n += b.Fronta[0] >= 0 || b.Nabidky[0].view() != "     ";
    return n;
  };
  // The first one is sent as soon as trains may come (35 s into the run).
  for (int s = 0; s < 60 && poslano() == 0; ++s) plat::drive::Wait(1000);
  ASSERT_EQ(poslano(), 1);
  const int32_t prvni = CasPoslednihoVypusteni;
  EXPECT_GE(prvni, 1000);
  EXPECT_LT(prvni, 1000 + 20);
  // The area is cleared as if the train had gone on: the next one still
  // waits for the interval.
  const auto uvolni = [] {
    for (long b = 1; b <= PocetZaznamuVlaku(); ++b) VynulujVlak(b);
    for (TUsek& u : Useky) u.Vlak = 0, u.Barva = 8;
    for (TTratovaKolej& t : TratoveKoleje) t.PocetVlaku = 0, t.SlotyVlaku[0] = 0, t.Odjezdy = "";
    for (TSouhlas& b : Souhlasy) b.Fronta[0] = -1, b.Nabidky[0] = "     ", b.Priznaky &= 0x80;
  };
  uvolni();
  while (SimulacniCas + 20 < prvni + IntervalMimoradnych) {
    plat::drive::Wait(1000);
    ASSERT_EQ(poslano(), 0) << "sent before the interval, at " << SimulacniCas;
  }
  for (int s = 0; s < 60 && poslano() == 0; ++s) plat::drive::Wait(1000);
  EXPECT_EQ(poslano(), 1);
  EXPECT_GE(CasPoslednihoVypusteni, prvni + int32_t(IntervalMimoradnych));
  EXPECT_LT(CasPoslednihoVypusteni, prvni + int32_t(IntervalMimoradnych) + 20);
}

}  // namespace
