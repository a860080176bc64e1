// Every place where TELVO-3U and TELVO-3N differ from TELVO-9, in one table:
// each row runs the procedure that makes the difference under each edition
// profile and compares what it does with the row's three values. Rows that
// need an area load the build's own sample area (all three share the track
// plan of area 09); rows that need stations the sample areas lack build a
// small fixture in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/denik.h"
#include "core/nastaveni.h"
#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/rozlozeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/souhlasy.h"
#include "lifecycle/kontrola_dat.h"
#include "lifecycle/program.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "movement/rychlost.h"
#include "panel/cas_dne.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/plan_pomoc.h"
#include "tests/profil_vtestu.h"
#include "tests/spusteni_s_argumentem.h"
#include "tests/stav_vsech.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "ui/panel_nastaveni.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

// The row's value for the build: TELVO-9, TELVO-3U, TELVO-3N.
template <typename T>
T Podle(const ProfilSestaveni& p, T v9, T v3u, T v3n) {
  switch (p.sestaveni) {
    case Sestaveni::Telvo3U:
      return v3u;
    case Sestaveni::Telvo3N:
      return v3n;
    default:
      return v9;
  }
}

// The build's area variables, as its start sets them.
void Oblast(const ProfilSestaveni& p) {
  KodOblasti = p.kodOblasti;
  NastavPromenneOblasti(KodOblasti);
}

// The build's own sample area, loaded by the editions' loader.
void NactiVlastniOblast(const ProfilSestaveni& p) {
  Oblast(p);
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/" + p.program + "/";
  ASSERT_TRUE(NactiTopologii());
}

// A timetable line of 143 columns (column 1 is index 0).
std::string Radek(const std::string& cislo, const std::string& cas, char vstup, char obrat, char cil,
                  const std::string& zastavky) {
  std::string r(143, ' ');
  r.replace(0, 5, std::string(5 - cislo.size(), ' ') + cislo);
  r.replace(6, 4, cas);
  r.replace(11, 3, "Os ");
  r[15] = vstup;
  r[16] = obrat;
  r[17] = cil;
  r[22] = 'S';
  r.replace(24, 2, "08");
  r.replace(43, zastavky.size(), zastavky);
  return r;
}

// Station F with its tracks F1 to F8 and station G with G1 to G8, all
// free, serving "CIJK", each on a piece of length 30: the fixture of the
// stations' track orders.
void StaniceFaG() {
  StanicniKoleje.Alokuj(16);
  KolejoveDily.Alokuj(16);
  for (long i = 1; i <= 16; ++i) {
    TStanicniKolej& k = StanicniKoleje[i];
    k.Jmeno = std::string(1, i <= 8 ? 'F' : 'G') + char('0' + (i - 1) % 8 + 1);
    k.Text1 = "CIJK";
    k.Priznaky = 0x02;
    k.Sousede[1] = uint16_t(4000 + i);
    KolejoveDily[i].Delka = 30;
  }
}

struct Misto {
  const char* nazev;
  std::function<void(const ProfilSestaveni&)> over;
};

