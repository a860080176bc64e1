// The signalman's commands as the README's list of them gives them, carried
// out in the program's own process on the null backend the way a user does:
// mouse clicks on the panel's signals, tracks, windows, menu items and
// consent boxes, and keys. Each case checks what the command did, so that
// the README's list cannot drift from the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/provoz00.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/prazdny_start.h"
#include "ui/info.h"
#include "ui/kliknuti.h"
#include "ui/mys.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "timetable/stav.h"
#include "ui/volba_cesty.h"

namespace {

using plat::MouseButton;

// A program run in a folder of its own, clicked as a user clicks it.
class PovelySignalisty : public ::testing::Test, protected behedice::BehEdice {
 protected:
  void TearDown() override { Ukonci(); }

  // Program `p` (its folder in data/ in small letters) at `hodina` o'clock
  // and `minuta` of Tuesday 10 March 2026, seed 7 unless given, up to its
  // settings panel; `pred` may change its folder before the start.
  void Otevri(const ProfilSestaveni& p, int hodina,
              const std::function<void(const std::filesystem::path&)>& pred = {}, int minuta = 0,
              const char* seed = "7") {
    char start[32];
    std::snprintf(start, sizeof start, "2026-03-10 %02d:%02d:00", hodina, minuta);
    PripravProgram(p, start, adresar_.Cesta(), seed);
    if (pred) pred(adresar_.Cesta());
    Spust();
  }
  // Start at the hour the panel offers, speed 1, no random delay.
  void Spust1() {
    Telvo->SpinEdit2.SetValue(1);
    Start();
  }

  template <class Pole>
  static long PodleJmena(const Pole& pole, std::string_view jmeno) {
    for (long i = 1; i <= pole.Pocet(); ++i)
      if (pole[i].Jmeno.view() == jmeno) return i;
    ADD_FAILURE() << "no " << jmeno;
    return 1;
  }
  static long Hlavni(std::string_view j) { return PodleJmena(HlavniNavestidla, j); }
  static long Seradovaci(std::string_view j) { return PodleJmena(SeradovaciNavestidla, j); }
  static long Kolej(std::string_view j) { return PodleJmena(StanicniKoleje, j); }

  // A point near (x, y) that the hit test takes.
  static std::pair<int, int> Bod(int x, int y, const std::function<bool(int, int)>& zasah) {
    for (int d = 0; d <= 8; ++d)
      for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
          if (zasah(x + dx, y + dy)) return {x + dx, y + dy};
    ADD_FAILURE() << "nothing hit near " << x << ", " << y;
    return {x, y};
  }
  static void Klik(std::pair<int, int> b, MouseButton t = MouseButton::Left, unsigned shift = 0) {
    plat::drive::Click(b.first, b.second, t, shift);
    plat::drive::Wait(100);
  }
  // A main signal, as its hit test takes it (and no shunting signal there).
  static std::pair<int, int> NaHlavni(long i) {
    return Bod(HlavniNavestidla[i].X, HlavniNavestidla[i].Y, [i](int x, int y) {
      return NajdiNavestidloNaPozici(x, y) == i && NajdiSeradovaciNavestidloNaPozici(x, y) == 0;
    });
  }
  static std::pair<int, int> NaSeradovaci(long j) {
    return Bod(SeradovaciNavestidla[j].X, SeradovaciNavestidla[j].Y, [j](int x, int y) {
      return NajdiSeradovaciNavestidloNaPozici(x, y) == j && NajdiNavestidloNaPozici(x, y) == 0;
    });
  }
  // The drawn line of station track k (its piece), the end of a route.
  static std::pair<int, int> NaKolej(long k) {
    const long dil = IndexKodu(StanicniKoleje[k].Sousede[1]);
    int x1 = 0, x2 = 0;
    DejPolohuPrvku(dil, x1, x2);
    return {(x1 + x2) / 2, KolejoveDily[dil].Y};
  }
  // A section of a line, the end of a route out onto it.
  static std::pair<int, int> NaUsek(long s) { return {Useky[s].X, Useky[s].Y}; }
  // The number of the train standing on station track k, trimmed.
  static std::string CisloVlakuKoleje(long k) {
    const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
    return v ? OrizniMezery(Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5)) : "";
  }
  // The train-number window of station track k.
  static std::pair<int, int> NaOkno(long k) {
    return Bod(StanicniKoleje[k].X + 15, StanicniKoleje[k].Y,
               [k](int x, int y) { return NajdiOknoKolejeNaPozici(x, y) == k; });
  }
  // Item i (1..10) of the element menu open in the header.
  static void Polozka(int i) {
    const int c = i > 5 ? 1 : 0, r = i - 5 * c;
    Klik({100 + 50 * c, 12 + 11 * r});
  }
  // Let the program run `s` seconds of the virtual wall clock.
  static void Cekej(int s) {
    for (int i = 0; i < s; ++i) plat::drive::Wait(1000);
  }
  // Whether the message log shows `zprava` alone, written after it was
  // cleared.
  static ::testing::AssertionResult LogJen(const char* zprava) {
    const uint16_t pocet = PocetZprav;
    const auto v = panel_test::JakoKresba(int(ZacatekZprav), 566, int(SirkaRozlozeni) - 1, 599, [&] {
      PocetZprav = 0;
      ZapisZpravu(zprava);
    });
    PocetZprav = pocet;
    return v;
  }
  static void SmazLog() {
    SmazZpravy(1);
    PocetZprav = 0;
  }

