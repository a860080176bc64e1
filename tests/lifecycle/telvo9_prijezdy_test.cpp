// The arrival checks on telvo9's sample area, in the program's own process
// on the null backend, as a user meets them: Lesany's track 3 has no
// platform, and its platform serves tracks 2 and 1 in that order, so a
// train let into track 1 endangers the boarding of a passenger train
// standing on track 2. The run starts at 18:00 with Os 2411 on Borová's
// track 1 (it stops a minute at Lesany); the signalman of provoz00.h sets
// every other route.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie_kroky.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/provoz09.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/platno_pomoc.h"

namespace {

long Navestidlo(const std::string& jmeno) {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
    if (HlavniNavestidla[i].Jmeno.str() == jmeno) return i;
  return 0;
}

// The run of Os 2411, 0 when none.
long Vlak2411() {
  for (long v = 1; v <= PocetZaznamuVlaku(); ++v)
    if (PlatnyVlak(v) && Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5) == " 2411") return v;
  return 0;
}

// Whether one line of the message log shows `zprava` as the log draws it.
bool LogUkazuje(const std::string& zprava) {
  const uint16_t pocet = PocetZprav;
  bool ukazuje = false;
  for (uint16_t n = 1; n <= pocet && !ukazuje; ++n)
    ukazuje = panel_test::JakoKresba(int(ZacatekZprav), 558 + 10 * n, int(SirkaRozlozeni) - 1, 567 + 10 * n,
                                     [&] {
                                       PocetZprav = uint16_t(n - 1);
                                       ZapisZpravu(zprava);
                                     },
                                     4);
  PocetZprav = pocet;
  return ukazuje;
}

struct Prijezd {
  const char* popis;
  const char* kolej;     // the exit signal of Lesany's track 2411 is let into
  bool drzet;            // 2411 is kept there
  const char* zprava;    // the message line of the penalty, "" for none
  const char* denik;     // its diary line without the time
};

void PrintTo(const Prijezd& p, std::ostream* os) { *os << p.popis; }

class Telvo9Prijezdy : public ::testing::TestWithParam<Prijezd>, protected behedice::BehEdice {
 protected:
  void SetUp() override { PripravTelvo9(18, adresar_.Cesta()); }
  void TearDown() override { Ukonci(); }

  DocasnyAdresar adresar_;
};

// Twenty minutes from 18:00: 2411 is let into Lesany's track as the case
// says. Kept there, it stands while the next train comes into track 1;
// else the next train waits at Lesany's entry signal until 2411 has its
// exit route, so that 2411 leaves on time and the area on time. A penalty
// shows on the message line as it comes, goes into the diary with its
// points and is taken off 2411's points, which the score gets when 2411
// leaves the area.
TEST_P(Telvo9Prijezdy, TrestPriVjezduJakHoUzivatelVidi) {
  const Prijezd& p = GetParam();
  Spust();
  if (HasFatalFailure()) return;
  Start();
  if (HasFatalFailure()) return;
  const long vlak = Vlak2411();
  ASSERT_NE(vlak, 0);
  const int32_t body = Vlaky[vlak].Body;

  provoz00::Dispecer d = provoz09::Dispecer();
  const long vjezdove = Navestidlo("BS");
  d.drzeneNavestidlo = p.drzet ? Navestidlo(p.kolej) : vjezdove;
  const std::string odjezd = std::string(" ") + p.kolej + " -> BL";
  bool vjezd = false, zobrazeno = false;
  int32_t zbyva = body, vyrovnano = -1;
  while (CasText < "18:20:00") {
    const int32_t skore = Skore, skoreMax = SkoreMax;
    plat::drive::Wait(1000);
    if (!vjezd) vjezd = provoz00::Pozaduj(d, vjezdove, uint16_t(1000 + Navestidlo(p.kolej)));
    provoz00::Ridit(d);
    if (d.drzeneNavestidlo == vjezdove &&
        std::any_of(d.cesty.begin(), d.cesty.end(),
                    [&](const std::string& c) { return c.find(odjezd) != std::string::npos; }))
      d.drzeneNavestidlo = 0;
    if (Vlak2411() != vlak) {
      if (vyrovnano < 0) vyrovnano = (SkoreMax - skoreMax) - (Skore - skore);
      continue;
    }
    if (Vlaky[vlak].Body < zbyva && *p.zprava) zobrazeno = zobrazeno || LogUkazuje(p.zprava);
    zbyva = Vlaky[vlak].Body;
  }
  ASSERT_TRUE(vjezd);
  const int32_t trest = *p.zprava ? 4 : 0;
  EXPECT_EQ(body - zbyva, trest) << "2 x 2 points of a passenger train";
  EXPECT_TRUE(zobrazeno || !*p.zprava) << p.zprava;
  EXPECT_EQ(vyrovnano, p.drzet ? -1 : trest) << "what 2411 lost, settled into the score as it leaves the area";

  std::vector<std::string> tresty;
  for (const std::string& r : RozdelNaRadky(ObsahSouboru(adresar_.Cesta() / "denik.txt")))
    if (r.find("2411") != std::string::npos && r.find(" b.)") != std::string::npos) tresty.push_back(r.substr(9));
  EXPECT_EQ(tresty, *p.denik ? std::vector<std::string>{p.denik} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Lesany, Telvo9Prijezdy,
    ::testing::Values(
        Prijezd{"Kolej3BezNastupiste", "BS3", false, "VL.2411 VJEL NA KOLEJ BEZ NÁSTUPIŠTĚ.",
                "VL.2411 VJEL VE ST.Les NA KOLEJ BEZ NASTUPISTE. (-4 b.)"},
        Prijezd{"Kolej2NastupOhrozenVjezdemNaKolej1", "BS2", true, "OHROŽEN NÁSTUP U VL.2411.",
                "VE ST.Les OHROZEN NASTUP U VL.2411 (-4 b.)"},
        Prijezd{"Kolej1UNastupiste", "BS1", false, "", ""}),
    [](const ::testing::TestParamInfo<Prijezd>& i) { return std::string(i.param.popis); });

}  // namespace
