// A small area for the timetable's tests, built in memory: stations A "Alf"
// (its line entry on section 1, direction S), B "Bre" and C "Cvk" (its line
// entry on section 6, direction L); line track 1 (sections 1..3, no consent
// box, entry signal 1 at its S end) and line track 2 (sections 4..6 in
// direction L, consent box 1); station tracks A1 and B1; ten run records.
// The timetable is written into the data folder by ZapisGVD.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "../panel/plan_pomoc.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "timetable/stav.h"

namespace oblastvlaku {

// A timetable line from its columns: the text is put at column 1 and padded
// with blanks to 143 columns; Sloupce(r, c, text) writes text at column c.
inline std::string Radek(const std::string& zacatek) {
  std::string r = zacatek;
  r.resize(143, ' ');
  return r;
}
inline void Sloupce(std::string& radek, long sloupec, const std::string& text) {
  radek.replace(size_t(sloupec - 1), text.size(), text);
}
// A train line: number (right-aligned), time, category, entry station,
// destination, day code, direction and stops.
inline std::string Vlak(const std::string& cislo, const std::string& cas, const std::string& kategorie, char vstup,
                        char cil, char den, char smer, const std::string& zastavky, const std::string& rychlost = "22",
                        const std::string& delka = "08") {
  std::string r = Radek("");
  Sloupce(r, 1, std::string(5 - cislo.size(), ' ') + cislo);
  Sloupce(r, 7, cas);
  Sloupce(r, 12, kategorie);
  Sloupce(r, 16, std::string(1, vstup));
  Sloupce(r, 18, std::string(1, cil));
  Sloupce(r, 19, std::string(1, den));
  Sloupce(r, 20, rychlost);
  Sloupce(r, 23, std::string(1, smer));
  Sloupce(r, 25, delka);
  Sloupce(r, 44, zastavky);
  return r;
}

class OblastVlaku : public ::testing::Test {
 protected:
  void SetUp() override {
    PripravCistyPanel();
    KodOblasti = "00";
    AdresarDat = "DATA__00\\";
    Nastaveni[NastDen] = 1;
    Nastaveni[NastCetnostMimoradnych] = 3;
    Nastaveni[NastMaxZpozdeni] = 20;
    Nastaveni[NastZvuk] = 1;
    PocetSeznamuVlaku = 3;
    LevyOkrajHlavicky = 400;
    SirkaRozlozeni = SirkaKresleni = 800;
    RandSeed = 1;

    Stanice.Alokuj(3);
    const char* nazvy[] = {"Alf", "Bre", "Cvk"};
    for (long s = 1; s <= 3; ++s) Stanice[s].Nazev = nazvy[s - 1];
    Stanice[1].Spojeni = "S001";
    Stanice[3].Spojeni = "L006";

    Useky.Alokuj(6);
    JizdniDobyUseku.Alokuj(6);
    for (long u = 1; u <= 6; ++u) {
      TUsek& z = Useky[u];
      z.Sousede[0] = uint16_t(u <= 3 ? 6001 : 6002);
      z.X = uint16_t(100 + 20 * u);
      z.Y = 200;
      z.Rychlost = 22;
      z.Delka = 10;
      z.Barva = 8;
    }
    // Line track 1 runs in its own direction: the next section is link 4.
    Useky[1].Sousede[3] = 3002;
    Useky[2].Sousede[1] = 3001;
    Useky[2].Sousede[3] = 3003;
    Useky[3].Sousede[1] = 3002;
    Useky[3].Sousede[3] = 1001;
    // Line track 2 is reversed (direction bit set): the next section is link 2.
    Useky[6].Sousede[1] = 3005;
    Useky[5].Sousede[1] = 3004;
    Useky[5].Sousede[3] = 3006;
    Useky[4].Sousede[1] = 1002;
    Useky[4].Sousede[3] = 3005;

    TratoveKoleje.Alokuj(2);
    TratoveKoleje[1].Stanice = "D1A";
    TratoveKoleje[1].PrvniUsek = 1;
    TratoveKoleje[1].PosledniUsek = 3;
    TratoveKoleje[1].Sousede[3] = 1001;
    TratoveKoleje[1].X = 110;
    TratoveKoleje[1].Y = 190;
    TratoveKoleje[2].Stanice = "B0C";
    TratoveKoleje[2].PrvniUsek = 4;
    TratoveKoleje[2].PosledniUsek = 6;
    TratoveKoleje[2].Stav = 0x01;
    TratoveKoleje[2].Sousede[0] = 1002;
    TratoveKoleje[2].X = 170;
    TratoveKoleje[2].Y = 190;

    HlavniNavestidla.Alokuj(2);
    for (long n = 1; n <= 2; ++n) {
      HlavniNavestidla[n].Barva = 8;
      HlavniNavestidla[n].X = uint16_t(300 + 20 * n);
      HlavniNavestidla[n].Y = 300;
    }
    HlavniNavestidla[1].Jmeno = "AS";
    HlavniNavestidla[2].Jmeno = "BL";

    Souhlasy.Alokuj(1);
    Souhlasy[1].Trat = 2;
    Souhlasy[1].Priznaky = 0x80;
    Souhlasy[1].DalsiUdalost = 2147483647;
    for (int i = 0; i < 5; ++i) {
      Souhlasy[1].Nabidky[i] = "     ";
      Souhlasy[1].Fronta[i] = -1;
    }

    StanicniKoleje.Alokuj(2);
    StanicniKoleje[1].Jmeno = "A1";
    StanicniKoleje[2].Jmeno = "B1";
    KolejoveDily.Alokuj(2);
    for (long k = 1; k <= 2; ++k) {
      StanicniKoleje[k].Sousede[1] = uint16_t(4000 + k);
      KolejoveDily[k].Barva = 8;
      KolejoveDily[k].X = uint16_t(400 + 40 * k);
      KolejoveDily[k].Y = 400;
    }

    Vlaky.Alokuj(10);
    for (long i = 1; i <= 10; ++i) VynulujVlak(i);
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override { VynulujStavVsech(); }

  // Writes the timetable as the sample files hold it: a filler character,
  // the 143 columns, a '.' and CR LF per line.
  void ZapisGVD(const std::vector<std::string>& radky) {
    std::string obsah;
    for (const std::string& r : radky) obsah += " " + Radek(r) + ".\r\n";
    adresar_.Zapis("DATA__00/GVD_00.DAT", obsah);
  }
  // The simulated time of day and clock.
  static void Ted(const std::string& hhmm, int32_t hodiny = 4000) {
    CasHHMM = hhmm;
    CasText = hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2) + ":00";
    SimulacniCas = hodiny;
  }

  DocasnyAdresar adresar_;
};

}  // namespace oblastvlaku
