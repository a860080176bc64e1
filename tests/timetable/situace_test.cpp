// Saved situations of the sample area: the file byte for byte, the slots and
// the autosave ring, the listing, the refusals, and a run that goes on from
// its file exactly as it would have gone on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/rozlozeni.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/stav.h"
#include "lifecycle/zivot.h"
#include "movement/stav.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "platform/files.h"
#include "panel/kresleni.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/timetable/oblast_vlaku.h"
#include "tests/timetable/oblast_vlaku_zaznamy.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/hdkv.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/kroky.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bajty(const fs::path& p) {
  const std::string s = telvotest::Obsah(p.string());
  return std::vector<uint8_t>(s.begin(), s.end());
}

// A body with its trailer made for it, as a saved file.
std::vector<uint8_t> SeZaverem(std::vector<uint8_t> telo) {
  const std::string z = ZaverSituace(telo);
  telo.insert(telo.end(), z.begin(), z.end());
  return telo;
}

// Every file of a folder tree with its content.
std::map<std::string, std::string> Soubory(const fs::path& slozka) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::recursive_directory_iterator(slozka))
    if (e.is_regular_file()) m[e.path().string()] = telvotest::Obsah(e.path().string());
  return m;
}

class Situace : public telvotest::TelvoBehTest {
 protected:
  Situace() : TelvoBehTest("4242") {}
  // The program started on a Monday at 09:00, the run started from the
  // settings panel and `minut` simulated minutes run.
  void SpustBeh(int minut) {
    ::setenv("SIM_START", "2026-03-02 09:00:00", 1);
    Spust();
    NaCelouSekundu();
    Klikni(Telvo->Button1);
    plat::drive::Wait(0);
    ASSERT_EQ(CekaNaStart, 0);
    // The trains come straight onto the lines, not through the consent
    // boxes.
    for (TSouhlas& b : Souhlasy) b.Trat = 0;
    Bez(minut * 60);
  }
  // The wall clock moved on to its next whole second: the clock of the run
  // counts its tenths from the wall clock's, so two runs that are to go
  // alike start at the same phase of it.
  static void NaCelouSekundu() {
    const int ms = plat::app::Now().millisecond;
    if (ms != 0) plat::drive::Wait(unsigned(1000 - ms));
  }
  static void Bez(int sekund) {
    for (int s = 0; s < sekund; ++s) plat::drive::Wait(1000);
  }
  fs::path Zaznamy() const { return adresar_.Cesta() / "DATA__00" / "ZAZN_00"; }
  fs::path Slot(char c) const { return Zaznamy() / (std::string("ZAZ_00") + c + ".109"); }
  // A program started again in the same folder, the run not started yet.
  void ZnovuSpust() {
    Zrus();
    telvotest::VynulujVse();
    plat::app::InitForTests();
    Spust();
    ASSERT_EQ(CekaNaStart, 1);
  }
  // "Nahrát stav ze záznamu" checked: the slots listed.
  static void ZaskrtniNahrani() {
    Telvo->CheckBox9.SetChecked(true);
    Telvo->CheckBox9Click();
  }
};

// Where two bodies first differ ("" when they are equal).
std::string Rozdil(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a == b) return "";
  PosunyBloku posuny{};
  SestavTeloSituace(&posuny);
  std::string r;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) {
      int blok = 1;
      while (blok < 91 && posuny[size_t(blok + 1)] <= i) ++blok;
      r += "byte " + std::to_string(i) + " of block " + std::to_string(blok) + " (+" +
           std::to_string(i - posuny[size_t(blok)]) + ": " + std::to_string(a[i]) + " " + std::to_string(b[i]) + ") ";
      if (r.size() > 1000) break;
    }
  if (a.size() != b.size()) r += "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  return r;
}

