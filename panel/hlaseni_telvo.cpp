// The editions' message line and information line.
#include "core/stav.h"
#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"

namespace {

// In a text of 60 characters with commas at 40 and 50 the break comes after 50; with the one at 40
// alone the text stays on one line.
long BodZalomeniTelvo(std::string_view text) {
  const long n = long(text.size());
  if (n < 56) return 0;
  for (long p = 48; p <= n; ++p) {
    const char c = Znak(text, p);
    if (c == ',' || c == '/') return p;
  }
  return 0;
}

}  // namespace

void HlaseniTelvo(std::string_view text, uint8_t typ) { HlaseniDle(text, typ, BodZalomeniTelvo); }

void SmazHlaseniTelvo(uint8_t typ) { VyplnRadekHlaseni(typ); }

void KresliInfoRadekTelvo(uint8_t zobrazit) {
  // Here the whole kind is compared, not its last digit, so 11 is grey.
  KresliInfoPruh(399, zobrazit * (DruhCesty <= 1 ? 2 : 8), zobrazit != 0);
}
