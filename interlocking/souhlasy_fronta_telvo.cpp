// The editions' offers of a neighbour.
#include <cstdint>
#include <string>

#include "edition/profil.h"
#include "interlocking/souhlasy.h"

namespace {

// The editions announce no banking engine from a station of their own: in
// TELVO-9 a '?' train needs none, in 3U and 3N it is marked 'E' when drawn.
char ZnackaPostrkuTelvo(bool vylosovano) {
  if (Profil().sestaveni == Sestaveni::Telvo9) return ' ';
  return vylosovano ? 'E' : ' ';
}

}  // namespace

void PripravVlakOdSousedaTelvo(long souhlas, int32_t odkaz, bool doBoxu) {
  std::string radek;
  NabidniVlakSouseda(souhlas, odkaz, doBoxu, ZnackaPostrkuTelvo, radek);
}

void ObnovFrontuSousedaTelvo(long souhlas) { ObnovFrontuSousedaDle(souhlas, false); }