// The sizes of the blocks as the layouts give them for the sample area.
std::vector<std::pair<int, uint32_t>> VelikostiBloku() {
  const uint32_t slotyV = 60, slotyP = 40;
  std::vector<std::pair<int, uint32_t>> b = {
      {1, 2},
      {2, 199 * uint32_t(Vlaky.Pocet())},
      {3, 13 * uint32_t(PocetVlakuDne)},
      {4, 48 * uint32_t(HlavniNavestidla.Pocet())},
      {5, 40 * uint32_t(SeradovaciNavestidla.Pocet())},
      {6, 45 * uint32_t(Useky.Pocet())},
      {7, 46 * uint32_t(KolejoveDily.Pocet())},
      {8, 225 * uint32_t(StanicniKoleje.Pocet())},
      {9, 80 * uint32_t(TratoveKoleje.Pocet())},
      {10, 132 * uint32_t(OknaVlaku.Pocet())},
      {11, 23 * uint32_t(VariantniBody.Pocet())},
      {12, 4495 * uint32_t(Stanice.Pocet())},
      {13, 892 * uint32_t(Souhlasy.Pocet())},
      {14, 12 * uint32_t(Cary.Pocet())},
      {15, 4 * uint32_t(VazbyPrestavniku.Pocet())},
      {16, 27 * uint32_t(Prestavniky.Pocet())},
      {17, 28 * uint32_t(Prejezdy.Pocet())},
      {18, 150 * uint32_t(Stavedla.Pocet())},
      {19, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 2}, {24, 2}, {25, 2}, {26, 4}, {27, 4}, {28, 4},
      {29, 171 * slotyV},
      {30, 60}, {31, 60}, {32, 480}, {33, 240}, {34, 240}, {35, 60}, {36, 60}, {37, 240}, {38, 240}, {39, 240},
      {40, 60}, {41, 60},
      {42, 171 * slotyV},
      {43, 480}, {44, 60}, {45, 240}, {46, 60}, {47, 60}, {48, 240}, {49, 240}, {50, 240}, {51, 60}, {52, 60},
      {53, 171 * slotyP},
      {54, 320}, {55, 40}, {56, 160}, {57, 40}, {58, 40}, {59, 160}, {60, 160}, {61, 160}, {62, 40}, {63, 40},
      {64, 147}, {65, 294}, {66, 5}, {67, 1}, {68, 1}, {69, 1}, {70, 4}, {71, 4}, {72, 4}, {73, 4}, {74, 9},
      {75, 22}, {76, 532}, {77, 30}, {78, 366}, {79, 1}, {80, 1}, {81, 1}, {82, 2}, {83, 6}, {84, 117},
      {85, 4 * uint32_t(SvisleZnacky.Pocet())},
      {86, 4 * uint32_t(Ramecky.Pocet())},
      {87, 4 * uint32_t(VodorovneZnacky.Pocet())},
      {88, 12 * uint32_t(Cary.Pocet())},
      {89, 45 * uint32_t(Napisy.Pocet())},
      {90, 7 * uint32_t(Sipky.Pocet())},
      {91, 255},
  };
  return b;
}

TEST_F(Situace, SouborOblastiPoBlocichSeZaveremAVyplnenymiTexty) {
  SpustBeh(3);
  if (HasFatalFailure()) return;
  ASSERT_GT(PocetVlakuDne, 0);
  ASSERT_GT(Prejezdy.Pocet(), 0);
  SeznamyVlaku[1] = std::string(44, 'T');
  ZpravyObsluze[2] = "ZPRAVA 12345";
  PouziteNahodneVlaky = "9999.12345";
  const auto radek = SeznamyVlaku[1].str();

  PosunyBloku posuny{};
  const std::vector<uint8_t> telo = SestavTeloSituace(&posuny);
  uint32_t posun = 0;
  for (const auto& [blok, velikost] : VelikostiBloku()) {
    EXPECT_EQ(posuny[size_t(blok)], posun) << "block " << blok;
    posun += velikost;
  }
  EXPECT_EQ(posun, telo.size());
  // Nothing but the area's counts and the day list varies.
  EXPECT_EQ(telo.size() - (posuny[19] - posuny[2]) - (posuny[91] - posuny[85]), 34143u);

  // A board row of 44 characters: length 132, the row, 88 NULs; the live
  // row keeps its length.
  const uint8_t* r = telo.data() + posuny[76];
  EXPECT_EQ(r[0], 132);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 1), 44), radek);
  EXPECT_EQ(std::vector<uint8_t>(r + 45, r + 133), std::vector<uint8_t>(88, 0));
  EXPECT_EQ(SeznamyVlaku[1].size(), 44u);
  // A message line of 12 characters: length 60, 48 blanks after it.
  const uint8_t* z = telo.data() + posuny[78] + 61;
  EXPECT_EQ(z[0], 60);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(z + 1), 60), "ZPRAVA 12345" + std::string(48, ' '));
  // The used-train list right-aligned in 255 characters.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(telo.data() + posuny[91]), 255),
            std::string(245, ' ') + "9999.12345");
  // The day list's entries in list order.
  EXPECT_EQ(telo[posuny[1]] + 256 * telo[posuny[1] + 1], PocetVlakuDne);
  EXPECT_EQ(telo[posuny[3] + 4] + 256 * telo[posuny[3] + 5], VlakyDne[0].Zaznam);

  // Two saves of one state: slots A and B, equal but for the random digits.
  Nastaveni[NastZvuk] = 0;
  UlozZaznam(0);
  UlozZaznam(0);
  const std::vector<uint8_t> a = Bajty(Slot('A')), b = Bajty(Slot('B'));
  ASSERT_EQ(a.size(), telo.size() + 18);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_TRUE(std::equal(a.begin(), a.end() - 18, telo.begin()));
  const std::string zaver(a.end() - 18, a.end());
  std::string soucet;
  for (size_t i = 0; i < 16; i += 2) soucet += zaver[i];
  unsigned suma = kVerzniCisloZaznamu;
  for (uint8_t x : telo) suma += x;
  EXPECT_EQ(soucet, FormatujCisloSNulami(int32_t(suma % 65536), 8));
  EXPECT_EQ(zaver.substr(16), "\r\n");
  for (size_t i = 0; i < a.size(); ++i)
    if (i < a.size() - 18 || (i - (a.size() - 18)) % 2 == 0) {
      ASSERT_EQ(a[i], b[i]) << "byte " << i;
    }
  EXPECT_NE(Denik().find("SITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109"), std::string::npos);
}

