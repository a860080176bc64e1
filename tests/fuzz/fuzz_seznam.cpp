// Fuzz target of a station's train list: the text as the text window's
// memo reads it, and the positioning at several times of day, scrolled as
// the list is when it opens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/forms.h"
#include "ui/seznamy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vstup(reinterpret_cast<const char*>(data), size);
  plat::Form forma;
  plat::Memo memo{&forma};
  memo.SetBounds(4, 26, 792, 570);
  memo.SetText(vstup);
  for (std::string_view cas : {"0000", "0200", "0201", "0730", "1200", "2359", "9999", "", "07", "ab:c"}) {
    const long n = NajdiRadekSeznamu(memo.Lines(), cas);
    if (n < 0 || n >= long(memo.Lines().size()) + (memo.Lines().empty() ? 1 : 0)) std::abort();
    memo.SetTopLine(0);
    for (long i = 0; i < n; ++i) memo.ScrollLineDown();
    if (memo.TopLine() > memo.MaxTopLine() || memo.TopLine() > n) std::abort();
  }
  return 0;
}
