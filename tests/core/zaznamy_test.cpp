// Records to stored bytes and back, per build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/rozlozeni.h"

namespace {

// Checks that records turn into packed bytes and back under four build profiles, whose layout
// tables decide which fields are stored and how long strings may be. The general test fills a
// record from its layout table, writes it, reads it into a fresh record, compares the two and
// writes the result again. The remaining tests pin down sizes, offsets and single bytes by number,
// so that an error shared by writer and reader, which a round trip would not show, still fails.
// Reading moves a position that the caller keeps, and writing appends to the caller's vector.
const ProfilSestaveni* const kProfily[] = {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N};

// A string takes one length byte plus its in-memory capacity, which is kept apart from the stored
// capacity because a build may store fewer characters than the record can hold.
unsigned SirkaVPameti(const PoleZaznamu& p) {
  return p.typ == TypPole::Retezec ? p.kapacitaPameti + 1u : p.SirkaPrvku();
}

// Calls f with the byte offset of an element in the record and its flat index, the second
// dimension running fastest: with pocet2 = 4, element i = 1, j = 2 has index 6. The steps krok1
// and krok2 are in bytes.
template <typename F>
void ProPrvky(const PoleZaznamu& p, F f) {
  for (uint32_t i = 0; i < p.pocet1; ++i)
    for (uint32_t j = 0; j < p.pocet2; ++j) f(p.pamet + i * p.krok1 + j * p.krok2, i * p.pocet2 + j);
}

// Gives every stored element of the record a value of its own: numbers get
// distinct non-zero bytes, strings are filled to the stored capacity.
void Napln(const RozlozeniZaznamu& r, void* z) {
  auto* m = static_cast<uint8_t*>(z);
  unsigned k = 1;
  for (const PoleZaznamu& p : r.pole) {
    if (p.typ == TypPole::Mezera) continue;
    ProPrvky(p, [&](uint32_t pamet, uint32_t) {
      if (p.typ == TypPole::Retezec) {
        // Uses the stored capacity, not the larger one in memory, since characters beyond it would
        // be cut on writing and the comparison would fail. The first element (k = 1) comes out one
        // short, the second full.
        const unsigned delka = p.kapacita - (k % 2);  // full and one short of it
        m[pamet] = uint8_t(delka);
        for (unsigned c = 0; c < delka; ++c) m[pamet + 1 + c] = uint8_t('A' + (k + c) % 26);
      } else {
        for (unsigned b = 0; b < p.SirkaPrvku(); ++b) m[pamet + b] = uint8_t(0x11 * (k % 15 + 1) + b);
      }
      ++k;
    });
  }
}

// Compares the stored fields of two records element by element.
void Porovnej(const RozlozeniZaznamu& r, const void* a, const void* b) {
  const auto* x = static_cast<const uint8_t*>(a);
  const auto* y = static_cast<const uint8_t*>(b);
  for (const PoleZaznamu& p : r.pole) {
    if (p.typ == TypPole::Mezera) continue;
    ProPrvky(p, [&](uint32_t pamet, uint32_t n) {
      // For strings only the length byte and the characters it counts are compared; memory past
      // the length is not part of the value. A different length in b still fails, as the length
      // byte is compared too.
      const unsigned w = p.typ == TypPole::Retezec ? 1u + x[pamet] : SirkaVPameti(p);
      EXPECT_EQ(0, std::memcmp(x + pamet, y + pamet, w)) << r.typ << "." << p.nazev << " element " << n;
    });
  }
}

// A failed ASSERT leaves this function only, so the remaining profiles of that record type are
// skipped while ProdjiVse goes on with the next type.
template <typename Z>
void ProjdiTamAZpet() {
  for (const ProfilSestaveni* profil : kProfily) {
    const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh, *profil);
    // A build without this kind of record has no layout for it, which is not an error here.
    if (!r) continue;
    SCOPED_TRACE(std::string(profil->program) + " " + r->typ);
    Z a{};
    Napln(*r, &a);
    std::vector<uint8_t> bajty = {0xEE};  // the record is appended after what is there
    ASSERT_TRUE(ZapisZaznam(a, bajty, *profil));
    ASSERT_EQ(bajty.size(), 1 + r->velikost);
    // Starts behind the 0xEE marker; after reading, the position must have moved by exactly the
    // record's size.
    size_t pozice = 1;
    Z b{};
    ASSERT_TRUE(CtiZaznam(std::span<const uint8_t>(bajty), pozice, b, *profil));
    EXPECT_EQ(pozice, bajty.size());
    Porovnej(*r, &a, &b);
    // Writing the copy again also compares bytes that Porovnej passes over, such as gaps and
    // string tails.
    std::vector<uint8_t> znovu;
    ZapisZaznam(b, znovu, *profil);
    EXPECT_TRUE(std::equal(znovu.begin(), znovu.end(), bajty.begin() + 1));
  }
}

