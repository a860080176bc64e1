#include "platform/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string FromU8(std::u8string_view s) { return std::string(s.begin(), s.end()); }

// Every defined character of the upper half, in byte order, written once as a
// narrow literal (compiled to code page 1250 by the build) and once as UTF-8.
constexpr const char kUpperCp[] =
    "€‚„…†‡‰Š‹ŚŤŽŹ‘’“”•–—™š›śťžź\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    "ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
constexpr std::u8string_view kUpperU8 =
    u8"€‚„…†‡‰Š‹ŚŤŽŹ‘’“”•–—™š›śťžź\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u8"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";

TEST(Cp1250, TableAgreesWithTheCompilersCodePage) {
  const std::string cp = kUpperCp;
  ASSERT_EQ(cp.size(), 123u);  // 128 less the five undefined bytes
  std::string expected;
  for (int b = 0x80; b < 0x100; ++b)
    if (plat::Cp1250Defined(uint8_t(b))) expected += char(b);
  EXPECT_EQ(cp, expected);  // the literal holds every defined byte in order
  EXPECT_EQ(plat::Cp1250ToUtf8(cp), FromU8(kUpperU8));
  EXPECT_EQ(plat::Utf8ToCp1250(FromU8(kUpperU8)), cp);
}

TEST(Cp1250, CzechLettersHaveTheirBytes) {
  EXPECT_EQ(std::string("NAČÍTÁNÍ"), "NA\xC8\xCDT\xC1N\xCD");
  EXPECT_EQ(plat::Utf8ToCp1250(FromU8(u8"ěščřžýáíéúůťďň ĚŠČŘŽÝÁÍÉÚŮŤĎŇ")),
            "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xFA\xF9\x9D\xEF\xF2 \xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9\x8D\xCF\xD2");
  EXPECT_EQ(plat::Cp1250ToUnicode(0xA8), U'\u00A8');  // the annotation marker stays one byte
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  EXPECT_EQ(plat::Utf8ToCp1250(plat::Cp1250ToUtf8(all)), all);
  EXPECT_EQ(plat::UnicodeToCp1250(U'\u0081'), 0x81);  // undefined bytes travel as C1 controls
  EXPECT_EQ(plat::UnicodeToCp1250(U'\u0080'), -1);
}

TEST(Cp1250, UnknownAndMalformedInputBecomesTheReplacement) {
  struct Case {
    const char* utf8;
    const char* cp;
  };
  const Case cases[] = {
      {"a\xE4\xB8\xAD" "b", "a?b"},       // a character the code page lacks
      {"\xF0\x9F\x98\x80", "?"},          // outside the basic plane
      {"\xC0\xAF", "??"},                 // overlong
      {"\xE0\x80\xAF", "???"},            // overlong in three bytes
      {"\xED\xA0\x80", "???"},            // a surrogate
      {"\xF4\x90\x80\x80", "????"},       // beyond U+10FFFF
      {"x\xC4", "x?"},                    // cut short at the end
      {"\xC4x", "?x"},                    // a lead byte without its continuation
      {"\x80\xBF", "??"},                 // stray continuation bytes
      {"\xFF", "?"},
  };
  for (const Case& k : cases) {
    bool complete = true;
    EXPECT_EQ(plat::Utf8ToCp1250(k.utf8, '?', &complete), k.cp) << k.cp;
    EXPECT_FALSE(complete) << k.cp;
  }
  EXPECT_EQ(plat::Utf8ToCp1250("\xE4\xB8\xAD", '_'), "_");
  bool complete = false;
  EXPECT_EQ(plat::Utf8ToCp1250(reinterpret_cast<const char*>(u8"kůň"), '?', &complete), "kůň");
  EXPECT_TRUE(complete);
}

}  // namespace
