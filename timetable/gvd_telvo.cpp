// The editions' forms of the lookups over the timetable's lines.
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"

namespace {

// Whether the set leaves before the taking train comes: false when the
// time of the taking line or record lies ahead of now.
bool OdjedePred(std::string_view cas, std::string_view ted) {
  if (RozdilMinut(cas, ted) < 0) return false;
  return !(!(cas < ted) && PrevedCasNaMinuty(cas) - PrevedCasNaMinuty(ted) < 960);
}

// Stations 5000 or more apart on the line: a set handed over at one is no
// set of the other. A letter that names no station of the area has no
// position, so it never makes the two far apart.
bool JsouDaleko(char a, char b) {
  const long sa = a - 'A' + 1, sb = b - 'A' + 1;
  if (a < 'A' || a > 'Z' || b < 'A' || b > 'Z' || !Stanice.Platny(sa) || !Stanice.Platny(sb)) return false;
  return std::labs(long(Stanice[sa].Poloha) - long(Stanice[sb].Poloha)) >= 5000;
}

}  // namespace

bool NajdiRadekNavaznehoVlakuTelvo(std::string_view cislo, char stanice) {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  bool vysledek = true;
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    NactiRadekGVD(r, radek);
    const char predani = Znak(radek, 17) != ' ' ? Znak(radek, 17) : Znak(radek, 18);
    if (predani == ' ' || stanice == ' ') continue;
    const std::string cas = Kopiruj(radek, 7, 4);
    if (Kopiruj(radek, 31, 5) != cislo || !JedeVDen(DenCasuGVD(cas), Znak(radek, 19), "", 1)) continue;
    if (stanice != predani && JsouDaleko(stanice, predani)) continue;
    vysledek = OdjedePred(cas, ted);
    break;
  }
  // A running train that takes the set over, wherever it does.
  for (long i = 1; vysledek && i <= PocetZaznamuVlaku(); ++i) {
    const std::string_view v = Vlaky[i].RadekVlaku.view();
    if (!v.empty() && Kopiruj(v, 31, 5) == cislo) vysledek = false;
  }
  // The run schedule: the first record of the train that runs on its day.
  // While a start is built, a record of its minute lies behind it, as the
  // schedule's pointer has it: the start has made it or placed its train,
  // and it comes no more (telvo3u's 2440, placed at Lesany by a start at
  // 14:20, the minute of its set's record, stood there as a set waiting
  // for that record, and never left).
  for (long i = 1; vysledek && i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (DoplnZleva(OrizniMezery(z.Vlak.view()), ' ', 5) != cislo) continue;
    const std::string cas = Kopiruj(z.Cas.view(), 1, 4);
    if (!JedeVDen(DenCasuGVD(cas), z.Den, "", 1)) continue;
    vysledek = OdjedePred(cas, ted) || (NacitaniStartu && cas == ted);
    break;
  }
  return vysledek;
}