TEST_F(Situace, PoskozenyNeboCiziSouborJeOdmitnutANicNemeni) {
  SpustBeh(2);
  if (HasFatalFailure()) return;
  UlozZaznam(0);
  // A body with its trailer made anew (SeZaverem) is a foreign file that
  // passes the sum.
  // The redraw after a load lets a section recolour the line chain behind it
  // (an entry chain shown grey ahead of its train turns red with the section
  // until the next tick greys it again). The good file is the state as one
  // load leaves it, which a further load leaves as it is.
  NactiZaznam('A');
  const std::vector<uint8_t> dobry = SeZaverem(SestavTeloSituace());
  ASSERT_GT(dobry.size(), 18u);
  const size_t telo = dobry.size() - 18;
  std::vector<uint8_t> jinyGvd(dobry.begin(), dobry.end() - 18);
  PosunyBloku posuny{};
  SestavTeloSituace(&posuny);
  jinyGvd[posuny[75] + 12] ^= 1;  // the timetable's record count

  struct Pripad {
    const char* nazev;
    std::vector<uint8_t> obsah;
    bool nacte;
  };
  std::vector<Pripad> pripady;
  {
    std::vector<uint8_t> v = dobry;
    v[telo / 2] ^= 0x10;
    pripady.push_back({"changed body byte", v, false});
  }
  pripady.push_back({"truncated", std::vector<uint8_t>(dobry.begin(), dobry.begin() + long(telo / 3)), false});
  pripady.push_back({"too short for a trailer", std::vector<uint8_t>(dobry.begin(), dobry.begin() + 10), false});
  {
    std::vector<uint8_t> v = dobry;
    v[telo + 4] = 'x';
    pripady.push_back({"trailer no number", v, false});
  }
  {
    std::vector<uint8_t> t(dobry.begin(), dobry.end() - 18);
    t.insert(t.begin() + posuny[4], 48, 0);  // one main signal more
    pripady.push_back({"another area", SeZaverem(t), false});
  }
  pripady.push_back({"another timetable", SeZaverem(jinyGvd), false});
  {
    std::vector<uint8_t> v = dobry;
    v[telo + 3] = v[telo + 3] == '9' ? '0' : '9';
    pripady.push_back({"changed random digit", v, true});
  }

  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    std::ofstream(Slot('A'), std::ios::binary).write(reinterpret_cast<const char*>(p.obsah.data()),
                                                     std::streamsize(p.obsah.size()));
    EXPECT_EQ(JeSituaceCitelna(p.obsah), p.nacte);
    PozadavekKonce = 0;
    PozadavekUkonceni = 0;
    ZaznamOdmitnut = 0;
    PocetZprav = 0;
    Nastaveni[NastUlozitPriKonci] = 1;
    const auto pred = Soubory(Zaznamy());
    const std::vector<uint8_t> stav = SestavTeloSituace();
    // The clock stands meanwhile: the refusal's wait lets the timers run.
    Telvo->Timer6.SetEnabled(false);
    ::testing::internal::CaptureStderr();
    NactiZaznam('A');
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    Telvo->Timer6.SetEnabled(true);
    EXPECT_EQ(Soubory(Zaznamy()), pred);
    if (p.nacte) {
      EXPECT_EQ(chyby, "");
      EXPECT_EQ(PozadavekKonce, 0);
      EXPECT_EQ(ZaznamOdmitnut, 0);
      EXPECT_EQ(Rozdil(SestavTeloSituace(), std::vector<uint8_t>(p.obsah.begin(), p.obsah.end() - 18)), "");
    } else {
      EXPECT_EQ(Rozdil(SestavTeloSituace(), stav), "") << "nothing of the file is applied";
      EXPECT_EQ(PozadavekKonce, 1);
      EXPECT_EQ(PozadavekUkonceni, 1);
      EXPECT_EQ(PocetZprav, 2) << "SOUBOR ... NELZE NAČÍST. and PROGRAM BUDE UKONČEN.";
      // One line on standard error names the file.
      const std::string radek =
          ": saved situation DATA__00/ZAZN_00/ZAZ_00A.109 cannot be continued from (damaged or written by "
          "another version); the program ends\n";
      EXPECT_TRUE(chyby.ends_with(radek) && std::count(chyby.begin(), chyby.end(), '\n') == 1) << chyby;
      EXPECT_FALSE(UkladatPriKonci()) << "no exit save after a refused file";
    }
  }
  Nastaveni[NastUlozitPriKonci] = 0;
}

