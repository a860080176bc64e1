// The digit keys over a consent box: the train the neighbouring station
// offers on this line track is offered on the parallel line track with
// that track number instead, and the offer here counts as refused.
#include <cstdint>
#include <string>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/souhlasy.h"
#include "panel/souhlasy.h"
#include "panel/zasobnik.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/vypousteni.h"
#include "ui/mys.h"
#include "ui/povely.h"

namespace {

constexpr uint16_t kNumerickaNula = 96;
constexpr int16_t kOdmitnut = 0x04;
// A box that shows a request, or whose line has its consent, takes no
// offer from another track.
constexpr int16_t kBoxObsazen = 0x11;
constexpr int32_t kOdkladPoPresunu = 1200;

// The first two letters of the short names of the line's two stations,
// joined; a letter that names no station of the area adds nothing.
std::string DejKodyStanicTrate(const TTratovaKolej& t) {
  std::string kody;
  for (long i : {1, 3}) {
    const TStanice* st = StaniceDlePismene(t.Stanice.Znak(i));
    if (st) kody += Kopiruj(st->Nazev.view(), 1, 2);
  }
  return kody;
}

// The first consent box whose place holds (x, y); 0 when none.
long NajdiBoxProKlavesu(int x, int y) {
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const TSouhlas& s = Souhlasy[b];
    if (s.X < x && x < s.X + 65 && s.Y - 4 < y && y < s.Y + 12) return b;
  }
  return 0;
}

}  // namespace

void ZpracujCislicovouKlavesu(uint16_t klavesa) {
  if (klavesa >= kNumerickaNula && klavesa <= kNumerickaNula + 5) klavesa = uint16_t('0' + klavesa - kNumerickaNula);
  const char cislice = char(klavesa);
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  const long b = NajdiBoxProKlavesu(x, y);
  if (b == 0) return;
  const long t = ZjistiTratSouhlasu(b);
  if (!TratoveKoleje.Platny(t)) return;
  const TTratovaKolej& trat = TratoveKoleje[t];
  if (trat.Stanice.Znak(2) == cislice) return;
  std::string hledana = DoplnZprava(trat.Stanice.view(), ' ', 3);
  hledana[1] = cislice;
  const std::string kody = DejKodyStanicTrate(trat);

  TSouhlas& box = Souhlasy[b];
  // The offer's number, and its key in the timetable for a train that the
  // day's list does not hold.
  const std::string nabidka = DoplnZprava(Kopiruj(box.Nabidky[0].view(), 1, 18), ' ', 18);
  if (Kopiruj(nabidka, 1, 5) == "     ") return;  // nothing offered
  for (long i = 1; i <= TratoveKoleje.Pocet(); ++i) {
    const TTratovaKolej& k = TratoveKoleje[i];
    const bool souhlasi = DoplnZprava(k.Stanice.view(), ' ', 3) == hledana ||
                          (i != t && k.Stanice.Znak(2) == cislice && DejKodyStanicTrate(k) == kody);
    if (!souhlasi) continue;
    const long q = NajdiSouhlasTrate(i);
    if (!Souhlasy.Platny(q)) return;
    int32_t f = NajdiVlakVIndexu(Kopiruj(nabidka, 1, 5));
    if (f < 0) f = NajdiRadekGVDPodleKlice(nabidka);
    if (f < 0 || (Souhlasy[q].Priznaky & kBoxObsazen)) continue;
    PripravVlakOdSouseda(q, f, true);
    box.Priznaky = int16_t(box.Priznaky | kOdmitnut);
    bool rozsvicen = false;
    KresliSouhlas(b, rozsvicen);
    box.DalsiUdalost = SimulacniCas + kOdkladPoPresunu;
    UpravFrontuSouseda(b, 1, 'D');
    ObnovFrontuSouseda(b, true);
    return;
  }
}