  DocasnyAdresar adresar_;
};

// telvo9 at 08:00: a train route into a track and out onto a line, a
// cancel by RC, a shunting route by Ctrl+click, a request cancelled by the
// right button, and the keys of speed and pause.
TEST_F(PovelySignalisty, CestyVTelvo9) {
  Otevri(kProfilTelvo9, 8);
  if (HasFatalFailure()) return;
  Spust1();
  if (HasFatalFailure()) return;

  // A train route: its start signal, then its end track.
  const long bl = Hlavni("BL"), b2 = Kolej("B2");
  Klik(NaHlavni(bl));
  EXPECT_EQ(InfoText.view(), "V.CESTA Les L ");
  Klik(NaKolej(b2));
  EXPECT_EQ(InfoText.view(), "");
  Cekej(10);
  EXPECT_GT(HlavniNavestidla[bl].OdkazCesty, 0);

  // RC in the signal's menu: the signal to stop at once, the route
  // released seconds later (no train before it).
  Klik(NaHlavni(bl), MouseButton::Right);
  ASSERT_EQ(OtevreneMenu, 1);
  Polozka(2);
  EXPECT_LT(HlavniNavestidla[bl].OdkazCesty, 0);
  Cekej(6);
  EXPECT_EQ(HlavniNavestidla[bl].OdkazCesty, 0);

  // A request is cancelled by the right button before its end.
  Klik(NaHlavni(bl));
  ASSERT_NE(InfoText.view(), "");
  Klik(NaKolej(b2), MouseButton::Right);
  EXPECT_EQ(InfoText.view(), "");
  Cekej(2);
  EXPECT_EQ(HlavniNavestidla[bl].OdkazCesty, 0);

  // A route out onto the line: 2403 on Borová's track 1 leaves by it.
  const long as1 = Hlavni("AS1"), a1 = Kolej("A1");
  ASSERT_EQ(CisloVlakuKoleje(a1), "2403");
  Klik(NaHlavni(as1));
  Klik(NaUsek(3));  // a1, the line's first section
  Cekej(20);
  EXPECT_GT(HlavniNavestidla[as1].OdkazCesty, 0);

  // A shunting route: a plain click on the siding's signal starts nothing,
  // Ctrl+click does; its end is Lesany's track 1.
  const long bse1 = Seradovaci("BSe1"), b1 = Kolej("B1");
  Klik(NaSeradovaci(bse1));
  EXPECT_EQ(InfoText.view(), "");
  Klik(NaKolej(b1));
  Cekej(5);
  EXPECT_EQ(SeradovaciNavestidla[bse1].OdkazCesty, 0);
  // The request line names the signal as the panel does: the station's
  // short name and the signal's name without its station letter.
  Klik(NaSeradovaci(bse1), MouseButton::Left, plat::kCtrl);
  EXPECT_EQ(InfoText.view(), "P.CESTA Les Se1 ");
  Klik(NaKolej(b1));
  Cekej(10);
  EXPECT_GT(SeradovaciNavestidla[bse1].OdkazCesty, 0);

  // The speed: up and down step 1, 2, 3 round; F10 pauses and goes on.
  ASSERT_EQ(Nastaveni[NastRychlost], 1);
  plat::drive::Key(plat::vk::kUp);
  plat::drive::Wait(100);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  plat::drive::Key(plat::vk::kDown);
  plat::drive::Wait(100);
  plat::drive::Key(plat::vk::kDown);
  plat::drive::Wait(100);
  EXPECT_EQ(Nastaveni[NastRychlost], 3);
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 1);
  const std::string cas = CasText;
  Cekej(3);
  EXPECT_EQ(CasText, cas);
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 0);
  Cekej(2);
  EXPECT_NE(CasText, cas);
  // ESC pauses and minimises the window; F11 restores it, F10 goes on.
  plat::drive::Key(plat::vk::kEscape);
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 1);
  EXPECT_TRUE(plat::app::MainWindow().Minimized());
  plat::drive::Key(plat::vk::kF11);
  plat::drive::Wait(100);
  EXPECT_FALSE(plat::app::MainWindow().Minimized());
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 0);
}

