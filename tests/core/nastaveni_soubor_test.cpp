// The settings file Nast<area>.txt: reading with its range checks, writing,
// and the interval of extra trains.
#include "core/nastaveni_soubor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../docasny_adresar.h"
#include "../profil_vtestu.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "tests/ui/telvo_fixture.h"

namespace {

// Runs the settings reader, the writer and the interval calculation on files in a test folder,
// first without choosing a profile, then once for each edition profile. A read case writes a text,
// zeroes the global record, opens the global file handle and calls the reader, which must leave
// the open flag at 0. A write case fills the record, saves it, compares the file's text and reads
// it back. Record, handle and area code are shared globals, so the core state is reset before and
// after each test.
class NastaveniSoubor : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    KodOblasti = "00";
    AdresarDat = "DATA__00\\";
  }
  void TearDown() override { VynulujStavJadra(); }

  // Reads a settings file of the given text over the defaults of the area
  // load (frequency 3, speed 1 ...).
  void Precti(const std::string& text) {
    adresar_.Zapis("DATA__00/Nast00.txt", text);
    // Starting from zeros with frequency 3 keeps a value of the previous case from passing for one
    // just read. It also shows that the 20 expected for an empty text comes from the reader.
    Nastaveni = TNastaveni{};
    Nastaveni[NastCetnostMimoradnych] = 3;
    ASSERT_TRUE(SouborNastaveni.Open("DATA__00\\Nast00.txt", plat::File::Mode::Read));
    NastaveniOtevreno = 1;
    NactiNastaveni();
  }

  DocasnyAdresar adresar_;
};

TEST_F(NastaveniSoubor, HodnotySeCtouPoZnakuAKontrolujiSeRozsahy) {
  // What happens out of range depends on the key: 99 for "zp" is held at 60, while 0 for "ry"
  // gives 1 and both 0 and 7 for "np" give 5. "hp=1" takes effect only with "pr=1"; after "pr=0"
  // it reads as 0.
  const struct {
    const char* radky;
    long bajt;
    int hodnota;
  } pripady[] = {
      {"fr=12\r\n", NastCetnostMimoradnych, 1},  // only the fourth character counts
      {"zp=45\r\n", NastMaxZpozdeni, 45},
      {"zp=99\r\n", NastMaxZpozdeni, 60},
      {"ry=3\r\n", NastRychlost, 3},
      {"ry=0\r\n", NastRychlost, 1},
      {"fr=9\r\n", NastCetnostMimoradnych, 3},
      {"fr=0\r\n", NastCetnostMimoradnych, 0},  // no extra trains beyond the base stays so
      {"np=0\r\n", NastMaxPrestavovanych, 5},
      {"np=7\r\n", NastMaxPrestavovanych, 5},
      {"np=2\r\n", NastMaxPrestavovanych, 2},
      {"pr=0\nhp=1\n", NastHospodarnePrejezdy, 0},
      {"pr=1\nhp=1\n", NastHospodarnePrejezdy, 1},
      {"zv=2\r\n", NastZvuk, 0},
      {"zv=1\r\n", NastZvuk, 1},
      {"\r\nzv\r\nxx=1\r\nzv=1   and more\r\n", NastZvuk, 1},  // short, unknown and long lines
      {"", NastMaxZpozdeni, 20},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.radky);
    Precti(p.radky);
    EXPECT_EQ(Nastaveni[p.bajt], p.hodnota);
    EXPECT_EQ(NastaveniOtevreno, 0);
  }
}

TEST_F(NastaveniSoubor, ZapisJedenactRadkuAPosledniOblast) {
  // The two arrays run in parallel, in the order of the file's keys: the ninth pair puts 4 into
  // byte 18, which is written as "np=4". The values must also pass the reader: with "pr" at 0,
  // "hp" would not read back as 1.
  const uint8_t hodnoty[] = {2, 0, 1, 1, 0, 1, 1, 0, 4, 1, 35};
  const long bajty[] = {1, 2, 5, 6, 9, 12, 14, 17, 18, 20, 23};
  for (int i = 0; i < 11; ++i) Nastaveni[bajty[i]] = hodnoty[i];
  adresar_.Zapis("DATA__00/.keep", "");
  UlozNastaveni();
  EXPECT_EQ(telvotest::Obsah("DATA__00/Nast00.txt"),
            "ry=2\r\nfr=0\r\nzv=1\r\ndi=1\r\npv=0\r\nvh=1\r\npr=1\r\npj=0\r\nnp=4\r\nhp=1\r\nzp=35\r\n");
  EXPECT_EQ(telvotest::Obsah("moblast.txt"), "00\r\n");

  // What was written reads back unchanged.
  const TNastaveni zapsane = Nastaveni;
  Precti(telvotest::Obsah("DATA__00/Nast00.txt"));
  for (long b : bajty) EXPECT_EQ(Nastaveni[b], zapsane[b]) << b;

  // Without an area nothing is written.
  KodOblasti.clear();
  // A text other than the "00" written above, so that a further write would show.
  adresar_.Zapis("moblast.txt", "05");
  UlozNastaveni();
  EXPECT_EQ(telvotest::Obsah("moblast.txt"), "05");
}

