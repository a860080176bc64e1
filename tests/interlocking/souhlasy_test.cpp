// Consent with the neighbouring stations on the sample area: the queue of a
// box, the offer shown, grant and refusal, the train sent onto the line.
#include "interlocking/souhlasy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stav.h"
#include "interlocking/kroky.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "panel/souhlasy.h"
#include "panel/stav.h"
#include "souhlasy_pomoc.h"
#include "timetable/cas.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"
#include "ui/povely.h"

namespace {

using souhlasy::Los;
using souhlasy::Sloupce;
using souhlasy::Souhlasy00;
using souhlasy::Vlak;

constexpr long kZalesi = 1;  // D001, line track 5, end section 13
constexpr long kLesna = 2;   // D002, line track 1, end section 1
constexpr int32_t kKazdyTik = 2147483647;

// A click on "A" or "N" of a box.
void KlikniA(long box) { ZpracujKlikNaSouhlas(Souhlasy[box].X + 39, Souhlasy[box].Y + 3); }
void KlikniN(long box) { ZpracujKlikNaSouhlas(Souhlasy[box].X + 52, Souhlasy[box].Y + 3); }

// The clock moved on by the tenths and the box step run.
void Tik(int32_t desetin = 1) {
  SimulacniCas += desetin;
  SouhlasyTik();
}

bool Volny(long box) { return Souhlasy[box].Nabidky[0].view() == "     "; }

// --- A train from Lesná through the whole road: queued by the dispatcher,
// offered, granted, sent onto section 1. ---

struct PripadOdeslani {
  const char* nazev;
  const char* cas;      // timetable time of the train
  uint8_t zpozdeni;     // its entry delay in the day's list
  char sloupec15;       // 'z' sends it 15 s later
  const char* ted;      // time of day when it is queued, at second 20
  const char* ohlaseno; // the minute it is announced for
  int32_t minut;        // minutes from now to its entry (before the second)
  int32_t ocekavaneZpozdeni;
};

class Odeslani : public Souhlasy00, public ::testing::WithParamInterface<PripadOdeslani> {};

TEST_P(Odeslani, FrontaNabidkaUdeleniAVlakNaKoncovemUseku) {
  const PripadOdeslani& p = GetParam();
  std::string r = Vlak("5101", p.cas, "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
  Sloupce(r, 15, std::string(1, p.sloupec15));
  NactiGVDRadky({r, "; konec"}, p.ted);
  if (p.zpozdeni > 0) {
    VlakyDne[0].Zpozdeni = p.zpozdeni;
    VlakyDne[0].Cas = PrictiMinuty(VlakyDne[0].Cas.view(), p.zpozdeni);
  }

  // Queued at the box of the line from Lesná (a timed train by the
  // dispatcher, by its day-list position; an untimed one by its record),
  // handled at the next tick.
  const bool bezCasu = std::string(p.cas) == "9999";
  if (bezCasu)
    ZapisCasSouseda(kLesna, 1, 0);
  else
    VypustVlakyDleGVD();
  ASSERT_EQ(Souhlasy[kLesna].Fronta[0], 0);
  Tik();
  const TSouhlas& b = Souhlasy[kLesna];
  EXPECT_EQ(b.Fronta[0], -1);
  EXPECT_EQ(b.Nabidky[0].view().substr(0, 5), " 5101");
  EXPECT_EQ(b.IndexDneSlotu1, bezCasu ? -1 : 0);
  // The request shown: the number in colour 3, "A" and "N".
  EXPECT_EQ(b.Priznaky & 0x01, 0x01);
  EXPECT_EQ(b.DalsiUdalost, SimulacniCas);
  EXPECT_GT(BodyBarvy(kLesna, 3), 10);
  EXPECT_GT(BodyBarvy(kLesna, 10), 3);
  EXPECT_EQ(Useky[1].Barva, 8) << "the line is not touched before the grant";
  EXPECT_EQ(PocetBehu(), 0);

  // The line runs toward the area: "A" sends the train at once.
  plat::app::PlayedSounds().clear();
  KlikniA(kLesna);
  const long beh = Useky[1].Vlak;
  ASSERT_GT(beh, 0);
  const TVlak& v = Vlaky[beh];
  EXPECT_EQ(v.RadekVlaku.view().substr(0, 5), " 5101");
  EXPECT_EQ(v.Poloha, 6001);
  EXPECT_EQ(Useky[1].Barva, 12);
  const int32_t zacatekMinuty = SimulacniCas + p.minut * 600 - 200;
  const int32_t vjezd = Useky[1].CasVjezdu;
  if (bezCasu) {
    EXPECT_EQ(vjezd, SimulacniCas + 1200) << "exactly two minutes after sending";
    EXPECT_EQ(v.Zpozdeni, 1000) << "no delay";
  } else {
    // The start of the minute, 15 s later for "z", and 0 to 6 whole
    // seconds at random.
    const int32_t od = zacatekMinuty + (p.sloupec15 == 'z' ? 150 : 0);
    EXPECT_GE(vjezd, od);
    EXPECT_LE(vjezd, od + 60);
    EXPECT_EQ((vjezd - od) % 10, 0);
    EXPECT_EQ(v.Zpozdeni, p.ocekavaneZpozdeni);
    EXPECT_EQ(v.HlaseneZpozdeni, p.ocekavaneZpozdeni);
  }
  ASSERT_GT(v.Rychlost, 0);
  EXPECT_EQ(Useky[1].DobaVUseku, 20 * 1000 / v.Rychlost);
  const TTratovaKolej& t = TratoveKoleje[1];
  EXPECT_EQ(t.PocetVlaku, 1);
  EXPECT_EQ(t.SlotyVlaku[0], beh);
  EXPECT_EQ(t.Odjezdy.view(), std::string(p.ohlaseno).substr(2, 2));
  ASSERT_FALSE(plat::app::PlayedSounds().empty());
  EXPECT_EQ(plat::app::PlayedSounds()[0], "zv7.wav");
  // The box is free again and erased.
  EXPECT_TRUE(Volny(kLesna));
  EXPECT_EQ(b.Priznaky & 0x0F, 0);
  EXPECT_EQ(b.IndexDneSlotu1, -1);
  EXPECT_EQ(b.DalsiUdalost, kKazdyTik);
  EXPECT_EQ(BodyBarvy(kLesna, 3) + BodyBarvy(kLesna, 10) + BodyBarvy(kLesna, 12), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Souhlas, Odeslani,
    ::testing::Values(
        // Due 5 minutes ahead with its delay of 3: announced for 10:03,
        // placed at the start of that minute, its delay the entry delay.
        PripadOdeslani{"VPredstihu", "1000", 3, ' ', "0958", "1003", 5, 3},
        PripadOdeslani{"VPredstihuZ", "1000", 3, 'z', "0958", "1003", 5, 3},
        // Found 5 minutes late: announced for the next minute, placed two
        // minutes after the start of this one.
        PripadOdeslani{"Zpozdeny", "0950", 0, ' ', "0955", "0956", 2, 6},
        PripadOdeslani{"BezCasu", "9999", 0, ' ', "0955", "0956", 2, 1000}),
    [](const ::testing::TestParamInfo<PripadOdeslani>& i) { return std::string(i.param.nazev); });


// --- The box: offers, answers and their timing. ---

// Timed trains from Lesná in time order (record = day-list position, no
// delays), then trains without a time.
class Box : public Souhlasy00 {
 protected:
  void SetUp() override {
    Souhlasy00::SetUp();
    const auto z = [](const char* cislo, const char* cas) {
      return Vlak(cislo, cas, "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
    };
    NactiGVDRadky({z("5101", "1000"), z("5103", "1001"), z("5105", "1002"), z("5107", "1003"), z("5109", "1004"),
                   z("5111", "1005"), z("81901", "9999"), z("81903", "9999"), "; konec"},
                  "0958");
    ASSERT_EQ(PocetVlakuDne, 6);
  }
  // Train reference r queued at the box and handled at the next tick.
  static void Zarad(long box, int32_t odkaz) {
    ZapisCasSouseda(box, NajdiVolnyCasSouseda(box), odkaz);
    Tik();
  }
  static std::string Cisla(long box) {
    std::string c;
    for (const auto& n : Souhlasy[box].Nabidky) c += std::string(n.view().substr(0, 5)) + "|";
    return c;
  }
};

struct PripadOdmitnuti {
  const char* nazev;
  int32_t odkaz;
  bool nabidnutZnovu;
};

class Odmitnuti : public Box, public ::testing::WithParamInterface<PripadOdmitnuti> {};

TEST_P(Odmitnuti, NaNBoxZhasneAVlakSCasemSeNabidneZaDveMinuty) {
  Zarad(kLesna, GetParam().odkaz);
  ASSERT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0x01);
  const int32_t t = SimulacniCas;
  KlikniN(kLesna);
  const TSouhlas& b = Souhlasy[kLesna];
  EXPECT_EQ(b.Priznaky & 0x07, 0) << "erased at once";
  EXPECT_EQ(BodyBarvy(kLesna, 3), 0);
  // An empty box is handled at every tick again.
  EXPECT_EQ(b.DalsiUdalost, GetParam().nabidnutZnovu ? t + 1200 : kKazdyTik);
  EXPECT_EQ(Volny(kLesna), !GetParam().nabidnutZnovu);
  SimulacniCas = t + 1199;
  Tik();
  EXPECT_EQ(b.Priznaky & 0x01, 0) << "not before two minutes";
  Tik();
  EXPECT_EQ((b.Priznaky & 0x01) != 0, GetParam().nabidnutZnovu);
  EXPECT_EQ(PocetBehu(), 0);
}

INSTANTIATE_TEST_SUITE_P(Souhlas, Odmitnuti,
                         ::testing::Values(PripadOdmitnuti{"VlakSCasem", 0, true},
                                           // Record 6: 81901, without a time, is dropped for good.
                                           PripadOdmitnuti{"VlakBezCasu", 6, false}),
                         [](const ::testing::TestParamInfo<PripadOdmitnuti>& i) {
                           return std::string(i.param.nazev);
                         });

TEST_F(Box, NezodpovezenaNabidkaPo115SekundachZmiziAZa40SekundVratiSe) {
  Zarad(kLesna, 0);
  const int32_t t = SimulacniCas;
  CelaSekunda = 1;
  bool rozsvicen = false;
  SimulacniCas = t + 1150;
  KresliSouhlas(kLesna, rozsvicen);
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x04, 0);
  SimulacniCas = t + 1151;
  KresliSouhlas(kLesna, rozsvicen);
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x04, 0x04) << "counted as refused";
  EXPECT_EQ(Souhlasy[kLesna].DalsiUdalost, t + 1551);
  KresliSouhlas(kLesna, rozsvicen);
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x07, 0);
  EXPECT_EQ(BodyBarvy(kLesna, 3), 0);
  SimulacniCas = t + 1551;
  SouhlasyTik();
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0);
  Tik();
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0x01) << "offered again 40 s later";
  EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].view().substr(0, 5), " 5101");
}