template <typename... Z>
void ProjdiVse() {
  (ProjdiTamAZpet<Z>(), ...);
}

TEST(Zaznamy, EveryKindSurvivesBytesAndBackInEveryBuild) {
  ProjdiVse<THlavniNavestidlo, TSeradovaciNavestidlo, TUsek, TJizdniDobyUseku, TKolejovyDil, TStanicniKolej,
            TTratovaKolej, TTratovaKolejDoplnek, TOknoVlaku, TVariantniBod, TPrestavnik, TVazbaPrestavniku,
            TPrejezd, TVstupNaTrat, TNavestidloDoplnek, TJizdniCesta, TCestaPrikazu, TStanice, TSouhlas,
            TStavedlo, TSvislaZnacka, TRamecek, TVodorovnaZnacka, TSipka, TCara, TNapis, TPolozkaLisy,
            TLegendaMapy, TNapoveda, TPolozkaG, TVlak>();
}

// The exact bytes of one record, worked out by hand.
TEST(Zaznamy, LevelCrossingBytesAreLittleEndianAndPacked) {
  TPrejezd p{};
  p.X = 0x0102;
  p.Y = 0x0304;
  p.Koleje = 2;
  p.DobaZavirani = 40;
  p.Priznaky = -2;
  p.Pocet = 0x0506;
  p.Vybaveni = 4;
  p.Termin = 2147483647;
  p.Jmeno = "AP1";
  p.Jmeno.s[5] = 'x';  // left over beyond the length: stored as 0
  p.Barva = 8;
  std::vector<uint8_t> b;
  ASSERT_TRUE(ZapisZaznam(p, b, kProfilDorvik));
  const std::vector<uint8_t> ocekavane = {0x02, 0x01, 0x04, 0x03, 2,    0,    40,  0,   0xFE, 0xFF,
                                          0x06, 0x05, 4,    0,    0xFF, 0xFF, 0xFF, 0x7F, 3,   'A',
                                          'P',  '1',  0,    0,    0,    0,    0,   8};
  EXPECT_EQ(b, ocekavane);
}

TEST(Zaznamy, RunRecordOfTheEditionsHasNoNote) {
  TVlak v{};
  v.RadekVlaku = "  123 0815";
  v.Zpozdeni = 1000;
  v.PismenoStanice = 'B';
  v.Poznamka = "pozn";
  std::vector<uint8_t> d, e;
  ZapisZaznam(v, d, kProfilDorvik);
  ZapisZaznam(v, e, kProfilTelvo9);
  ASSERT_EQ(d.size(), 199u);
  ASSERT_EQ(e.size(), 168u);
  // The shorter record equals the first 168 bytes of the longer one; the other 31 begin with the
  // note's length byte at offset 168.
  EXPECT_TRUE(std::equal(e.begin(), e.end(), d.begin()));
  EXPECT_EQ(d[168], 4);
  EXPECT_EQ(d[169], 'p');
  EXPECT_EQ(e[167], 'B');
  EXPECT_EQ(e[153] | e[154] << 8, 1000);

  TVlak zpet{};
  // Filled beforehand so that a reader which merely skipped the unstored field would be caught.
  zpet.Poznamka = "stare";
  size_t pozice = 0;
  ASSERT_TRUE(CtiZaznam(std::span<const uint8_t>(e), pozice, zpet, kProfilTelvo9));
  EXPECT_EQ(zpet.RadekVlaku, "  123 0815");
  EXPECT_TRUE(zpet.Poznamka.empty());  // not stored in this build: comes back empty
}

TEST(Zaznamy, StationQueueOfTelvo9HoldsFourRoutesOf200) {
  TStanice s{};
  s.CestyPrikazu[1].Cesty[3] = std::string(200, '4');
  s.CestyPrikazu[1].Cesty[4] = "1001";  // no fifth route in this build
  s.Nazev = "Mod";
  s.Priznaky = 0x21;
  std::vector<uint8_t> b;
  ZapisZaznam(s, b, kProfilTelvo9);
  ASSERT_EQ(b.size(), 4240u);
  // Nine bytes come first, then records of 804 = 4 * 201 bytes, each route being a length byte and
  // 200 characters. Route 3 of record 1 thus starts at 9 + 804 + 603 = 1416.
  const size_t cesta = 9 + 1 * 804 + 3 * 201;
  EXPECT_EQ(b[cesta], 200);
  EXPECT_EQ(b[cesta + 200], '4');
  // Offset 1617 is also where a fifth route of record 1 would land, so a zero shows that "1001"
  // did not spill over.
  EXPECT_EQ(b[9 + 2 * 804], 0);  // the next record begins there
  EXPECT_EQ(b[4211], 3);
  EXPECT_EQ(b[4212], 'M');
  EXPECT_EQ(b[4238], 0x21);

  TStanice zpet{};
  size_t pozice = 0;
  ASSERT_TRUE(CtiZaznam(std::span<const uint8_t>(b), pozice, zpet, kProfilTelvo9));
  EXPECT_EQ(zpet.CestyPrikazu[1].Cesty[3].size(), 200u);
  EXPECT_TRUE(zpet.CestyPrikazu[1].Cesty[4].empty());
  EXPECT_EQ(zpet.Nazev, "Mod");
}

