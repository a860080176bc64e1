// Station command queues: filing in the three modes, hand-over, deletion in
// the queue window, the mode switch, and the box and window on the panel.
#include "panel/zasobnik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/seznam.h"
#include "panel/zpravy.h"
#include "panel_edice.h"
#include "platno_pomoc.h"

namespace {

using panel_test::JakoKresba;
using panel_test::JeCerne;

// A station as the area loader leaves it: mode 'Z', five empty entries.
void NastavStanici(char pismeno, int x, int y, int32_t hranice, char predavaci, const char* nazev) {
  // Letters map to indices from 1, so 'A' is 1 and 'D' is 4. The letter must therefore lie within
  // what Stanice.Alokuj has provided. Assigning a fresh TStanice first clears whatever an earlier
  // case left in the flags, state, routes and count.
  TStanice& st = Stanice[pismeno - 'A' + 1];
  st = TStanice{};
  st.X = uint16_t(x);
  st.Y = uint16_t(y);
  st.Hranice = hranice;
  st.PismenoZa = predavaci;
  st.Nazev = nazev;
  st.Rezim = 'Z';
  // An empty entry holds the text kPrazdnyPrikaz, not an empty string, so the texts have to be
  // filled in after the reset.
  for (auto& text : st.TextyPrikazu) text = kPrazdnyPrikaz;
}

// Returns a reference, so tests set Rezim, Stav or Priznaky directly on the station that the code
// under test will read.
TStanice& St(char pismeno) { return Stanice[pismeno - 'A' + 1]; }

TCestaPrikazu Cesta(const std::string& prvni) {
  TCestaPrikazu c;
  c.Cesty[0] = prvni;
  return c;
}

// The route is the text with "1001" in front, so filing "P5" stores the route "1001P5". A test can
// then tell whether route and text still belong together after entries have moved.
void Zarad(char pismeno, const std::string& text, uint8_t druh = PrikazVlakovaCesta, bool muzePredat = true) {
  ZaradPovel(pismeno, Cesta("1001" + text), text, druh, muzePredat);
}

// The texts of entries 1..5.
std::vector<std::string> Texty(char pismeno) {
  std::vector<std::string> t;
  for (const auto& text : St(pismeno).TextyPrikazu) t.push_back(text.str());
  return t;
}

// The text of an empty entry, as the expected lists below show it behind the last command.
const std::string P13(kPrazdnyPrikaz);

class ZasobnikTest : public ::testing::Test {
 protected:
  // Some tests call this again inside a loop to start each case with empty queues. XPovelu 250
  // lies below A's boundary of 300, so a command filed at A stays there unless a test moves
  // XPovelu afterwards. D differs from the others by its boundary of -1.
  void SetUp() override {
    panel_test::PripravPanel();
    Stanice.Alokuj(4);
    NastavStanici('A', 300, 200, 300, 'B', "AAA");
    NastavStanici('B', 450, 200, 450, 'C', "BBB");
    NastavStanici('C', 600, 200, 700, ' ', "CCC");
    NastavStanici('D', 100, 400, -1, ' ', "DDD");
    XPovelu = 250;
  }
};

// The cases that every build shares, run under each build's profile (the
// editions' queue records are smaller, their shift and box their own).
class ZasobnikProfily : public ZasobnikTest, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  // As a member it is constructed before SetUp runs and destroyed after TearDown, so the profile
  // spans the whole test.
  ProfilVTestu profil_{*GetParam()};
};

// Mode 'Z' appends, so the order of filing is the order of the entries. A sixth command changes
// neither the texts nor the count and only raises a message.
TEST_P(ZasobnikProfily, RezimZPridavaNaKonecAPlnyOdmitne) {
  for (const char* t : {"P1", "P2", "P3", "P4", "P5"}) Zarad('A', t);
  EXPECT_EQ(St('A').PocetPrikazu, 5);
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
  EXPECT_EQ(St('A').CestyPrikazu[4].Cesty[0].view(), "1001P5");
  EXPECT_EQ(PocetZprav, 0);

  Zarad('A', "P6");
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
  EXPECT_EQ(St('A').PocetPrikazu, 5);
  EXPECT_EQ(PocetZprav, 1);
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, [] {
    Obdelnik(400, 566, 799, 599, 4);
    Text(410, 568, 15, "AAA:ZÁSOBNÍK POVELÜ ZAPLNĚN,POVEL NEZAŘAZEN.", "spec8");
  }));
}

