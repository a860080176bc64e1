// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "interlocking/kroky_prazdne.h"
#include "interlocking/souhlasy.h"

// Until the consent logic exists no request is shown from here.
bool MaZobrazitZadostSouhlasu(long souhlas) {
  (void)souhlas;
  return false;
}

void VynulujAutomatiku() {}
