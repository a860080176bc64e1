// The route check against the timetable: the train standing at the start
// signal must be due to run where the route leads.
#include <gtest/gtest.h>

#include <string>

#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/hledani.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/stav.h"
#include "oblast00_pomoc.h"
#include "panel/zasobnik.h"
#include "tests/profil_vtestu.h"

namespace {

// A compact timetable line: the header with the number and the entry
// station, then the itinerary as groups of a letter and two byte values.
std::string Radek(const std::string& itinerar) {
  std::string r(43, ' ');
  r.replace(0, 5, "10101");
  r[15] = 'D';
  return r + itinerar;
}

class KontrolaGVD : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    Nastaveni[NastRezimStaveni] = 1;
    StanicniKoleje[1].Vlak = 3;  // on Modrava track 1, behind AS1
  }
  // Queues AS1 onto line track 1 toward Vidly and serves Modrava once.
  void ZaradOdjezd() {
    ASSERT_TRUE(HledejCestu(1006, NajdiSouseda2(1010), 1, 0));
    TCestaPrikazu prikaz;
    prikaz.Cesty[0] = KandidatniCesty[1].str() + char(22);
    ZaradPovel('A', prikaz, "AS1", 1, false);
    ProvedFrontuStanice('A', 0);
  }
};

TEST_F(KontrolaGVD, ARouteTheTrainRunsPasses) {
  Vlaky[3].RadekVlaku = Radek(std::string("D\0\0A\x02\x01" "B\x05\x01", 9));
  ZaradOdjezd();
  EXPECT_EQ(VlakKontroly, 3);
  EXPECT_EQ(VysledekKontrolyGVD, 0);
  EXPECT_EQ(Stanice[1].Stav, 0);
  // Its turnouts lie: set at once.
  EXPECT_EQ(HlavniNavestidla[6].OdkazCesty, 1001);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);
}

TEST_F(KontrolaGVD, ARouteTheTrainMustNotTakeIsRefused) {
  // The train ends at Modrava: the line toward Vidly is not its way.
  Vlaky[3].RadekVlaku = Radek(std::string("D\0\0A\x02\x01", 6));
  ZaradOdjezd();
  EXPECT_EQ(VysledekKontrolyGVD, 1);
  EXPECT_EQ(Stanice[1].Stav, 1);
  EXPECT_EQ(Stanice[1].Priznaky & kStaniceKontrolaSelhala, kStaniceKontrolaSelhala);
  EXPECT_EQ(Stanice[1].DruhyPrikazu[0] & 0x80, 0);
  for (int i = 0; i < 50; ++i) ProvedFrontuStanice('A', 0);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(HlavniNavestidla[6].OdkazCesty, 0);
  // With the check switched off the route is set.
  Nastaveni[NastRezimStaveni] = 0;
  ProvedFrontuStanice('A', 0);
  EXPECT_EQ(Stanice[1].Priznaky & kStaniceKontrolaSelhala, 0);
  EXPECT_EQ(HlavniNavestidla[6].OdkazCesty, 1001);
}

// The editions never check a route against the timetable, whatever the
// settings say: the route the universal program refuses passes.
TEST_F(KontrolaGVD, OnlyTheUniversalProgramChecksARoute) {
  Vlaky[3].RadekVlaku = Radek(std::string("D\0\0A\x02\x01", 6));
  ASSERT_TRUE(HledejCestu(1006, NajdiSouseda2(1010), 1, 0));
  const std::string cesta = KandidatniCesty[1].str();
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu profil(*p);
    VysledekKontrolyGVD = 7;
    EXPECT_EQ(OverCestuDleGVD(cesta, 1, 1), p->edice) << p->program;
    EXPECT_EQ(VysledekKontrolyGVD, p->edice ? 0 : 1) << p->program;
  }
}

TEST_F(KontrolaGVD, TheTrainsOwnStationCountsAsItsFirst) {
  // The itinerary begins at Modrava's neighbour without naming Lesná, the
  // train's entry station: it is put in front.
  Vlaky[3].RadekVlaku = Radek(std::string("A\x02\x01", 3));
  EXPECT_EQ(VlakNaPrvku(1006), 3);
  EXPECT_EQ(TextVlakuKontroly.substr(0, 3), "D##");
  EXPECT_TRUE(JedeVlakPresStanice(TextVlakuKontroly, "DA", 6));
  EXPECT_FALSE(JedeVlakPresStanice(TextVlakuKontroly, "AB", 6));
  // Groups more than one apart make no line; both present is enough for a
  // station track.
  const std::string text("A\0\0C\0\0B\0\0", 9);
  EXPECT_TRUE(JedeVlakPresStanice(text, "AC", 6));
  EXPECT_FALSE(JedeVlakPresStanice(text, "AB", 6));
  EXPECT_TRUE(JedeVlakPresStanice(text, "AB", 5));
}

// The editions take the run at the signal and its itinerary only: their
// routes are never checked against the timetable, so the kind and the
// class-T mark of the header stay unset.
TEST_F(KontrolaGVD, TheEditionsTakeTheRunAndItsItineraryOnly) {
  std::string r = Radek(std::string("A\x02\x01", 3));
  r.replace(16, 2, "Os");
  r[29] = 'T';
  Vlaky[3].RadekVlaku = r;
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu profil(*p);
    SCOPED_TRACE(p->program);
    EXPECT_EQ(VlakNaPrvku(1006), 3);
    EXPECT_EQ(VlakKontroly, 3);
    EXPECT_EQ(TextVlakuKontroly, std::string("D##A\x02\x01", 6));
    EXPECT_EQ(DruhVlakuKontroly, p->edice ? "##" : "Os");
    EXPECT_EQ(VlakKontrolyTridyT, !p->edice);
  }
}

TEST(RozdilSekund, WithinADay) {
  EXPECT_EQ(RozdilSekund("080000", "080130"), 90);
  EXPECT_EQ(RozdilSekund("235959", "000001"), 2);
  EXPECT_EQ(RozdilSekund("120000", "120000"), 0);
}

}  // namespace
