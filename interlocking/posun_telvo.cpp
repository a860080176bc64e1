// The editions' passage of shunting units: the unit joins the end's label
// on the side the start signal faces (appended running L, put in front
// running S) and is taken from there and marked standing by the same rule,
// whatever pieces the route passes; the end's body piece counts no passage.
#include "interlocking/posun.h"

namespace {

constexpr TPravidlaPosunu kPravidlaTelvo = {.obraceni = false, .znackyPruchodu = false};

}  // namespace

void VjezdDoCestyHTelvo(long a) { VjezdDoCestyDle('H', a, kPravidlaTelvo); }
void VjezdDoCestyPTelvo(long a) { VjezdDoCestyDle('P', a, kPravidlaTelvo); }
void PostupPoCesteHTelvo(long a) { PostupPoCesteDle('H', a, kPravidlaTelvo); }
void PostupPoCestePTelvo(long a) { PostupPoCesteDle('P', a, kPravidlaTelvo); }
void ZrusCestuHTelvo(long a) { ZrusCestuPosunuDle('H', a, kPravidlaTelvo); }
void ZrusCestuPTelvo(long a) { ZrusCestuPosunuDle('P', a, kPravidlaTelvo); }
