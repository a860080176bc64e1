// The view of the graph: the view settings file, the start hour from the
// clock, the range and the keys of the window.
#include "gvdwindow/pohled.h"

#include <gtest/gtest.h>

#include <string>

#include "gvdwindow/stav.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/gvdwindow/gvd_fixture.h"

namespace {

using gvdtest::GvdTest;

// Checks how the graph's view settings are filled and kept in step: read from fixed-length text
// records, taken from the clock, or changed by keys. Results are read back from shared globals,
// where a change of range must also update the dots per minute and pull the start hour back so
// that the view ends by midnight. The fixture resets these globals around each test, but inside a
// test they carry over from one table row to the next.
class PohledGVD : public GvdTest {};

// A record of the file: the text padded to 104 characters and CR LF.
std::string Zaznam(const std::string& text) { return text + std::string(104 - text.size(), ' ') + "\r\n"; }

TEST_F(PohledGVD, ZaznamOblastiDavaRozsahMezeAMinuty) {
  // The train number limits are compared as text of up to five characters, leading spaces
  // included, so "  500" and "500" would differ.
  struct Pripad {
    const char* popis;
    std::string data;
    int32_t rozsah;
    const char* min;
    const char* max;
    uint8_t minuty;
  };
  // Area 05 carries range 2, so taking the wrong record would show as 2 instead of the expected 3
  // or the default 5.
  const std::string jina = Zaznam("05,06,02,  100,80000,1,1,");
  const Pripad pripady[] = {
      {"found after another area", jina + Zaznam("00,08,03,  500,49999,1,1,  text"), 3, "  500", "49999", 1},
      {"no record of the area", jina, 5, "    1", "99999", 0},
      {"no file", "", 5, "    1", "99999", 0},
      {"range 0", Zaznam("00,08,00,    1,99999,0,1,"), 5, "    1", "99999", 0},
      {"range 7", Zaznam("00,08,07,    1,99999,0,1,"), 5, "    1", "99999", 0},
      {"range 30", Zaznam("00,08,30,    1,99999,0,1,"), 5, "    1", "99999", 0},
      {"range 2", Zaznam("00,08,02,    1,99999,0,1,"), 2, "    1", "99999", 0},
      {"minute flag 0", Zaznam("00,08,05,    1,99999,0,1,"), 5, "    1", "99999", 0},
      {"minute flag x", Zaznam("00,08,05,    1,99999,x,1,"), 5, "    1", "99999", 0},
      {"fields with ~", Zaznam("~00,08,~3,~~  7,123456,1,1,"), 3, "  7", "12345", 1},
      {"cut short", Zaznam("00,08,03,  500,49999,1,1,").substr(0, 100), 5, "    1", "99999", 0},
      {"without commas", Zaznam("00"), 5, "    1", "99999", 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    // 7 is neither expected outcome, so a 0 or 1 afterwards proves that the call wrote the flag.
    ZobrazitMinutyGVD = 7;
    ZpracujIniGVDZDat("00", p.data);
    EXPECT_EQ(RozsahGVD, p.rozsah);
    EXPECT_EQ(PouzityRozsahGVD, p.rozsah);
    // The grid is 900 dots wide for the whole range, hence 900 / (60 * range): range 5 gives 3
    // dots a minute, range 2 gives 7.5.
    EXPECT_DOUBLE_EQ(BodyNaMinutuGVD, 15.0 / p.rozsah);
    EXPECT_EQ(PocatecniHodinaGVD, 0);
    EXPECT_EQ(MinCisloVlakuGVD.view(), p.min);
    EXPECT_EQ(MaxCisloVlakuGVD.view(), p.max);
    EXPECT_EQ(ZobrazitMinutyGVD, p.minuty);
  }
}

// Only the first 332 records are searched.
TEST_F(PohledGVD, HledaSeJenV332Zaznamech) {
  std::string data;
  // With 331 foreign records in front, the area's record is number 332, the last one searched; one
  // more pushes it to 333 and the default 5 must replace the 2 just read.
  for (int i = 0; i < 331; ++i) data += Zaznam("XX,00,02,    1,99999,0,1,");
  ZpracujIniGVDZDat("00", data + Zaznam("00,00,02,    1,99999,1,1,"));
  EXPECT_EQ(RozsahGVD, 2);
  ZpracujIniGVDZDat("00", data + Zaznam("XX,00,02,    1,99999,0,1,") + Zaznam("00,00,02,    1,99999,1,1,"));
  EXPECT_EQ(RozsahGVD, 5);
}

TEST_F(PohledGVD, SouborSeHledaVDATA_NJR) {
  DocasnyAdresar adresar;
  adresar.Zapis("DATA_NJR/dvkgvd.ini", Zaznam("00,08,03,  500,49999,1,1,"));
  ZpracujIniGVD("00", 'R');
  EXPECT_EQ(RozsahGVD, 3);
  EXPECT_EQ(ZobrazitMinutyGVD, 1);
  // Without an area nothing is read or reset.
  KodOblasti = "  ";
  // The file still holds range 3 and a reset would give 5, so a remaining 2 rules out both. The
  // blank KodOblasti decides this, although "00" is still passed.
  RozsahGVD = 2;
  ZpracujIniGVD("00", 'R');
  EXPECT_EQ(RozsahGVD, 2);
}

TEST_F(PohledGVD, PocatecniHodinaOHodinuPredCasem) {
  struct Pripad {
    const char* cas;
    int32_t rozsah, hodina;
  };
  // The start is the clock's hour less one, held between 0 and 23 - range. At 22:10 with range 3,
  // 21 is lowered to 20, an hour earlier than the keys allow.
  const Pripad pripady[] = {
      {"2210", 3, 20}, {"2340", 3, 20}, {"0010", 3, 0}, {"0110", 3, 0}, {"0810", 2, 7},
      {"2310", 2, 21}, {"2310", 5, 18}, {"1959", 5, 18}, {"1200", 5, 11},
  };
  for (const Pripad& p : pripady) {
    Pohled(p.rozsah, 0);
    CasHHMM = p.cas;
    NastavHodinuPodleCasuGVD();
    EXPECT_EQ(PocatecniHodinaGVD, p.hodina) << p.cas << " " << p.rozsah;
  }
}

// Keys with a modifier or a mouse button held do nothing; the arrows wrap
// round the day; the digits choose the range.
TEST_F(PohledGVD, KlavesyOkna) {
  NactiVzor();
  using namespace plat;
  struct Pripad {
    uint16_t klavesa;
    unsigned stav;
    int32_t rozsah, hodina;  // before
    int32_t novyRozsah, novaHodina;
  };
  // The last start is 24 - range: with range 3, right from 21 goes to 0 and left from 0 to 21. A
  // wider range pulls the start back, as 22 becomes 19 for five hours.
  const Pripad pripady[] = {
      {vk::kRight, 0, 3, 21, 3, 0},       {vk::kLeft, 0, 3, 0, 3, 21},     {vk::kRight, 0, 5, 10, 5, 11},
      {vk::kLeft, 0, 2, 0, 2, 22},        {vk::kRight, kShift, 3, 21, 3, 21}, {vk::kLeft, kCtrl, 3, 5, 3, 5},
      {vk::kRight, kAlt, 3, 5, 3, 5},     {vk::kRight, kLeftButton, 3, 5, 3, 5},
      {'3', 0, 5, 4, 3, 4},               {vk::kNumpad0 + 2, 0, 5, 23, 2, 22}, {'5', 0, 2, 22, 5, 19},
      {vk::kNumpad0 + 5, kShift, 2, 22, 2, 22}, {'4', 0, 2, 22, 2, 22},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.klavesa << " " << p.stav << " " << p.rozsah << " " << p.hodina);
    Pohled(p.rozsah, p.hodina);
    ObsluhaKlavesGVD(p.klavesa, p.stav);
    EXPECT_EQ(RozsahGVD, p.novyRozsah);
    EXPECT_EQ(PocatecniHodinaGVD, p.novaHodina);
    EXPECT_EQ(PocatecniMinutaGVD, p.novaHodina * 60);
    EXPECT_DOUBLE_EQ(BodyNaMinutuGVD, 15.0 / p.novyRozsah);
  }
}

// The first range applied sizes the image and redraws; the same range again
// does neither; another one does both. Nothing without a station table.
TEST_F(PohledGVD, PrvniRozsahVzdyPrekresliStejnyUzNe) {
  NactiVzor();
  // Wanted and applied range already match, so comparing them alone would skip this first call.
  RozsahGVD = PouzityRozsahGVD = 5;
  Okno().Image1.SetBounds(0, 0, 1024, 960);
  // The reference is taken before the resizing, so the later reads rely on the image keeping the
  // same canvas object.
  plat::Canvas& obraz = Okno().Image1.Canvas();
  // A marker colour: the pixel read at (1000, 10) lies right of the grid and labels, so it turns
  // white only when the background is repainted.
  obraz.Fill(0x123456);
  NastavRozsahGVD();
  EXPECT_EQ(Okno().Image1.Height(), 900);
  EXPECT_EQ(obraz.Height(), 900);
  EXPECT_EQ(obraz.Pixel(1000, 10), 0xFFFFFFu);  // redrawn
  obraz.Fill(0x123456);
  NastavRozsahGVD();
  EXPECT_EQ(obraz.Pixel(1000, 10), 0x123456u);
  RozsahGVD = 3;
  PocatecniHodinaGVD = 23;
  NastavRozsahGVD();
  EXPECT_EQ(PocatecniHodinaGVD, 21);
  EXPECT_EQ(obraz.Pixel(1000, 10), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(BodyNaMinutuGVD, 5.0);

  ChybaDefiniceGVD = 2;
  RozsahGVD = 2;
  obraz.Fill(0x123456);
  NastavRozsahGVD();
  EXPECT_EQ(obraz.Pixel(1000, 10), 0x123456u);
  // The refused range 2 must not be recorded as applied.
  EXPECT_EQ(PouzityRozsahGVD, 3);
}

}  // namespace
