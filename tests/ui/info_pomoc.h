// The small area of the timetable's tests (stations A "Alf", B "Bre", C
// "Cvk", station tracks A1 and B1 on pieces 1 and 2, consent box 1, ten
// run records) made ready for the information lines: every station with a
// box, a train-number window A5 on piece 2, and runs made from timetable
// lines.
#pragma once

#include <string>

#include "../profil_vtestu.h"
#include "../timetable/oblast_vlaku.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "timetable/gvd.h"
#include "ui/stav.h"

namespace infotest {

using oblastvlaku::Sloupce;

class Info : public oblastvlaku::OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    for (long s = 1; s <= 3; ++s) Stanice[s].X = uint16_t(100 * s);
    KolejoveDily[1].Delka = 45;
    KolejoveDily[2].Delka = 30;
    OknaVlaku.Alokuj(1);
    OknaVlaku[1].Jmeno = "A5";
    OknaVlaku[1].Sousede[1] = 4002;
  }

  // Run n made from a timetable line (its compact form, as the release
  // keeps it).
  static TVlak& Beh(long n, const std::string& radek) {
    VynulujVlak(n);
    Vlaky[n].RadekVlaku = ZhustiRadekGVD(radek);
    return Vlaky[n];
  }

  // Track A1 as a table of track lines starts each case: no platform, an
  // empty label, no times, no run, its piece not closed.
  static TStanicniKolej& PrazdnaKolej1() {
    TStanicniKolej& k = StanicniKoleje[1];
    k.Jmeno = "A1";
    k.Priznaky = 0;
    k.Popisek.Assign("");
    k.TextPrijezdu.Assign("");
    k.TextOdjezdu.Assign("");
    k.TextCasu.Assign("");
    k.Vlak = 0;
    KolejoveDily[1].Priznaky = 0;
    return k;
  }

  // The ground of the keys at the cursor, on the 800 layout: track A1's
  // window at (400, 300) with run 1 (the line given) on it, run 2 (Os 457
  // from B to A) in the first slot of line track 1 at (115, 198), consent
  // box 1 at (600, 100) showing no request.
  static void PripravKlavesy(const std::string& radekBehu1) {
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
    SimulacniCas = 5000;
    StanicniKoleje[1].X = 400;
    StanicniKoleje[1].Y = 300;
    StanicniKoleje[1].Vlak = 1;
    Beh(1, radekBehu1);
    Beh(2, oblastvlaku::Vlak("457", "0800", "Os", 'B', 'A', ' ', 'L', "B0000A0501"));
    TratoveKoleje[1].SlotyVlaku[0] = 2;
    TratoveKoleje[1].PocetVlaku = 1;
    Souhlasy[1].X = 600;
    Souhlasy[1].Y = 100;
  }
  static void Mys(int x, int y) {
    MysX = x;
    MysY = y;
  }
  // Neither the message line nor the popup box is showing anything.
  static void Zapomen() { KonecHlaseni = KonecSeznamu = kBezCasu; }
  // The message line shows something.
  static bool Hlaseno() { return KonecHlaseni != kBezCasu; }
};

// The same area under each build's profile, for one table of cases run
// under every build (a test parameterised over kProfilySestaveni); a case
// gives the universal program's text and the editions'.
class InfoSestaveni : public Info, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  bool Edice() const { return GetParam()->edice; }
  const std::string& Podle(const std::string& dorvik, const std::string& edice) const {
    return Edice() ? edice : dorvik;
  }
};

}  // namespace infotest
