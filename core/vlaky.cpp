/*
 * Frees a run record by clearing it whole, then setting the fields whose free value is not zero.
 */
#include "core/vlaky.h"

#include "core/stav.h"

void VynulujVlak(long n) {
  TVlak* v = JeZaznamVlaku(n) ? &Vlaky[n] : nullptr;
  if (!v) return;
  *v = TVlak{};
  v->Priznaky = 1;
  v->NavaznyVlak = -1;
  v->PocetLokomotiv = 1;
  v->Rezerva2 = -1;
  v->Zpozdeni = 1000;
  v->HlaseneZpozdeni = 1000;
  v->ProcentoRychlosti = 100;
  v->PismenoRady = ' ';
  v->PismenoStanice = ' ';
}
