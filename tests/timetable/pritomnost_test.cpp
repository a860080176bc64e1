// Whether a train is in the area, running, or awaited by a standing set;
// the release of a line track's last slot.
#include "timetable/pritomnost.h"

#include <gtest/gtest.h>

#include "core/vlaky.h"
#include "oblast_vlaku.h"
#include "timetable/gvd.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;

class Pritomnost : public OblastVlaku {
 protected:
  // Run i with a number and a continuing number.
  static void Beh(long i, const std::string& cislo, const std::string& navazne = "     ") {
    std::string r = Radek(cislo);
    Sloupce(r, 39, navazne);
    Vlaky[i].RadekVlaku = r.substr(0, 110);
  }
};

TEST_F(Pritomnost, CisloBehuPodleRezimu) {
  Beh(2, " 1234", "12345");
  Beh(3, "POSUN");
  EXPECT_EQ(ZjistiCisloVlaku(2, 1), " 1234");
  EXPECT_EQ(ZjistiCisloVlaku(2, 2), "12345");
  for (const auto& [beh, rezim] : std::vector<std::pair<long, int>>{{0, 1}, {2, 3}, {3, 1}, {4, 1}, {11, 1}, {-1, 2}})
    EXPECT_EQ(ZjistiCisloVlaku(beh, rezim), "     ") << beh << " " << rezim;
}

TEST_F(Pritomnost, VlakVOblastiNaKolejiTratiNeboUSouhlasu) {
  EXPECT_FALSE(JeVlakVOblasti(" 1234"));
  // A train on a station track is found by its continuing number too.
  Beh(2, " 7777", "12345");
  StanicniKoleje[1].Vlak = 2;
  EXPECT_TRUE(JeVlakVOblasti("12345"));
  EXPECT_TRUE(JeVlakVOblasti(" 7777"));
  EXPECT_FALSE(JeVlakVOblasti("7777 "));
  EXPECT_FALSE(JeVlakVOblasti("     "));
  // In any of the ten slots of a line track, the count aside.
  Beh(5, "  555");
  TratoveKoleje[2].SlotyVlaku[9] = 5;
  EXPECT_TRUE(JeVlakVOblasti("  555"));
  TratoveKoleje[2].SlotyVlaku[9] = 400;  // a run that does not exist
  EXPECT_FALSE(JeVlakVOblasti("  555"));
  // An offer of a consent box, by its number or its continuing number.
  std::string nabidka = Radek(" 4444");
  Sloupce(nabidka, 39, " 4445");
  Souhlasy[1].Nabidky[3] = nabidka;
  EXPECT_TRUE(JeVlakVOblasti(" 4444"));
  EXPECT_TRUE(JeVlakVOblasti(" 4445"));
}

TEST_F(Pritomnost, AktivniVlakSPredcislim) {
  Beh(1, " 1234");
  Vlaky[1].PredcisliVlaku = 3;
  EXPECT_FALSE(JeVlakAktivni(" 1234", 0));
  EXPECT_TRUE(JeVlakAktivni(" 1234", 3));
  EXPECT_FALSE(JeVlakAktivni("1234", 3));
}

TEST(CekaniNaVlak, HvezdickaDvePredCislem) {
  struct Pripad {
    const char* text;
    const char* cislo;
    bool ceka;
  } pripady[] = {{"@*= 1234@", " 1234", true},  {"*= 1234", " 1234", true},   {"@*=1234 ", " 1234", false},
                 {"@#= 1234@", " 1234", false}, {"*= 12", "   12", false},
                 // The character tested after '*' is the number's own last
                 // one: what follows it does not count, and "?????" is never
                 // waited for.
                 {"*= 1234A", " 1234", true}, {"@*=?????", "?????", false}};
  for (const Pripad& p : pripady) EXPECT_EQ(ObsahujeCekaniNaVlak(p.cislo, p.text), p.ceka) << p.text;
}

TEST_F(Pritomnost, CekajiciSoupravaVOknechKolejiIPopisu) {
  EXPECT_FALSE(CekaSoupravaNaVlak(" 5106"));
  OknaVlaku.Alokuj(1);
  OknaVlaku[1].Popisek = "@*= 5106";
  EXPECT_TRUE(CekaSoupravaNaVlak(" 5106"));
  StanicniKoleje[2].Popisek = "*= 5108@";
  EXPECT_TRUE(CekaSoupravaNaVlak(" 5108"));
}

TEST_F(Pritomnost, UvolneniPoslednihoSlotuTrate) {
  TTratovaKolej& t = TratoveKoleje[1];
  UvolniSlotTrate(1, true);
  EXPECT_EQ(t.PocetVlaku, 0);
  for (long i = 1; i <= 3; ++i) {
    Beh(i, "  10" + std::to_string(i));
    t.SlotyVlaku[i - 1] = int16_t(i);
  }
  t.PocetVlaku = 3;
  t.Odjezdy = "051015";
  UvolniSlotTrate(1, true);
  EXPECT_EQ(t.PocetVlaku, 2);
  EXPECT_EQ(t.SlotyVlaku[2], 0);
  EXPECT_EQ(t.Odjezdy, "0510");
  EXPECT_TRUE(Vlaky[3].RadekVlaku.empty()) << "no longer in the area: freed";
  // A run still in the area elsewhere keeps its record; without release it
  // is kept anyway.
  StanicniKoleje[1].Vlak = 2;
  UvolniSlotTrate(1, true);
  EXPECT_FALSE(Vlaky[2].RadekVlaku.empty());
  UvolniSlotTrate(1, false);
  EXPECT_FALSE(Vlaky[1].RadekVlaku.empty());
  EXPECT_EQ(t.PocetVlaku, 0);
  EXPECT_EQ(t.Odjezdy, "");
}

}  // namespace
