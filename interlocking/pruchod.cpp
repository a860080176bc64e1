#include "interlocking/pruchod.h"

#include <string_view>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/cesty.h"
#include "interlocking/navesti.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "panel/detail.h"
#include "panel/stav.h"

TKonecCesty DekodujCestu(int seznam, long navestidlo, long slot) {
  TKonecCesty v;
  std::string_view r;
  if (seznam == 1 && slot >= 1 && slot <= kSlotuV) r = SeznamCestV[slot].view();
  if (seznam == 2 && slot >= 1 && slot <= kSlotuH) r = SeznamCestH[slot].view();
  if (seznam == 3 && slot >= 1 && slot <= kSlotuP) r = SeznamCestP[slot].view();
  v.Smer = UrciSmerNavestidla(uint16_t((seznam == 3 ? 2000 : 1000) + navestidlo));
  if (CestaPresPrestavenou(r)) v.Smer = v.Smer == 'S' ? 'L' : 'S';
  if (r.size() < 7) return v;
  v.Konec = uint16_t(CtiCislo(r.substr(r.size() - 7, 4)));
  const long i = IndexKodu(v.Konec);
  const int slotZa = v.Smer == 'S' ? 3 : 0;
  switch (DruhKodu(v.Konec)) {
    case 5: v.Za = ZaznamNeboNula(StanicniKoleje, i).Sousede[slotZa]; break;
    case 6: v.Za = ZaznamNeboNula(TratoveKoleje, i).Sousede[slotZa]; break;
    case 7: v.Za = ZaznamNeboNula(OknaVlaku, i).Sousede[slotZa]; break;
    default: break;
  }
  return v;
}

void AktualizujPredchoziNavestidla(long a) {
  const uint16_t pred = NajdiSouseda2(uint16_t(1000 + a));
  if (DruhKodu(pred) == 3) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(ZaznamNeboNula(Useky, IndexKodu(pred)).Sousede[0]));
    if (t.PrvniUsek != t.PosledniUsek) return;
  }
  for (long b = 1; b <= HlavniNavestidla.Pocet(); ++b) {
    const THlavniNavestidlo& n = HlavniNavestidla[b];
    if (IndexKodu(n.DalsiNavestidlo) != unsigned(a) || n.DalsiNavestidlo == 0 || n.Barva != 10) continue;
    DelkaCestyARychlost(b);
    NastavNavest(b, RychlostNavestiMs, a, 0);
    if (VybraneNavestidlo == b) ZobrazDetailNavestidla(b);
    return;
  }
}

void VjezdDoCestyV(long a) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  // A route being released (negative reference) has no train tied to it.
  if (!n || n->OdkazCesty <= 0) return;
  n->Priznaky3 |= 0x0001;
  const TKonecCesty konec = DekodujCestu(1, a, SlotOdkazu(n->OdkazCesty));
  const long za = IndexKodu(konec.Za);
  DelkaCestyARychlost(a);
  if (DruhKodu(konec.Konec) == 6)
    if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, IndexKodu(konec.Konec))) t->VlakCesty = 0;
  NastavNavest(a, RychlostNavestiMs, za, 0);
  const THlavniNavestidlo& dalsi = ZaznamNeboNula(HlavniNavestidla, za);
  const TTratovaKolej& trat = ZaznamNeboNula(TratoveKoleje, IndexKodu(konec.Konec));
  const bool kratka = DruhKodu(konec.Konec) == 5 || (DruhKodu(konec.Konec) == 6 && trat.PrvniUsek == trat.PosledniUsek);
  if (konec.Za != 0 && dalsi.OdkazCesty > 0 && dalsi.Barva == 10 && kratka)
    StavNavestidla(a, dalsi.Navest.view(), 1);
  AktualizujPredchoziNavestidla(a);
  if (VybraneNavestidlo == a) ZobrazDetailNavestidla(a);
}
