// The neighbours' offers under each build, on the consent box from Lesná
// of the sample area "00": the notice marker '?' of an offered train, and
// the order of the offers, which the editions tidy only when asked.
#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "interlocking/souhlasy.h"
#include "souhlasy_pomoc.h"
#include "tests/profil_vtestu.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"

namespace {

using souhlasy::Los;
using souhlasy::Sloupce;
using souhlasy::Souhlasy00;
using souhlasy::Vlak;

constexpr long kLesna = 2;  // D002, line track 1

const ProfilSestaveni* const kVsechnyProfily[] = {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U,
                                                 &kProfilTelvo3N};

// Timed trains 5101, 5103, 5105 (day-list positions 0..2), then 81901
// without a time (record 3).
class NabidkyEdic : public Souhlasy00 {
 protected:
  void SetUp() override {
    Souhlasy00::SetUp();
    const auto z = [](const char* cislo, const char* cas) {
      return Vlak(cislo, cas, "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
    };
    NactiGVDRadky({z("5101", "1000"), z("5103", "1001"), z("5105", "1002"), z("81901", "9999"), "; konec"}, "0958");
    ASSERT_EQ(PocetVlakuDne, 3);
  }
  static void Vyprazdni() {
    for (auto& n : Souhlasy[kLesna].Nabidky) n = "     ";
  }
  static std::string Cisla() {
    std::string c;
    for (const auto& n : Souhlasy[kLesna].Nabidky) c += std::string(n.view().substr(0, 5)) + "|";
    return c;
  }
};

// '?' marks a train that may need a banking engine. The draw RandInt(11)
// is made in every build; above 10 - the extra-train frequency the train
// needs one: the universal program names the area's station (area "00":
// 'C') and otherwise keeps '?', TELVO-9 never announces one, 3U and 3N
// mark 'E'.
TEST_F(NabidkyEdic, TheBankingMarkerByBuild) {
  Nastaveni[NastCetnostMimoradnych] = 5;
  std::string r = Vlak("45107", "1003", "Pn", 'D', 'C', ' ', 'S', "A0301B0401C0600", "14", "45");
  Sloupce(r, 22, "?");
  SouborGVD.Data.replace(1, 143, r);
  PocetVlakuDne = 0;  // record 0 referenced by its record number
  for (const ProfilSestaveni* p : kVsechnyProfily) {
    ProfilVTestu profil(*p);
    KodOblasti = p->edice ? p->kodOblasti : "00";
    for (uint32_t semeno : {1u, 2u, 3u, 5u}) {
      SCOPED_TRACE(std::string(p->program) + ", seed " + std::to_string(semeno));
      Vyprazdni();
      RandSeed = semeno;
      PripravVlakOdSouseda(kLesna, 0, false);
      const bool postrk = Los(semeno, 3, 11) > 5;
      char ocekavany = postrk ? 'C' : '?';
      if (p->sestaveni == Sestaveni::Telvo9) ocekavany = ' ';
      if (p->sestaveni == Sestaveni::Telvo3U || p->sestaveni == Sestaveni::Telvo3N) ocekavany = postrk ? 'E' : ' ';
      EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].Znak(22), ocekavany);
      uint32_t poTrechLosech = semeno;
      for (int i = 0; i < 3; ++i) poTrechLosech = poTrechLosech * 134775813u + 1u;
      EXPECT_EQ(RandSeed, poTrechLosech) << "length a, length b, the banking draw";
    }
  }
}

// A train offered goes into the first free slot; the universal program then
// sorts the offers by number, the editions leave them until their next
// tidy-up, which always frees the offers without a timetable time.
TEST_F(NabidkyEdic, AnOfferKeepsTheSlotOrderUntilTheNextTidyUp) {
  for (const ProfilSestaveni* p : kVsechnyProfily) {
    ProfilVTestu profil(*p);
    SCOPED_TRACE(p->program);
    Vyprazdni();
    for (int32_t odkaz : {2, 0, 1}) PripravVlakOdSouseda(kLesna, odkaz, false);
    EXPECT_EQ(Cisla(), p->edice ? " 5105| 5101| 5103|     |     |" : " 5101| 5103| 5105|     |     |");
    PripravVlakOdSouseda(kLesna, 3, false);  // the untimed train, by its record number
    EXPECT_EQ(Cisla(), p->edice ? " 5105| 5101| 5103|81901|     |" : " 5101| 5103| 5105|81901|     |");
    // The tidy-up after a refusal keeps untimed offers in the universal
    // program only.
    ObnovFrontuSouseda(kLesna, true);
    EXPECT_EQ(Cisla(), p->edice ? " 5101| 5103| 5105|     |     |" : " 5101| 5103| 5105|81901|     |");
    EXPECT_EQ(Souhlasy[kLesna].IndexDneSlotu1, 0);
  }
}

// A train sent onto the neighbour's end section, whose entry time is still
// ahead: the universal program then redraws the sections with trains, so
// the section's line waits grey until the train enters; the editions leave
// it as the train's placing drew it.
TEST_F(NabidkyEdic, TheEditionsRedrawNoSectionAfterASend) {
  for (const ProfilSestaveni* p : kVsechnyProfily) {
    ProfilVTestu profil(*p);
    SCOPED_TRACE(p->program);
    for (TUsek& u : Useky) u.Vlak = 0, u.Barva = 8;
    TratoveKoleje[1].PocetVlaku = 0;
    Souhlasy[kLesna].Nabidky[0] = Vlak("5101", "1003", "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
    OhlasPredvidanyOdjezd(kLesna);
    ASSERT_GT(Useky[1].Vlak, 0);
    EXPECT_GT(Useky[1].CasVjezdu, SimulacniCas);
    EXPECT_EQ(Cary[Useky[1].PrvniCara].Barva, p->edice ? 12 : 8);
  }
}

}  // namespace
