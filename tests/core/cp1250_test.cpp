// Every text of the system is code page 1250; the build compiles the UTF-8
// literals of the sources into it. Each Czech letter is checked against its
// byte.
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KodovaStranka, CeskaPismenaJsouJedenBajtCP1250) {
  const std::string mala = "áéíóúůýčďěňřšťž";
  const std::string velka = "ÁÉÍÓÚŮÝČĎĚŇŘŠŤŽ";
  const unsigned char mala_cp[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xF9, 0xFD, 0xE8,
                                   0xEF, 0xEC, 0xF2, 0xF8, 0x9A, 0x9D, 0x9E};
  const unsigned char velka_cp[] = {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xD9, 0xDD, 0xC8,
                                    0xCF, 0xCC, 0xD2, 0xD8, 0x8A, 0x8D, 0x8E};
  ASSERT_EQ(mala.size(), sizeof mala_cp);
  ASSERT_EQ(velka.size(), sizeof velka_cp);
  for (size_t i = 0; i < mala.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(mala[i]), mala_cp[i]) << i;
    EXPECT_EQ(static_cast<unsigned char>(velka[i]), velka_cp[i]) << i;
  }
}

TEST(KodovaStranka, ZnakyZprav) {
  // 'Ü' and 'Ů' differ in the system's texts, and '¨' marks annotations.
  EXPECT_EQ(std::string("Ü"), "\xDC");
  EXPECT_EQ(std::string("Ů"), "\xD9");
  EXPECT_EQ(std::string("¨"), "\xA8");
  EXPECT_EQ(std::string("NAČÍTÁNÍ").size(), 8u);
}

}  // namespace
