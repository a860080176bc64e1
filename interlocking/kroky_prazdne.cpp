// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "interlocking/kroky.h"
#include "interlocking/pruchod.h"
#include "interlocking/souhlasy.h"

// Until the consent logic exists no request is shown from here.
bool MaZobrazitZadostSouhlasu(long souhlas) {
  (void)souhlas;
  return false;
}

// The consent boxes answer a click with the consent logic.
void ZpracujKlikNaSouhlas(int, int) {}

// Untying a shunting unit from its route comes with the shunting work.
void PostupPoCesteH(long) {}
void PostupPoCesteP(long) {}

// Shunting units enter their routes with the shunting work.
void VjezdDoCestyH(long) {}
void VjezdDoCestyP(long) {}

// Steps of the interlocking not yet built: they do nothing.
void SouhlasyTik() {}
void VylukaTik() {}
void UklidOpusteneVlaky() {}
void AutomatikaTik() {}

void VynulujAutomatiku() {}