// The track's menu by the right button on its train-number window (the
// train's menu: its items act on the train standing there), telvo9 at
// 08:00 with 2403 on Borová's track 1: VLAK>PD makes it a shunting unit,
// its number gone from the track until PD>VLAK makes it the train again;
// ODVĚS takes an engine off its head and PŘIVĚS couples the engine that
// stands there, and answers "CHYBNÝ PŘÍKAZ" when none does.
TEST_F(PovelySignalisty, MenuKolejeVTelvo9) {
  Otevri(kProfilTelvo9, 8);
  if (HasFatalFailure()) return;
  Spust1();
  if (HasFatalFailure()) return;
  const long a1 = Kolej("A1");
  ASSERT_EQ(CisloVlakuKoleje(a1), "2403");
  const std::string popisek = StanicniKoleje[a1].Popisek.str();
  // The departure board of the header.
  const auto naTabuli = [] {
    for (long k = 1; k <= 4; ++k)
      if (SeznamyVlaku[k].view().find(" 2403") != std::string_view::npos) return true;
    return false;
  };
  EXPECT_TRUE(naTabuli());

  Klik(NaOkno(a1), MouseButton::Right);
  ASSERT_EQ(OtevreneMenu, 6);
  EXPECT_EQ(PrvekMenu, 6000 + a1);
  Polozka(6);  // VLAK>PD
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(CisloVlakuKoleje(a1), "");
  EXPECT_NE(StanicniKoleje[a1].Popisek.view().find("#="), std::string_view::npos) << StanicniKoleje[a1].Popisek.str();
  Cekej(5);
  EXPECT_FALSE(naTabuli());
  Cekej(2);
  // The editions have no Shift+F9: over the window it does nothing.
  const auto okno = NaOkno(a1);
  plat::drive::Move(okno.first, okno.second);
  plat::drive::Key(plat::vk::kF9, plat::kShift);
  Cekej(1);
  EXPECT_EQ(CisloVlakuKoleje(a1), "");
  Klik(NaOkno(a1), MouseButton::Right);
  Polozka(7);  // PD>VLAK
  EXPECT_EQ(CisloVlakuKoleje(a1), "2403");
  EXPECT_EQ(StanicniKoleje[a1].Popisek.str(), popisek);
  EXPECT_TRUE(naTabuli());

  // ODVĚS leaves a train its only engine; PŘIVĚS, here Ctrl+F9 over the
  // window, finds no engine at the head.
  SmazLog();
  Klik(NaOkno(a1), MouseButton::Right);
  Polozka(9);  // ODVĚS
  EXPECT_TRUE(LogJen("PŘÍKAZ NESPLNĚN"));
  EXPECT_EQ(StanicniKoleje[a1].Popisek.str(), popisek);
  SmazLog();
  plat::drive::Move(okno.first, okno.second);
  plat::drive::Key(plat::vk::kF9, plat::kCtrl);
  Cekej(1);
  EXPECT_TRUE(LogJen("CHYBNÝ PŘÍKAZ"));
  // Lesany's track 4, for loads, shows red with nothing on it.
  EXPECT_EQ(KolejoveDily[IndexKodu(StanicniKoleje[Kolej("B4")].Sousede[1])].Barva, 12);
  EXPECT_EQ(StanicniKoleje[Kolej("B4")].Popisek.view(), "");
}

