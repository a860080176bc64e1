/*
 * Tells the operator which delayed trains are close to entering the area, each by a message with
 * the train's number and its delay in minutes. One routine scans the whole day's list in a single
 * pass; the other looks at one row per call, at UkazatelZpozdeni, which keeps its place between
 * calls. Both report only a train that has a positive delay, runs today and is not in the area
 * yet.
 */
#include "timetable/kroky.h"

#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "movement/zpravy_obsluze.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"

namespace {

void Ohlas(std::string_view radek, int32_t minuty) {
  PridejZpravu("ZPOŽDĚNÍ: VL." + OrizniMezery(Kopiruj(radek, 1, 5)) + " +" + PrevedCisloNaText(minuty) + " MIN.");
}

}  // namespace

void VypisZpozdeniPriStartu() {
  std::string radek;
  for (long r = 0; r < PocetVlakuDne; ++r) {
    NactiRadekGVD(r, radek);
    const std::string t = Kopiruj(radek, 7, 4);
    const int32_t doVstupu = RozdilMinut(CasHHMM, t);
    if (doVstupu < 1 || doVstupu > 49) continue;
    const int32_t i = NajdiVlakVIndexu(Kopiruj(radek, 1, 5));
    if (i < 0) continue;
    const TVlakDne& e = VlakyDne[i];
    const int32_t doZpozdeneho = RozdilMinut(CasHHMM, PrictiMinuty(t, e.Zpozdeni));
    if (e.Zpozdeni > 0 && e.JedeDnes == 1 && doZpozdeneho >= 1 && doZpozdeneho <= 49 &&
        !JeVlakVOblasti(DoplnZprava(Kopiruj(radek, 1, 5), ' ', 5)))
      Ohlas(radek, e.Zpozdeni);
  }
}

void OhlasZpozdeni() {
  if (PocetVlakuDne == 0) return;
  TRadekGVD radek;
  NactiRadekGVD(UkazatelZpozdeni, radek);
  const int32_t a = RozdilMinut(PrictiMinuty(Usek(radek, 7, 4), -10), CasHHMM);
  if (a <= 0) return;
  const int32_t i = NajdiVlakVIndexu(Usek(radek, 1, 5));
  if (i >= 0 && !JeVlakVOblasti(DoplnZprava(Kopiruj(radek, 1, 5), ' ', 5)) && a < 60 && SimulacniCas > 800 &&
      VlakyDne[i].Zpozdeni > 0 && VlakyDne[i].JedeDnes == 1)
    Ohlas(radek, VlakyDne[i].Zpozdeni);
  // The pointer moves on whether or not the row gave a message, so a train not reported now waits
  // for the next round.
  ++UkazatelZpozdeni;
  if (UkazatelZpozdeni >= PrvniNecasovanyRadek || UkazatelZpozdeni >= PocetVlakuDne)
    UkazatelZpozdeni = PrvniRadekVlaku == 65535 ? 0 : PrvniRadekVlaku;
}