TEST_F(Situace, VolbaSlotuAutosaveAVypisSlotu) {
  SpustBeh(0);
  if (HasFatalFailure()) return;
  const auto zapis = [&](char c, int rok, int mesic, int den, int h, int m, int s) {
    adresar_.Zapis((fs::path("DATA__00") / "ZAZN_00" / (std::string("ZAZ_00") + c + ".109")).string(), "x");
    std::tm t{};
    t.tm_year = rok - 1900, t.tm_mon = mesic - 1, t.tm_mday = den, t.tm_hour = h, t.tm_min = m, t.tm_sec = s;
    t.tm_isdst = -1;
    const auto sekundy = std::chrono::seconds(std::mktime(&t));
    fs::last_write_time(Slot(c), fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(sekundy)));
  };
  // The listing of no slot at all.
  NejnovejsiSlot = '@';
  NejnovejsiCasZaznamu = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    bool existuje = true;
    ZjistiStavZaznamu(c, existuje);
    EXPECT_FALSE(existuje);
    EXPECT_EQ(InfoText.view(), " neexistuje");
  }
  EXPECT_EQ(NejnovejsiSlot, '@');

  zapis('A', 2007, 2, 1, 9, 5, 3);
  zapis('B', 2024, 11, 12, 14, 5, 6);
  EXPECT_EQ(SlotProUlozeni(), 'C') << "the first missing slot, however old A is";
  bool existuje = false;
  ZjistiStavZaznamu('A', existuje);
  EXPECT_TRUE(existuje);
  EXPECT_EQ(InfoText.view(), " uložen  1. 2.2007, 09:05:03");
  ZjistiStavZaznamu('B', existuje);
  EXPECT_EQ(InfoText.view(), " uložen 12.11.2024, 14:05:06");
  EXPECT_EQ(NejnovejsiSlot, 'B');
  EXPECT_EQ(Nastaveni[NastZaznamProStart], 2);

  for (char c = 'C'; c <= 'Z'; ++c) zapis(c, 2025, 1, 1, 10, 0, 0);
  EXPECT_EQ(SlotProUlozeni(), 'A') << "the oldest of all 26";
  zapis('A', 2025, 1, 1, 10, 0, 0);
  zapis('B', 2025, 1, 1, 10, 0, 0);
  zapis('H', 2024, 5, 5, 10, 0, 0);
  zapis('K', 2024, 5, 5, 10, 0, 0);
  EXPECT_EQ(SlotProUlozeni(), 'H') << "equal times: the earlier letter";

  // The autosave takes the units digit of the minute.
  CasText = "10:07:15";
  UlozZaznam(1);
  EXPECT_TRUE(fs::exists(Zaznamy() / "00" / "ZAZ_00_7.109"));
  CasText = "10:08:00";
  UlozZaznam(1);
  EXPECT_TRUE(fs::exists(Zaznamy() / "00" / "ZAZ_00_8.109"));
  EXPECT_EQ(Bajty(Zaznamy() / "00" / "ZAZ_00_8.109").size(), SestavTeloSituace().size() + 18);
}

// Only a free name is a free slot: a folder in a slot's place is never
// taken, a link counts as a saved file; the save fails only when no slot
// can be written.
TEST_F(Situace, SlozkaNeboOdkazNaMisteSlotuNeniVolnySlot) {
  SpustBeh(0);
  if (HasFatalFailure()) return;
  fs::create_directories(Zaznamy());
  std::ofstream(Slot('A'), std::ios::binary) << "x";
  std::ofstream(Slot('B'), std::ios::binary) << "x";
  fs::create_directory(Slot('C'));
  EXPECT_EQ(SlotProUlozeni(), 'D');
  fs::create_symlink(adresar_.Cesta() / "nikam", Slot('D'));
  EXPECT_EQ(SlotProUlozeni(), 'E');

  // Every name taken, the folder the oldest: the oldest file goes.
  const auto stari = [&](char c, int hodin) {
    fs::last_write_time(Slot(c), fs::file_time_type::clock::now() - std::chrono::hours(hodin));
  };
  for (char c = 'E'; c <= 'Z'; ++c) std::ofstream(Slot(c), std::ios::binary) << "x";
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'D') stari(c, 1);
  stari('C', 100);
  stari('M', 50);
  EXPECT_EQ(SlotProUlozeni(), 'M');
  UlozZaznam(0);
  EXPECT_EQ(ZaznamNeulozen, 0);
  EXPECT_GT(Bajty(Slot('M')).size(), 1000u);

  // Folders in every slot's place: the save fails and says so.
  fs::remove_all(Zaznamy());
  for (char c = 'A'; c <= 'Z'; ++c) fs::create_directories(Slot(c));
  EXPECT_EQ(SlotProUlozeni(), 'A');
  ::testing::internal::CaptureStderr();
  UlozZaznam(0);
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ZaznamNeulozen, 1);
  EXPECT_NE(chyby.find("ZAZ_00A.109 not written (a folder of that name"), std::string::npos) << chyby;
  ZaznamNeulozen = 0;
}