TEST_F(ZasobnikTest, TextPlnehoZasobnikuBajtProBajt) {
  // The literal is split after \xD8 because a hex escape takes every hex digit that follows, and
  // the 'A' of "AZEN" would be read as part of the number.
  const std::string ocekavano =
      ":Z\xC1SOBN\xCDK POVEL\xDC ZAPLN\xCCN,POVEL NEZA\xD8" "AZEN.";
  EXPECT_EQ(std::string(kZasobnikZaplnen), ocekavano);
  EXPECT_EQ(kZasobnikZaplnen.size(), 41u);  // 44 with the station's short name
}

// Each new command goes to entry 1 and pushes the others back by one. After five the queue reads
// P5 P4 P3 P2 P1, and P6 then pushes P1 off the end. The count stays at 5 and, unlike 'K', the
// mode stays as it was.
TEST_P(ZasobnikProfily, RezimPDavaDopreduAPlnyZtrati5) {
  St('A').Rezim = 'P';
  for (const char* t : {"P1", "P2", "P3", "P4", "P5", "P6"}) Zarad('A', t);
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P6", "P5", "P4", "P3", "P2"}));
  EXPECT_EQ(St('A').CestyPrikazu[0].Cesty[0].view(), "1001P6");
  EXPECT_EQ(St('A').PocetPrikazu, 5);
  EXPECT_EQ(St('A').Rezim, 'P');
  EXPECT_EQ(PocetZprav, 0);  // no message
}

TEST_P(ZasobnikProfily, RezimKDavaDopreduAPrepneNaZ) {
  Zarad('A', "P1");
  // Set only after P1 is filed, since filing in mode 'K' switches the station back to 'Z' at once.
  // 'K' thus serves a single command.
  St('A').Rezim = 'K';
  Zarad('A', "P2");
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P2", "P1", P13, P13, P13}));
  EXPECT_EQ(St('A').PocetPrikazu, 2);
  EXPECT_EQ(St('A').Rezim, 'Z');
}

TEST_F(ZasobnikTest, TextJeNejvys30ZnakuADruhSeUlozi) {
  const std::string dlouhy = "CESTA Z A1L DO B2 PRES VYHYBKU 12 A 14";
  Zarad('A', dlouhy, PrikazVlakovaNaObsazenou);
  // The text has 38 characters and the cut at 30 falls right after "VYHYBKU".
  EXPECT_EQ(St('A').TextyPrikazu[0].view(), dlouhy.substr(0, 30));
  EXPECT_EQ(St('A').DruhyPrikazu[0], PrikazVlakovaNaObsazenou);
}

TEST_P(ZasobnikProfily, PredaniZaHraniciJenJednou) {
  struct Pripad {
    uint16_t x;
    bool muzePredat;
    char cil;
  };
  // A's boundary is 300: x = 300 still belongs to A and 301 goes to B. x = 500 is past B's
  // boundary of 450 too, yet the command stops at B, because a filing is handed over once at most.
  // With muzePredat false it stays at A despite its position.
  for (const Pripad& p : {Pripad{300, true, 'A'}, Pripad{301, true, 'B'}, Pripad{500, true, 'B'},
                          Pripad{500, false, 'A'}}) {
    SCOPED_TRACE(p.x);
    // Empties the queues of the previous case. It also puts XPovelu back to 250, so the case's own
    // x must be set after it.
    SetUp();
    XPovelu = p.x;
    Zarad('A', "P", PrikazVlakovaCesta, p.muzePredat);
    for (char s : {'A', 'B', 'C'}) EXPECT_EQ(St(s).PocetPrikazu, s == p.cil ? 1 : 0) << s;
  }
  // A hand-over letter that names no station keeps the command here.
  SetUp();
  // 'Q' would be index 17, while only four stations are allocated.
  St('A').PismenoZa = 'Q';
  XPovelu = 500;
  Zarad('A', "P");
  EXPECT_EQ(St('A').PocetPrikazu, 1);
}

