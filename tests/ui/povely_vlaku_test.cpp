// Commands to a train standing on a station track of the sample area: the
// engines detached and attached, the banking engine taken off, the direction
// check cancelled, and the two menus of the track's window reaching them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/konec_jizdy.h"
#include "movement/lokomotivy.h"
#include "movement/stav.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/stav.h"
#include "ui/povely.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "tests/profil_vtestu.h"
#include "ui/mys.h"
#include "ui/zadani_vlaku.h"
#include "lifecycle/obsluha.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "kolej3_oblast00.h"

namespace {

using pohyb::Beh;
using pohyb::NaKolej;

class PovelyVlaku : public Kolej3 {
 protected:
  void SetUp() override {
    Kolej3::SetUp();
    Skore = 500;
  }
  void TearDown() override {
    ZobrazInfoKolejeHak = nullptr;
    Kolej3::TearDown();
  }
  // Train 5101 (category `druh`, running `smer`) standing on track 3 with
  // `lokomotiv` engines, arrived `pred` tenths ago.
  static long Vlak(int lokomotiv = 2, char smer = 'L', const std::string& druh = "Os ", int32_t pred = 100) {
    const long v = Beh(oblastvlaku::Vlak("5101", "0800", druh, 'D', 'C', ' ', smer, "A0302B0400C0600", "22", "30"));
    NaKolej(v, kK3, pred);
    Vlaky[v].PocetLokomotiv = uint16_t(lokomotiv);
    return v;
  }
  static void Znak(long v, long sloupec, char c) { Vlaky[v].RadekVlaku.NastavZnak(sloupec, c); }
  static char Sloupec(long v, long sloupec) { return Vlaky[v].RadekVlaku.Znak(sloupec); }
  // Restarts the case with a fresh area.
  void Znovu() {
    TearDown();
    SetUp();
  }
  // The main signals whose element in front is track 3's piece.
  static std::vector<long> NavestidlaPredDilem() {
    std::vector<long> n;
    for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
      if (NajdiSouseda2(uint16_t(1000 + i)) == 4000 + DejPrvekKoleje(kK3)) n.push_back(i);
    return n;
  }
};

struct Odmitnuti {
  const char* popis;
  std::function<void(long)> priprava;
  bool hlasit;
  const char* zprava;  // nullptr: nothing written
};

TEST_F(PovelyVlaku, OdvesVozyOdmitnutiNicNemeni) {
  const Odmitnuti pripady[] = {
      {"no train", [](long) { StanicniKoleje[kK3].Vlak = 0; }, true, "CHYBNÝ PŘÍKAZ"},
      {"no train, silent", [](long) { StanicniKoleje[kK3].Vlak = 0; }, false, nullptr},
      {"still moving", [](long) { KolejoveDily[14].Priznaky |= 0x4000; }, false, "VYČKEJTE ZASTAVENÍ VLAKU."},
      {"a fixed unit with one engine", [](long v) { Vlaky[v].PocetLokomotiv = 1, Znak(v, 12, 'M'); }, true,
       "UCELENÁ JEDNOTKA - PŘÍKAZ NESPLNĚN"},
      {"a fixed unit, silent", [](long v) { Vlaky[v].PocetLokomotiv = 1, Znak(v, 12, 'M'); }, false, nullptr},
      {"no engine", [](long v) { Znak(v, 29, 'O'); }, true, "VLAK BEZ LOK. - PŘÍKAZ NESPLNĚN"},
      {"one engine", [](long v) { Vlaky[v].PocetLokomotiv = 1; }, false, "PŘÍKAZ NESPLNĚN"},
      {"no room for the marker",
       [](long) { StanicniKoleje[kK3].Popisek = std::string(47, 'x') + "@" + std::string(47, 'y'); }, true,
       "CHYBNÝ PŘÍKAZ"},
  };
  for (const Odmitnuti& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    const long v = Vlak();
    p.priprava(v);
    const std::string popisek = Popisek(), radek = Vlaky[v].RadekVlaku.str();
    const uint16_t lokomotiv = Vlaky[v].PocetLokomotiv;
    OdvesVozy(kK3, p.hlasit, false, false);
    EXPECT_TRUE(p.zprava ? LogUkazuje({p.zprava}) : LogUkazuje({}));
    EXPECT_EQ(Popisek(), popisek);
    EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
    EXPECT_EQ(Vlaky[v].PocetLokomotiv, lokomotiv);
  }
}

// The engine goes to the head side of the number ('L' in front, 'S'
// behind, the other side when turned); the train is 20 m shorter and ready
// to leave in 4 minutes, or left without an engine when it had only one and
// the engine keeps its number.
TEST_F(PovelyVlaku, OdvesVozyZnackaAOdjezd) {
  struct Pripad {
    char smer;
    int lokomotiv;
    bool cislo, obratit;
    const char* popisek;
    char stav;
  } pripady[] = {
      {'L', 2, false, false, "*=OPER.@", 'P'},
      {'S', 2, false, false, "@*=OPER.", 'P'},
      {'S', 2, false, true, "*=OPER.@", 'P'},
      {'L', 1, true, false, "*= 5101@", 'O'},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popisek);
    Znovu();
    const long v = Vlak(p.lokomotiv, p.smer);
    Znak(v, 29, ' ');
    ZobrazInfoKolejeHak = [](long k) { EXPECT_EQ(k, kK3); };
    OdvesVozy(kK3, true, p.cislo, p.obratit);
    EXPECT_EQ(Popisek(), p.popisek);
    EXPECT_EQ(Vlaky[v].PocetLokomotiv, p.lokomotiv - 1);
    EXPECT_EQ(Sloupec(v, 28), 'F');
    EXPECT_EQ(Sloupec(v, 29), p.stav);
    EXPECT_EQ(Vlaky[v].RadekVlaku.view().substr(24, 2), "28");
    EXPECT_EQ(StanicniKoleje[kK3].CasPrijezdu, SimulacniCas + 900);
    if (p.stav == 'P') {
      EXPECT_EQ(StanicniKoleje[kK3].TextOdjezdu.view(), "0804");
    }
  }
}