TEST_F(Situace, ChybejiciSlotZacneNovyBehNeodmitne) {
  SpustBeh(0);
  if (HasFatalFailure()) return;
  ZnovuSpust();
  if (HasFatalFailure()) return;
  ZvolenySlot = 'D';
  StartZeZaznamu = 1;
  Klikni(Telvo->Button1);
  plat::drive::Wait(100);
  EXPECT_EQ(CekaNaStart, 0);
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(StartZeZaznamu, 0);
  EXPECT_GT(PocetVlakuDne, 0) << "the timetable is indexed for the new run";
}

// A slot that the list offered but that cannot be read at Start (gone since
// the listing, no permission for the program's user): the run starts anew
// from the clock, and the user is told on the message line, in the diary
// and in one line on standard error.
TEST_F(Situace, NecitelnyNabidnutySlotSeOhlasiABehZacneZnova) {
  SpustBeh(1);
  if (HasFatalFailure()) return;
  UlozZaznam(0);
  struct Pripad {
    const char* nazev;
    void (*poloz)(const fs::path&);
    std::string proc;
  };
  std::vector<Pripad> pripady = {
      {"removed after the listing", [](const fs::path& p) { fs::remove(p); }, std::strerror(ENOENT)}};
  if (::geteuid() != 0)
    pripady.push_back({"no read permission", [](const fs::path& p) { fs::permissions(p, fs::perms::none); },
                       std::strerror(EACCES)});
  const std::vector<uint8_t> ulozeny = Bajty(Slot('A'));
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZnovuSpust();
    if (HasFatalFailure()) return;
    ZaskrtniNahrani();
    ASSERT_EQ(Telvo->ComboBox1.Items()[0], "Nejnovější (A)");
    p.poloz(Slot('A'));
    const size_t od = Denik().size();
    ::testing::internal::CaptureStderr();
    Klikni(Telvo->Button1);
    plat::drive::Wait(0);
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CekaNaStart, 0);
    EXPECT_EQ(PozadavekKonce, 0);
    EXPECT_EQ(ZaznamOdmitnut, 0);
    EXPECT_GT(PocetVlakuDne, 0) << "the timetable is indexed for the new run";
    EXPECT_TRUE(chyby.ends_with(": saved situation DATA__00/ZAZN_00/ZAZ_00A.109 cannot be read (" + p.proc +
                                "); the run starts anew\n") &&
                std::count(chyby.begin(), chyby.end(), '\n') == 1)
        << chyby;
    const std::string denik = Denik().substr(od);
    EXPECT_NE(denik.find("SOUBOR DATA__00\\ZAZN_00\\ZAZ_00A.109 NELZE NACIST\r\n"), std::string::npos) << denik;
    EXPECT_EQ(denik.find("SITUACE NACTENA"), std::string::npos) << denik;
    EXPECT_EQ(KonecHlaseni, SimulacniCas + 600);
    EXPECT_TRUE(panel_test::JakoKresba(0, 566, int(ZacatekZprav) - 1, 587, [] {
      Hlaseni("SOUBOR DATA__00\\ZAZN_00\\ZAZ_00A.109 NELZE NAČÍST.", 3);
    }));
    const int32_t cas = SimulacniCas;
    plat::drive::Wait(2000);
    EXPECT_GT(SimulacniCas, cas) << "the new run goes on";
    // The slot as it was saved, for the next case.
    fs::remove(Slot('A'));
    std::ofstream(Slot('A'), std::ios::binary)
        .write(reinterpret_cast<const char*>(ulozeny.data()), std::streamsize(ulozeny.size()));
  }
}

