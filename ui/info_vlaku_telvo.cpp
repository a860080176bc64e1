// The editions' train information line.
#include "ui/info.h"

std::string SestavInfoVlakuTelvo(long vlak, long prvek, long kolej) {
  static constexpr TvarInfoVlaku kTvar{", ZAST.:", ",DIF.:", false, false};
  return SestavInfoVlakuDle(vlak, prvek, kolej, kTvar);
}