TEST_F(Box, SestyVlakCekaVeFronteNezSeUvolniMisto) {
  // Section 2 occupied: the line toward the area is not free, so nothing
  // is shown and every queued train becomes an offer.
  Useky[2].Barva = 12;
  for (int32_t i = 4; i >= 0; --i) Zarad(kLesna, i);
  Tik();
  EXPECT_EQ(Cisla(kLesna), " 5101| 5103| 5105| 5107| 5109|");
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0);
  Zarad(kLesna, 5);
  Tik();
  EXPECT_EQ(Souhlasy[kLesna].Fronta[0], 5) << "a full box keeps the sixth in its queue";
  // The line clears: the first is shown, granted and sent; the sixth takes
  // the place that came free.
  Useky[2].Barva = 8;
  Tik();
  ASSERT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0x01);
  KlikniA(kLesna);
  ASSERT_GT(Useky[1].Vlak, 0);
  Tik();
  EXPECT_EQ(Souhlasy[kLesna].Fronta[0], -1);
  EXPECT_EQ(Cisla(kLesna), " 5103| 5105| 5107| 5109| 5111|");
  EXPECT_EQ(Souhlasy[kLesna].IndexDneSlotu1, 1) << "the day-list entry of the train now first";
}

TEST_F(Box, NabidkySerazenePodleCislaJakoTextVolneMistoZustava) {
  Useky[2].Barva = 12;
  // Untimed offers give way to a timed one: deleted behind the first slot,
  // freed where they stand in it.
  PripravVlakOdSouseda(kLesna, 6, false);
  PripravVlakOdSouseda(kLesna, 7, false);
  EXPECT_EQ(Cisla(kLesna), "81901|81903|     |     |     |");
  PripravVlakOdSouseda(kLesna, 2, false);
  EXPECT_EQ(Cisla(kLesna), "     | 5105|     |     |     |");
  // Numbers compare as text: a leading blank sorts before every longer
  // number.
  SouborGVD.Data.replace(size_t(0 * 147 + 1), 5, "12000");
  SouborGVD.Data.replace(size_t(1 * 147 + 1), 5, "  902");
  PripravVlakOdSouseda(kLesna, 0, false);
  PripravVlakOdSouseda(kLesna, 1, false);
  EXPECT_EQ(Cisla(kLesna), "  902| 5105|12000|     |     |");
  // A place freed in the middle stays there.
  Souhlasy[kLesna].Nabidky[1] = "     ";
  ObnovFrontuSouseda(kLesna, true);
  EXPECT_EQ(Cisla(kLesna), "  902|     |12000|     |     |");
}

