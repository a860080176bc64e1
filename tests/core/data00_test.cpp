// The files of the sample area "00" as they are shipped: every line is one the
// readers can take (scrambled lines descramble to a known kind), the scrambler
// tool gives the stored files back from their plain form, the object counts
// agree with OBJEKTY.txt, and the map reads at the size of the header page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/sifra.h"
#include "platform/bmp.h"
#include "core/stav.h"

namespace {

const std::string kSlozka = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";

std::string Nacti(const std::string& jmeno) {
  std::string s;
  FILE* f = std::fopen((kSlozka + jmeno).c_str(), "rb");
  if (!f) return s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

// Lines without their CR LF; the file must end every line with CR LF.
std::vector<std::string> Radky(const std::string& text) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < text.size()) {
    const size_t e = text.find("\r\n", i);
    EXPECT_NE(e, std::string::npos) << "line without CR LF at byte " << i;
    if (e == std::string::npos) break;
    const std::string radek = text.substr(i, e - i);
    EXPECT_EQ(radek.find('\n'), std::string::npos) << radek;
    r.push_back(radek);
    i = e + 2;
  }
  return r;
}

// Each line as the readers see it: descrambled in file order from position 1,
// a leading '/' or '|' dropped.
std::vector<std::string> JakoCtenar(const std::vector<std::string>& radky, int* zasifrovanych) {
  std::vector<std::string> out;
  PoziceSifry = 1;
  *zasifrovanych = 0;
  for (const std::string& r : radky) {
    if (!r.empty() && r[0] == '/') ++*zasifrovanych;
    std::string p = RozsifrujRadek(r, kRozsifrovat);
    if (!p.empty() && (p[0] == '/' || p[0] == '|')) p.erase(0, 1);
    out.push_back(p);
  }
  return out;
}

class Data00 : public ::testing::Test {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }
};

TEST_F(Data00, TopologyLinesAreReadable) {
  const std::string text = Nacti("TOPO00.DAT");
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> radky = Radky(text);
  int zasifrovanych = 0;
  const std::vector<std::string> plain = JakoCtenar(radky, &zasifrovanych);
  EXPECT_GE(zasifrovanych, 1);
  const std::string druhy = "123456789@ABCDEGHKLMRSTVX";
  for (size_t i = 0; i < plain.size(); ++i) {
    ASSERT_FALSE(radky[i].empty()) << "empty line " << i + 1;
    EXPECT_LE(radky[i].size(), kMaxDelkaRadku) << i + 1;
    const char k = plain[i][0];
    if (k == ';') continue;
    EXPECT_NE(druhy.find(k), std::string::npos) << "line " << i + 1 << ": " << plain[i];
    // The first field is the kind with its number, then at least one field.
    const size_t carka = plain[i].find(',');
    ASSERT_NE(carka, std::string::npos) << plain[i];
    const std::string prvni = plain[i].substr(0, carka);
    for (size_t j = 1; j < prvni.size(); ++j) EXPECT_TRUE(std::isdigit(uint8_t(prvni[j]))) << prvni;
    EXPECT_EQ(prvni.size(), 4u) << prvni;
  }
}

TEST_F(Data00, LayoutLinesAreReadable) {
  for (const char* jmeno : {"SO800_00.DAT", "SO960_00.DAT"}) {
    const std::string text = Nacti(jmeno);
    ASSERT_FALSE(text.empty()) << jmeno;
    const std::vector<std::string> radky = Radky(text);
    int zasifrovanych = 0;
    const std::vector<std::string> plain = JakoCtenar(radky, &zasifrovanych);
    EXPECT_GE(zasifrovanych, 1) << jmeno;
    for (size_t i = 0; i < radky.size(); ++i) {
      const std::string& r = radky[i];
      ASSERT_FALSE(r.empty()) << jmeno << " line " << i + 1;
      if (r[0] == ';') continue;
      if (r[0] == '#') {
        // A shift: "#Knn," and seven numbers.
        EXPECT_EQ(r.substr(0, 2), "#K") << r;
        EXPECT_EQ(r.find(','), 4u) << r;
        EXPECT_EQ(std::count(r.begin(), r.end(), ','), 7) << r;
        continue;
      }
      ASSERT_EQ(r[0], '/') << jmeno << ": " << r;
      EXPECT_NE(std::string("12345678ABCDEGKLTX").find(plain[i][0]), std::string::npos)
          << jmeno << ": " << plain[i];
    }
  }
}

// The plain form written by "sifruj -d" and scrambled again by "sifruj" is the
// shipped file, byte for byte.
TEST_F(Data00, ScramblerToolRoundTripOnTheShippedFiles) {
  for (const char* jmeno : {"TOPO00.DAT", "SO800_00.DAT", "SO960_00.DAT"}) {
    const std::string ulozeny = Nacti(jmeno);
    ASSERT_FALSE(ulozeny.empty()) << jmeno;
    const std::string plain = RozsifrujText(ulozeny);
    EXPECT_EQ(plain.find("\r\n/"), std::string::npos) << jmeno;
    EXPECT_EQ(ZasifrujText(plain), ulozeny) << jmeno;
  }
}

// OBJEKTY.txt ends with the counts per kind that the loader's first pass makes.
TEST_F(Data00, CountsAgreeWithTheObjectList) {
  int zasifrovanych = 0;
  const std::vector<std::string> plain = JakoCtenar(Radky(Nacti("TOPO00.DAT")), &zasifrovanych);
  std::map<char, int> pocet;
  for (const std::string& r : plain)
    if (!r.empty() && r[0] != ';') ++pocet[r[0]];
  const std::string seznam = Nacti("OBJEKTY.txt");
  const size_t p = seznam.find("Counts as the loader counts them");
  ASSERT_NE(p, std::string::npos);
  std::istringstream in(seznam.substr(seznam.find(':', p) + 1));
  std::string polozka;
  int porovnano = 0;
  while (in >> polozka) {
    const size_t d = polozka.find(':');
    if (d != 1) continue;
    EXPECT_EQ(pocet[polozka[0]], std::stoi(polozka.substr(2))) << "kind " << polozka[0];
    ++porovnano;
  }
  EXPECT_EQ(porovnano, 24);  // every kind the list names, K and P among them
}

// The header page draws the map at its own size, 398 x 64.
TEST_F(Data00, MapFitsTheHeaderPage) {
  plat::Canvas mapa;
  std::string chyba;
  ASSERT_TRUE(plat::LoadBmp(kSlozka + "mapa_00.bmp", mapa, &chyba)) << chyba;
  EXPECT_EQ(mapa.Width(), 398);
  EXPECT_EQ(mapa.Height(), 64);
}

}  // namespace
