// The signals between the area and its lines kept in step with the traffic:
// routes set onto an occupied line section, or kept by a signal's automatic
// working, become ordinary routes once the line ahead is free; a signal
// whose route leads onto a free line shows the line speed; and the exit
// signals of the neighbouring stations at the line's far end (the watch
// records) fall to stop behind a train and clear again for the next.
#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "interlocking/cesty.h"
#include "interlocking/navesti.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "movement/dohled.h"
#include "movement/kroky.h"
#include "movement/obsazeni.h"
#include "movement/useky.h"
#include "panel/cesty_na_planu.h"
#include "panel/detail.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "timetable/cas.h"

namespace {

// The element before the route's end: the group before the last of the
// route string.
uint16_t PredposledniPrvek(std::string_view cesta) { return KodSkupiny(cesta, long(cesta.size() / 4) - 1); }

// The route of slot b becomes an ordinary one: the movement that waited for
// the line resumes at once when the element in front of the signal is free.
void Probud(long i, long slot) {
  const uint16_t pred = NajdiSouseda2(uint16_t(1000 + i));
  const bool volno = (DruhKodu(pred) == 3 && !JeUsekObsazen(IndexKodu(pred))) ||
                     (DruhKodu(pred) == 4 && !JePrvek4Obsazen(IndexKodu(pred)));
  if (volno) CasyPohybuV[slot].Konec = 255;
}

void KontrolujCasCesty(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  if (!Mezi(n.OdkazCesty, 11001, 11999)) return;
  const long slot = SlotOdkazu(n.OdkazCesty);
  if (slot < 1 || slot > kSlotuV) return;
  const std::string cesta = SeznamCestV[slot].str();
  UzavriPrejezdyNaCeste(cesta, slot, 'V', 1);
  const uint16_t e = PredposledniPrvek(cesta);
  if (DruhKodu(e) != 3 || !JeUsekVolny(IndexKodu(e))) return;
  if (cesta.size() > 4) RozsvitVlakovouCestu(i, std::string_view(cesta).substr(4), 1, 10, 0, 0);
  Probud(i, slot);
  n.OdkazCesty -= 10000;
}

void KontrolujKonecCesty5(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  if (!Mezi(n.OdkazCesty, 5001, 5999)) return;
  const long slot = SlotOdkazu(n.OdkazCesty);
  if (slot < 1 || slot > kSlotuV) return;
  const std::string cesta = SeznamCestV[slot].str();
  const uint16_t e = PredposledniPrvek(cesta);
  if (DruhKodu(e) == 3 && ZaznamNeboNula(Useky, IndexKodu(e)).Barva != 8) return;
  if (DruhKodu(e) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(e)).Barva != 2) return;
  if (DruhKodu(e) != 3 && DruhKodu(e) != 4) return;
  n.OdkazCesty -= 4000;
  Probud(i, slot);
  if (cesta.size() > 4) RozsvitVlakovouCestu(i, std::string_view(cesta).substr(4), 1, 10, 0, 0);
}

void SledujNavestidloCesty(long i) {
  THlavniNavestidlo& n = HlavniNavestidla[i];
  if (n.Barva != 10 || n.Navest.Znak(2) == 'T' || Pozice("#", n.Jmeno.view()) > 0) return;
  const long slot = SlotOdkazu(n.OdkazCesty);
  if (slot < 1 || slot > kSlotuV || SeznamCestV[slot].size() <= 10) return;
  const uint16_t e = PredposledniPrvek(SeznamCestV[slot].view());
  if (DruhKodu(e) != 3) return;
  const TUsek& u = ZaznamNeboNula(Useky, IndexKodu(e));
  const TTratovaKolej& M = ZaznamNeboNula(TratoveKoleje, u.Sousede[0] % 1000);
  const bool kresleno = M.PrvniUsek != M.PosledniUsek && ZaznamNeboNula(Useky, M.PrvniUsek).X <= 8999 &&
                        ZaznamNeboNula(Useky, M.PosledniUsek).X <= 8999;
  if (!kresleno && !(u.Priznaky & 0x20)) return;
  if (!(u.Priznaky & 0x20)) {
    const int32_t u2 = NajdiSousedniUsek(IndexKodu(e), 'C');
    const TUsek* d = u2 > 0 ? ZaznamKZapisu(Useky, u2) : nullptr;
    if (!d || d->Barva != 8 || d->X + d->Y == 0 || d->Delka < 2) return;
  }
  std::string navest = n.Navest.str();
  navest.resize(2, '0');
  navest[1] = 'T';
  n.Navest = navest;
  if (VybraneNavestidlo == i && BarvaBodu(370, 14) != 10) ZobrazDetailNavestidla(i);
}