TEST(Zaznamy, StringsAreCutToTheBuildsCapacity) {
  const TJizdniCesta cesta(std::string(170, '7'));
  for (const auto& [profil, kapacita] : {std::pair{&kProfilDorvik, 170u}, {&kProfilTelvo9, 160u},
                                         {&kProfilTelvo3U, 100u}}) {
    std::vector<uint8_t> b;
    ZapisZaznam(cesta, b, *profil);
    // The size follows the build's capacity plus the length byte, and the length is cut along with
    // the text: 170 characters become 100 in the smallest build, in 101 bytes.
    ASSERT_EQ(b.size(), kapacita + 1);
    EXPECT_EQ(b[0], kapacita) << profil->program;
  }
}

TEST(Zaznamy, ALengthByteBeyondTheCapacityIsClampedOnReading) {
  std::vector<uint8_t> b(28, 'Z');
  // The name's length byte follows 18 bytes of numbers. Clamped to 8, the name takes bytes 19 to
  // 26 and leaves byte 27 for the colour; taken as 200 it would run past the 28 bytes.
  b[18] = 200;  // the name of a crossing is a string[8]
  TPrejezd p{};
  size_t pozice = 0;
  ASSERT_TRUE(CtiZaznam(std::span<const uint8_t>(b), pozice, p));
  EXPECT_EQ(p.Jmeno, "ZZZZZZZZ");
  EXPECT_EQ(p.Barva, 'Z');  // the byte after the name is the colour, not name text
}

TEST(Zaznamy, AShortBufferReadsNothing) {
  // One byte less than the 28 that the record needs. A refused read must leave both the position
  // and the target record as they were.
  const std::vector<uint8_t> b(27, 1);
  TPrejezd p{};
  p.X = 5;
  size_t pozice = 0;
  EXPECT_FALSE(CtiZaznam(std::span<const uint8_t>(b), pozice, p));
  EXPECT_EQ(pozice, 0u);
  EXPECT_EQ(p.X, 5);
  // With the position beyond the end, size minus position would wrap round to a huge unsigned
  // number, so this case is tried separately.
  pozice = 30;  // past the end
  EXPECT_FALSE(CtiZaznam(std::span<const uint8_t>(b), pozice, p));
}

TEST(Zaznamy, TheSignalSideRecordExistsInTheEditionsOnly) {
  TNavestidloDoplnek d{};
  d.Pismeno = '@';
  // The last element: 1 + (25 * 16 + 15) * 2 = 831, and -3 is stored as 0xFD, 0xFF.
  d.Skupiny[25][15] = -3;
  std::vector<uint8_t> b;
  EXPECT_FALSE(ZapisZaznam(d, b, kProfilDorvik));
  // A refused write appends nothing, so the next write into the same vector starts at offset 0.
  EXPECT_TRUE(b.empty());
  ASSERT_TRUE(ZapisZaznam(d, b, kProfilTelvo3N));
  ASSERT_EQ(b.size(), 833u);
  EXPECT_EQ(b[0], '@');
  EXPECT_EQ(b[831], 0xFD);
  EXPECT_EQ(b[832], 0xFF);
}

TEST(Zaznamy, TheLineSideRecordOfTheEditionsEndsIn240ZeroBytes) {
  TTratovaKolejDoplnek d{1000, 17, 28, 5, 3, 4};
  std::vector<uint8_t> b;
  ZapisZaznam(d, b, kProfilTelvo9);
  ASSERT_EQ(b.size(), 248u);
  EXPECT_EQ(b[0] | b[1] << 8, 1000);
  EXPECT_EQ(b[6], 5);
  // The record is 8 + 240 bytes; none of the non-zero values set above may reach the tail.
  for (size_t i = 8; i < 248; ++i) ASSERT_EQ(b[i], 0) << i;
}

}  // namespace