// telvo3u and telvo3n from 14:19: the set that the run schedule brings onto
// Lesany's track 2 at 14:20 stands there as a shunting unit, its run kept in
// the track's label ("#=" and the run's number): the track is drawn red and
// its window stays empty, with no number in it. The right button on that
// window opens the track's menu, and PD>VLAK makes the set the train 2440,
// its number in the window.
TEST_F(PovelySignalisty, Souprava2440NaKoleji2VTelvo3) {
  for (const ProfilSestaveni* p : {&kProfilTelvo3U, &kProfilTelvo3N}) {
    SCOPED_TRACE(p->program);
    Otevri(*p, 14, {}, 19);
    if (HasFatalFailure()) return;
    Spust1();
    if (HasFatalFailure()) return;
    while (CasText < "14:20:20") Cekej(1);
    const long b2 = Kolej("B2");
    const TStanicniKolej& k = StanicniKoleje[b2];
    ASSERT_EQ(k.Popisek.size(), 7u) << k.Popisek.str();
    EXPECT_EQ(Kopiruj(k.Popisek.view(), 1, 2), "#=");
    EXPECT_EQ(CisloVlakuKoleje(b2), "");
    const auto [x, y] = NaKolej(b2);
    EXPECT_EQ(BarvaBodu(x, y), 12);
    // The window: black, with the track's red line through its middle row.
    std::vector<std::string> prazdne(9, std::string(31, '.'));
    prazdne[4] = std::string(31, 'C');
    EXPECT_EQ(Obraz(k.X, k.Y - 3, 31, 9), prazdne);

    Klik(NaOkno(b2), MouseButton::Right);
    ASSERT_EQ(OtevreneMenu, 6);
    EXPECT_EQ(PrvekMenu, 6000 + b2);
    Polozka(7);  // PD>VLAK
    EXPECT_EQ(CisloVlakuKoleje(b2), "2440");
    EXPECT_NE(Obraz(k.X, k.Y - 3, 31, 9), prazdne);
    Ukonci();
  }
}

// A consent box in telvo9: an extra that Dolany offers holds 2401 behind
// it until it is answered; unanswered it goes dark and is offered again; N
// refuses it and 2401 is offered; A lets 2401 in.
TEST_F(PovelySignalisty, SouhlasAANVTelvo9) {
  Otevri(kProfilTelvo9, 4);
  if (HasFatalFailure()) return;
  Telvo->SpinEdit2.SetValue(3);
  Start();
  if (HasFatalFailure()) return;
  long dolany = 0;
  for (long b = 1; b <= Souhlasy.Pocet(); ++b)
    if (Souhlasy[b].X < 100) dolany = b;
  ASSERT_GT(dolany, 0);
  const TSouhlas& box = Souhlasy[dolany];
  const auto prvni = [&box] { return OrizniMezery(Kopiruj(box.Nabidky[0].view(), 1, 5)); };
  const auto mimoradny = [&box] { return Kopiruj(box.Nabidky[0].view(), 7, 4) == "9999"; };
  // Until an extra is offered there.
  while (!(mimoradny() && (box.Priznaky & 0x01)) && CasText < "05:30:00") Cekej(1);
  ASSERT_TRUE(mimoradny()) << CasText;
  const std::string extra = prvni();
  // Unanswered: dark, then offered again, still first.
  bool zhasla = false, znovu = false;
  for (int s = 0; s < 400 && !znovu; ++s) {
    Cekej(1);
    if (!(box.Priznaky & 0x01)) zhasla = true;
    else if (zhasla) znovu = true;
  }
  EXPECT_TRUE(znovu) << CasText;
  EXPECT_EQ(prvni(), extra);
  // Till 2401's time: still the extra first.
  while (CasText < "04:58:00") Cekej(1);
  EXPECT_EQ(prvni(), extra) << CasText;
  EXPECT_EQ(OrizniMezery(Kopiruj(box.Nabidky[1].view(), 1, 5)), "2401");
  while (!(box.Priznaky & 0x01)) Cekej(1);
  Klik({box.X + 52, box.Y + 3});  // N
  EXPECT_NE(prvni(), extra);
  for (int s = 0; s < 300 && !(box.Priznaky & 0x01); ++s) Cekej(1);
  EXPECT_EQ(prvni(), "2401") << CasText;
  Klik({box.X + 39, box.Y + 3});  // A
  Cekej(120);
  bool naTrati = false;
  for (long v = 1; v <= PocetZaznamuVlaku(); ++v)
    if (PlatnyVlak(v) && OrizniMezery(Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5)) == "2401") naTrati = true;
  EXPECT_TRUE(naTrati) << CasText;
}

