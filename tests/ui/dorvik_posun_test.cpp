// Shunting in the real program, driven by a script of clicks and keys:
// Zálesí's train 5118 is let into track 1a at Vidly, turned into a shunting
// unit with Shift+F8, sent into the siding by a shunting route from the
// track's exit signal, brought back into track 2 from the siding's shunting
// signal, and made a train again with Shift+F9. And the direction change:
// Alt+F5 over the train's window is refused until it has stood 35 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "../reference.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Misto {
  int x = 0, y = 0;
};
struct Mista {
  Misto souhlas;                  // "A" of Zálesí's consent box
  Misto vjezd, kolej1a;           // the entry route from Zálesí into track 1a
  Misto okno1a, okno2;            // the windows of tracks 1a and 2
  Misto odjezd1a, vlecka;         // BS1a and the siding's last piece
  Misto seradovaci, kolej2;       // the siding's shunting signal and track 2
  Misto dily[5];                  // the pieces of the way into the siding
  int oknoX = 0, oknoY = 0;       // the shot's box round track 2's window
};

Misto Hlavni(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  return {n.X + (posun ? 2 : -2), n.Y + 1};
}
Misto Dil(long k) { return {KolejoveDily[k].X + 10, KolejoveDily[k].Y}; }
Misto Okno(long k) { return {StanicniKoleje[k].X + 5, StanicniKoleje[k].Y}; }

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.souhlas = {Souhlasy[1].X + 39, Souhlasy[1].Y + 3};
  m.vjezd = Hlavni(23);  // BL, entry from Zálesí
  m.kolej1a = Dil(DejPrvekKoleje(6));
  m.okno1a = Okno(6);
  m.okno2 = Okno(7);
  m.odjezd1a = Hlavni(19);  // BS1a
  m.vlecka = Dil(48);
  m.seradovaci = {SeradovaciNavestidla[2].X, SeradovaciNavestidla[2].Y};  // BSe1
  m.kolej2 = Dil(DejPrvekKoleje(7));
  const long dily[5] = {42, 44, 47, 48, 36};
  for (int i = 0; i < 5; ++i) m.dily[i] = Dil(dily[i]);
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m, const char* s = "") {
  return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + s + "\n";
}
std::string Klavesa(const Misto& m, const char* k) {
  return "move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\nkey " + k + "\n";
}

class PosunVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    // Vidly empty, but for the train the script lets in: the extras that a
    // start places stand at the stations till the signalman sets them
    // going, and one might stand on track 2.
    PrazdnyStart();
    ZakladniRozlozeni();
  }
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }

  // The run starts at 22:47; Zálesí's train 5118 (22:55) is offered at
  // 22:50, let in and standing in track 1a by 23:02.
  std::string Skript() const {
    const Mista& m = mista_;
    return "wait 20000\nkey ENTER\nwait 210000\n" + Klik(m.vjezd) + "wait 100\n" + Klik(m.kolej1a) + "wait 6000\n" +
           Klik(m.souhlas) + "wait 880000\nshot vlak.bmp\n" +               // 23:05:17
           Klavesa(m.okno1a, "F8 shift") + "wait 1000\n" +                   // a unit
           Klik(m.odjezd1a, " ctrl") + "wait 100\n" + Klik(m.vlecka) +       // into the siding
           "wait 59900\nshot cesta.bmp\n"                                    // 23:06:18, under way
           "wait 42000\nshot vlecka.bmp\n" +                                 // 23:07:00, in the siding
           Klik(m.seradovaci, " ctrl") + "wait 100\n" + Klik(m.kolej2) +     // back into track 2
           "wait 180000\nshot zpet.bmp\n" +                                  // 23:10:00
           Klavesa(m.okno2, "F9 shift") + "wait 1000\nshot konec.bmp\nclose\n";
  }

  Mista mista_;
};