TEST_F(PovelyVlaku, PrivesLokomotivu) {
  struct Pripad {
    char smer;
    const char* popisek;
    int lokomotiv;
    const char* zprava;  // nullptr: accepted
  } pripady[] = {
      {'L', "*=OPER.@", 1, nullptr},
      {'L', "*= 5101@", 1, nullptr},
      {'S', "@*=?????", 1, nullptr},
      {'L', "*=12345@", 1, "CHYBNÝ PŘÍKAZ"},   // another train's engine
      {'L', "*=OPER.x@", 1, "CHYBNÝ PŘÍKAZ"},  // not directly at the head
      {'S', "*=OPER.@", 1, "CHYBNÝ PŘÍKAZ"},   // at the rear
      {'S', "@*=OP", 1, "CHYBNÝ PŘÍKAZ"},      // cut short by the label's end
      {'L', "@", 1, "CHYBNÝ PŘÍKAZ"},
      {'L', "*=OPER.@", 2, "V ČELE VLAKU JIŽ VÍCE HN.VOZIDEL, PŘÍKAZ NESPLNĚN"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popisek);
    Znovu();
    const long v = Vlak(p.lokomotiv, p.smer);
    StanicniKoleje[kK3].Popisek = p.popisek;
    PrivesLokomotivu(kK3);
    if (p.zprava) {
      EXPECT_TRUE(LogUkazuje({p.zprava}));
      EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0);
      EXPECT_EQ(Sloupec(v, 29), ' ');
    } else {
      EXPECT_TRUE(LogUkazuje({}));
      EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0x08);
      EXPECT_EQ(Sloupec(v, 29), 'O');
    }
  }
  // A train set moving, and a track without a train.
  Znovu();
  Vlak(1);
  StanicniKoleje[kK3].Popisek = "*=OPER.@";
  KolejoveDily[14].Priznaky |= 0x2000;
  PrivesLokomotivu(kK3);
  EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"}));
  KolejoveDily[14].Priznaky &= ~0x2000;
  StanicniKoleje[kK3].Vlak = 0;
  PrivesLokomotivu(kK3);
  EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ", "CHYBNÝ PŘÍKAZ"}));

  // Still running in on a train route into the track, the piece's lock
  // already let go: coupled now, the train was never judged arrived. Once
  // the movement has ended, PŘIVĚS couples.
  Znovu();
  const long v = Vlak(1);
  StanicniKoleje[kK3].Popisek = "*=OPER.@";
  SeznamCestV[1] = std::string("100140015003") + char(10) + char(2) + char(1);
  CasyPohybuV[1].Celo = SimulacniCas;
  PrivesLokomotivu(kK3);
  EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"}));
  EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0);
  CasyPohybuV[1] = {};
  SeznamCestV[1] = "*";
  PrivesLokomotivu(kK3);
  EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0x08);
}

