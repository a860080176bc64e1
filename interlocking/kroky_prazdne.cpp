// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "core/nastaveni.h"
#include "core/stav.h"
#include "interlocking/kroky.h"
#include "interlocking/prejezdy.h"
#include "interlocking/pruchod.h"

// The crossing number follows the piece record as the crossing logic reads
// it; until the crossing logic exists no movement approaches a crossing, so
// every crossing may stay open and a set route registers none.
int CisloPrejezduPrvku(long dil) {
  if (!KolejoveDily.Platny(dil) || Nastaveni[NastPrejezdy] == 0) return 0;
  const TKolejovyDil& d = KolejoveDily[dil];
  return d.Prestavniky[0] == 0 ? int(d.Prestavniky[1]) : 0;
}
bool PrejezdMuzeBytOtevren(long, int) { return true; }
uint16_t DobaPriblizeni(long, char) { return 0; }
void UzavriPrejezdyNaCeste(std::string_view, long, char, int) {}

// Untying a shunting unit from its route comes with the shunting work.
void PostupPoCesteH(long) {}
void PostupPoCesteP(long) {}

// Shunting units enter their routes with the shunting work.
void VjezdDoCestyH(long) {}
void VjezdDoCestyP(long) {}

// Steps of the interlocking not yet built: they do nothing.
void VylukaTik() {}
void PrejezdyTikCesty() {}
void PrejezdyTikPrvky() {}
void PrejezdyTikVlaky() {}
void AutomatikaTik() {}

void VynulujAutomatiku() {}
