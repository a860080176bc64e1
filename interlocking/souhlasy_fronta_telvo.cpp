// The editions' offers of a neighbour.
#include <cstdint>
#include <string>

#include "core/oblast.h"
#include "interlocking/souhlasy.h"

namespace {

// The editions leave no '?' undecided: a train drawn to need a banking
// engine is marked with the area's station that provides it (a blank where
// the area has none), any other with a blank.
char ZnackaPostrkuTelvo(bool vylosovano) { return vylosovano ? PravidlaOblasti().stanicePostrku : ' '; }

}  // namespace

void PripravVlakOdSousedaTelvo(long souhlas, int32_t odkaz, bool doBoxu) {
  std::string radek;
  NabidniVlakSouseda(souhlas, odkaz, doBoxu, ZnackaPostrkuTelvo, radek);
}

void ObnovFrontuSousedaTelvo(long souhlas) { ObnovFrontuSousedaDle(souhlas, false); }
