// The editions' element menus: the labels each kind of element sets (and
// those it leaves alone) under each edition's profile, the possession's end
// on the message line, and the signal menus of telvo9's sample area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "../interlocking/oblast00_pomoc.h"
#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "platno_pomoc.h"

namespace {

// A label that no menu writes: what still stands there was never rewritten.
constexpr std::string_view kZnacka = "#######";

class MenuTelvo : public Plan00, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
  }
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(MenuTelvo, PopiskyPodleDruhuPrvku) {
  // The station list of Vidly lies in the program folder; Modrava has none.
  DocasnyAdresar slozka;
  slozka.Zapis("seznam00B.txt");
  AdresarDat = slozka.Cesta().string() + "/";

  struct Popisek {
    long radek, polozka;
    std::string_view text;
  };
  struct Pripad {
    const char* popis;
    std::function<void()> uprav;
    uint16_t kod;
    std::vector<Popisek> popisky;
  } pripady[] = {
      {"a station in automatic working with its list: no ASC item",
       [] {
         Stanice[2].Priznaky |= 0x01 | 0x02;
         AutomatikaStanice['B'] = 1;
       },
       4000 + 'B',
       {{3, 2, " EOV < "}, {3, 3, " SEZNAM"}, {3, 5, kZnacka}}},
      {"a station without a list file",
       [] {},
       4000 + 'A',
       {{3, 2, " EOV > "}, {3, 3, kPrazdnaPolozka}, {3, 5, kZnacka}}},
      {"a station track with its element",
       [] { Nastaveni[NastVylukyStanicnich] = 2; },
       6001,
       {{5, 3, "  POB. "}, {5, 5, "  VÝL >"}}},
      {"a station track without an element keeps both",
       [] {
         Nastaveni[NastVylukyStanicnich] = 2;
         StanicniKoleje[1].Sousede[1] = 0;
       },
       6001,
       {{5, 3, kZnacka}, {5, 5, kZnacka}}},
      {"a line track in the user's possession",
       [] {
         Nastaveni[NastVylukyTratovych] = 2;
         TratoveKoleje[3].Stav |= 0x20;
       },
       5003,
       {{4, 3, "  VÝL <"}}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    NactiOblast00();
    for (const Popisek& l : p.popisky) PopiskyMenu[l.radek][l.polozka] = kZnacka;
    p.uprav();
    OtevriMenuPrvku(p.kod, true);
    for (const Popisek& l : p.popisky)
      EXPECT_EQ(PopiskyMenu[l.radek][l.polozka].view(), l.text) << l.radek << "/" << l.polozka;
  }
}

TEST_P(MenuTelvo, TabulkaPopiskuBezPripojeniOdjezdu) {
  const TPopiskyMenu sdilene = SdilenePopiskyMenu();
  for (long r = 1; r <= kRadkuMenu; ++r)
    for (long i = 1; i <= kPolozekMenu; ++i)
      EXPECT_EQ(PopiskyMenu[r][i].view(), r == 8 && i == 6 ? kPrazdnaPolozka : sdilene[r][i].view()) << r << "/" << i;
}

// The end of a possession as the line formatter writes it, with its point.
TEST_P(MenuTelvo, KonecVylukyTrateSTeckou) {
  TTratovaKolej& t = TratoveKoleje[3];  // Modrava - Vidly, track 1
  t.Stav |= 0x20;
  // The possession ends half an hour from 8:35, as a clock value.
  CasHHMM = "0835";
  SimulacniCas = 6000;
  t.CasZmeny = 6000 + 18000;
  OtevriMenuPrvku(5003, true);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1: VÝLUKA DO 9.05", 3); }));
  t.Stav |= 0x04;
  OtevriMenuPrvku(5003, true);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1: VÝLUKA ", 3); }));
}

INSTANTIATE_TEST_SUITE_P(Edice, MenuTelvo, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// telvo9's sample area as its loader reads it: no main signal's menu offers
// the calling-on item, whatever its other flags.
class MenuOblasti09 : public ::testing::Test {
 protected:
  void TearDown() override { VynulujStavVsech(); }
  ProfilVTestu profil_{kProfilTelvo9};
};

TEST_F(MenuOblasti09, ZadneNavestidloNenabiziPrivolavaciNavest) {
  PripravCistyPanel();
  KodOblasti = "09";
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  NastavPromenneOblasti("09");
  ASSERT_TRUE(NactiTopologii());
  ASSERT_GT(HlavniNavestidla.Pocet(), 0);
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    OtevriMenuPrvku(uint16_t(1000 + i), true);
    EXPECT_EQ(PopiskyMenu[1][8].view(), kPrazdnaPolozka) << HlavniNavestidla[i].Jmeno.view();
  }
}

}  // namespace
