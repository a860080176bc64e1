// Arrivals on the sample area's station tracks: the judgement with its
// delay, departure time and penalties, the departure countdown, the end
// station with renumbering and reversal, banking engines, the approach to a
// signal at stop, the emergency shortening and the number entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/konec_jizdy.h"
#include "movement/kroky.h"
#include "movement/postrky.h"
#include "movement/prijezd.h"
#include "movement/stanicni_koleje.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "movement/zkraceni.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"
#include "timetable/stav.h"

namespace {

using namespace pohyb;

// A run of the timetable line, its delay evaluated as none yet.
long Vlak(const std::string& cislo, const std::string& kategorie, char smer, const std::string& zastavky,
          const std::string& delka = "20", const std::string& cas = "0757") {
  // The itinerary's two digits after a station letter are minutes from the start time and the next
  // two the dwell: with 0757, "A0302" means A at 08:00 for 2 minutes, and "A0300" passes it.
  const long v = Beh(oblastvlaku::Vlak(cislo, cas, kategorie, 'D', 'C', ' ', smer, zastavky, "22", delka));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  return v;
}
void Sloupec(long v, long c, char z) { Vlaky[v].RadekVlaku.NastavZnak(size_t(c), z); }
void Sloupce(long v, long c, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) Sloupec(v, c + long(i), text[i]);
}
// The overload with a length reads where the one with a text writes. The train number fills
// columns 1 to 5 right-aligned, so 5101 reads back as " 5101".
std::string Sloupce(long v, long c, long n) { return Kopiruj(Vlaky[v].RadekVlaku.view(), c, n); }

class Prijezdy : public Pohyb00 {
 protected:
  void SetUp() override {
    Pohyb00::SetUp();
    // Set after the base set-up, so whatever that leaves in the setting, the tests run with 1.
    Nastaveni[NastVystrahy] = 1;
  }
};

TEST_F(Prijezdy, ZpozdenyVlakDostaneOdjezdAOdpocetHoOznaciKOdjezdu) {
  // Planned at Modrava 08:00-08:02 with a dwell of 2; it arrives at 08:05.
  const long v = Vlak("5101", "Os ", 'S', "A0302B0400C0600");
  NaKolej(v, 1);
  CasHHMM = "0805";
  ZpracujVlakNaKoleji(1, 0);
  // 08:05 against the planned 08:00.
  EXPECT_EQ(Vlaky[v].Zpozdeni, 5);
  EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0807") << "now + the least dwell";
  EXPECT_EQ(Sloupce(v, 28, 2), "FZ");
  EXPECT_EQ(Vlaky[v].PismenoStanice, 'A');
  EXPECT_TRUE(Vlaky[v].Priznaky & 0x10);
  // Judged once: a second call changes nothing.
  CasHHMM = "0806";
  ZpracujVlakNaKoleji(1, 0);
  // A fresh judgement at 08:06 would give 6, so 5 shows that the first one stands.
  EXPECT_EQ(Vlaky[v].Zpozdeni, 5);

  // The countdown of the last three minutes, then 'T' at the minute.
  struct Krok {
    const char* cas;
    uint8_t okno1, okno2;
    char c29, c28;
  };
  // The window forces the text colour that goes with a frame colour.
  const Krok kroky[] = {{"0804", 17, 16, '3', 'F'}, {"0805", 4, 8, '2', 'F'}, {"0806", 4, 14, '1', 'F'},
                        {"0807", 12, 0, ' ', 'T'}};
  // The clock steps back to 08:04 first. Column 29 shows the minutes left to the 08:07 set above:
  // 3, 2, 1, then a blank as column 28 turns from 'F' to 'T'.
  for (const Krok& k : kroky) {
    SCOPED_TRACE(k.cas);
    CasHHMM = k.cas;
    AktualizujVlakNaKoleji(1);
    EXPECT_EQ(StanicniKoleje[1].BajtOkna1, k.okno1);
    EXPECT_EQ(StanicniKoleje[1].BajtOkna2, k.okno2);
    EXPECT_EQ(Sloupce(v, 29, 1), std::string(1, k.c29));
    EXPECT_EQ(Sloupce(v, 28, 1), std::string(1, k.c28));
  }
}

TEST_F(Prijezdy, VlakNaCasDrziPlanovanyOdjezd) {
  const long v = Vlak("5101", "Os ", 'S', "A0302B0400C0600");
  NaKolej(v, 1);
  CasHHMM = "0800";
  ZpracujVlakNaKoleji(1, 0);
  EXPECT_EQ(Vlaky[v].Zpozdeni, 0);
  // Arrival at 08:00 plus the dwell of 2 gives the planned 08:02 itself, so nothing is added.
  EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0802");
}