TEST_F(Box, UdeleniNaTratiOpacnymSmeremCekaNaObraceni) {
  // The single line to Zálesí runs away from the area at load; a train
  // runs out on it, so it cannot be turned yet.
  const std::string r = Vlak("5102", "1000", "Os", 'C', 'D', ' ', 'L', "B0601A0401D0300");
  SouborGVD.Data.replace(size_t(0 * 147 + 1), 143, r);
  TTratovaKolej& e = TratoveKoleje[5];
  e.Stav = 0x00;
  ASSERT_TRUE(JeKolejSousedaVolna(kZalesi));
  Zarad(kZalesi, 0);
  ASSERT_EQ(Souhlasy[kZalesi].Priznaky & 0x01, 0x01) << "shown without looking at the sections";
  KlikniA(kZalesi);
  const TSouhlas& b = Souhlasy[kZalesi];
  EXPECT_EQ(e.Stav & 0x10, 0x10) << "consent noted on the line";
  EXPECT_EQ(b.Priznaky & 0x0B, 0x0A);
  EXPECT_EQ(b.DalsiUdalost, kKazdyTik);
  EXPECT_EQ(BodyBarvy(kZalesi, 3), 0);
  for (int i = 0; i < 20; ++i) Tik();
  KlikniA(kZalesi);
  EXPECT_EQ(e.Stav, 0x10) << "a second A changes nothing";
  EXPECT_EQ(PocetBehu(), 0);
  // The line comes free: turned toward the area, the train sent onto its
  // last section, the box handled again two minutes later.
  e.Stav |= 0x80;
  Tik();
  EXPECT_EQ(e.Stav, 0x01);
  EXPECT_EQ(e.CasZmeny, SimulacniCas);
  ASSERT_GT(Useky[13].Vlak, 0);
  EXPECT_EQ(Vlaky[Useky[13].Vlak].Poloha, 6005);
  EXPECT_EQ(e.PocetVlaku, 1);
  EXPECT_EQ(b.Priznaky & 0x0F, 0);
  EXPECT_EQ(b.DalsiUdalost, SimulacniCas + 1200);
  EXPECT_TRUE(Volny(kZalesi));
}