TEST_F(PovelyVlaku, OdvesPostrkOdmitnuti) {
  const std::vector<long> pred = NavestidlaPredDilem();
  ASSERT_FALSE(pred.empty());
  const Odmitnuti pripady[] = {
      {"not yet announced", [](long v) { Znak(v, 22, '1'); }, true,
       "U VLAKU 5101 ZATÍM NELZE ODVĚSIT POSTRK. VYČKEJTE NA HLÁŠENÍ."},
      {"no banking engine", [](long) {}, true, "U VLAKU 5101 NELZE ODVĚSIT POSTRK."},
      {"another mark", [](long v) { Znak(v, 22, '5'); }, true, nullptr},
      {"a departure route set",
       [&](long v) {
         Znak(v, 22, '0');
         HlavniNavestidla[pred.front()].Barva = 10;
       },
       true, "NEJPRVE ZRUŠTE ODJEZDOVOU CESTU!"},
      {"still settling",
       [](long v) {
         Znak(v, 22, '0');
         StanicniKoleje[kK3].Pobyt = 2000;
       },
       true, "VYČKEJTE ZASTAVENÍ VLAKU."},
      {"no room for the marker",
       [](long v) {
         Znak(v, 22, '0');
         StanicniKoleje[kK3].Popisek = std::string(47, 'x') + "@" + std::string(47, 'y');
       },
       true, "CHYBNÝ PŘÍKAZ"},
  };
  for (const Odmitnuti& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    const long v = Vlak(1, 'L', "Os ", 1000);
    p.priprava(v);
    const std::string popisek = Popisek(), radek = Vlaky[v].RadekVlaku.str();
    OdvesPostrk(kK3, 0);
    EXPECT_TRUE(p.zprava ? LogUkazuje({p.zprava}) : LogUkazuje({}));
    EXPECT_EQ(Popisek(), popisek);
    EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
  }
}

// The banking engine stays behind the train: after the number for 'L',
// before it for 'S'; the train leaves in two minutes.
TEST_F(PovelyVlaku, OdvesPostrk) {
  for (const auto& [smer, popisek] : {std::pair{'L', "@*=?????"}, std::pair{'S', "*=?????@"}}) {
    Znovu();
    const long v = Vlak(1, smer, "Os ", 1000);
    Znak(v, 22, '0');
    OdvesPostrk(kK3, 1);
    EXPECT_EQ(Popisek(), popisek);
    EXPECT_EQ(Sloupec(v, 22), ' ');
    EXPECT_EQ(Sloupec(v, 28), 'F');
    EXPECT_EQ(Sloupec(v, 29), '2');
    EXPECT_EQ(Vlaky[v].RadekVlaku.view().substr(24, 2), "28");
    EXPECT_EQ(StanicniKoleje[kK3].TextOdjezdu.view(), "0802");
    EXPECT_TRUE(LogUkazuje({}));
  }
}