TEST_F(ZasobnikTest, OblastGWObsluhujeKaLzH) {
  KodOblasti = "GW";
  Stanice.Alokuj(12);
  // The boundary of 1000 lies beyond every station and the hand-over letter is blank, so a command
  // that ends up in H can't have got there by the ordinary hand-over.
  for (char s = 'A'; s <= 'L'; ++s) NastavStanici(s, 40 + 60 * (s - 'A'), 100, 1000, ' ', "XXX");
  Zarad('K', "PK");
  Zarad('L', "PL");
  EXPECT_EQ(Texty('H')[0], "PK");
  EXPECT_EQ(Texty('H')[1], "PL");
  EXPECT_EQ(St('K').PocetPrikazu, 0);
  EXPECT_EQ(St('L').PocetPrikazu, 0);
  // Gives K a command of its own, so the black picture below shows that K is skipped even with a
  // filled queue.
  St('K').PocetPrikazu = 1;
  PaintBox1().Fill(0);
  KresliStanici('K');
  KresliStanici('L');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

TEST_P(ZasobnikProfily, StaniceBezBoxuPrijimaAleNekresliANeprepina) {
  Zarad('D', "P1");
  EXPECT_EQ(St('D').PocetPrikazu, 1);
  PaintBox1().Fill(0);
  KresliStanici('D');
  KresliZasobnik('D');
  // Modifier 0 would turn 'Z' into 'P' at a station with a box; here the mode has to stay 'Z'.
  PrepniRezimStanice('D', 0);
  EXPECT_EQ(St('D').Rezim, 'Z');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

TEST_P(ZasobnikProfily, PismenoMimoOblastSePreskoci) {
  // The letters lie on both sides of the four stations: '@' gives index 0, 'E' gives 5, one past
  // the end, and 'Z' gives 26. Where char is signed, 0xC1 is negative and so is its index.
  for (char s : {'@', 'E', 'Z', char(0xC1)}) {
    Zarad(s, "P");
    PosunZasobnik(s, 1, 'P');
    KresliStanici(s);
    PrepniRezimStanice(s, 0);
    OtevriZasobnik(s, true);
    KresliZasobnik(s);
  }
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

TEST_P(ZasobnikProfily, PosunRestartujeKontroluDleGVD) {
  Zarad('A', "P1");
  Zarad('A', "P2");
  // Two flags that outlive a deletion and two that must not: removing a command clears the failed
  // check and the confirmation and sets Stav to 0, since both concerned the queue as it stood
  // before.
  St('A').Priznaky = kStaniceEOV | kStaniceASC | kStaniceKontrolaSelhala | kStanicePotvrzeno;
  St('A').Stav = 2;
  PosunZasobnik('A', 1, 'P');
  EXPECT_EQ(St('A').Priznaky, kStaniceEOV | kStaniceASC);
  EXPECT_EQ(St('A').Stav, 0);
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P2", P13, P13, P13, P13}));
  EXPECT_EQ(St('A').PocetPrikazu, 1);
  // The emptied entry: no route, 13 blanks, kind 0.
  EXPECT_TRUE(St('A').CestyPrikazu[1].Cesty[0].empty());
  EXPECT_EQ(St('A').DruhyPrikazu[1], 0);

  // Removing from an empty queue does not wrap the count; a position outside
  // 1..5 changes nothing.
  PosunZasobnik('A', 1, 'P');
  // The call above has taken the last command, so this one meets a count of 0, which has to stay
  // 0.
  PosunZasobnik('A', 1, 'P');
  EXPECT_EQ(St('A').PocetPrikazu, 0);
  Zarad('A', "P3");
  PosunZasobnik('A', 0, 'P');
  PosunZasobnik('A', 6, 'P');
  EXPECT_EQ(Texty('A')[0], "P3");
}

TEST_P(ZasobnikProfily, OdebraniZeStredu) {
  for (const char* t : {"P1", "P2", "P3", "P4", "P5"}) Zarad('A', t);
  // Entries 4 and 5 move up by one with their routes, and entry 5 is emptied. Route 3 must
  // therefore read "1001P4" afterwards, not "1001P3".
  PosunZasobnik('A', 3, 'P');
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", "P4", "P5", P13}));
  EXPECT_EQ(St('A').CestyPrikazu[2].Cesty[0].view(), "1001P4");
  EXPECT_TRUE(St('A').CestyPrikazu[4].Cesty[0].empty());
  EXPECT_EQ(St('A').PocetPrikazu, 4);
  // The last entry alone.
  PosunZasobnik('A', 4, 'P');
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", "P4", P13, P13}));
  EXPECT_EQ(St('A').PocetPrikazu, 3);
}

TEST_P(ZasobnikProfily, PrepinaniRezimu) {
  struct Pripad {
    char rezim;
    uint8_t modifikator;
    std::vector<uint8_t> druhy;
    char vysledek;
  };
  // With modifier 0, 'Z' goes to 'P' and both 'P' and 'K' go to 'Z'. With modifier 8, 'K' goes to
  // 'Z', while 'Z' and 'P' go to 'K' only if the queue holds exactly two commands of suitable
  // kinds. One or three commands, kind 4, or the kinds 0x81 and 0x42 leave the mode alone, as does
  // the unknown mode 'X'.
  const std::vector<Pripad> pripady = {
      {'Z', 0, {}, 'P'},          {'P', 0, {}, 'Z'},         {'K', 0, {}, 'Z'},
      {'K', 8, {1, 1}, 'Z'},      {'Z', 8, {1, 1}, 'K'},     {'P', 8, {1, 3}, 'K'},
      {'Z', 8, {1, 1, 1}, 'Z'},   {'Z', 8, {1}, 'Z'},        {'Z', 8, {1, 4}, 'Z'},
      {'Z', 8, {0x81, 1}, 'Z'},   {'P', 8, {1, 0x42}, 'P'},  {'X', 0, {}, 'X'},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(1, p.rezim) + " " + std::to_string(p.modifikator) + " " +
                 std::to_string(p.druhy.size()));
    SetUp();
    for (uint8_t d : p.druhy) Zarad('A', "P", d);
    // The mode is set after filing, because filing in mode 'K' would already change it.
    St('A').Rezim = p.rezim;
    PrepniRezimStanice('A', p.modifikator);
    EXPECT_EQ(St('A').Rezim, p.vysledek);
  }
}

// The box of station A at (300, 200) as it should stand.
// A frame colour below 0: no frame at all.
void OcekavanyBox(const std::string& text, int barvaTextu, const char* rezim, int barvaRezimu, int pocet, int ram,
                  int hvezda) {
  // The fill comes first, as it would wipe out any text drawn before it. Relative to the station's
  // point the command text starts at X, the mode at X - 16 and the count at X + 60, all at Y + 3;
  // the star stands above the box at Y - 7.
  Obdelnik(284, 203, 366, 212, 0);
  if (ram >= 0) Obrys(282, 202, 367, 213, ram);
  Text(300, 203, barvaTextu, text, "spec8");
  Text(284, 203, barvaRezimu, rezim, "spec8");
  if (pocet > 0) Text(360, 203, 3, std::to_string(pocet), "spec8");
  Text(284, 193, hvezda, "*", "spec8");
}

TEST_F(ZasobnikTest, BoxStanice) {
  Zarad('A', "A1L - B2 KOLEJ");
  Zarad('A', "P2");
  St('A').Rezim = 'P';
  St('A').Priznaky = kStaniceASC | kStaniceEOV;
  KresliStanici('A');
  // The box has room for nine characters, so "A1L - B2 KOLEJ" is cut to "A1L - B2 ", its last
  // blank included. ASC gives the frame colour 2 and EOV gives the star colour 3.
  EXPECT_TRUE(JakoKresba(250, 180, 400, 230, [] { OcekavanyBox("A1L - B2 ", 10, "PV", 3, 2, 2, 3); }));

  // Flags off: the frame and the star are drawn black.
  St('A').Priznaky = 0;
  St('A').Rezim = 'K';
  // Drawn over the previous box without clearing the canvas, so the old frame and star vanish only
  // because they are repainted in colour 0.
  KresliStanici('A');
  EXPECT_TRUE(JakoKresba(250, 180, 400, 230, [] { OcekavanyBox("A1L - B2 ", 10, "K ", 15, 2, 0, 0); }));
}

TEST_F(ZasobnikTest, BarvaPrvnihoPrikazu) {
  struct Pripad {
    uint8_t druh;
    uint8_t stav;
    int barva;
  };
  // Stav outranks the kind: states 1 and 3 give 14, and state 2 gives 6, or 8 for kind 0x81. Only
  // in state 0 does the kind decide, with 10 for kinds 1 and 11 and 15 for the rest.
  for (const Pripad& p : {Pripad{1, 0, 10}, Pripad{11, 0, 10}, Pripad{2, 0, 15}, Pripad{3, 0, 15},
                          Pripad{4, 0, 15}, Pripad{5, 0, 15}, Pripad{1, 1, 14}, Pripad{2, 3, 14},
                          Pripad{1, 2, 6}, Pripad{0x81, 2, 8}, Pripad{0x45, 0, 15}}) {
    // Kind and state share one number in the trace: kind 0x81 in state 2 shows as 129 * 10 + 2 =
    // 1292.
    SCOPED_TRACE(int(p.druh) * 10 + p.stav);
    SetUp();
    Zarad('A', "POVEL", p.druh);
    St('A').Stav = p.stav;
    KresliStanici('A');
    EXPECT_TRUE(JakoKresba(250, 180, 400, 230, [&] { OcekavanyBox("POVEL", p.barva, "VZ", 8, 1, 0, 0); }));
  }
  // An empty queue shows the mode only.
  SetUp();
  KresliStanici('A');
  EXPECT_TRUE(JakoKresba(250, 180, 400, 230, [] { OcekavanyBox("", 0, "VZ", 8, 0, 0, 0); }));
}

// The open window of station A with the given marks.
void OcekavaneOkno(const std::vector<std::string>& radky, const std::vector<int>& oznacene) {
  Obdelnik(67, 0, 238, 82, 8);
  Obrys(69, 4, 236, 78, 0);
  // This line and the next paint over parts of the frame in the background colour, leaving gaps
  // for the labels, so they must come after the frame and before the texts.
  Cara(134, 4, 170, 4, 8);
  Cara(122, 78, 182, 78, 8);
  Text(144, 1, 0, "AAA", "spec8");
  Text(129, 73, 0, "VŠE", "spec8");
  Text(159, 73, 0, "ANO", "spec8");
  for (int i = 1; i <= 5; ++i) {
    bool oznacen = false;
    for (int o : oznacene) oznacen |= o == i;
    // Rows are 11 pixels apart: row 1 covers y 13 to 23 and row 5 covers 57 to 67. Marking changes
    // only the background, from 8 to 6.
    Obdelnik(72, 11 * i + 2, 233, 11 * i + 12, oznacen ? 6 : 8);
    Text(72, 11 * i + 3, 0, radky[size_t(i - 1)], "spec5");
  }
}

class OknoZasobnikuTest : public ZasobnikTest {
 protected:
  // Files five commands of five different kinds and only then opens the window, so each test
  // starts with every row occupied.
  void SetUp() override {
    ZasobnikTest::SetUp();
    Zarad('A', "CESTA A1 B2", PrikazVlakovaCesta);
    Zarad('A', "POSUN 3", PrikazPosunZHlavniho);
    Zarad('A', "PRIKAZ PREJEZDU CISLO 12 DLOUHY TEXT", PrikazPrejezd);
    Zarad('A', "VCRP 4", PrikazVlakovaNaObsazenou);
    Zarad('A', "STAVEDLO", PrikazStavedlo);
    PodkladSeznamu(1);
    // A running time for the list, set so that the opening test can see it replaced by kBezCasu.
    KonecSeznamu = 5000;
    OtevrenyZasobnik = 'A' - 64;
    OtevriZasobnik('A', true);
  }
  // The prefix comes from the kind: "VC ", "PC " or "VCRP ", and none for the crossing and
  // STAVEDLO. "VCRP VCRP 4" is thus a prefix followed by the filed text. The third text is cut to
  // 30 characters.
  const std::vector<std::string> radky_ = {"VC CESTA A1 B2", "PC POSUN 3", "PRIKAZ PREJEZDU CISLO 12 DLOUH",
                                           "VCRP VCRP 4", "STAVEDLO"};
};

TEST_F(OknoZasobnikuTest, OtevreniKresliRadkyAZrusiSeznam) {
  EXPECT_EQ(KonecSeznamu, kBezCasu);
  EXPECT_TRUE(JakoKresba(60, 0, 330, 90, [&] { OcekavaneOkno(radky_, {}); }));
}

TEST_F(OknoZasobnikuTest, KliknutiOznacujeAMaze) {
  // The rows hit match y / 11: 27 gives row 2 and 44 gives row 4, although row 4 is painted only
  // from y 46. By the same count y = 5 is row 0, which has no entry.
  CvaklaMysZasobnik(100, 2 * 11 + 5);  // row 2
  CvaklaMysZasobnik(100, 4 * 11);      // row 4
  EXPECT_EQ(VyberZasobniku[2], 1);
  EXPECT_EQ(VyberZasobniku[4], 1);
  EXPECT_TRUE(JakoKresba(60, 0, 330, 90, [&] { OcekavaneOkno(radky_, {2, 4}); }));
  CvaklaMysZasobnik(236, 2 * 11 + 5);  // right of the window: nothing
  CvaklaMysZasobnik(100, 5);           // row 0: nothing
  EXPECT_EQ(VyberZasobniku[2], 1);

  // Set to 'K' to show that deleting through the window also returns the station to 'Z'.
  St('A').Rezim = 'K';
  // Both marks refer to the rows as they stood before the deletion. Once row 2 is gone, the old
  // row 4 is entry 3; removing entry 4 at that point would take STAVEDLO instead of the VCRP
  // command.
  CvaklaMysZasobnik(165, 72);  // "ANO"
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"CESTA A1 B2", "PRIKAZ PREJEZDU CISLO 12 DLOUH", "STAVEDLO",
                                                  P13, P13}));
  EXPECT_EQ(St('A').DruhyPrikazu[1], PrikazPrejezd);
  EXPECT_EQ(St('A').PocetPrikazu, 3);
  EXPECT_EQ(St('A').Rezim, 'Z');
  EXPECT_EQ(OtevrenyZasobnik, 0);
  EXPECT_TRUE(JeCerne(67, 0, 238, 82));
}