TEST_F(Situace, VybranySlotPoZaskrtnutiAVolbeZeSeznamu) {
  SpustBeh(1);
  if (HasFatalFailure()) return;
  Nastaveni[NastZvuk] = 0;
  UlozZaznam(0);
  UlozZaznam(0);
  fs::last_write_time(Slot('A'), fs::last_write_time(Slot('B')) - std::chrono::hours(1));
  ZnovuSpust();
  if (HasFatalFailure()) return;
  TTelvo& f = *Telvo;
  ZaskrtniNahrani();
  EXPECT_EQ(f.ComboBox1.Items()[0], "Nejnovější (B)");
  EXPECT_EQ(f.ComboBox1.Items()[3], "C neexistuje");
  EXPECT_EQ(f.ComboBox1.Items()[27], " ");
  EXPECT_FALSE(f.SpinEdit4.Enabled());
  struct Pripad {
    int polozka;
    char slot;
    uint8_t start;
  } pripady[] = {{0, 'B', 1}, {1, 'A', 1}, {3, 'C', 0}, {27, ' ', 0}};
  for (const Pripad& p : pripady) {
    f.ComboBox1.SetItemIndex(p.polozka);
    VyberZaznamSituace();
    EXPECT_EQ(ZvolenySlot, p.slot) << p.polozka;
    EXPECT_EQ(StartZeZaznamu, p.start) << p.polozka;
  }
  f.CheckBox9.SetChecked(false);
  f.CheckBox9Click();
  EXPECT_TRUE(f.SpinEdit4.Enabled());
}

// A run saved mid-way and loaded into a program started again gives the same
// body, and with the generator as it stood at the save both runs go on alike.
TEST_F(Situace, BehZeZaznamuPokracujeJakoBehBezPreruseni) {
  SpustBeh(14);
  if (HasFatalFailure()) return;
  Nastaveni[NastZvuk] = 0;
  // A possession requested and the other scalars away from their start
  // values, so that each goes through the file.
  VylukaTrat = 1;
  VylukaZacatek = SimulacniCas + 30000;
  VylukaDelka = 36000;
  VylukaStav = 2;
  VylukaTermin = SimulacniCas + 12000;
  int behu = 0;
  for (long i = 1; i <= Vlaky.Pocet(); ++i) behu += !Vlaky[i].RadekVlaku.empty();
  ASSERT_GT(behu, 0) << "trains under way";

  UlozZaznam(0);
  // What the load sets up, so that both runs count from the same point.
  NavazHodiny();
  const std::vector<uint8_t> soubor = Bajty(Slot('A'));
  const std::vector<uint8_t> telo(soubor.begin(), soubor.end() - 18);
  const uint32_t seed = RandSeed;
  size_t od = Denik().size();
  Bez(10 * 60);
  const std::string denik1 = Denik().substr(od);
  const std::vector<uint8_t> konec1 = SestavTeloSituace();

  ZnovuSpust();
  if (HasFatalFailure()) return;
  TTelvo& f = *Telvo;
  ZaskrtniNahrani();
  f.ComboBox1.SetItemIndex(1);
  NaCelouSekundu();
  Klikni(f.Button1);
  plat::drive::Wait(0);
  ASSERT_EQ(CekaNaStart, 0);
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_NE(Denik().find("SITUACE NACTENA ZE SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109"), std::string::npos);
  // The universal program names the simulated weekday on the message line
  // in one line, which then runs out a minute later.
  EXPECT_EQ(KonecHlaseni, SimulacniCas + 600);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, int(ZacatekZprav) - 1, 587,
                                     [] { Hlaseni("SIMULOVANÝ DEN V TÝDNU: 1", 3); }));
  ASSERT_EQ(Rozdil(SestavTeloSituace(), telo), "") << "the loaded state saves as the same body";
  RandSeed = seed;
  od = Denik().size();
  Bez(10 * 60);
  EXPECT_EQ(Denik().substr(od), denik1);
  EXPECT_EQ(Rozdil(SestavTeloSituace(), konec1), "") << "the records ten minutes on";
}

// The small area of the timetable's tests under the build's profile, with a
// timetable of three records, every other state at its start.
void OblastSestaveni(const ProfilSestaveni& p) {
  telvotest::VynulujVse();
  NastavProfil(p);
  oblastvlaku::PostavOblast();
  SouborGVD.Data.assign(3 * size_t(kDelkaZaznamuGVD), ' ');
  PocetRadkuGVD = 3;
}

