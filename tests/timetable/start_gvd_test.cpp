// The start from the timetable and the start states of the stations, on
// the small test area: where a train is at the start time, which tracks it
// may take, the extra trains, repair cars and possessions that complete the
// stations, and the line possessions planned at random.
#include <gtest/gtest.h>

#include <string>

#include "core/nastaveni.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "oblast_vlaku.h"
#include "panel/stav.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/start.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Vlak;

class StartZGVD : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    PoradiKoleji[0] = "13572468";
    PoradiKoleji[1] = "24681357";
    KolejeSmeru = "12";
    PosledniPismenoStanice = 'C';
    for (long k = 1; k <= 2; ++k) {
      KolejoveDily[k].Delka = 30;
      StanicniKoleje[k].Priznaky = 0x02;
      StanicniKoleje[k].Text1 = "ABCD";
    }
  }
};

TEST_F(StartZGVD, KdeVlakJeVCaseStartu) {
  // Entry at 06:00 at A (the first group's running minutes count from the
  // entry): A arrives 06:03, leaves 06:04; B arrives 06:30, leaves 06:50; C.
  const std::string radek = Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2620C0600");
  const struct {
    const char* ted;
    char stanice;
  } pripady[] = {
      {"0602", 'A'},  // before A's departure
      {"0610", 'B'},  // on the line, at B in 20 minutes: entered, so it is placed
      {"0635", 'B'},  // arrived at B five minutes ago, leaves in 15
      {"0638", 'B'},  // arrived, leaves in 12
      {"0710", 'B'},  // left B 20 minutes ago
      {"0711", ' '},  // 21 minutes ago: not in the area
  };
  for (const auto& p : pripady) {
    Ted(p.ted);
    std::string r = radek;
    EXPECT_EQ(VytvorVlakZRadku(r), p.stanice) << p.ted;
  }
  // Not arrived yet and leaving in 15: on its way to B. The dispatcher
  // releases no entry older than a minute, so a start that left it out
  // would lose it.
  Ted("0625");
  std::string r = Vlak("5103", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2830C0600");
  EXPECT_EQ(VytvorVlakZRadku(r), 'B');
  // A line of one group is at its entry station.
  r = Vlak("5105", "0600", "Os", 'A', 'C', ' ', 'S', "A0301");
  EXPECT_EQ(VytvorVlakZRadku(r), 'A');
}

TEST_F(StartZGVD, KolejPodlePoradiAObsluhy) {
  uint16_t kolej = 99;
  EXPECT_TRUE(UrciPoradiKoleji('B', 'S', 'A', ' ', 'C', kolej));
  EXPECT_EQ(kolej, 2);
  StanicniKoleje[2].Text1 = "AB";
  EXPECT_FALSE(UrciPoradiKoleji('B', 'S', 'A', ' ', 'C', kolej)) << "the track does not serve C";
  EXPECT_EQ(kolej, 0);
  // In the areas that never place trains on tracks the argument stays.
  KodOblasti = "05";
  kolej = 7;
  EXPECT_FALSE(UrciPoradiKoleji('B', 'S', 'A', ' ', 'C', kolej));
  EXPECT_EQ(kolej, 7);
}

TEST_F(StartZGVD, PoradiOblasti3NProFSmeremK) {
  KodOblasti = "3N";
  const char* jmena[] = {"F8", "F6", "F2", "F4", "F3", "F1"};
  StanicniKoleje.Alokuj(6);
  KolejoveDily.Alokuj(6);
  for (long k = 1; k <= 6; ++k) {
    StanicniKoleje[k].Jmeno = jmena[k - 1];
    StanicniKoleje[k].Sousede[1] = uint16_t(4000 + k);
    StanicniKoleje[k].Priznaky = 0x02;
    StanicniKoleje[k].Text1 = "AK";
    KolejoveDily[k].Delka = 30;
  }
  // Tracks ending in 1, 3, 4, 2, 6, 8 in that order: each taken in turn.
  const uint16_t ocekavane[] = {6, 5, 4, 3, 2, 1};
  for (uint16_t o : ocekavane) {
    uint16_t kolej = 0;
    ASSERT_TRUE(UrciPoradiKoleji('F', 'S', 'A', ' ', 'K', kolej));
    EXPECT_EQ(kolej, o);
    StanicniKoleje[kolej].Vlak = 1;
  }
}

TEST_F(StartZGVD, StartZGVDPostaviVlakyNaKolejeAPreskociJeVSeznamu) {
  ZapisGVD({Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2620C0600", "22", "35"),
            Vlak("5103", "0200", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
            Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405", "17", "35"), "; konec"});
  Ted("0635", 40000);
  NactiGVD();
  ASSERT_GT(StanicniKoleje[2].Vlak, 0);
  const TVlak& v = Vlaky[StanicniKoleje[2].Vlak];
  EXPECT_EQ(v.RadekVlaku.view().substr(0, 5), " 5101");
  EXPECT_EQ(v.RadekVlaku.view().substr(24, 2), "28") << "35 cut to the piece of 30";
  EXPECT_EQ(StanicniKoleje[2].ObsazenaDelka, 28);
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "@");
  EXPECT_EQ(v.Poloha, 5002);
  EXPECT_EQ(KolejoveDily[2].Barva, 12);
  EXPECT_EQ(PocetUmistenych, 1);
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0) << "5103 entered 275 minutes ago";

  // The start states skip the placed train in the dispatch list.
  RozmistiSoupravy(1);
  EXPECT_NE(VlakyDne[UkazatelVypousteni].Cislo, 5101);
}

// A train kept at its last station of the area up to 20 minutes past its
// departure takes the station's track only after the trains due there on
// time: 5101 left B (one track) at 06:09, 5103 is due there from 06:29 to
// 06:39. Taken in the timetable's order, 5101 held B1 and 5103 found none.
TEST_F(StartZGVD, VlakPoOdjezduUstoupiVlakuVCase) {
  ZapisGVD({Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
            Vlak("5103", "0610", "Os", 'A', 'C', ' ', 'S', "A0301B1510C0600"), "; konec"});
  Ted("0620", 40000);
  NactiGVD();
  ASSERT_GT(StanicniKoleje[2].Vlak, 0);
  EXPECT_EQ(Vlaky[StanicniKoleje[2].Vlak].RadekVlaku.view().substr(0, 5), " 5103");
}

// A timed train placed on a station track gets its departure there as one
// that came in, so that it leaves once its exit is set: one that runs
// through the station without a stop got none (its window blank, its state
// not 'F') and stood under a green exit for good. A train that stops keeps
// the departure its arrival gives.
TEST_F(StartZGVD, UmistenyCasovanyVlakMaOdjezd) {
  const struct {
    const char* jak;
    std::string radek;
    const char* ted;
    const char* odjezd;  // the track's departure text
  } pripady[] = {
      // Through B at 06:30, five minutes ago: made ready now, out in five
      // minutes (a train below 30000) or three.
      {"through, passed", Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2600C0600"), "0635", "0640"},
      {"freight through", Vlak("45101", "0600", "Pn", 'A', 'C', ' ', 'S', "A0301B2600C0600"), "0635", "0638"},
      // Through B at 06:30, left A three minutes ago: placed at B ahead of
      // its time, which stays its departure.
      {"through, ahead", Vlak("5101", "0610", "Os", 'A', 'C', ' ', 'S', "A0302B1500C0600"), "0618", "0630"},
      {"stops", Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2620C0600"), "0635", "0650"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.jak);
    TearDown();
    SetUp();
    ZapisGVD({p.radek, "; konec"});
    Ted(p.ted, 40000);
    NactiGVD();
    const long v = StanicniKoleje[2].Vlak;
    ASSERT_GT(v, 0);
    EXPECT_EQ(StanicniKoleje[2].TextOdjezdu.view(), p.odjezd);
    EXPECT_EQ(Vlaky[v].RadekVlaku.Znak(28), 'F');
  }
}

TEST_F(StartZGVD, VlakNaZnameniJenKdyzHoSeznamDneVylosoval) {
  // A train on demand that entered 35 minutes ago stands at B when the
  // day's list, drawn before the start, has it run today, and nowhere
  // otherwise: the dispatcher has passed its entry. With the least
  // frequency of extras some seeds draw it and some do not.
  ZapisGVD({Vlak("81111", "0600", "Mn", 'A', 'C', 'P', 'S', "A0301B2620C0600", "17", "30"), "; konec"});
  Nastaveni[NastCetnostMimoradnych] = 0;
  bool videnJede = false, videnNejede = false;
  for (uint32_t semeno = 1; semeno <= 20; ++semeno) {
    RandSeed = semeno;
    for (long k = 1; k <= 2; ++k) {
      StanicniKoleje[k].Vlak = 0;
      StanicniKoleje[k].Popisek = "";
    }
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) Vlaky[v].RadekVlaku = "";
    Ted("0635", 40000);
    NactiGVD();
    ASSERT_EQ(PocetVlakuDne, 1);
    const bool jede = VlakyDne[0].JedeDnes == 1;
    (jede ? videnJede : videnNejede) = true;
    EXPECT_EQ(StanicniKoleje[2].Vlak != 0, jede) << "seed " << semeno;
  }
  EXPECT_TRUE(videnJede && videnNejede);
}

TEST_F(StartZGVD, StatickaSituaceVypinaStartZGVD) {
  ZapisGVD({Vlak("5101", "0600", "Os", 'A', 'C', ' ', 'S', "A0301B2620C0600"), "; konec"});
  StatickaSituace = 4;
  DostupneStatickeSituace[4] = 1;
  Ted("0635", 40000);
  NactiGVD();
  EXPECT_EQ(StanicniKoleje[2].Vlak, 0);
}

TEST_F(StartZGVD, SpravkoveVozyAVylukaStanice) {
  ZapisGVD({Vlak("5101", "0100", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"), "; konec"});
  Ted("1200", 40000);
  NactiGVD();
  StanicniKoleje[1].Priznaky = 0x04 | 0x10;
  StanicniKoleje[2].Priznaky = 0x10;
  Nastaveni[NastSpravkoveVozy] = 1;
  Nastaveni[NastVylukyStanicnich] = 1;
  Nastaveni[NastCetnostMimoradnych] = 8;
  RozmistiSoupravy(0);
  // Station A, one track: the repair cars go onto A1, and A gets no
  // possession; B1 may hold no cars, so B's possession closes it.
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "  SPR  ");
  EXPECT_EQ(StanicniKoleje[1].ObsazenaDelka, 25);
  EXPECT_EQ(KolejoveDily[1].Barva, 12);
  EXPECT_FALSE(KolejoveDily[1].Priznaky & 0x0800);
  EXPECT_TRUE(KolejoveDily[2].Priznaky & 0x0800);
  EXPECT_EQ(KolejoveDily[2].Barva, 14);
  const int32_t d = StanicniKoleje[2].CasPrijezdu - 40000;
  EXPECT_TRUE(d % 36000 == 0 && d >= 36000 && d <= 360000) << d;
  EXPECT_EQ(StanicniKoleje[2].TextCasu.view().substr(2, 2), "00");
}

TEST_F(StartZGVD, VylukaTrateJenNaKolejiSeSmerem) {
  Nastaveni[NastVylukyTratovych] = 1;
  // Line track 2 ("B0C") has no direction mark: only track 1 may be chosen.
  for (int i = 0; i < 20; ++i) {
    VylukaTrat = 0;
    SimulacniCas = 1000;
    VytvorUdalostNaTrati();
    EXPECT_EQ(VylukaTrat, 1);
    EXPECT_TRUE(VylukaZacatek == 16000 || VylukaZacatek == 19000 || VylukaZacatek == 22000) << VylukaZacatek;
    EXPECT_EQ(VylukaDelka % 36000, 0);
    EXPECT_EQ(VylukaStav, 0);
  }
  // An area without line tracks plans nothing.
  TratoveKoleje.Alokuj(0);
  VylukaTrat = 0;
  VytvorUdalostNaTrati();
  EXPECT_EQ(VylukaTrat, 0);
}

TEST_F(StartZGVD, NahodnaUdalostSeNejdrivNatahne) {
  Nastaveni[NastVylukyTratovych] = 1;
  CasNahodneUdalosti = 2147483647;
  SimulacniCas = 5000;
  VyvolejNahodnouUdalost();
  EXPECT_EQ(CasNahodneUdalosti, 11000);
  EXPECT_EQ(VylukaTrat, 0);
  // At least 40 minutes after that nothing comes.
  SimulacniCas = 11000 + 24000;
  VyvolejNahodnouUdalost();
  EXPECT_EQ(VylukaTrat, 0);
  SimulacniCas = 11000 + 24000 + 36000;
  VyvolejNahodnouUdalost();
  EXPECT_EQ(VylukaTrat, 1);
  EXPECT_EQ(CasNahodneUdalosti, SimulacniCas);
}

TEST_F(StartZGVD, PevneOknoKtereOblastNemaSeVynecha) {
  // Area "00" puts its fixed set into window 7 over piece 67: this area has
  // neither, and nothing happens.
  OknaVlaku.Alokuj(1);
  NastavPevneOknaOblasti();
  EXPECT_TRUE(OknaVlaku[1].Popisek.empty());
  OknaVlaku.Alokuj(7);
  KolejoveDily.Alokuj(67);
  Nastaveni[NastCetnostMimoradnych] = 5;
  NastavPevneOknaOblasti();
  EXPECT_EQ(OknaVlaku[7].Popisek.view(), "*=?????*=?????");
  EXPECT_EQ(OknaVlaku[7].Hodnota1, 4);
  EXPECT_EQ(KolejoveDily[67].Barva, 12);
}

}  // namespace