// telvo9's train on demand: on a day that it runs (the seed's draw),
// 10451 is offered at Dolany's box five minutes before its time like a
// timed train, "Mim." nowhere, before 2407; let in and routed as a train,
// it runs to Hrabová without a penalty.
TEST_F(PovelySignalisty, VlakNaZnameniVTelvo9) {
  Otevri(kProfilTelvo9, 11, {}, 0, "5");
  if (HasFatalFailure()) return;
  Telvo->SpinEdit2.SetValue(3);
  Start();
  if (HasFatalFailure()) return;
  bool jede = false;
  for (long i = 0; i < PocetVlakuDne; ++i)
    if (VlakyDne[i].Cislo == 10451) jede = VlakyDne[i].JedeDnes == 1;
  ASSERT_TRUE(jede);
  long dolany = 0;
  for (long b = 1; b <= Souhlasy.Pocet(); ++b)
    if (Souhlasy[b].X < 100) dolany = b;
  ASSERT_GT(dolany, 0);

  provoz00::Dispecer d = provoz00::DispecerOblasti();
  d.kazdySouhlas = true;
  d.obousmerneTrate = true;
  // The timed offers at Dolany's box, in order, with their time.
  std::vector<std::string> nabidky;
  while (CasText < "11:52:00") {
    plat::drive::Wait(1000);
    const TSouhlas& box = Souhlasy[dolany];
    const std::string nabidka = SestavNabidkuSouhlasuKliknutim(dolany);
    if ((box.Priznaky & 0x01) && Kopiruj(box.Nabidky[0].view(), 7, 4) != "9999" &&
        (nabidky.empty() || nabidky.back().substr(6) != nabidka))
      nabidky.push_back(CasText.substr(0, 5) + " " + nabidka);
    provoz00::Ridit(d);
  }
  ASSERT_GE(nabidky.size(), 2u);
  EXPECT_EQ(nabidky[0], "11:25 10451 : 80 m, 80 km/h, Hra Os");
  EXPECT_EQ(nabidky[1].substr(6, 5), "2407 ");
  const std::string denik = ObsahSouboru(adresar_.Cesta() / "denik.txt");
  EXPECT_EQ(denik.find("VL.10451"), std::string::npos) << denik;
}

// Dorvik on its sample area, started empty at 08:00: a train route through
// Vidly's track 1 and on into 1a (its start signal, the route signal
// between the two, the end); a command that cannot be set yet at the head
// of Vidly's queue, shown in its box, holds the command behind it until
// the queue's window (the right button on the box) deletes it.
TEST_F(PovelySignalisty, CestaPresKolej1aAFrontaVDorviku) {
  Otevri(kProfilDorvik, 8, [](const std::filesystem::path& p) { ZapisPrazdnyStart(p / "DATA__00"); });
  if (HasFatalFailure()) return;
  Spust1();
  if (HasFatalFailure()) return;
  const long bs = Hlavni("BS"), bsc1 = Hlavni("BSc1"), bl = Hlavni("BL");
  const TStanice& vidly = Stanice['B' - 'A' + 1];
  // With nothing waiting the box shows the queue's mode "VZ" alone.
  ASSERT_EQ(vidly.PocetPrikazu, 0);
  const int bx = vidly.X, by = vidly.Y;
  EXPECT_TRUE(panel_test::JakoKresba(bx - 16, by + 3, bx + 66, by + 12, [bx, by] { Text(bx - 16, by + 3, 8, "VZ", "spec8"); }));
  Klik(NaHlavni(bs));
  Klik(NaHlavni(bsc1));
  Klik(NaKolej(Kolej("B1a")));
  EXPECT_EQ(InfoText.view(), "");
  Cekej(15);
  EXPECT_GT(HlavniNavestidla[bs].OdkazCesty, 0);
  EXPECT_GT(HlavniNavestidla[bsc1].OdkazCesty, 0);

  // BS holds its route: a second route from it waits at the head of the
  // queue, and holds BL's behind it.
  Klik(NaHlavni(bs));
  Klik(NaKolej(Kolej("B3")));
  Klik(NaHlavni(bl));
  Klik(NaKolej(Kolej("B2")));
  Cekej(15);
  EXPECT_EQ(vidly.PocetPrikazu, 2);
  EXPECT_EQ(vidly.TextyPrikazu[0].view(), "S 3K");
  EXPECT_EQ(HlavniNavestidla[bl].OdkazCesty, 0);

  // The right button on the box opens its queue in the header; the first
  // command marked and "ANO" delete it, and BL's route is set.
  Klik({vidly.X + 10, vidly.Y + 5}, MouseButton::Right);
  ASSERT_EQ(OtevrenyZasobnik, 2);
  Klik({100, 16});
  Klik({165, 70});
  EXPECT_EQ(OtevrenyZasobnik, 0);
  EXPECT_EQ(vidly.PocetPrikazu, 1);
  Cekej(15);
  EXPECT_EQ(vidly.PocetPrikazu, 0);
  EXPECT_GT(HlavniNavestidla[bl].OdkazCesty, 0);
}

