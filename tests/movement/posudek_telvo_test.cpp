// The editions' wrong-line-track check on the sample area "00" under each
// edition build: a stopping ('z') train that leaves Modrava onto the line
// track of the other direction pays twice its unit penalty when that track
// has a halt for it and the other track is free. The editions judge by the
// track's designation alone; the universal program by the side the track is
// drawn on, so the two part where the drawing does not follow the
// designations.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/posudek.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

using namespace pohyb;

class ChybnaKolejEdice : public VEdici<Pohyb00> {};

// Line tracks 3 (M1, designation '1', the track of direction S, drawn
// below) and 4 (M2, '2', drawn above) between Modrava and Vidly; their halts
// are sections 6 and 9.
TEST_P(ChybnaKolejEdice, OznaceniKolejeRozhoduje) {
  struct Pripad {
    const char* nazev;
    const char* kategorie;
    char smer;
    long trat;
    bool prohozene;  // M2 drawn below M1
    bool trestEdice, trestDorvik;
  } pripady[] = {
      {"S onto M2", "Os z", 'S', 4, false, true, true},
      {"S onto M2 drawn below", "Os z", 'S', 4, true, true, false},
      {"S onto M1", "Os z", 'S', 3, false, false, false},
      {"L onto M2", "Os z", 'L', 4, false, false, false},
      {"S onto M2, not stopping", "Os  ", 'S', 4, false, false, false},
  };
  const ProfilSestaveni& edice = *GetParam();
  for (const Pripad& p : pripady) {
    for (const ProfilSestaveni* profil : {&edice, &kProfilDorvik}) {
      SCOPED_TRACE(std::string(p.nazev) + " in " + profil->program);
      TearDown();
      SetUp();
      ProfilVTestu vTestu(*profil);
      Useky[6].Priznaky |= 0x1;
      Useky[9].Priznaky |= 0x1;
      if (p.prohozene) std::swap(TratoveKoleje[3].Y, TratoveKoleje[4].Y);
      const long v =
          Beh(oblastvlaku::Vlak("5101", "0800", p.kategorie, 'D', 'C', ' ', p.smer, "A0302B0400C0600", "22", "10"));
      const int32_t body = Vlaky[v].Body;
      const uint16_t zpravy = PocetZprav;
      KontrolujTratovouKolej(v, p.trat);
      const bool trest = profil->edice ? p.trestEdice : p.trestDorvik;
      EXPECT_EQ(Vlaky[v].Body, trest ? body - 2 * TrestBezCesty[3] : body);
      EXPECT_EQ(PocetZprav, zpravy + (trest ? 1 : 0));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, ChybnaKolejEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