TEST_F(OknoZasobnikuTest, VseOznaciJenObsazeneRadky) {
  // Entry 5 goes first. In the opposite order STAVEDLO would move up to 4 and the second call
  // would find entry 5 empty.
  PosunZasobnik('A', 5, 'P');
  PosunZasobnik('A', 4, 'P');
  KresliZasobnik('A');
  CvaklaMysZasobnik(100, 4 * 11 + 2);  // a blank row cannot be marked
  EXPECT_EQ(VyberZasobniku[4], 0);
  CvaklaMysZasobnik(135, 6 * 11 + 3);  // "VŠE"
  EXPECT_EQ(VyberZasobniku[1] + VyberZasobniku[2] + VyberZasobniku[3], 3);
  EXPECT_EQ(VyberZasobniku[4] + VyberZasobniku[5], 0);
  // y = 77 counts as row 7, whereas the click at 72 in the test above was row 6; "ANO" answers to
  // both.
  CvaklaMysZasobnik(165, 7 * 11);  // "ANO"
  EXPECT_EQ(St('A').PocetPrikazu, 0);
  EXPECT_EQ(Texty('A'), std::vector<std::string>(5, P13));
}

TEST_F(OknoZasobnikuTest, ZavreniSmazeOkno) {
  OtevriZasobnik('A', false);
  EXPECT_TRUE(JeCerne(67, 0, 238, 82));
}