TEST_F(Box, UdeleniPriObsazenychKoncovychUsecichNechaNabidku) {
  Zarad(kLesna, 0);
  ASSERT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0x01);
  Useky[2].Barva = 12;
  KlikniA(kLesna);
  EXPECT_EQ(PocetBehu(), 0) << "no run made for a train that cannot come";
  EXPECT_EQ(SeznamyVlaku[1].view().find("5101"), std::string::npos) << "nor a board entry";
  EXPECT_EQ(Useky[1].Vlak, 0);
  EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].view().substr(0, 5), " 5101");
  Tik();
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0);
  Useky[2].Barva = 8;
  Tik();
  EXPECT_EQ(Souhlasy[kLesna].Priznaky & 0x01, 0x01) << "offered again once the line is clear";
  // Ten runs on the line: no eleventh.
  TratoveKoleje[1].PocetVlaku = 10;
  KlikniA(kLesna);
  EXPECT_EQ(PocetBehu(), 0);
  EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].view().substr(0, 5), " 5101");
}

TEST_F(Box, KlikNaOkrajiTlacitekNeniZasah) {
  Zarad(kLesna, 0);
  const TSouhlas& b = Souhlasy[kLesna];
  for (const auto& [dx, dy] : {std::pair{35, 3}, {43, 3}, {49, 3}, {56, 3}, {39, -2}, {39, 11}, {52, 11}}) {
    ZpracujKlikNaSouhlas(b.X + dx, b.Y + dy);
    EXPECT_EQ(b.Priznaky & 0x07, 0x01) << dx << "," << dy;
  }
  ZpracujKlikNaSouhlas(b.X + 36, b.Y - 1);
  EXPECT_GT(Useky[1].Vlak, 0) << "just inside";
}

