// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "interlocking/kroky.h"
#include "interlocking/souhlasy.h"

// Until the consent logic exists no request is shown from here.
bool MaZobrazitZadostSouhlasu(long souhlas) {
  (void)souhlas;
  return false;
}
// Stand-ins for interlocking procedures that the panel calls before the
// interlocking itself is built. The crossing number follows the piece record
// as the crossing logic reads it; the rest do nothing: there are no routes,
// no queued commands and no approaching movements yet.
#include "core/nastaveni.h"
#include "core/stav.h"
#include "interlocking/prejezdy.h"
#include "interlocking/rychlosti.h"

int CisloPrejezduPrvku(long dil) {
  if (!KolejoveDily.Platny(dil) || Nastaveni[NastPrejezdy] == 0) return 0;
  const TKolejovyDil& d = KolejoveDily[dil];
  return d.Prestavniky[0] == 0 ? int(d.Prestavniky[1]) : 0;
}

bool PrejezdMuzeBytOtevren(long, int) { return true; }

void PrejezdAFrontaStanice(long) {}

void ZrusPriznakPrejezdu(long) {}

char RychlostCestyMs(std::string_view, int) { return 0; }
// Steps of the interlocking not yet built: they do nothing.

void FrontyStanicTik() {}
void SouhlasyTik() {}
void VylukaTik() {}
void PrejezdyTikCesty() {}
void PrejezdyTikPrvky() {}
void PrejezdyTikVlaky() {}
void AktualizujNavestidla() {}
void UklidOpusteneVlaky() {}
void AutomatikaTik() {}

void VynulujAutomatiku() {}