// The records that the builds store differently: the runs, the station
// tracks, the stations and the route slots.
TEST(SituaceSestaveni, BlokyVeVelikostechSestaveni) {
  struct Pripad {
    const ProfilSestaveni* profil;
    uint32_t vlak, kolej, stanice, cesta;
  } pripady[] = {
      {&kProfilDorvik, 199, 225, 4495, 171},
      {&kProfilTelvo9, 168, 223, 4240, 161},
      {&kProfilTelvo3U, 168, 223, 2240, 101},
      {&kProfilTelvo3N, 168, 223, 2240, 101},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.profil->program);
    OblastSestaveni(*p.profil);
    PosunyBloku b{};
    const std::vector<uint8_t> telo = SestavTeloSituace(&b);
    EXPECT_EQ(b[3] - b[2], p.vlak * 10);
    EXPECT_EQ(b[9] - b[8], p.kolej * 2);
    EXPECT_EQ(b[13] - b[12], p.stanice * 3);
    EXPECT_EQ(b[30] - b[29], p.cesta * 60);
    EXPECT_EQ(b[43] - b[42], p.cesta * 60);
    EXPECT_EQ(b[54] - b[53], p.cesta * 40);
    EXPECT_EQ(b[85] - b[84], 117u);
    EXPECT_EQ(b[92], telo.size());
    // A situation of the build reads back in the build.
    std::vector<uint8_t> soubor = telo;
    const std::string zaver = ZaverSituace(telo);
    soubor.insert(soubor.end(), zaver.begin(), zaver.end());
    SouborGVD.Data.resize(2 * size_t(kDelkaZaznamuGVD));
    EXPECT_FALSE(JeSituaceCitelna(soubor)) << "written with three timetable records, read with two";
    SouborGVD.Data.resize(3 * size_t(kDelkaZaznamuGVD));
    EXPECT_TRUE(PrectiSituaci(soubor));
    EXPECT_EQ(Rozdil(SestavTeloSituace(), telo), "");
  }
  telvotest::VynulujVse();
}

// The records that wait for their track, and the run schedule's round in
// the saved minute where its pointer cannot tell it, follow block 91, and
// only then: a run with neither saves the bytes it saved before, and such a
// body (every body written before) loads with nothing waiting. A byte for
// the round, a u16 count and the records' numbers.
TEST(SituaceSestaveni, CekajiciZaznamyZaBlokem91) {
  const auto s = [](std::vector<uint8_t> t, std::initializer_list<uint8_t> dodatek) {
    t.insert(t.end(), dodatek);
    return t;
  };
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    SCOPED_TRACE(p->program);
    OblastSestaveni(*p);
    NactiHDKVZTextu("/0600,1,,1001,0,0\n/0700,2,,1001,0,1\n");
    CasHHMM = "0700";
    UkazatelHDKV = 1;
    PosunyBloku b{};
    const std::vector<uint8_t> bez = SestavTeloSituace(&b);
    EXPECT_EQ(bez.size(), b[91] + 255u);

    CekajiciZaznamyHDKV = {2, 1};
    const std::vector<uint8_t> telo = SestavTeloSituace();
    EXPECT_EQ(telo, s(bez, {0, 2, 0, 2, 0, 1, 0}));
    CekajiciZaznamyHDKV.clear();
    ASSERT_TRUE(PrectiSituaci(SeZaverem(telo)));
    EXPECT_EQ(CekajiciZaznamyHDKV, (std::vector<long>{2, 1}));
    EXPECT_EQ(SestavTeloSituace(), telo);
    ASSERT_TRUE(PrectiSituaci(SeZaverem(bez)));
    EXPECT_TRUE(CekajiciZaznamyHDKV.empty()) << "a body without them has nothing waiting";

    // A schedule of one record, its minute on the clock, the pointer at
    // it: only the file tells whether its step has run.
    NactiHDKVZTextu("/0700,2,,1001,0,1\n");
    UkazatelHDKV = 1;
    KoloHDKV = "0700";
    EXPECT_EQ(SestavTeloSituace(), bez) << "the round that the pointer tells";
    KoloHDKV.clear();
    const std::vector<uint8_t> predKrokem = SestavTeloSituace();
    EXPECT_EQ(predKrokem, s(bez, {0, 0, 0}));
    ASSERT_TRUE(PrectiSituaci(SeZaverem(predKrokem)));
    EXPECT_EQ(KoloHDKV, "");
    ASSERT_TRUE(PrectiSituaci(SeZaverem(bez)));
    EXPECT_EQ(KoloHDKV, "0700");

    // A round mark other than 0 or 1, more records than a schedule holds,
    // a count beyond the bytes, bytes beyond the count: refused.
    for (const std::vector<uint8_t>& spatny : {s(bez, {2, 0, 0}), s(bez, {0, 201, 0}), s(bez, {0, 2, 0, 1, 0}),
                                               s(bez, {0, 1, 0, 1, 0, 7}), s(bez, {0})})
      EXPECT_FALSE(JeSituaceCitelna(SeZaverem(spatny))) << spatny.size() - bez.size();
  }
  telvotest::VynulujVse();
}