TEST_F(NastaveniSoubor, IntervalMimoradnychZkracujeKazdyStupenO18Procent) {
  ZakladIntervaluMimoradnych = 5500;
  // Frequency 3 is two steps above 1: 5500 x 0.82 x 0.82 = 3698.2, rounded to 3698. Frequency 0
  // keeps the full base, as 1 does.
  for (const auto& [cetnost, interval] : {std::pair{3, 3698.0}, std::pair{1, 5500.0}, std::pair{0, 5500.0}}) {
    Nastaveni[NastCetnostMimoradnych] = uint8_t(cetnost);
    SpocitejIntervalMimoradnych();
    EXPECT_DOUBLE_EQ(IntervalMimoradnych, interval) << cetnost;
  }
}

// The editions: ten keys in the program folder, no "zp=" either way, no
// moblast.txt; the interval of extra trains from each build's base.
class NastaveniEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  // As a member it is in place before SetUp runs, where NastavPromenneOblasti prepares the area's
  // values under this profile.
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    VynulujStavJadra();
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
  }
  void TearDown() override {
    VynulujStavJadra();
  }
  std::string Soubor() const { return "Nast" + KodOblasti + ".txt"; }

  DocasnyAdresar adresar_;
};

TEST_P(NastaveniEdice, DesetKlicuBezZp) {
  const struct {
    const char* radky;
    long bajt;
    int hodnota;
  } pripady[] = {
      {"zp=45\r\n", NastMaxZpozdeni, 0},  // ignored: the byte stays as the area load left it
      {"fr=9\r\n", NastCetnostMimoradnych, 3},
      {"fr=0\r\n", NastCetnostMimoradnych, 0},
      {"np=0\r\n", NastMaxPrestavovanych, 5},
      {"ry=4\r\n", NastRychlost, 1},
      {"pr=0\r\nhp=1\r\n", NastHospodarnePrejezdy, 0},
      {"ry=3\r\nzp=12\r\npj=1\r\n", NastPj, 1},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.radky);
    adresar_.Zapis(Soubor(), p.radky);
    Nastaveni = TNastaveni{};
    Nastaveni[NastCetnostMimoradnych] = 3;
    ASSERT_TRUE(SouborNastaveni.Open(Soubor(), plat::File::Mode::Read));
    NastaveniOtevreno = 1;
    NactiNastaveni();
    EXPECT_EQ(Nastaveni[p.bajt], p.hodnota);
    EXPECT_EQ(NastaveniOtevreno, 0);
  }

  // Written back without "zp=" whatever byte 23 holds, and read back.
  Nastaveni[NastMaxZpozdeni] = 35;
  Nastaveni[NastRychlost] = 2;
  Nastaveni[NastMaxPrestavovanych] = 4;
  UlozNastaveni();
  // "fr=3" and "pj=1" are left over from the last case of the table above, so a new last case can
  // change this text.
  EXPECT_EQ(telvotest::Obsah(Soubor()), "ry=2\r\nfr=3\r\nzv=0\r\ndi=0\r\npv=0\r\nvh=0\r\npr=0\r\npj=1\r\nnp=4\r\nhp=0\r\n");
  EXPECT_FALSE(std::filesystem::exists("moblast.txt"));
  const TNastaveni zapsane = Nastaveni;
  Nastaveni = TNastaveni{};
  ASSERT_TRUE(SouborNastaveni.Open(Soubor(), plat::File::Mode::Read));
  NactiNastaveni();
  for (long b : {1, 2, 5, 6, 9, 12, 14, 17, 18, 20}) EXPECT_EQ(Nastaveni[b], zapsane[b]) << b;
  EXPECT_EQ(Nastaveni[NastMaxZpozdeni], 0);
}

TEST_P(NastaveniEdice, IntervalMimoradnychZeZakladuSestaveni) {
  struct Radek {
    int cetnost;
    double telvo9, telvo3u, telvo3n;
  };
  // Rounding comes once, after all the steps: frequency 8 gives 20000 x 0.82^7 = 4985.7, so 4986,
  // whereas rounding at each step would end at 4985.
  for (const Radek& r : {Radek{1, 20000, 18000, 13000}, Radek{3, 13448, 12103, 8741}, Radek{8, 4986, 4487, 3241},
                         Radek{0, 20000, 18000, 13000}}) {
    Nastaveni[NastCetnostMimoradnych] = uint8_t(r.cetnost);
    SpocitejIntervalMimoradnych();
    const Sestaveni s = GetParam()->sestaveni;
    EXPECT_DOUBLE_EQ(IntervalMimoradnych, s == Sestaveni::Telvo9 ? r.telvo9 : s == Sestaveni::Telvo3U ? r.telvo3u : r.telvo3n)
        << r.cetnost;
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, NastaveniEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
