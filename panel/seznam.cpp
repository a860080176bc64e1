#include "panel/seznam.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/vypousteni.h"
#include "timetable/stav.h"

namespace {

constexpr int kBarvaSeznamu = 3;
constexpr int kRadkuSeznamu = 7;
constexpr int kNejviceProhledanych = 250;

int RadekY(int r) { return 4 + 10 * r; }

// HHMM as "h.mm" or "hh.mm" with the leading zero of the hour as a blank.
std::string CasSTeckou(const std::string& cas) {
  std::string t = Kopiruj(cas, 1, 2) + "." + Kopiruj(cas, 3, 2);
  if (Znak(t, 1) == '0') NastavZnak(t, 1, ' ');
  return t;
}

// The trains offered to the station on the consent box of line track t.
void NabizeneVlaky(long trat, int& r) {
  const long k = NajdiSouhlasTrate(trat);
  if (!Souhlasy.Platny(k)) return;
  for (const auto& nabidka : Souhlasy[k].Nabidky) {
    if (nabidka == "     ") continue;
    const std::string text = nabidka.str();
    const std::string cislo = Kopiruj(text, 1, 5);
    const int32_t i = NajdiJedouciVlak(cislo);
    std::string radek = Kopiruj(text, 12, 3) + " " + cislo;
    if (i >= 0 && i < PocetVlakuDne) {
      const TVlakDne& vlak = VlakyDne[i];
      radek += " " + CasSTeckou(PrictiMinuty(vlak.Cas.view(), -int32_t(vlak.Zpozdeni)));
      if (vlak.Zpozdeni > 0) radek += "+" + DoplnZleva(PrevedCisloNaText(vlak.Zpozdeni), ' ', 4);
    }
    Text(192, RadekY(r), kBarvaSeznamu, Kopiruj(radek, 1, 20), "spec8");
    ++r;
  }
}

// The trains due to enter the area at station s, from the dispatch pointer
// on; after the last timed entry the scan goes on with tomorrow's list.
void VlakyKVjezdu(char stanice, int& r) {
  // The list ends at the first line that is not a timed one; a list that
  // holds no timed line has nothing to show.
  const long konec = std::min<long>(PrvniNecasovanyRadek, PocetVlakuDne);
  if (konec <= 0 || r >= kRadkuSeznamu) return;
  uint8_t den = Nastaveni[NastDen];
  long i = UkazatelVypousteni % konec;
  for (int krok = 0; krok < kNejviceProhledanych; ++krok) {
    const TVlakDne& vlak = VlakyDne[i];
    std::string radek;
    // A line that cannot be read ends the list quietly.
    if (!CtiRadekGVD(vlak.Zaznam, radek)) return;
    const int32_t d = RozdilMinut(CasHHMM, vlak.Cas.view());
    if (d < -60) return;
    if (d >= 0 && d < 720 && vlak.JedeDnes == 1 && Znak(radek, 16) == stanice &&
        (JedeVDen(den, Znak(radek, 19), "", 2) || Znak(radek, 19) == 'P')) {
      std::string text = Kopiruj(radek, 12, 3) + " " + Kopiruj(radek, 1, 5) + " " + Kopiruj(radek, 7, 2) + "." +
                         Kopiruj(radek, 9, 2);
      if (Znak(text, 11) == '0') NastavZnak(text, 11, ' ');
      Text(192, RadekY(r), kBarvaSeznamu, Kopiruj(text, 1, 20), "spec8");
      if (vlak.Zpozdeni > 0 && d <= 60)
        Text(290, RadekY(r), kBarvaSeznamu, "+" + DoplnZleva(PrevedCisloNaText(vlak.Zpozdeni), ' ', 3), "spec8");
      if (++r >= kRadkuSeznamu) return;
    }
    if (++i >= konec) {
      i = 0;
      den = uint8_t(den % 7 + 1);
    }
  }
}

}  // namespace

void PodkladSeznamu(uint8_t barva) {
  if (Profil().edice) return PodkladSeznamuTelvo(barva);
  Obdelnik(182, 0, 315, 77, barva);
  if (barva == 1) Obrys(184, 2, 313, 75, 8);
  if (barva == 0) KonecSeznamu = kBezCasu;
}

void VyprsSeznam() {
  if (SimulacniCas >= KonecSeznamu) PodkladSeznamu(0);
}

void SeznamVlakuStanice(long trat, char stanice) {
  if (Profil().edice) return SeznamVlakuStaniceTelvo(stanice);
  PodkladSeznamu(1);
  int r = 0;
  NabizeneVlaky(trat, r);
  VlakyKVjezdu(stanice, r);
  KonecSeznamu = CasZa(600);
}