// Block 84 after the bar-gauge table: the universal program fills it with
// zeros; an edition writes what lies after the table in its memory (a zero,
// the queue window's five marks, three zeros, the settings, two zeros and
// the first 37 bytes of the first two line-entry records), then zeros.
TEST(SituaceSestaveni, Blok84ZaTabulkouG) {
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    SCOPED_TRACE(p->program);
    OblastSestaveni(*p);
    TabulkaG[2].Hodnota = 0x0102;
    for (long i = 1; i <= 5; ++i) VyberZasobniku[i] = uint8_t(i);
    VstupyNaTrat[1].Navestidlo = 0x0304;
    VstupyNaTrat[1].CasOdjezdu = "0730";
    VstupyNaTrat[1].Navesti = "SL2";
    VstupyNaTrat[2].Navestidlo = 0x0506;
    VstupyNaTrat[2].Usek = 0x0708;
    VstupyNaTrat[2].CasOdjezdu = "1015";
    PosunyBloku b{};
    const std::vector<uint8_t> telo = SestavTeloSituace(&b);

    std::vector<uint8_t> tabulka;
    for (const TPolozkaG& g : TabulkaG) ZapisZaznam(g, tabulka);
    std::vector<uint8_t> ocekavany = tabulka;
    if (p->edice) {
      ocekavany.insert(ocekavany.end(), {0, 1, 2, 3, 4, 5, 0, 0, 0});
      ocekavany.insert(ocekavany.end(), Nastaveni.bajt, Nastaveni.bajt + TNastaveni::kPocet);
      ocekavany.insert(ocekavany.end(), {0, 0});
      std::vector<uint8_t> vstupy;
      ZapisZaznam(VstupyNaTrat[1], vstupy);
      ZapisZaznam(VstupyNaTrat[2], vstupy);
      ASSERT_GE(vstupy.size(), 37u);
      ocekavany.insert(ocekavany.end(), vstupy.begin(), vstupy.begin() + 37);
    }
    ocekavany.resize(117, 0);
    EXPECT_EQ(std::vector<uint8_t>(telo.begin() + b[84], telo.begin() + b[85]), ocekavany);
    // The edition's bytes after the table are not read back.
    std::vector<uint8_t> soubor = telo;
    const std::string zaver = ZaverSituace(telo);
    soubor.insert(soubor.end(), zaver.begin(), zaver.end());
    VyberZasobniku[3] = 9;
    ASSERT_TRUE(PrectiSituaci(soubor));
    EXPECT_EQ(VyberZasobniku[3], 9);
  }
  telvotest::VynulujVse();
}

// In area "02" the redraw after a load frames white the windows of the
// tracks whose train came to a platform within the last minute.
class RamPoNacteni : public oblastvlaku::OblastVlaku {};

TEST_F(RamPoNacteni, BilyRamJenDoMinutyOdPrijezdu) {
  ZapisGVD({oblastvlaku::Vlak("5101", "0620", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"), "; konec"});
  NactiGVD();
  KodOblasti = "02";
  AdresarZaznamu = "ZAZN_02\\";
  adresar_.Zapis("ZAZN_02/.keep", "");
  SimulacniCas = 20000;
  const int32_t znacky[] = {SimulacniCas - 600, SimulacniCas - 601};
  for (long k = 1; k <= 2; ++k) {
    StanicniKoleje[k].X = uint16_t(100 * k);
    StanicniKoleje[k].Y = 100;
    StanicniKoleje[k].CasZnacky = znacky[k - 1];
  }
  std::vector<uint8_t> soubor = SestavTeloSituace();
  const std::string zaver = ZaverSituace(soubor);
  soubor.insert(soubor.end(), zaver.begin(), zaver.end());
  ASSERT_TRUE(plat::WriteWholeFile(SouborSlotu('A'), soubor.data(), soubor.size()));
  Obdelnik(0, 0, 799, 599, 0);
  NactiZaznam('A');
  ASSERT_EQ(ZaznamOdmitnut, 0);
  EXPECT_EQ(BarvaBodu(99, 96), 15);
  EXPECT_EQ(BarvaBodu(131, 106), 15);
  EXPECT_NE(BarvaBodu(199, 96), 15) << "its minute is over";
}

TEST(TestujVazbyVyhybky, DilLeziNaNastavenychVetvich) {
  telvotest::VynulujVse();
  KolejoveDily.Alokuj(1);
  Prestavniky.Alokuj(7);
  struct Pripad {
    int32_t v1, v2;
    uint8_t p5, p7;
    bool vysledek;
  } pripady[] = {
      {0, 0, 1, 1, false},   {0, 5, 1, 1, false},  {5, 0, 1, 0, true},   {5, 0, 2, 0, false},
      {5, -7, 1, 2, true},   {5, -7, 1, 1, false}, {5, -7, 2, 2, false}, {-5, 7, 3, 3, true},
      {5, 9, 1, 1, false},
  };
  for (const Pripad& p : pripady) {
    KolejoveDily[1].Prestavniky[0] = p.v1;
    KolejoveDily[1].Prestavniky[1] = p.v2;
    Prestavniky[5].Poloha = p.p5;
    Prestavniky[7].Poloha = p.p7;
    EXPECT_EQ(TestujVazbyVyhybky(1), p.vysledek) << p.v1 << " " << p.v2 << " " << int(p.p5) << int(p.p7);
  }
  EXPECT_FALSE(TestujVazbyVyhybky(2));
  telvotest::VynulujVse();
}

}  // namespace