const Misto kMista[] = {
    {"application title",
     [](const ProfilSestaveni& p) {
       // The program started in a folder without its data: the title is
       // set before anything else and stays when the check ends it.
       DocasnyAdresar adresar;
       adresar.Zapis("skript.txt", "close\n");
       ::setenv("SIM_SCRIPT", "skript.txt", 1);
       std::string nazev = p.program;
       char* argv[] = {nazev.data()};
       SpustAplikaci(1, argv, p);
       EXPECT_EQ(plat::app::MainWindow().Title(), Podle<std::string>(p, "Telvo-8", "Telvo-3U", "Telvo-3N"));
       ::unsetenv("SIM_SCRIPT");
       VynulujStavVsech();
       plat::app::InitForTests();
     }},
    {"data-file check: banner and files",
     [](const ProfilSestaveni& p) {
       // The build's own area without a start-hour situation and without a
       // run schedule: TELVO-9 examines both and stops; the others skip
       // them.
       EXPECT_EQ(std::string(p.nadpisKontroly),
                 "KONTROLA DATOVÉHO SOUBORU PROGRAMU " +
                     Podle<std::string>(p, "TELVO-9...", "TELVO-3U ...", "TELVO-3N ..."));
       DocasnyAdresar adresar;
       for (const auto& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / p.program))
         fs::copy_file(e.path(), adresar.Cesta() / e.path().filename());
       fs::remove("SITU09.TXT");
       fs::remove("HDKV09.TXT");
       Oblast(p);
       NastavAdresareOblasti(KodOblasti);
       SirkaRozlozeni = 800;
       uint8_t ok = 7;
       ZkontrolujDatoveSoubory(ok);
       EXPECT_EQ(ok, Podle(p, 0, 1, 1));
       VynulujStavVsech();
       plat::app::InitForTests();
     }},
    {"edition title in the diary",
     [](const ProfilSestaveni& p) {
       DocasnyAdresar adresar;
       Oblast(p);
       ZahajDenik();
       UzavriDenik();
       const std::string denik = ObsahSouboru("denik.txt");
       const std::string radek = "*       START PROGRAMU " + Podle<std::string>(p, "  TELVO-9", "TELVO-3U ", "TELVO-3N ") +
                                 "       *\r\n";
       EXPECT_NE(denik.find("\r\n" + radek), std::string::npos) << denik;
       EXPECT_EQ(radek.size(), 42u);
     }},
    {"window title, each second",
     [](const ProfilSestaveni& p) {
       PripravCistyPanel();
       Oblast(p);
       NastavCas(13, 47);
       PosledniSekunda = SimulacniCas;
       SimulacniCas += 10;
       ZpracujSekundu();
       EXPECT_EQ(CasText, "13:47:01");
       EXPECT_EQ(plat::app::MainWindow().Title(), Podle<std::string>(p, "TELVO-9 ", "TELVO-3U  ", "TELVO-3N  ") + CasText);
     }},
    {"start time on the settings panel",
     [](const ProfilSestaveni& p) {
       Oblast(p);
       auto forma = std::make_unique<TTelvo>();
       Telvo = forma.get();
       CekaNaStart = 1;
       StartHodina = 13;
       StartMinuta = 47;
       PrepniPanelNastaveni(1);
       EXPECT_EQ(forma->SpinEdit4.MaxValue(), Podle(p, 22, 23, 23));
       EXPECT_EQ(forma->SpinEdit4.Increment(), Podle(p, 2, 1, 1));
       EXPECT_EQ(forma->SpinEdit5.Enabled(), p.sestaveni != Sestaveni::Telvo9);
       EXPECT_EQ(forma->SpinEdit5.Value(), Podle(p, 0, 47, 47));
       Telvo = nullptr;
     }},
    {"start time taken from the PC clock",
     [](const ProfilSestaveni& p) {
       ::setenv("SIM_START", "2026-03-10 13:47:00", 1);
       plat::app::InitForTests();
       PripravCistyPanel();
       Oblast(p);
       CekaNaStart = 1;
       NastavCasPodlePC();
       EXPECT_EQ(StartHodina, Podle(p, 12, 13, 13));
       EXPECT_EQ(StartMinuta, 47);
       ::unsetenv("SIM_START");
       plat::app::InitForTests();
     }},
    {"base of the extra-train interval",
     [](const ProfilSestaveni& p) {
       Oblast(p);
       Nastaveni[NastCetnostMimoradnych] = 1;
       SpocitejIntervalMimoradnych();
       EXPECT_EQ(IntervalMimoradnych, Podle(p, 20000.0, 18000.0, 13000.0));
     }},
    {"station record",
     [](const ProfilSestaveni& p) {
       EXPECT_EQ(Rozlozeni(DruhZaznamu::Stanice, p)->velikost, Podle(p, 4240u, 2240u, 2240u));
     }},
    {"route string, route slots and the run-state route buffers",
     [](const ProfilSestaveni& p) {
       EXPECT_EQ(p.kapacitaCesty, Podle(p, 160u, 100u, 100u));
       EXPECT_EQ(Rozlozeni(DruhZaznamu::JizdniCesta, p)->velikost, Podle(p, 161u, 101u, 101u));
       EXPECT_EQ(Rozlozeni(DruhZaznamu::CestaPrikazu, p)->velikost, Podle(p, 804u, 404u, 404u));
     }},
    {"running-time table: class 5 gradient, classes 4 and 6, class 1 on flag 0x100; crossings' approach factor",
     [](const ProfilSestaveni& p) {
       // What the loader's running-time shares are worked out with; the
       // speed scale is also the factor of the crossings' approach times.
       Oblast(p);
       EXPECT_DOUBLE_EQ(KoeficientUseku2, Podle(p, 0.035, 0.06, 0.06));
       EXPECT_DOUBLE_EQ(KoeficientUseku3, Podle(p, 0.02, 0.07, 0.07));
       EXPECT_DOUBLE_EQ(MeritkoRychlosti, Podle(p, 1.12, 1.0, 1.0));
     }},
    {"command-line option jen2tu",
     [](const ProfilSestaveni& p) {
       DocasnyAdresar adresar;
       SpustSArgumentem(adresar, p.program, "jen2tu");
       NactiVlastniOblast(p);
       EXPECT_EQ(Useky[2].X, Podle(p, 52, 2052, 52));
       EXPECT_EQ(Useky[4].X, 376);
       ::unsetenv("SIM_SCRIPT");
       plat::app::InitForTests();
     }},
    {"timetable line: 'N' in column 16 and the first stop",
     [](const ProfilSestaveni& p) {
       Oblast(p);
       const std::string z = ZhustiRadekGVD(Radek("2435", "1342", 'N', ' ', 'D', "N0301M0401N0500"));
       const char n = Podle(p, 'N', 'A', 'A');
       EXPECT_EQ(z[15], n);
       EXPECT_EQ(z.substr(43, 9), std::string(1, n) + "\x03\x01M\x04\x01N\x05" + '\0');
     }},
    {"station shown in a train's label",
     [](const ProfilSestaveni& p) {
       Oblast(p);
       Stanice.Alokuj(5);
       const char* nazvy[] = {"Aaa", "Bbb", "Ccc", "Ddd", "Eee"};
       for (long s = 1; s <= 5; ++s) Stanice[s].Nazev = nazvy[s - 1];
       // Entering at B, turning at E, bound for C, destination flag clear.
       const std::string popis = SestavPopisVlaku(Radek("2435", "1342", 'B', 'E', 'C', "B0301E0401C0500"), 0, 0);
       EXPECT_NE(popis.find(Podle<std::string>(p, "Ccc", "Eee", "Eee")), std::string::npos) << "[" << popis << "]";
       // With the flag set, the destination in every build.
       EXPECT_NE(SestavPopisVlaku(Radek("2435", "1342", 'B', 'E', 'C', "B0301E0401C0500"), 1, 0).find("Ccc"),
                 std::string::npos);
     }},
    {"line-direction test of a timetable-built start",
     [](const ProfilSestaveni& p) {
       // Line track 2 (Borová - Lesany) toward the entry signal of Lesany:
       // its section in front of the signal's last section.
       NactiVlastniOblast(p);
       uint16_t usek = 99;
       EXPECT_EQ(OverSmerTrate(2, 'S', usek), Podle(p, false, true, true));
       EXPECT_EQ(usek, Podle<uint16_t>(p, 99, 4, 4));
     }},
    {"track orders at stations",
     [](const ProfilSestaveni& p) {
       Oblast(p);
       StaniceFaG();
       uint16_t kolej = 0;
       // F toward I: "468231" in the area-3 builds, the default order else.
       EXPECT_TRUE(UrciPoradiKoleji('F', 'S', 'C', ' ', 'I', kolej));
       EXPECT_EQ(StanicniKoleje[kolej].Jmeno, Podle<std::string>(p, "F1", "F4", "F4"));
       // G toward J: "573".
       EXPECT_TRUE(UrciPoradiKoleji('G', 'S', 'C', ' ', 'J', kolej));
       EXPECT_EQ(StanicniKoleje[kolej].Jmeno, Podle<std::string>(p, "G1", "G5", "G5"));
     }},
    {"running speed on a line section",
     [](const ProfilSestaveni& p) {
       // An early extra train 71901 on the level section 1 (28 m/s), and
       // goods train 45302 up the gradient +3 of section 6 (22 m/s), both
       // at 22 m/s: the reserve for numbers beginning with 7, then the
       // gradient factor and the reserve of a known delay of 0 or more.
       NactiVlastniOblast(p);
       std::string r = Radek("71901", "9999", 'C', ' ', 'D', "A0300B0400D0500");
       r.replace(19, 2, "22");
       Vlaky[1].RadekVlaku = r;
       Vlaky[1].Zpozdeni = -1;
       EXPECT_EQ(UrciRychlostNaUseku(1, 1), Podle(p, 22, 20, 20));
       r.replace(0, 5, "45302");
       Vlaky[1].RadekVlaku = r;
       Vlaky[1].Zpozdeni = 0;
       EXPECT_EQ(UrciRychlostNaUseku(1, 6), Podle(p, 19, 18, 18));
     }},
    {"notice marker of a train offered by a neighbour",
     [](const ProfilSestaveni& p) {
       // A line from Hrabová marked '?' offered five times at its consent
       // box: TELVO-9 never marks it; the area-3 builds mark it 'E' when the
       // draw exceeds 10 - settings byte 2 (at 10: ten draws in eleven).
       NactiVlastniOblast(p);
       std::string r = Radek("45302", "1400", 'D', ' ', 'C', "B0500A0400C0300");
       r[21] = '?';
       r[22] = 'L';
       SouborGVD.Data = " " + r + ".\r\n";
       Nastaveni[NastCetnostMimoradnych] = 10;
       for (int i = 0; i < 5; ++i) PripravVlakOdSouseda(2, 0, true);
       int e = 0, mezer = 0;
       for (const auto& n : Souhlasy[2].Nabidky) {
         e += n.view()[21] == 'E';
         mezer += n.view()[21] == ' ';
       }
       EXPECT_EQ(e + mezer, 5);
       if (p.sestaveni == Sestaveni::Telvo9)
         EXPECT_EQ(e, 0);
       else
         EXPECT_GE(e, 3);
     }},
    {"fixed set at start",
     [](const ProfilSestaveni& p) {
       PripravCistyPanel();
       NactiVlastniOblast(p);
       SimulacniCas = 4711;
       NastavPevneOknaOblasti();
       const bool sada = p.sestaveni != Sestaveni::Telvo9;
       ASSERT_EQ(OknaVlaku.Pocet(), sada ? 32 : 2);
       EXPECT_EQ(OknaVlaku[OknaVlaku.Pocet()].Popisek, sada ? "*=?????" : "");
       EXPECT_EQ(KolejoveDily[KolejoveDily.Pocet()].Barva == 12, sada);
     }},
    {"release of untimed extra trains numbered 7xxxx",
     [](const ProfilSestaveni& p) {
       // A timetable of one untimed extra train: TELVO-9 releases it at
       // every draw, the area-3 builds refuse about eight in ten.
       NactiVlastniOblast(p);
       SouborGVD.Data = " " + Radek("71901", "9999", 'C', ' ', 'D', "A0300B0400D0500") + ".\r\n";
       PrvniNecasovanyRadek = 0;
       PocetNahodnychRadku = 1;
       Nastaveni[NastCetnostMimoradnych] = 5;
       SimulacniCas = 100000;
       CasPoslednihoVypusteni = 0;
       int odmitnuto = 0;
       for (int i = 0; i < 200; ++i) {
         TVypousteni v;
         odmitnuto += !VyberVlakKVypusteni(v);
       }
       if (p.sestaveni == Sestaveni::Telvo9)
         EXPECT_EQ(odmitnuto, 0);
       else
         EXPECT_NEAR(odmitnuto, 160, 25);
     }},
};

class Sestaveni3 : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavVsech();
  }
  void TearDown() override {
    VynulujStavVsech();
    plat::app::InitForTests();
  }
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(Sestaveni3, EveryPlaceWhereTheBuildsDiffer) {
  for (const Misto& m : kMista) {
    SCOPED_TRACE(m.nazev);
    VynulujStavVsech();
    m.over(*GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, Sestaveni3, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