TEST_F(Box, ChybnaDataNicNerozbiji) {
  // A queue reference beyond the timetable is dropped; a box whose line
  // track is not in the area is never handled.
  Zarad(kLesna, 999);
  EXPECT_EQ(Souhlasy[kLesna].Fronta[0], -1);
  EXPECT_TRUE(Volny(kLesna));
  Souhlasy[kLesna].Trat = 99;
  Zarad(kLesna, 0);
  EXPECT_EQ(Souhlasy[kLesna].Fronta[0], 0);
  EXPECT_FALSE(MaZobrazitZadostSouhlasu(kLesna));
  Souhlasy[kLesna].Priznaky = 0x01;
  KlikniA(kLesna);
  KlikniN(kLesna);
  EXPECT_EQ(PocetBehu(), 0);
}

// The run schedule's mark "||" at a box stays while the box's piece is
// occupied. The tick that finds the piece free erases it, and the box then
// shows what a full redraw shows: nothing, or the request whose number the
// mark stood over.
TEST_F(Box, ZnackaRozpisuZmiziJakoPoUplnemPrekresleni) {
  // The box's number and the mark's place, left of its "A".
  const auto obraz = [](const TSouhlas& b) {
    std::vector<int> body;
    for (int y = b.Y; y <= b.Y + 8; ++y)
      for (int x = b.X; x < b.X + 35; ++x) body.push_back(BarvaBodu(x, y));
    return body;
  };
  TSouhlas& b = Souhlasy[kLesna];
  TKolejovyDil& dil = KolejoveDily[b.Prvek % 1000];
  for (const bool zadost : {false, true}) {
    SCOPED_TRACE(zadost ? "a request shown" : "an empty box");
    if (zadost) Zarad(kLesna, 0);
    ASSERT_EQ(b.Priznaky & 0x01, zadost ? 0x01 : 0);
    PrekresliPanel(1);
    b.Priznaky = int16_t(b.Priznaky | 0x20);
    Text(b.X, b.Y, 9, "||", "spec8");
    dil.Barva = 12;
    Tik();
    EXPECT_GT(BodyBarvy(kLesna, 9), 0) << "kept while the piece is occupied";
    dil.Barva = 8;
    Tik();
    EXPECT_EQ(b.Priznaky & 0x20, 0);
    EXPECT_EQ(BodyBarvy(kLesna, 9) + BodyBarvy(kLesna, 8), 0);
    const std::vector<int> poTiku = obraz(b);
    PrekresliPanel(1);
    EXPECT_EQ(poTiku, obraz(b));
    EXPECT_EQ(BodyBarvy(kLesna, 3) > 0, zadost) << "the request's number";
  }
}

TEST_F(Box, NULNVMenuTratoveKolejeOdstraniNakladniNabidky) {
  // Item 4 of the menu of line track 5 (flag word 0x10): the offers above
  // "30000" as text leave the box, each slot looked at again after a delete.
  const auto nabidni = [](std::initializer_list<const char*> cisla) {
    int k = 0;
    for (const char* c : cisla) Souhlasy[kZalesi].Nabidky[k++] = c;
  };
  const auto nuln = [](uint16_t kod) {
    OtevreneMenu = 5;
    PrvekMenu = kod;
    VybranaPolozka = 4;
    ProvedPovelTratoveKoleje();
    EXPECT_EQ(OtevreneMenu, 0);
  };
  nabidni({"31000", "32000", "12000", "30000", "99999"});
  nuln(6005);
  EXPECT_EQ(Cisla(kZalesi), "12000|30000|     |     |     |");
  // Not while the box shows a request or holds a consent.
  for (int16_t priznak : {0x01, 0x02}) {
    nabidni({"31000", "12000"});
    Souhlasy[kZalesi].Priznaky = priznak;
    nuln(6005);
    EXPECT_EQ(Cisla(kZalesi), "31000|12000|     |     |     |") << priznak;
  }
  // Line track 1 (flag word 0x02) has ZAKN in the place: it turns on and off.
  nuln(6001);
  EXPECT_EQ(TratoveKoleje[1].StavPohybu & 0x01, 0x01);
  nuln(6001);
  EXPECT_EQ(TratoveKoleje[1].StavPohybu & 0x01, 0);
}

}  // namespace