char VyberNahodnyZnak(int64_t cas, std::string_view text) {
  if (text.empty()) return 'T';
  if (text.size() == 1 || cas / 400 >= 3) return text[0];
  return text[size_t(NahodneCislo(int32_t(text.size())))];
}

void SledujNavestidloUseku(long k) {
  TVstupNaTrat& z = VstupyNaTrat[k];
  THlavniNavestidlo* s = ZaznamKZapisu(HlavniNavestidla, z.Navestidlo);
  const TUsek* u = ZaznamKZapisu(Useky, z.Usek);
  if (!s || !u) return;
  const uint8_t barva = u->Barva;
  if (barva != z.Barva) {
    if (barva == 8 && z.Barva == 12) z.CasZmeny = SimulacniCas;
    if (barva == 12 && z.Barva == 8) {
      s->Navest = "00";
      s->Barva = 8;
      z.Vlak = 0;
    }
  }
  z.Barva = barva;
}

void KontrolujZaznamVlaku(long k) {
  TVstupNaTrat& z = VstupyNaTrat[k];
  THlavniNavestidlo* s = ZaznamKZapisu(HlavniNavestidla, z.Navestidlo);
  const long vlak = PlatnyVlak(z.Vlak);
  if (!s || s->Navest.str() != "00" || vlak == 0) return;
  const int64_t a = int64_t(SimulacniCas) - z.CasZmeny, b = int64_t(SimulacniCas) - z.CasVjezdu;
  if (b <= 100 || a <= 600 || Vlaky[vlak].RadekVlaku.Znak(28) != 'T') return;
  if (JeCasHHMM(z.CasOdjezdu.view()) && RozdilMinut(z.CasOdjezdu.view(), CasHHMM) <= -3) return;
  const uint16_t pred = NajdiSouseda2(uint16_t(1000 + z.Navestidlo));
  if (DruhKodu(pred) != 3 || ZaznamNeboNula(Useky, IndexKodu(pred)).Barva != 8) return;
  std::string navest = s->Navest.str();
  navest[0] = VyberNahodnyZnak(a, z.Navesti.view());
  s->Navest = navest;
  s->Barva = 10;
  z.CasVjezdu = 2147483647;
}

}  // namespace

void ObsluzCasovaceNavestidel() {
  for (long k = 1; k <= long(PocetKrizku) && k <= kMezVstupuNaTrat; ++k) {
    KontrolujZaznamVlaku(k);
    SledujNavestidloUseku(k);
  }
  // A fixed walk each tick: each record is tested in place (after each step
  // that may change it) before a step is called for it.
  long i = 0;
  for (const THlavniNavestidlo& n : HlavniNavestidla) {
    ++i;
    if (Mezi(n.OdkazCesty, 11001, 11999)) KontrolujCasCesty(i);
    if (n.Barva == 10) SledujNavestidloCesty(i);
    if (n.Barva != 10 || n.Navest.Znak(2) != '0' || n.DalsiNavestidlo == 0) continue;
    const THlavniNavestidlo* dalsi = ZaznamKZapisu(HlavniNavestidla, IndexKodu(n.DalsiNavestidlo));
    if (dalsi && Pozice("#", dalsi->Jmeno.view()) > 0) StavNavestidla(i, dalsi->Navest.view(), 0);
  }
}

void KontrolujKonceCest() {
  // A fixed walk each tick: the route link is tested in the record before
  // the signal is served.
  long i = 0;
  for (const THlavniNavestidlo& n : HlavniNavestidla) {
    ++i;
    if (Mezi(n.OdkazCesty, 5001, 5999)) KontrolujKonecCesty5(i);
  }
}
