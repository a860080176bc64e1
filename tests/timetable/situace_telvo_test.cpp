// The editions' saved situations on the small test area: the slot of the
// program folder's ZAZN, a load that keeps the day's list in its saved
// order and adds the runs without their first state bit to the count of
// exceptional consignments, and the slot that is missing or does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "oblast_vlaku_edice.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "tests/panel/platno_pomoc.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlakuEdice;
using oblastvlaku::Vlak;

class SituaceEdice : public OblastVlakuEdice {
 protected:
  void SetUp() override {
    OblastVlakuEdice::SetUp();
    const auto v = [](const char* cislo, const char* cas) { return Vlak(cislo, cas, "Os", 'A', 'B', ' ', 'S', "A0301B0401"); };
    ZapisGVD({v("5101", "0620"), v("5103", "0630"), v("5105", "0640"), Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310")});
    Ted("0700", 40000);
    NactiGVD();
    AdresarZaznamu = "ZAZN\\";
    std::filesystem::create_directories("ZAZN");
  }
  std::string Slot(char c) const { return "ZAZN/ZAZ_" + KodOblasti + c + ".342"; }
};

TEST_P(SituaceEdice, NacteniNechaSeznamDneAPricteBehyBezPrvnihoBitu) {
  std::swap(VlakyDne[0], VlakyDne[2]);
  PocetMimoradnychZasilek = 1;
  Vlaky[3].RadekVlaku = Vlak("5107", "0650", "Os", 'A', 'B', ' ', 'S', "A0301").substr(0, 110);
  Vlaky[3].Priznaky = 0x10;
  Vlaky[4].Priznaky = 0;
  UlozZaznam(0);
  ASSERT_TRUE(std::filesystem::exists(Slot('A')));
  const std::vector<uint8_t> ulozene = SestavTeloSituace();

  PocetMimoradnychZasilek = 0;
  Vlaky[3].RadekVlaku = "";
  NactiZaznam('A');
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(PocetMimoradnychZasilek, 3) << "the saved 1 and two runs with the bit clear";
  EXPECT_EQ(VlakyDne[0].Cislo, 5105) << "the list is not sorted again";
  EXPECT_EQ(Vlaky[3].RadekVlaku.view().substr(0, 5), " 5107");

  // With every run's bit set the load gives back the body saved.
  PocetMimoradnychZasilek = 1;
  Vlaky[3].Priznaky = Vlaky[4].Priznaky = 1;
  UlozZaznam(0);
  const std::vector<uint8_t> znovu = SestavTeloSituace();
  NactiZaznam('B');
  EXPECT_EQ(SestavTeloSituace(), znovu);
  EXPECT_NE(ulozene, znovu);
}

TEST_P(SituaceEdice, ChybejiciSlotZacneZnovaNesedeciOdmitne) {
  StartZeZaznamu = 1;
  ::testing::internal::CaptureStderr();
  NactiZaznam('C');
  const std::string chybi = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(StartZeZaznamu, 0) << "the run starts anew";
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(ZaznamOdmitnut, 0);
  // Said on standard error at once, on the message line once the new run's
  // picture stands.
  EXPECT_TRUE(chybi.ends_with(": saved situation ZAZN/ZAZ_" + KodOblasti +
                              "C.342 cannot be read (No such file or directory); the run starts anew\n") &&
              std::count(chybi.begin(), chybi.end(), '\n') == 1)
      << chybi;
  ZacatekZprav = 400;
  UkazNenactenyZaznam();
  const std::string hlaseni = "SOUBOR ZAZN\\ZAZ_" + KodOblasti + "C.342 NELZE NAČÍST.";
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, int(ZacatekZprav) - 1, 587, [&] { HlaseniTelvo(hlaseni, 3); }));
  EXPECT_TRUE(NenactenyZaznam.empty()) << "said once";

  // A slot of another timetable passes its sum but not the loaded counts.
  UlozZaznam(0);
  ZapisGVD({Vlak("5101", "0620", "Os", 'A', 'B', ' ', 'S', "A0301B0401"), Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310")});
  NactiGVD();
  const std::vector<uint8_t> stav = SestavTeloSituace();
  ::testing::internal::CaptureStderr();
  NactiZaznam('A');
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(SestavTeloSituace(), stav) << "nothing of the file is applied";
  EXPECT_EQ(ZaznamOdmitnut, 1);
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_TRUE(chyby.ends_with(": saved situation ZAZN/ZAZ_" + KodOblasti +
                              "A.342 cannot be continued from (damaged or written by another version); the program "
                              "ends\n"))
      << chyby;
}

PRO_KAZDOU_EDICI(SituaceEdice);

}  // namespace