// Dorvik at 08:00, 1201 standing on Vidly's track 1: a train route from L
// into track 1a, set and then cancelled by RC, leaves 1201's number in its
// window throughout.
TEST_F(PovelySignalisty, CestaNa1aNechaVlakNaKoleji1VDorviku) {
  Otevri(kProfilDorvik, 8);
  if (HasFatalFailure()) return;
  Spust1();
  if (HasFatalFailure()) return;
  const long b1 = Kolej("B1"), bl = Hlavni("BL");
  ASSERT_EQ(CisloVlakuKoleje(b1), "1201");
  const TStanicniKolej& k = StanicniKoleje[b1];
  const std::vector<std::string> okno = Obraz(k.X, k.Y - 3, 31, 9);
  Klik(NaHlavni(bl));
  Klik(NaKolej(Kolej("B1a")));
  Cekej(15);
  ASSERT_GT(HlavniNavestidla[bl].OdkazCesty, 0);
  EXPECT_EQ(Obraz(k.X, k.Y - 3, 31, 9), okno) << "route set";
  Klik(NaHlavni(bl), MouseButton::Right);
  Polozka(2);  // RC
  Cekej(8);
  ASSERT_EQ(HlavniNavestidla[bl].OdkazCesty, 0);
  EXPECT_EQ(Obraz(k.X, k.Y - 3, 31, 9), okno) << "route cancelled";
}

// Dorvik on its sample area at 08:00 with its start's trains, 1201 on
// Vidly's track 1: the route through track 1 into 1a cannot be set while the
// train stands there, so the command waits in Vidly's queue, neither of its
// routes set.
TEST_F(PovelySignalisty, CestaDo1aCekaNaVolnouKolej1) {
  Otevri(kProfilDorvik, 8);
  if (HasFatalFailure()) return;
  Spust1();
  if (HasFatalFailure()) return;
  ASSERT_EQ(CisloVlakuKoleje(Kolej("B1")), "1201");
  const long bs = Hlavni("BS"), bsc1 = Hlavni("BSc1");
  Klik(NaHlavni(bs));
  Klik(NaHlavni(bsc1));
  Klik(NaKolej(Kolej("B1a")));
  Cekej(15);
  const TStanice& vidly = Stanice['B' - 'A' + 1];
  EXPECT_EQ(vidly.PocetPrikazu, 1);
  EXPECT_EQ(HlavniNavestidla[bs].OdkazCesty, 0);
  EXPECT_EQ(HlavniNavestidla[bsc1].OdkazCesty, 0);
  EXPECT_EQ(CisloVlakuKoleje(Kolej("B1")), "1201");
}