// ODKLON costs 20 points once, on a track occupied or with its exit route
// set, with a diary line and a message.
TEST_F(PovelyVlaku, ZrusKontroluSmeru) {
  const long v = Vlak();
  Znak(v, 11, ' ');
  ZrusKontroluSmeru(kK3);
  EXPECT_EQ(Sloupec(v, 11), '!');
  EXPECT_EQ(Skore, 480);
  EXPECT_TRUE(LogUkazuje({"ZRUŠENA KONTROLA SMĚRU U VL.5101."}));
  ZrusKontroluSmeru(kK3);
  EXPECT_EQ(Skore, 480);
  EXPECT_TRUE(LogUkazuje({"ZRUŠENA KONTROLA SMĚRU U VL.5101."}));

  for (const auto& [barva, plati] : {std::pair{10, true}, std::pair{8, false}, std::pair{14, false}}) {
    Znovu();
    const long w = Vlak();
    Znak(w, 11, ' ');
    KolejoveDily[14].Barva = uint8_t(barva);
    ZrusKontroluSmeru(kK3);
    EXPECT_EQ(Sloupec(w, 11), plati ? '!' : ' ') << barva;
    EXPECT_EQ(Skore, plati ? 480 : 500) << barva;
  }
}

// Ctrl+F8, Alt+F8, Ctrl+F9 and Ctrl+F5 act on the window under the cursor,
// and on nothing elsewhere.
TEST_F(PovelyVlaku, Klavesy) {
  const long v = Vlak();
  Znak(v, 11, ' ');
  MysX = StanicniKoleje[kK3].X + 30;
  MysY = StanicniKoleje[kK3].Y;
  KlavesaOdvesVozy();
  EXPECT_EQ(Popisek(), "*=OPER.@");
  KlavesaPrivesLokomotivu();
  EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0x08);
  KlavesaZrusKontroluSmeru();
  EXPECT_EQ(Sloupec(v, 11), '!');
  Znak(v, 22, '1');
  KlavesaOdvesPostrk();
  EXPECT_TRUE(LogUkazuje(
      {"ZRUŠENA KONTROLA SMĚRU U VL.5101.", "U VLAKU 5101 ZATÍM NELZE ODVĚSIT POSTRK. VYČKEJTE NA HLÁŠENÍ."}));

  Znovu();
  const long w = Vlak();
  MysX = StanicniKoleje[kK3].X + 31;  // outside the window's box
  MysY = StanicniKoleje[kK3].Y;
  Znak(w, 22, '1');
  KlavesaOdvesVozy();
  KlavesaPrivesLokomotivu();
  KlavesaOdvesPostrk();
  EXPECT_EQ(Popisek(), "@");
  EXPECT_TRUE(LogUkazuje({}));
}

// The items of the two menus reach their commands; menu 6 is closed before
// its item runs, menu 9 after.
TEST_F(PovelyVlaku, PolozkyMenu) {
  auto menu = [](int cislo, int polozka) {
    OtevriMenuPrvku(uint16_t(cislo * 1000 + kK3), true);
    OtevreneMenu = uint8_t(cislo);
    PrvekMenu = uint16_t(cislo * 1000 + kK3);
    VybranaPolozka = uint8_t(polozka);
    if (cislo == 6) ProvedPovelVlaku();
    else ProvedDalsiPovelVlaku();
    EXPECT_EQ(OtevreneMenu, 0) << cislo << " " << polozka;
  };
  const long v = Vlak();
  static uint8_t otevreneBehem = 255;
  ZobrazInfoKolejeHak = [](long) { otevreneBehem = OtevreneMenu; };
  menu(6, 9);  // ODVĚS
  EXPECT_EQ(Popisek(), "*=OPER.@");
  EXPECT_EQ(otevreneBehem, 0);
  menu(6, 10);  // PŘIVĚS
  EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0x08);
  menu(6, 1);  // VLAK
  EXPECT_EQ(PosledniOknoKoleje, kK3);
  PosledniOknoKoleje = 0;
  menu(6, 2);  // KOL.
  EXPECT_EQ(PosledniOknoKoleje, kK3);
  EXPECT_EQ(ZacatekKlidu, SimulacniCas + 5);
  menu(6, 8);  // nothing

  Znak(v, 11, ' ');
  menu(9, 3);  // ODKLON
  EXPECT_EQ(Sloupec(v, 11), '!');
  EXPECT_EQ(Skore, 480);
  Znak(v, 22, '1');
  menu(9, 4);  // ODV.PK
  EXPECT_TRUE(LogUkazuje(
      {"ZRUŠENA KONTROLA SMĚRU U VL.5101.", "U VLAKU 5101 ZATÍM NELZE ODVĚSIT POSTRK. VYČKEJTE NA HLÁŠENÍ."}));
  const std::string radek = Vlaky[v].RadekVlaku.str();
  for (int polozka : {7, 8, 9, 10}) menu(9, polozka);
  EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
  EXPECT_EQ(Popisek(), "*=OPER.@");
}

