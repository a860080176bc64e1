// A train on a line track is clicked and hovered where its number stands:
// the labels are found in the panel's pixels, and a right click on the
// middle of one opens that train's menu and a rest of the cursor there
// gives its information line. The sample area's line to Vidly (its labels
// shifted right for the partner parked off the panel while the line runs
// toward Vidly) and its single line to Zálesí (stacked rows counted
// upward), the editions' single lines with stacked rows, and the program
// run with the consent of a train from Zálesí granted by its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../interlocking/oblast09_pomoc.h"
#include "../timetable/oblast_vlaku.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/vypousteni.h"
#include "ui/info.h"
#include "ui/mys.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "ui/volba_cesty.h"
#include "volba_oblast00.h"

namespace {

// The ink of one label: the box of its pixels.
struct Popisek {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int Sx() const { return (x1 + x2) / 2; }
  int Sy() const { return (y1 + y2) / 2; }
};

// The labels drawn in the colour within x1..x2 by y1..y2 of the panel, from
// the top down: the rows that hold that colour, split where a row holds
// none.
std::vector<Popisek> NajdiPopisky(int x1, int y1, int x2, int y2, int barva) {
  std::vector<Popisek> popisky;
  bool vPopisku = false;
  for (int y = y1; y <= y2; ++y) {
    int od = x2 + 1, po = x1 - 1;
    for (int x = x1; x <= x2; ++x)
      if (BarvaBodu(x, y) == barva) od = std::min(od, x), po = std::max(po, x);
    if (po < od) {
      vPopisku = false;
      continue;
    }
    if (!vPopisku) popisky.push_back({od, y, po, y});
    Popisek& p = popisky.back();
    p.x1 = std::min(p.x1, od), p.x2 = std::max(p.x2, po), p.y2 = y;
    vPopisku = true;
  }
  return popisky;
}

// Every pixel of the label's ink finds the run.
::testing::AssertionResult KazdyBodNajdeVlak(const Popisek& p, int barva, long vlak) {
  for (int y = p.y1; y <= p.y2; ++y)
    for (int x = p.x1; x <= p.x2; ++x)
      if (BarvaBodu(x, y) == barva && NajdiVlakNaTrati(x, y) != vlak)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") finds " << NajdiVlakNaTrati(x, y);
  return ::testing::AssertionSuccess();
}

// The cursor put at the point and left to rest there for the hover step.
void Najed(int x, int y) {
  plat::app::SetCursorPos(x, y);
  for (int o : {1, 1, 3}) {
    SimulacniCas += o;
    ZpracujPohybMysi();
  }
}

// The message line and the information line under it show the run's line.
::testing::AssertionResult UkazujeInfoVlaku(long vlak) {
  return panel_test::JakoKresba(0, 566, 398, 599, [&] {
    SmazHlaseni(0);
    KresliInfoRadek(0);
    ZobrazInfoVlaku(vlak, 0, 0, 0);
  });
}

// A run of the sample timetable's kind into the run slots of line track i
// after those filled, its labels drawn anew.
long NaTrat(long i, const std::string& cislo) {
  const long vlak = ZaradAktivniVlak(oblastvlaku::Vlak(cislo, "0830", "Os ", 'C', 'D', ' ', 'L', "B0601A0401D0300"));
  EXPECT_GT(vlak, 0);
  TTratovaKolej& t = TratoveKoleje[i];
  t.SlotyVlaku[t.PocetVlaku++] = int16_t(vlak);
  KresliVlakyNaTrati(i, true);
  return vlak;
}

// The hover over the middle of each label gives its run's line, and a right
// click there opens its run's menu; every pixel of its ink finds it.
void OveritPopisky(const std::vector<Popisek>& popisky, const std::vector<long>& vlaky) {
  ASSERT_EQ(popisky.size(), vlaky.size());
  for (size_t k = 0; k < vlaky.size(); ++k) {
    const Popisek& p = popisky[k];
    SCOPED_TRACE("label " + std::to_string(k + 1) + " at " + std::to_string(p.Sx()) + ", " + std::to_string(p.Sy()));
    EXPECT_TRUE(KazdyBodNajdeVlak(p, 3, vlaky[k]));
    SmazHlaseni(0);
    KresliInfoRadek(0);
    Najed(5, 400);
    Najed(p.Sx(), p.Sy());
    EXPECT_TRUE(UkazujeInfoVlaku(vlaky[k]));
    ZpracujVolbuCesty(2, p.Sx(), p.Sy());
    EXPECT_EQ(OtevreneMenu, 7);
    EXPECT_EQ(PrvekMenu, 7000 + vlaky[k]);
    ZpracujVolbuCesty(2, 600, 150);  // closes it
    ASSERT_EQ(OtevreneMenu, 0);
  }
}

using VlakyNaTrati = Vstup00;

// The line to Vidly, track 1: its labels stand 20 pixels right of the
// column beside the marker while the line runs toward Vidly (its partner
// lies off the panel at x 9020), in the column itself while it runs back.
TEST_F(VlakyNaTrati, ALabelBesideAParkedPartnerIsHitWhereItIsDrawn) {
  TTratovaKolej& t = TratoveKoleje[3];
  ASSERT_EQ(TratoveKoleje[t.Dvojce].X, 9020);
  int levyOkraj[2] = {};
  for (const uint8_t smer : {0, 1}) {
    SCOPED_TRACE(smer);
    t.Stav = uint8_t((t.Stav & ~0x01) | smer);
    t.PocetVlaku = 0;
    const long vlak = NaTrat(3, smer == 0 ? "5101" : "5103");
    const std::vector<Popisek> p = NajdiPopisky(t.X, t.Y - 40, t.X + 100, t.Y + 40, 3);
    ASSERT_EQ(p.size(), 1u);
    levyOkraj[smer] = p[0].x1;
    OveritPopisky(p, {vlak});
    t.SlotyVlaku[0] = 0;
    KresliVlakyNaTrati(3, true);
  }
  EXPECT_EQ(levyOkraj[0] - levyOkraj[1], 20);
}

// The single line to Zálesí: two rows stacked above the marker, the first
// train nearest to it; the rows above and below the labels take no click.
TEST_F(VlakyNaTrati, StackedLabelsCountedUpwardAreHitWhereTheyAreDrawn) {
  const TTratovaKolej& t = TratoveKoleje[5];
  ASSERT_EQ(t.Priznaky & 0x01, 0x01);
  ASSERT_EQ(t.Stanice.Znak(2), '0');
  const long prvni = NaTrat(5, "5108"), druhy = NaTrat(5, "5110");
  const std::vector<Popisek> p = NajdiPopisky(t.X - 20, t.Y - 60, t.X + 60, t.Y + 40, 3);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_LT(p[1].y2, t.Y) << "above the marker";
  OveritPopisky({p[1], p[0]}, {prvni, druhy});
  // Blank space 6 pixels above the upper label and below the lower one.
  EXPECT_EQ(NajdiVlakNaTrati(p[1].Sx(), p[0].y1 - 6), 0);
  EXPECT_EQ(NajdiVlakNaTrati(p[1].Sx(), p[1].y2 + 6), 0);
}

// A row count beyond the ten run slots shows and finds no more than the
// ten.
TEST_F(VlakyNaTrati, ARowCountBeyondTheTenSlotsShowsTenRows) {
  TTratovaKolej& t = TratoveKoleje[4];
  t.Rezim = 40;
  std::vector<long> vlaky;
  for (int k = 0; k < 10; ++k) vlaky.push_back(NaTrat(4, std::to_string(5201 + 2 * k)));
  const std::vector<Popisek> p = NajdiPopisky(t.X - 20, t.Y - 120, t.X + 80, t.Y + 120, 3);
  ASSERT_EQ(p.size(), 10u);
  const std::vector<long> shora = (t.Priznaky & 0x01) ? std::vector<long>(vlaky.rbegin(), vlaky.rend()) : vlaky;
  for (size_t k = 0; k < p.size(); ++k) EXPECT_TRUE(KazdyBodNajdeVlak(p[k], 3, shora[k])) << k;
  EXPECT_EQ(PocetRadkuPopisku(4), 10);
}

// The editions' single lines: stacked rows climbing above the marker. An
// empty row that holds the point decides there, also over another track's
// run.
class VlakyNaTratiEdice : public Plan09 {
 protected:
  void SetUp() override {
    Plan09::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
  }
};

TEST_P(VlakyNaTratiEdice, StackedLabelsAreHitWhereTheyAreDrawn) {
  for (long i : {2L, 3L}) {
    SCOPED_TRACE(i);
    const TTratovaKolej& t = TratoveKoleje[i];
    ASSERT_EQ(t.Stanice.Znak(2), '0');
    const long prvni = NaTrat(i, "5101"), druhy = NaTrat(i, "5103");
    const std::vector<Popisek> p = NajdiPopisky(t.X - 20, t.Y - 60, t.X + 60, t.Y + 40, 3);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_LT(p[1].y2, t.Y) << "above the marker";
    OveritPopisky({p[1], p[0]}, {prvni, druhy});
  }
}

TEST_P(VlakyNaTratiEdice, AnEmptyRowUnderThePointDecides) {
  TTratovaKolej& t = TratoveKoleje[2];
  const long vlak = NaTrat(2, "5101");
  const Popisek radek1 = NajdiPopisky(t.X - 20, t.Y - 60, t.X + 60, t.Y + 40, 3).at(0);
  // Row 2, empty, lies 8 pixels above row 1; a later track's run drawn
  // under the same point is not found.
  TTratovaKolej& d = TratoveKoleje[3];
  d.X = t.X;
  d.Y = uint16_t(t.Y - 8);
  d.Dvojce = 0;
  d.SlotyVlaku[0] = int16_t(NaTrat(3, "5103"));
  ASSERT_EQ(NajdiVlakNaTrati(radek1.Sx(), radek1.Sy()), vlak);
  EXPECT_EQ(NajdiVlakNaTrati(radek1.Sx(), radek1.Sy() - 8), 0);
}

INSTANTIATE_TEST_SUITE_P(Edice, VlakyNaTratiEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// The ink of colour `barva` within the box, row by row ('#' ink, '.' none),
// from the top left of its own ink.
std::vector<std::string> Tvar(int x1, int y1, int x2, int y2, int barva) {
  const std::vector<Popisek> p = NajdiPopisky(x1, y1, x2, y2, barva);
  if (p.size() != 1) return {};
  std::vector<std::string> radky;
  for (int y = p[0].y1; y <= p[0].y2; ++y) {
    std::string r;
    for (int x = p[0].x1; x <= p[0].x2; ++x) r += BarvaBodu(x, y) == barva ? '#' : '.';
    radky.push_back(r);
  }
  return radky;
}

class VlakNaTratiVBehu : public telvotest::TelvoBehTest {
 protected:
  VlakNaTratiVBehu() : TelvoBehTest("7") {}
};

// The program started at 08:29 with the area's trains: Zálesí offers 5108
// (08:30) in its consent box, the user grants it with "A", and the train
// comes onto the single line toward Vidly. A rest of the cursor on its
// number gives its line; a right click there opens its menu, headed by the
// same number; the blank space above the number takes no click.
TEST_F(VlakNaTratiVBehu, VlakZeZalesiSeNaTratiNajdeTamKdeStojiJehoCislo) {
  ::setenv("SIM_START", "2026-03-02 08:29:00", 1);
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(100);
  ASSERT_EQ(CekaNaStart, 0);
  const TSouhlas& box = Souhlasy[NajdiSouhlasTrate(5)];
  for (int s = 0; s < 300 && box.Nabidky[0].view().substr(0, 5) != " 5108"; ++s) plat::drive::Wait(1000);
  ASSERT_EQ(box.Nabidky[0].view().substr(0, 5), " 5108");
  plat::drive::Click(box.X + 39, box.Y + 3);  // "A"
  const TTratovaKolej& t = TratoveKoleje[5];
  for (int s = 0; s < 120 && t.SlotyVlaku[0] == 0; ++s) plat::drive::Wait(1000);
  const long vlak = t.SlotyVlaku[0];
  ASSERT_TRUE(Vlaky.Platny(vlak));
  ASSERT_EQ(Vlaky[vlak].RadekVlaku.view().substr(0, 5), " 5108");

  const std::vector<Popisek> p = NajdiPopisky(t.X - 20, t.Y - 60, t.X + 60, t.Y + 40, 3);
  ASSERT_EQ(p.size(), 1u);
  const int x = p[0].Sx(), y = p[0].Sy();
  plat::drive::Move(x, y);
  plat::drive::Wait(1000);
  EXPECT_EQ(PosledniVlakInfo, vlak);
  EXPECT_TRUE(UkazujeInfoVlaku(vlak));

  plat::drive::Click(x, y, plat::MouseButton::Right);
  plat::drive::Wait(100);
  EXPECT_EQ(OtevreneMenu, 7);
  EXPECT_EQ(PrvekMenu, 7000 + vlak);
  // The menu's title in black on its grey head shows the label's figures.
  const std::vector<std::string> cislo = Tvar(p[0].x1, p[0].y1, p[0].x2, p[0].y2, 3);
  EXPECT_FALSE(cislo.empty());
  EXPECT_EQ(Tvar(77, 3, 177, 14, 0), cislo);

  plat::drive::Click(600, 150, plat::MouseButton::Right);  // closes it
  plat::drive::Wait(100);
  ASSERT_EQ(OtevreneMenu, 0);
  plat::drive::Click(x, y - 14, plat::MouseButton::Right);
  plat::drive::Wait(100);
  EXPECT_EQ(OtevreneMenu, 0);
}

}  // namespace