TEST_F(Prijezdy, KolejBezNastupisteStojiOsobniVlakBody) {
  struct Pripad {
    const char* nazev;
    std::string zastavky;
    bool nastupiste;
    uint8_t stanice;
    int32_t body;
  };
  const Pripad pripady[] = {
      {"bez nastupiste", "A0302B0400C0600", false, 0, 4},
      {"s nastupistem", "A0302B0400C0600", true, 0, 0},
      {"stanice bez kontroly", "A0302B0400C0600", false, 0x20, 0},
      {"projizdejici", "A0300B0400C0600", false, 0, 0},
  };
  // The 4 points need all three conditions at once: a dwell in the itinerary, no platform at the
  // track and the station's flag 0x20 clear. Each later case lifts just one of them.
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZachycenyDenik denik;
    const long v = Vlak("5101", "Os ", 'S', p.zastavky);
    Sloupec(v, 30, 'T');
    NaKolej(v, 1);
    // Bit 0 marks the platform; bit 1 stays set in both variants, so the platform is the only
    // difference between them.
    StanicniKoleje[1].Priznaky = p.nastupiste ? 3 : 2;
    Stanice[1].Priznaky = p.stanice;
    const int32_t body = Vlaky[v].Body;
    CasHHMM = "0800";
    PosudVjezd(1, 'A');
    // Penalties are taken off the run's points, so the value before less the value after is
    // positive.
    EXPECT_EQ(body - Vlaky[v].Body, p.body);
    EXPECT_EQ(denik.Obsahuje(">VL.5101 VJEL VE ST.Mod NA KOLEJ BEZ NASTUPISTE. (-4 b.)"), p.body > 0);
    // Frees the run record, so that the next case does not meet this train on the track.
    VynulujVlak(v);
  }
}

TEST_F(Prijezdy, VlakPredNavestidlemStujBezCestyZaplatiJednou) {
  ZachycenyDenik denik;
  const long v = Vlak("45001", "Pn ", 'S', "A0302B0400C0600");
  NaUsek(v, 2);
  const int32_t body = Vlaky[v].Body, doba = Useky[2].DobaVUseku;
  const uint16_t zpravy = PocetZprav;
  // 300 ticks are 30 s, twice the 15 s by which the wait is extended. Only one extension, one
  // message and one penalty may come out of them.
  Tiky(300);
  EXPECT_EQ(body - Vlaky[v].Body, TrestBezCesty[7]);
  EXPECT_EQ(Useky[2].DobaVUseku, doba + 150) << "held 15 s longer";
  EXPECT_EQ(PocetZprav, zpravy + 1);
  EXPECT_TRUE(denik.Obsahuje(">ST.Mod,NAV.S NA STUJ PRO VL.45001. (-1 b.)"));
}

TEST_F(Prijezdy, KonecnaStanicePrecislujeAOtociVlak) {
  struct Pripad {
    const char* nazev;
    char c37;
    uint8_t priznakCile;
    std::string smerAZnacka, popisek;
  };
  const Pripad pripady[] = {
      // Column 37 equal to the direction: the run ends here and continues
      // under the new number in the same direction.
      {"konci", 'S', 0, "S ", "@"},
      // Reversed at a destination that reverses trains, then ends here.
      {"obraceny", 'L', 0x10, "L1", "@"},
      // Reversed without that flag: the engine runs round and stays as a
      // standing set waiting for the continuing train.
      {"objizdi", 'L', 0, "L ", "@*= 5104"},
  };
  // Each case changes the label and the arrival text of track 1; this copy puts the track back at
  // the end of the loop.
  const TStanicniKolej kolej = StanicniKoleje[1];
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZachycenyDenik denik;
    const long v = Vlak("5103", "Os ", 'S', "A0302B0400C0600");
    // Column 17 names the station where the run ends, here A, and column 39 starts the number it
    // continues under. Both must be in place before the arrival is processed, which then blanks
    // column 17 and moves the number to column 1.
    Sloupec(v, 17, 'A');
    Sloupec(v, 37, p.c37);
    Sloupce(v, 39, " 5104");
    // Stations are indexed by letter from A = 1, so 3 is C, the destination given to the run.
    Stanice[3].Priznaky = p.priznakCile;
    NaKolej(v, 1);
    StanicniKoleje[1].TextPrijezdu = "0805";
    CasHHMM = "0805";
    Vlaky[v].Zpozdeni = 5;
    Skore = 0;
    ZpracujPrijezd(1);
    EXPECT_EQ(Sloupce(v, 1, 5), " 5104");
    EXPECT_EQ(Sloupce(v, 16, 2), "A ");
    EXPECT_EQ(Sloupce(v, 23, 2), p.smerAZnacka);
    EXPECT_EQ(Sloupce(v, 28, 1), "F");
    EXPECT_EQ(StanicniKoleje[1].Popisek.view(), p.popisek);
    // The entry still names 5103, so the delay is settled before the renumbering. Its stamp stays
    // at 08:00:00 because the test moves only CasHHMM.
    EXPECT_EQ(denik.Radky(), std::vector<std::string>{"08:00:00>U VL.5103 SE V OBLASTI ZVYSILO ZPOZDENI O 5 MIN. (-5 b.)"});
    EXPECT_EQ(Skore, BodyTridy[3] - 5) << "settled once";
    VynulujVlak(v);
    StanicniKoleje[1] = kolej;
  }
}