// POB.: with the exit route set, or on any occupied track in the first
// five minutes of a run.
TEST_F(PovelyVlaku, Pobyt) {
  struct Pripad {
    int32_t cas;
    uint8_t barva;
    bool vlak, pobyt;
  } pripady[] = {
      {5000, 10, true, true}, {5000, 12, true, false}, {3654, 12, true, true}, {3655, 12, true, false},
      {3000, 12, false, false},
  };
  for (const Pripad& p : pripady) {
    Znovu();
    Vlak();
    if (!p.vlak) StanicniKoleje[kK3].Vlak = 0;
    KolejoveDily[14].Barva = p.barva;
    SimulacniCas = p.cas;
    PrvekMenu = uint16_t(6000 + kK3);
    VybranaPolozka = 3;
    ProvedPovelVlaku();
    EXPECT_EQ((StanicniKoleje[kK3].Priznaky & 0x80) != 0, p.pobyt) << p.cas << " " << int(p.barva);
  }
}

// ČÍS. on a track without a train: a unit made from a train turns back, an
// engine asks for its destination or, for a path line, starts on it.
TEST_F(PovelyVlaku, CisloBezVlaku) {
  auto cis = [] {
    PrvekMenu = uint16_t(6000 + kK3);
    VybranaPolozka = 4;
    ProvedPovelVlaku();
  };
  Vlak();
  PrvekMenu = uint16_t(6000 + kK3);
  VybranaPolozka = 6;
  ProvedPovelVlaku();  // VLAK>PD
  ASSERT_EQ(Popisek(), "#=00001");
  cis();
  EXPECT_EQ(Popisek(), "@");

  for (const char* popisek : {"*=?????", "*=OPER."}) {
    Znovu();
    Vlak();
    StanicniKoleje[kK3].Vlak = 0;
    StanicniKoleje[kK3].VlakCesty = 0;
    StanicniKoleje[kK3].Popisek = popisek;
    cis();
    EXPECT_EQ(CekaNaCilTrasy, 1) << popisek;
    EXPECT_EQ(PozadavekTrasy, kK3);
    EXPECT_EQ(KonecVariantnichBodu, SimulacniCas + 100);
    EXPECT_TRUE(InfoText.empty());
  }
  // A second movement on the track, or a label of no unit or engine.
  for (const char* popisek : {"*=?????", "+=L__05"}) {
    Znovu();
    Vlak();
    StanicniKoleje[kK3].Vlak = 0;
    StanicniKoleje[kK3].VlakCesty = std::string(popisek) == "*=?????" ? 1 : 0;
    StanicniKoleje[kK3].Popisek = popisek;
    cis();
    EXPECT_EQ(CekaNaCilTrasy, 0) << popisek;
  }
}

}  // namespace

// The train-number entry on the main form: opened by ČÍS. with the train's
// number, category and stops; "Použít" checks the number and that the same
// train still stands there.
class ZadaniVlaku : public PovelyVlaku {
 protected:
  void SetUp() override {
    PovelyVlaku::SetUp();
    forma_ = std::make_unique<TTelvo>();
    Telvo = forma_.get();
    NaplnDruhyVlaku();
  }
  void TearDown() override {
    Telvo = nullptr;
    forma_.reset();
    PovelyVlaku::TearDown();
  }
  static void Cis() {
    PrvekMenu = uint16_t(6000 + kK3);
    VybranaPolozka = 4;
    ProvedPovelVlaku();
  }
  std::unique_ptr<TTelvo> forma_;
};

