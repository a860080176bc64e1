// The digit keys over a consent box on the sample area, whose two line
// tracks from Lesná have a box each: the first offer on track 1 is offered
// on track 2 instead, and track 1's box counts it as refused.
#include <gtest/gtest.h>

#include <string>

#include "../interlocking/souhlasy_pomoc.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/souhlasy.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/klavesnice.h"
#include "ui/povely.h"

namespace {

constexpr long kKolej1 = 2;  // the box of line track 1 from Lesná
constexpr long kKolej2 = 3;  // the box of line track 2

class CislicoveKlavesy : public souhlasy::Souhlasy00 {
 protected:
  void SetUp() override {
    Souhlasy00::SetUp();
    const auto z = [](const char* cislo, const char* cas) {
      return souhlasy::Vlak(cislo, cas, "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
    };
    NactiGVDRadky({z("5101", "1000"), z("5103", "1001"), z("81901", "9999"), "; konec"}, "0958");
    ASSERT_EQ(PocetVlakuDne, 2);
    ASSERT_EQ(TratoveKoleje[1].Stanice.Znak(2), '1');
    ASSERT_EQ(TratoveKoleje[2].Stanice.Znak(2), '2');
  }
  // Train reference r offered on track 1's box.
  static void Nabidni(int32_t odkaz) {
    ZapisCasSouseda(kKolej1, NajdiVolnyCasSouseda(kKolej1), odkaz);
    ++SimulacniCas;
    SouhlasyTik();
  }
  static std::string Cislo(long box, int slot) {
    return Kopiruj(Souhlasy[box].Nabidky[slot - 1].view(), 1, 5);
  }
  // The key pressed with the cursor over track 1's box.
  static void Klavesa(uint16_t klavesa, int dx = 10) {
    MysX = Souhlasy[kKolej1].X + dx;
    MysY = Souhlasy[kKolej1].Y + 3;
    PosledniKlavesa = 255;
    ZpracujKlavesu(klavesa, 0);
  }
};

TEST_F(CislicoveKlavesy, TheFirstOfferMovesToTheParallelTrack) {
  for (uint16_t klavesa : {uint16_t('2'), uint16_t(98)}) {
    SCOPED_TRACE(klavesa);
    TearDown();
    SetUp();
    Nabidni(0);
    PripravVlakOdSouseda(kKolej1, 1, true);  // a second offer behind it
    ASSERT_EQ(Cislo(kKolej1, 1), " 5101");
    ASSERT_EQ(Cislo(kKolej1, 2), " 5103");
    Klavesa(klavesa);
    EXPECT_EQ(Cislo(kKolej2, 1), " 5101");
    EXPECT_EQ(Cislo(kKolej1, 1), " 5103");
    // Refused here: the request erased at once, the next offer in two
    // minutes.
    EXPECT_EQ(Souhlasy[kKolej1].Priznaky & 0x07, 0);
    EXPECT_EQ(BodyBarvy(kKolej1, 3), 0);
    EXPECT_EQ(Souhlasy[kKolej1].DalsiUdalost, SimulacniCas + 1200);
  }
}

// A train that the day's list does not hold is found in the timetable by
// its key.
TEST_F(CislicoveKlavesy, AnUntimedTrainIsFoundByItsKey) {
  EXPECT_EQ(NajdiRadekGVDPodleKlice(Kopiruj(souhlasy::Vlak("81901", "9999", "Os", 'D', 'C', ' ', 'S', ""), 1, 18)), 2);
  EXPECT_EQ(NajdiRadekGVDPodleKlice("81901             "), -1);
  Nabidni(2);
  ASSERT_EQ(Cislo(kKolej1, 1), "81901");
  Klavesa('2');
  EXPECT_EQ(Cislo(kKolej2, 1), "81901");
  EXPECT_EQ(Cislo(kKolej1, 1), "     ");
}

TEST_F(CislicoveKlavesy, NothingMovesWithoutAPlaceToGo) {
  struct Pripad {
    const char* popis;
    uint16_t klavesa;
    int dx;
    void (*priprava)();
  } pripady[] = {
      {"the box's own track", '1', 10, [] {}},
      {"no track of that number", '3', 10, [] {}},
      {"the other box shows a request", '2', 10, [] { Souhlasy[kKolej2].Priznaky |= 0x01; }},
      {"the other box holds a consent", '2', 10, [] { Souhlasy[kKolej2].Priznaky |= 0x10; }},
      {"the cursor beside the box", '2', 65, [] {}},
      {"the offer not in the timetable", '2', 10, [] { Souhlasy[kKolej1].Nabidky[0] = "77777 damaged"; }},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    Nabidni(0);
    p.priprava();
    const std::string pred = Souhlasy[kKolej1].Nabidky[0].str();
    const int16_t stav = Souhlasy[kKolej1].Priznaky;
    Klavesa(p.klavesa, p.dx);
    EXPECT_EQ(Souhlasy[kKolej1].Nabidky[0].str(), pred);
    EXPECT_EQ(Souhlasy[kKolej1].Priznaky, stav);
    EXPECT_EQ(Cislo(kKolej2, 1), "     ");
  }
  // An empty box has nothing to move.
  TearDown();
  SetUp();
  Klavesa('2');
  EXPECT_EQ(Cislo(kKolej2, 1), "     ");
  EXPECT_EQ(Souhlasy[kKolej1].Priznaky & 0x04, 0);
}

}  // namespace