TEST_F(Prijezdy, PostrkLzeOdvesitJenVeSmeruKoleje) {
  // The train heads 'S'. Flag 0x40 lets engines off only toward 'L', flag 0x20 toward 'S', so the
  // same train is refused first and accepted after the flags change.
  const long v = Vlak("81108", "Mn ", 'S', "A0302B0400C0600");
  Sloupec(v, 22, '1');
  NaKolej(v, 1, 1000);
  StanicniKoleje[1].Priznaky = 3 | 0x40;
  OhlasOdvesitelnyPostrk(1, 0);
  EXPECT_EQ(Sloupce(v, 22, 1), "1") << "track allows only 'L'";
  StanicniKoleje[1].Priznaky = 3 | 0x20;
  KontrolujPostrky();
  // The second pass finds column 22 already at '0' and must not announce the engine again.
  KontrolujPostrky();
  EXPECT_EQ(Sloupce(v, 22, 1), "0");
  int oznameni = 0;
  // Pozice counts from 1 and gives 0 when the text is absent, so the sum is the number of matching
  // messages.
  for (const auto& z : ZpravyObsluze) oznameni += Pozice("U VL.81108 JE MOŽNO ODVĚSIT POSTRK.", z.view()) > 0;
  EXPECT_EQ(oznameni, 1);
}

TEST_F(Prijezdy, NouzoveZkraceni) {
  const long d = KolejoveDily[DejPrvekKoleje(1)].Delka;
  // Keeps d - 3, the shortest length used below, above zero.
  ASSERT_GT(d, 3);
  struct Pripad {
    const char* nazev;
    long delka;
    int predpona, vynutit;
    int32_t stal;
    std::string delkaPo, denik;
  };
  // A shortened train ends up 2 units below the track's length. With d = 30, a train of 35 becomes
  // 28, while one of 27 already fits and keeps its length and the score.
  const std::string zkracena = FormatujCisloSNulami(int32_t(d - 2), 2);
  const Pripad pripady[] = {
      {"dlouhy", d + 5, 0, 0, 100, zkracena, ">NOUZOVE ZKRACEN VL.5101. (-20 b.)"},
      {"F5", d + 5, 1, 0, 100, zkracena, ">F5-NOUZOVE ZKRACEN VL.5101. (-20 b.)"},
      {"kratky", d - 3, 0, 0, 100, FormatujCisloSNulami(int32_t(d - 3), 2), ""},
      {"jeste jede", d + 5, 0, 0, -100, FormatujCisloSNulami(int32_t(d + 5), 2), ""},
      {"vynuceny", d + 5, 0, 1, -100, zkracena, ">NOUZOVE ZKRACEN VL.5101. (-20 b.)"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZachycenyDenik denik;
    const long v = Vlak("5101", "Os ", 'S', "A0302B0400C0600", FormatujCisloSNulami(int32_t(p.delka), 2));
    // A negative standing time puts the arrival 100 ticks ahead, so the train counts as still
    // moving; only the forced call shortens it then.
    NaKolej(v, 1, p.stal);
    Skore = 30;
    ZkratVlakNouzove(1, p.predpona, p.vynutit);
    EXPECT_EQ(Sloupce(v, 25, 2), p.delkaPo);
    // The 20 points come off the score once: 30 becomes 10, or stays 30 where nothing is logged.
    EXPECT_EQ(Skore, p.denik.empty() ? 30 : 10);
    if (!p.denik.empty()) {
      EXPECT_TRUE(denik.Obsahuje(p.denik));
    }
    VynulujVlak(v);
  }
}

TEST_F(Prijezdy, ZadaniCislaMimoGVD) {
  const long v = Vlak("5101", "Os ", 'S', "A0302B0400C0600");
  NaKolej(v, 1);
  const uint16_t zpravy = PocetZprav;
  ZadejCisloVlaku(0, "99999", "", 1, false);
  // The refusal is told to the operator by exactly one message.
  EXPECT_EQ(PocetZprav, zpravy + 1);
  EXPECT_EQ(Sloupce(v, 1, 5), " 5101") << "not in the timetable: unchanged";
}

TEST_F(Prijezdy, SkupinaVozuVOkne) {
  StanicniKoleje[2].Popisek = "@*= 5106";
  KresliPrvek(DejPrvekKoleje(2), 12);
  EXPECT_EQ(NajdiVlakVOknech(" 5106"), "Z 2K Mod");
  // The label still holds 5106; only the piece's colour goes from occupied (12) to free (8), and
  // that alone hides the set from the lookup.
  KresliPrvek(DejPrvekKoleje(2), 8);
  EXPECT_EQ(NajdiVlakVOknech(" 5106"), "");
  EXPECT_EQ(NajdiVlakVOknech(" 5107"), "");
}

}  // namespace