TEST_F(ZadaniVlaku, OtevreniSCislemDruhemAPobyty) {
  struct Pripad {
    uint16_t predcisli;
    const char* druh;
    char pobyty;
    const char* titulek;
    const char* ukazanyDruh;
  } pripady[] = {
      {0, "Os ", ' ', "Přečíslování vlaku 5101", "Os "},
      {3, "Os ", 'z', "Přečíslování vlaku 305101", "Os "},
      {0, "MOs", ' ', "Přečíslování vlaku 5101", "Os"},  // a fixed unit's 'M' dropped
      {0, "Mn ", ' ', "Přečíslování vlaku 5101", "Mn "},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.titulek);
    Znovu();
    const long v = Vlak(1, 'L', p.druh);
    Vlaky[v].PredcisliVlaku = p.predcisli;
    Znak(v, 15, p.pobyty);
    Cis();
    const TTelvo& f = *Telvo;
    EXPECT_TRUE(f.Panel2.Visible());
    EXPECT_EQ(OtevrenaOkna, 1);
    EXPECT_EQ(f.Panel2.Tag(), kK3);
    EXPECT_EQ(f.Panel2.Left(), 100);
    EXPECT_EQ(f.Panel2.Top(), 0);
    EXPECT_EQ(f.Label26.Caption(), p.titulek);
    EXPECT_EQ(f.ComboBox6.Text(), p.ukazanyDruh);
    EXPECT_EQ(f.ComboBox6.ItemIndex(), -1);
    EXPECT_EQ(f.CheckBox12.Checked(), p.pobyty == 'z');
    EXPECT_TRUE(f.CheckBox12.Enabled());
    EXPECT_TRUE(f.Edit1.Text().empty());
    // Open already: a second ČÍS. does nothing.
    Cis();
    EXPECT_EQ(OtevrenaOkna, 1);
  }
  // Nothing while a command is being entered, or on a track not occupied.
  Znovu();
  Vlak();
  InfoText = "URČETE VLAK, NA KTERÝ SE ČEKÁ";
  Cis();
  InfoText = "";
  KolejoveDily[14].Barva = 10;
  Cis();
  EXPECT_FALSE(Telvo->Panel2.Visible());
}

TEST_F(ZadaniVlaku, PouzitOdmitnuti) {
  struct Pripad {
    const char* cislo;
    bool jinyVlak;
    const char* zprava;
  } pripady[] = {
      {"500000", false, "CHYBA V ZADÁNÍ ČÍSLA VLAKU."},
      {"", false, "CHYBA V ZADÁNÍ ČÍSLA VLAKU."},
      {"0", false, "CHYBA V ZADÁNÍ ČÍSLA VLAKU."},
      {"5102", true, "CHYBNÝ PŘÍKAZ"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.cislo);
    Znovu();
    const long v = Vlak();
    Cis();
    Telvo->Edit1.SetText(p.cislo);
    if (p.jinyVlak) {
      // The train left and another one came in meanwhile.
      const long w = Beh(oblastvlaku::Vlak("5103", "0810", "Os ", 'D', 'C', ' ', 'L', "A0302B0400C0600"));
      StanicniKoleje[kK3].Vlak = uint16_t(w);
    }
    const std::string radek = Vlaky[v].RadekVlaku.str();
    PouzijZadaniVlaku();
    EXPECT_FALSE(Telvo->Panel2.Visible());
    EXPECT_EQ(OtevrenaOkna, 0);
    EXPECT_EQ(Telvo->Panel2.Tag(), 0);
    EXPECT_TRUE(LogUkazuje({p.zprava}));
    EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
  }
}

// Storno closes without a word; choosing a category that carries no
// passengers takes the stops away.
TEST_F(ZadaniVlaku, StornoADruhy) {
  Vlak(1, 'L', "Os ");
  Znak(StanicniKoleje[kK3].Vlak, 15, 'z');
  Cis();
  TTelvo& f = *Telvo;
  ASSERT_TRUE(f.CheckBox12.Checked());
  for (const auto& [polozka, povoleno] : {std::pair{3, true}, std::pair{4, false}, std::pair{0, true}}) {
    f.ComboBox6.SetItemIndex(polozka);
    f.ComboBox6Change();
    EXPECT_EQ(f.CheckBox12.Enabled(), povoleno) << polozka;
    EXPECT_TRUE(povoleno || !f.CheckBox12.Checked());
  }
  uint16_t enter = 13;
  f.ComboBox6KeyDown(enter, 0);
  f.Button6Click();
  EXPECT_FALSE(f.Panel2.Visible());
  EXPECT_EQ(OtevrenaOkna, 0);
  EXPECT_TRUE(LogUkazuje({}));
}

