// The editions' train records and points under each edition build: the
// free record as it is stored, the settlement of points, the growth of a
// delay from earliness, the stop code of the special range and the signal
// facing a route's start signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "core/rozlozeni.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "movement/prijezd.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "tests/profil_vtestu.h"
#include "tests/timetable/oblast_vlaku.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;

class VlakyEdice : public VEdici<OblastVlaku> {
 protected:
  // Run 1 with the line's first columns, column 22 and itinerary groups
  // (letter, running minutes, dwell).
  static void Beh(const std::string& zacatek, char z22 = ' ', const std::string& itinerar = "") {
    std::string r = Radek(zacatek);
    Sloupce(r, 22, std::string(1, z22));
    Vlaky[1].RadekVlaku = (r.substr(0, 43) + itinerar).substr(0, 110);
  }
};

TEST_P(VlakyEdice, VynulovanyZaznamMaHodnotyVolneho) {
  Beh(" 5101 0955 Os ");
  TVlak& v = Vlaky[1];
  v.Rychlost = v.Rezerva1 = v.Poloha = v.Priznaky = v.NavaznyVlak = 7;
  v.PocetLokomotiv = v.Priznaky2 = v.PredcisliVlaku = v.SpojenyVlak = 7;
  v.Rezerva2 = 7;
  v.Rezerva3 = v.Rezerva4 = v.Body = v.Zpozdeni = v.HlaseneZpozdeni = v.ZpozdeniPripoje = 7;
  v.ProcentoRychlosti = 7;
  v.PismenoRady = v.PismenoStanice = 'X';
  v.Poznamka = "obrat";
  VynulujVlak(1);

  std::vector<uint8_t> bajty;
  ASSERT_TRUE(ZapisZaznam(Vlaky[1], bajty));
  std::vector<uint8_t> volny(168, 0);
  const auto i32 = [&](size_t posun, int32_t h) {
    for (int b = 0; b < 4; ++b) volny[posun + size_t(b)] = uint8_t(uint32_t(h) >> (8 * b));
  };
  i32(123, 1);      // state flags
  i32(127, -1);     // follow-up run
  volny[131] = 1;   // counter
  volny[133] = volny[134] = 0xFF;  // second counter
  i32(153, 1000);   // delay
  i32(157, 1000);   // reported delay
  volny[165] = 100;
  volny[166] = volny[167] = ' ';
  EXPECT_EQ(bajty, volny);
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
}

// However many points a run has gathered, a settlement adds one class's.
TEST_P(VlakyEdice, VyrovnaniNejvyseBodyTridy) {
  Beh(" 1201 0955 R  ");
  struct Pripad {
    int32_t body, skore;
  } pripady[] = {{25, 18}, {18, 18}, {10, 10}};
  int32_t skore = 0, max = 0;
  for (const Pripad& p : pripady) {
    Vlaky[1].Body = p.body;
    VyrovnejBodyVlaku(1, 2);
    skore += p.skore;
    max += BodyTridy[2];
    EXPECT_EQ(Skore, skore) << p.body;
    EXPECT_EQ(SkoreMax, max);
    EXPECT_EQ(Vlaky[1].Body, BodyTridy[2]);
  }
}

// Reported 3 minutes early and now 1 late: 4 minutes of growth, each at
// the class's delay penalty, taken and printed.
TEST_P(VlakyEdice, DrivejsiHlaseniSePocitaDoNarustu) {
  ZachycenyDenik denik;
  Beh(" 1201 0955 SC ");
  Vlaky[1].Body = 20;
  Vlaky[1].HlaseneZpozdeni = -3;
  VyhodnotZpozdeni(1, 1);
  EXPECT_EQ(Vlaky[1].Body, 20 - 4 * TrestZpozdeni[1]);
  EXPECT_TRUE(denik.Obsahuje(">U VL.1201 SE V OBLASTI ZVYSILO ZPOZDENI O 4 MIN. (-12 b.)"));
}

// A train of the special range stops only where column 22 holds a mark
// from 'a' on or with an 'o' in column 38; a blank there means no stop.
TEST_P(VlakyEdice, KodZastavkyZvlastniRady) {
  const std::string it{'A', 5, 2};
  struct Pripad {
    const char* zacatek;
    char z22;
    uint16_t kod;
  } pripady[] = {
      {"31234 0955 Pn ", ' ', 0}, {"31234 0955 Pn ", '!', 0}, {"31234 0955 Pn ", 'a', 2},
      {"81234 0955 Pn ", ' ', 2}, {"12345 0955 Os ", ' ', 2},
  };
  for (const Pripad& p : pripady) {
    Beh(p.zacatek, p.z22, it);
    EXPECT_EQ(CtiKodZastavky(1, 'A'), p.kod) << p.zacatek << "'" << p.z22 << "'";
  }
  Beh("31234 0955 Pn ", ' ', it);
  Vlaky[1].RadekVlaku.NastavZnak(38, 'o');
  EXPECT_EQ(CtiKodZastavky(1, 'A'), 10) << "marked 'o': it stops, at least 10";
}

// Signal 1 faces S at x 300; of the signals facing L beside it (x within
// 15, same y) the last in index order takes its place in the route.
TEST_P(VlakyEdice, ProtilehleNavestidloPosledniShoda) {
  HlavniNavestidla.Alokuj(5);
  const struct {
    uint16_t x, y, priznaky;
  } navestidla[] = {{300, 300, 0}, {310, 300, 0x80}, {290, 300, 0x80}, {320, 300, 0x80}, {300, 310, 0x80}};
  for (long i = 1; i <= 5; ++i) {
    HlavniNavestidla[i].X = navestidla[i - 1].x;
    HlavniNavestidla[i].Y = navestidla[i - 1].y;
    HlavniNavestidla[i].Priznaky = navestidla[i - 1].priznaky;
  }
  const std::string zacatek = "4001400240035001";
  std::string cesta = zacatek + char(1) + char(11) + char(30);
  NajdiProtilehleNavestidlo(cesta, 1);
  EXPECT_EQ(cesta, zacatek + char(3) + char(11) + char(30));
  EXPECT_EQ(HlavniNavestidla[3].OdkazCesty, 0) << "no route reference given";
  // Only signal 2 near: it is taken; none near: the route stays.
  HlavniNavestidla[3].X = 280;
  cesta = zacatek + char(1) + char(11) + char(30);
  NajdiProtilehleNavestidlo(cesta, 1);
  EXPECT_EQ(uint8_t(cesta[16]), 2);
  HlavniNavestidla[2].Priznaky = 0;
  cesta = zacatek + char(1) + char(11) + char(30);
  NajdiProtilehleNavestidlo(cesta, 1);
  EXPECT_EQ(uint8_t(cesta[16]), 1);
}

INSTANTIATE_TEST_SUITE_P(Edice, VlakyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