TEST_F(PosunVProgramu, VlakSePosunemVratiZVleckyNaDruhouKolej) {
  PripravPaletu();
  ::setenv("SIM_SEED", "7", 1);
  ASSERT_EQ(Spust(Skript(), "2026-03-02 22:47:00"), 0) << Chyby();
  const std::string denik = Denik();
  // The entry route, the way into the siding and the way back, in order.
  const size_t vjezd = denik.find(">V.CESTA Vid L 1aK\r\n"), tam = denik.find(">P.CESTA Vid S1a vlK\r\n"),
               nazpet = denik.find(">P.CESTA Vid Se1 2K\r\n");
  EXPECT_TRUE(vjezd < tam && tam < nazpet && nazpet != std::string::npos) << denik;

  const auto cervena = Paleta[12], seda = Paleta[8];
  const Mista& m = mista_;
  const apptest::Bmp24 vlak = Snimek("vlak.bmp"), cesta = Snimek("cesta.bmp"), vlecka = Snimek("vlecka.bmp"),
                       zpet = Snimek("zpet.bmp"), konec = Snimek("konec.bmp");
  EXPECT_EQ(Barva(vlak, m.kolej1a), cervena);
  // Under way: the track left behind released, the head two pieces in.
  EXPECT_EQ(Barva(cesta, m.kolej1a), seda);
  EXPECT_EQ(Barva(cesta, m.dily[0]), cervena);
  EXPECT_EQ(Barva(cesta, m.dily[1]), cervena);
  plat::Canvas vyrez(280, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 280; ++x) vyrez.SetPixel(x, y, cesta.Pixel(520 + x, 230 + y));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(vyrez, fs::path(SIM_TEST_DIR) / "ui" / "reference" / "posun_5118.bmp", zapsano));
  // In the siding, then back in track 2 with the siding free.
  EXPECT_EQ(Barva(vlecka, m.vlecka), cervena);
  EXPECT_EQ(Barva(vlecka, m.dily[0]), seda);
  EXPECT_EQ(Barva(zpet, m.kolej2), cervena);
  EXPECT_EQ(Barva(zpet, m.vlecka), seda);
  // A train again: its number in track 2's window.
  auto obsah = [&](const apptest::Bmp24& b) {
    int n = 0;
    for (int y = m.okno2.y - 4; y <= m.okno2.y + 5; ++y)
      for (int x = m.okno2.x - 7; x <= m.okno2.x + 26; ++x) n += b.Pixel(x, y) != plat::RgbOf(0, 0, 0);
    return n;
  };
  EXPECT_LT(obsah(zpet), obsah(konec));

  // The same seed and script: the same diary.
  EXPECT_EQ(Spust(Skript(), "2026-03-02 22:47:00"), 0) << Chyby();
  ::unsetenv("SIM_SEED");
  EXPECT_EQ(Denik(), denik);
  if (zapsano) GTEST_SKIP() << "reference written";
}

TEST_F(PosunVProgramu, AltF5TurnsTheTrainOnceItHasStood35Seconds) {
  const Mista& m = mista_;
  // 5118 comes to stand in track 1a at 22:59:56. Alt+F5 at 23:00:11,
  // after 15 s, is refused; at 23:00:41, after 45 s, it turns the train.
  const std::string skript = "wait 20000\nkey ENTER\nwait 210000\n" + Klik(m.vjezd) + "wait 100\n" + Klik(m.kolej1a) +
                             "wait 6000\n" + Klik(m.souhlas) + "wait 574000\n" + Klavesa(m.okno1a, "F5 alt") +
                             "wait 1000\nshot odmitnuto.bmp\nwait 29000\n" + Klavesa(m.okno1a, "F5 alt") +
                             "wait 1000\nclose\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(skript, "2026-03-02 22:47:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();

  const std::string denik = Denik();
  std::vector<std::string> zmeny;
  for (size_t p = denik.find("SMERU"); p != std::string::npos; p = denik.find("SMERU", p + 1))
    zmeny.push_back(denik.substr(p - 15, denik.find('\r', p) - (p - 15)));
  EXPECT_EQ(zmeny, std::vector<std::string>{"23:00:41>ZMENA SMERU U VL.5118. (-25 b.)"}) << denik;

  // The refusal on the message log.
  const apptest::Bmp24 odmitnuto = Snimek("odmitnuto.bmp");
  plat::Canvas log(400, 38);
  for (int y = 0; y < 38; ++y)
    for (int x = 0; x < 400; ++x) log.SetPixel(x, y, odmitnuto.Pixel(400 + x, 562 + y));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(log, fs::path(SIM_TEST_DIR) / "ui" / "reference" / "smer_odmitnut.bmp", zapsano));
  if (zapsano) GTEST_SKIP() << "reference written";
}

}  // namespace