// telvo9 from 16:00 on a weekday with no extras, a signalman setting the
// trains' routes (tests/lifecycle/provoz00.h) who holds the exit of 2411's
// track at Lesany while its engine is brought: PŘIVĚS before the engine
// stands at 2411's head answers "CHYBNÝ PŘÍKAZ"; the engine brought by
// Ctrl+click on BSe1 and a click on the track but not coupled keeps 2411
// there under its green exit signal; a late PŘIVĚS couples it and 2411
// leaves.
TEST_F(PovelySignalisty, PrivesAzLokomotivaStojiU2411) {
  Otevri(kProfilTelvo9, 16);
  if (HasFatalFailure()) return;
  Telvo->SpinEdit3.SetValue(0);
  Telvo->SpinEdit2.SetValue(3);
  Start();
  if (HasFatalFailure()) return;
  provoz00::Dispecer d = provoz00::DispecerOblasti();
  d.kazdySouhlas = true;
  d.obousmerneTrate = true;
  const auto hraj = [&d](int s) {
    for (int i = 0; i < s; ++i) {
      plat::drive::Wait(1000);
      provoz00::Ridit(d);
    }
  };
  const auto beh2411 = [] {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v)
      if (PlatnyVlak(v) && OrizniMezery(Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5)) == "2411") return v;
    return 0L;
  };
  // 2411's route into a track of Lesany: its exit held from then on.
  long k = 0;
  while (k == 0 && CasText < "18:20:00") {
    hraj(1);
    const long v = beh2411();
    for (const char* j : {"B1", "B2", "B3"})
      if (v != 0 && (StanicniKoleje[Kolej(j)].VlakCesty == v || StanicniKoleje[Kolej(j)].Vlak == v)) k = Kolej(j);
  }
  ASSERT_GT(k, 0) << CasText;
  const long vychod = IndexKodu(StanicniKoleje[k].Sousede[3]);
  d.drzeneNavestidlo = vychod;
  while (StanicniKoleje[k].Vlak != beh2411()) hraj(1);
  hraj(10);

  // Too early: the engine still in the siding.
  SmazLog();
  Klik(NaOkno(k), MouseButton::Right);
  Polozka(10);
  EXPECT_TRUE(LogJen("CHYBNÝ PŘÍKAZ"));

  // The shunting route brings the engine to the head; uncoupled, 2411
  // stays though its exit is green.
  const long bse1 = Seradovaci("BSe1");
  Klik(NaSeradovaci(bse1), MouseButton::Left, plat::kCtrl);
  Klik(NaKolej(k));
  hraj(120);
  EXPECT_NE(StanicniKoleje[k].Popisek.view().find("*="), std::string_view::npos);
  d.drzeneNavestidlo = 0;
  hraj(600);
  EXPECT_GT(HlavniNavestidla[vychod].OdkazCesty, 0) << CasText;
  EXPECT_EQ(StanicniKoleje[k].Vlak, beh2411()) << CasText;

  // A late PŘIVĚS couples it: two engines. ODVĚS takes one off the head
  // again, PŘIVĚS couples it back, and 2411 leaves.
  const long v2411 = beh2411();
  Klik(NaOkno(k), MouseButton::Right);
  Polozka(10);
  hraj(2);
  EXPECT_EQ(Vlaky[v2411].PocetLokomotiv, 2);
  EXPECT_EQ(StanicniKoleje[k].Popisek.view().find("*="), std::string_view::npos) << StanicniKoleje[k].Popisek.str();
  // The mouse resting on its window shows it "S PŘÍPŘEŽÍ" on the message
  // line (the mouse coming from elsewhere on the panel: the window shown
  // last shows again only so).
  const std::string info = SestavInfoVlaku(v2411, DejPrvekKoleje(k), k);
  EXPECT_NE(info.find(",S PŘÍPŘEŽÍ,"), std::string::npos) << info;
  plat::drive::Move(400, 450);
  hraj(1);
  const auto okno = NaOkno(k);
  plat::drive::Move(okno.first, okno.second);
  hraj(1);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, int(ZacatekZprav) - 1, 587, [&info] { Hlaseni(info, 1); }));
  Klik(NaOkno(k), MouseButton::Right);
  Polozka(9);
  EXPECT_EQ(Vlaky[v2411].PocetLokomotiv, 1);
  EXPECT_NE(StanicniKoleje[k].Popisek.view().find("*="), std::string_view::npos) << StanicniKoleje[k].Popisek.str();
  Klik(NaOkno(k), MouseButton::Right);
  Polozka(10);
  hraj(2);
  EXPECT_EQ(Vlaky[v2411].PocetLokomotiv, 2);
  // It leaves three minutes after the coupling.
  const int32_t spojen = SimulacniCas;
  while (StanicniKoleje[k].Vlak == v2411 && SimulacniCas < spojen + 6000) hraj(1);
  EXPECT_LE(SimulacniCas - spojen, 1800 + 100) << CasText;
  EXPECT_NE(StanicniKoleje[k].Vlak, beh2411()) << CasText;
  EXPECT_EQ(StanicniKoleje[k].Popisek.view().find("*="), std::string_view::npos) << StanicniKoleje[k].Popisek.str();
}

}  // namespace