// A suite of its own, because parameters are attached to a suite by name: these tests can then run
// with a different set of profiles than ZasobnikProfily.
class ZasobnikEdice : public ZasobnikProfily {};

TEST_P(ZasobnikEdice, OdebraniZaPoctemNicNezmeni) {
  Zarad('A', "P1");
  Zarad('A', "P2");
  PosunZasobnik('A', 4, 'P');
  PosunZasobnik('A', 3, 'P');
  EXPECT_EQ(St('A').PocetPrikazu, 2);
  // Nor from the queue window with an empty row marked.
  VyberZasobniku[5] = 1;
  SmazVybranePovely('A');
  EXPECT_EQ(St('A').PocetPrikazu, 2);
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", P13, P13, P13}));
  // Filing goes on after the last command.
  Zarad('A', "P3");
  // Shows that the count still matches the entries. Had the calls above lowered it, P3 would have
  // been filed over P1 or P2.
  EXPECT_EQ(Texty('A'), (std::vector<std::string>{"P1", "P2", "P3", P13, P13}));
}

TEST_P(ZasobnikEdice, BoxBezRamuZelenyJenProVlakovouCestu) {
  struct Pripad {
    uint8_t druh;
    uint8_t stav;
    int barva;
  };
  // Differs from the table in BarvaPrvnihoPrikazu at kind 11, which gets 15 here instead of 10.
  // The colours that depend on Stav are the same.
  for (const Pripad& p : {Pripad{1, 0, 10}, Pripad{11, 0, 15}, Pripad{2, 0, 15}, Pripad{4, 0, 15},
                          Pripad{1, 1, 14}, Pripad{11, 2, 6}, Pripad{0x81, 2, 8}}) {
    SCOPED_TRACE(int(p.druh) * 10 + p.stav);
    SetUp();
    Zarad('A', "POVEL", p.druh);
    St('A').Stav = p.stav;
    // Automatic route setting draws no frame, nor does its absence.
    St('A').Priznaky = kStaniceASC | kStaniceEOV;
    // On a black canvas a frame drawn in black would go unnoticed, so the background is colour 5,
    // and the expected picture is given the same 5.
    PaintBox1().Fill(Paleta[5]);
    KresliStanici('A');
    EXPECT_TRUE(JakoKresba(250, 180, 400, 230, [&] { OcekavanyBox("POVEL", p.barva, "VZ", 8, 1, -1, 3); }, 5));
  }
}

