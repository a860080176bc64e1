/*
 * Weighs the station track at a main signal, the train on it and its timetable departure to tell
 * whether a route may close its crossing yet. The answer starts from the track's flag and the
 * colour of the signal's other neighbour, and the time tests after that can only turn it to 0.
 * Besides the return value, callers share SekundyDoOdjezdu and bit 0x02 of the signal's Priznaky3,
 * which an answer of 1 clears.
 */
#include "timetable/hospodarne_prejezdy.h"

#include <string>

#include "core/kody.h"
#include "core/koleje.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/kontrola_gvd.h"
#include "movement/itinerar.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

constexpr int32_t kPulDne = 43200;

int32_t SekundyDoOdjezduVlaku(long vlak, char stanice, int32_t navic, bool& platne) {
  platne = false;
  const std::string odjezd = UrciCasVeStanici(vlak, stanice, 2);
  if (odjezd == "****") return 0;
  platne = true;
  std::string ted;
  for (char c : CasText)
    if (c != ':') ted.push_back(c);
  // The timetable gives hours and minutes only, so "0815" becomes "081500" to match the clock text
  // without its colons.
  return RozdilSekund(ted, odjezd + "00") + navic;
}

}  // namespace

uint8_t MaSeUzavritPrejezd(long a, uint16_t konec, int x) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, a);
  // These early exits leave SekundyDoOdjezdu at its previous value; it is zeroed only further
  // down.
  if (!n || Nastaveni[NastHospodarnePrejezdy] == 0 || (n->Priznaky & 0x4000)) return 1;
  if (x > 0 && n->Prejezd == 0) n->Prejezd = uint16_t(x);
  if (x == 0) x = n->Prejezd;
  const int32_t T = x > 0 ? int32_t(ZaznamNeboNula(Prejezdy, x).DobaZavirani) : 60;

  const uint16_t P = NajdiSouseda1(uint16_t(1000 + a));
  const uint16_t Q = NajdiSouseda2(uint16_t(1000 + a));
  const unsigned k = DruhKodu(konec);
  const long E = IndexKodu(konec);
  SekundyDoOdjezdu = 0;
  uint8_t R = 1;
  if (DruhKodu(P) == 5) {
    const long S = IndexKodu(P);
    const TStanicniKolej& kolej = ZaznamNeboNula(StanicniKoleje, S);
    const long r = (kolej.Vlak >= 1 && kolej.Vlak <= kMezVlaku && Vlaky.Platny(kolej.Vlak)) ? kolej.Vlak : 0;
    const bool priznakS = TestujPriznakKoleje(S);
    const uint8_t barvaQ = DruhKodu(Q) == 4 ? ZaznamNeboNula(KolejoveDily, IndexKodu(Q)).Barva : 0;
    R = (!priznakS || ((barvaQ == 10 || barvaQ == 12) && r != 0)) ? 1 : 0;
    const char stanice = kolej.Jmeno.Znak(1);
    const bool stejnaStanice = ZaznamNeboNula(StanicniKoleje, E).Jmeno.Znak(1) == stanice;
    const bool bezCekani = (k == 5 && (!priznakS || (TestujPriznakKoleje(E) && stejnaStanice))) || (k == 6 && !priznakS);
    if (!bezCekani && r != 0 && (k == 5 || k == 6)) {
      const TVlak& vlak = Vlaky[r];
      const std::string prijezd = UrciCasVeStanici(r, stanice, 1);
      bool platne = false;
      // T is also part of the limit below and cancels out there: with T 30, approach time 20 and
      // limit 10, 35 seconds to departure give 45, which is above 42, so the answer is 0.
      const int32_t navic = x > 0 ? T - int32_t(n->DobaPriblizeni) : 0;
      const int32_t s = SekundyDoOdjezduVlaku(r, stanice, navic, platne);
      const bool bezZastaveni = prijezd == UrciCasVeStanici(r, stanice, 2) && barvaQ != 12;
      if (platne && !bezZastaveni && vlak.RadekVlaku.Znak(1) < '3') {
        // A departure already due, or half a day or more away, counts as no wait.
        SekundyDoOdjezdu = (s > 0 && s < kPulDne) ? s : 0;
        if (s > T + Nastaveni[NastLimitHospodarnych] + 2 && s < kPulDne) R = 0;
        // A late train gives 0 here even when its departure time has passed.
        if (priznakS && k == 5 && !TestujPriznakKoleje(E) && barvaQ != 12 && vlak.Zpozdeni > 0) R = 0;
      }
    }
  }
  if (R == 1) n->Priznaky3 &= uint16_t(~2);
  return R;
}

void VypniHospodarnePrejezdy() {
  if (Nastaveni[NastHospodarnePrejezdy] == 1) return;
  // Only a crossing that is closing takes the short deadline: one already
  // closed keeps none, or it would count as far from its train and open.
  for (long i = 1; i <= Prejezdy.Pocet(); ++i)
    if (Prejezdy[i].Priznaky & 0x02) Prejezdy[i].Termin = 10;
  for (long a = 1; a <= HlavniNavestidla.Pocet(); ++a) HlavniNavestidla[a].Priznaky3 &= uint16_t(~(0x02 | 0x04));
}