// A close request from the desktop while the entry is open (the window
// manager's Alt+F4) closes the entry as "Storno" does: the train keeps its
// number, the panel shows again and the program runs on.
TEST_F(ZadaniVlaku, ZavreniOknaZavreJenZadani) {
  const long v = Vlak();
  PripojObsluhuBehu(*Telvo);
  Cis();
  TTelvo& f = *Telvo;
  ASSERT_TRUE(f.Panel2.Visible());
  f.Edit1.SetText("5102");
  const std::string radek = Vlaky[v].RadekVlaku.str();
  const plat::Rect zadani = f.Panel2.WindowRect();
  plat::Canvas otevreno, zavreno;
  plat::app::MainWindow().Compose(otevreno);
  plat::drive::Close();
  plat::drive::Wait(0);
  EXPECT_FALSE(plat::app::Terminated());
  EXPECT_FALSE(f.Panel2.Visible());
  EXPECT_EQ(OtevrenaOkna, 0);
  EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
  plat::app::MainWindow().Compose(zavreno);
  const int x = (zadani.left + zadani.right) / 2, y = (zadani.top + zadani.bottom) / 2;
  EXPECT_EQ(otevreno.Pixel(x, y), f.Panel2.Color());
  EXPECT_EQ(zavreno.Pixel(x, y), f.PaintBox1.Canvas().Pixel(x, y)) << "the panel's own picture";
  UkonceniProgramu = nullptr;
}

// Under each edition profile: the entry renumbers the train standing on
// track 3 from the timetable's line, and F5 over its window shortens it to
// its piece (550 m) less 20 m.
class ZadaniVlakuEdice : public ZadaniVlaku, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    ZadaniVlaku::SetUp();
    NastavProfil(*GetParam());
  }
  void TearDown() override {
    NastavProfil(kProfilDorvik);
    ZadaniVlaku::TearDown();
  }
};

INSTANTIATE_TEST_SUITE_P(Edice, ZadaniVlakuEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

TEST_P(ZadaniVlakuEdice, CisloZPaneluAZkraceniF5) {
  SouborGVD.Data =
      " " + oblastvlaku::Radek(oblastvlaku::Vlak("5301", "0800", "Os ", 'D', 'C', ' ', 'L', "A0302B0400C0600")) + ".\r\n";
  PocetRadkuVlaku = 1;
  const long v = Vlak();
  Cis();
  Telvo->Edit1.SetText("5301");
  PouzijZadaniVlaku();
  EXPECT_EQ(Vlaky[v].RadekVlaku.view().substr(0, 5), " 5301");
  EXPECT_TRUE(LogUkazuje({}));

  Znovu();
  const long w = Vlak(2, 'L', "Os ", 1000);
  Znak(w, 25, '6');
  Znak(w, 26, '0');
  MysX = StanicniKoleje[kK3].X + 10;
  MysY = StanicniKoleje[kK3].Y;
  ZkratVlakPodKurzorem();
  EXPECT_EQ(Vlaky[w].RadekVlaku.view().substr(24, 2), "53");
  EXPECT_EQ(Skore, 480);
  EXPECT_TRUE(LogUkazuje({"NOUZOVĚ ZKRÁCEN VL.5101."}));
}

// A train whose banking engine ends its work at the train's destination
// drops it on arrival once it has settled.
TEST_F(PovelyVlaku, PostrkVCiliOdvesenPriPrijezdu) {
  const long v = Vlak(1, 'L', "Os ", 1000);
  Znak(v, 17, 'A');
  Znak(v, 18, 'A');
  Znak(v, 22, '1');
  ZpracujPrijezd(kK3);
  EXPECT_EQ(Sloupec(v, 22), ' ');
  EXPECT_EQ(Popisek(), "@*=?????");
}