class OknoZasobnikuEdice : public OknoZasobnikuTest, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  // Constructed before SetUp, so the commands are filed and the window is opened under this
  // profile already.
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(OknoZasobnikuEdice, RadkyBezPredponyVCRP) {
  // A train route onto an occupied track is no kind of the editions: its row
  // has no prefix.
  EXPECT_TRUE(JakoKresba(60, 0, 330, 90, [&] {
    OcekavaneOkno({"VC CESTA A1 B2", "PC POSUN 3", "PRIKAZ PREJEZDU CISLO 12 DLOUH", "VCRP 4", "STAVEDLO"}, {});
  }));
  // A train route's row of 33 characters shows whole.
  PosunZasobnik('A', 1, 'P');
  // Four commands remain, so this one lands in row 5. The filed text has 33 characters, of which
  // 30 show; with "VC " in front the row is 33 characters long again.
  Zarad('A', "CESTA Z A1L DO B2 PRES VYHYBKU 12", PrikazVlakovaCesta);
  KresliZasobnik('A');
  EXPECT_TRUE(JakoKresba(60, 0, 330, 90, [&] {
    OcekavaneOkno({"PC POSUN 3", "PRIKAZ PREJEZDU CISLO 12 DLOUH", "VCRP 4", "STAVEDLO",
                   "VC CESTA Z A1L DO B2 PRES VYHYBKU"}, {});
  }));
}

INSTANTIATE_TEST_SUITE_P(Profily, ZasobnikProfily,
                         ::testing::Values(&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N),
                         JmenoProfilu());
PRO_EDICE(ZasobnikEdice);
PRO_EDICE(OknoZasobnikuEdice);

TEST(PrepniVyber, PrepinaMeziNulouAJednickou) {
  // Any value other than 0 becomes 0. The cases 2 and 255 rule out flipping the lowest bit, which
  // would turn 2 into 3 and 255 into 254.
  for (auto [pred, po] : {std::pair<uint8_t, uint8_t>{0, 1}, {1, 0}, {2, 0}, {255, 0}}) {
    uint8_t v = pred;
    PrepniVyber(v);
    EXPECT_EQ(v, po) << int(pred);
  }
}

}  // namespace
