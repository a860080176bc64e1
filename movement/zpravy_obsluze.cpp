/*
 * Keeps the operator's list of six messages and announces departures that are 15 or 10 minutes
 * away. KontrolujOdjezdy passes the code of each station track and window to KontrolujOdjezd,
 * which reads the run numbers from the label of an occupied one and calls OhlasOdjezd, which adds
 * the text through PridejZpravu. Flag 0x40 of the run remembers between checks that an
 * announcement was made.
 */
#include "movement/zpravy_obsluze.h"

#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "core/zvuky.h"

void PridejZpravu(std::string_view text) {
  // The time counts towards the 60 characters, so a long text loses its end.
  const std::string radek = Kopiruj(CasText + " " + std::string(text.substr(0, 60)), 1, 60);
  // A value from outside 1..7 (a damaged saved situation) counts as a full
  // list.
  if (DalsiRadekZprav >= 1 && DalsiRadekZprav <= 6) {
    ZpravyObsluze[DalsiRadekZprav] = radek;
    ++DalsiRadekZprav;
  } else {
    // When full, the lines move up by one, the oldest drops out, and 7 marks the list as still
    // full.
    for (long i = 1; i <= 5; ++i) ZpravyObsluze[i] = ZpravyObsluze[i + 1];
    ZpravyObsluze[6] = radek;
    DalsiRadekZprav = 7;
  }
  if (VybranaZalozka == 7) {
    KresliTextovouStranku();
  } else {
    NovaZprava = 1;
    // Item 7 is read just when the bar has that many items.
    if (PocetRadkuLisy >= 7)
      Text(int(PolozkyLisy[7].X) + LevyOkrajHlavicky - 395, 68, 15, PolozkyLisy[7].Titulek.view(), "spec8");
  }
  PrehrajZvuk(6);
}

void OhlasOdjezd(long vlak, int32_t minuty, std::string_view nazev) {
  if (!JeZaznamVlaku(vlak)) return;
  const TVlak& v = Vlaky[vlak];
  std::string text = PrevedCisloNaText(minuty) + " MIN. DO ODJ.VL." + OrizniMezery(Kopiruj(v.RadekVlaku.view(), 1, 5));
  if (v.PismenoStanice >= 'A' && v.PismenoStanice <= 'Z')
    text += " ZE ST." + OrizniMezery(ZaznamNeboNula(Stanice, v.PismenoStanice - 'A' + 1).Nazev.view());
  // The first character of the name is the station's letter and is left out.
  text += ". SV NA KOL." + Kopiruj(nazev, 2, 255);
  PridejZpravu(text);
  // The 10-minute notice also goes out through ZapisZpravu, the 15-minute one does not.
  if (minuty < 12) ZapisZpravu(text);
}

void KontrolujOdjezd(uint16_t kod) {
  uint16_t druh = 0, index = 0;
  RozlozKod(kod, druh, index);
  uint16_t dil = 0;
  std::string_view jmeno, naPopisku;
  if (druh == 5 && StanicniKoleje.Platny(index)) {
    dil = DejPrvekKoleje(index);
    jmeno = StanicniKoleje[index].Jmeno.view();
    naPopisku = StanicniKoleje[index].Popisek.view();
  } else if (druh == 7 && OknaVlaku.Platny(index)) {
    dil = DejPrvekPopisku(index);
    jmeno = OknaVlaku[index].Jmeno.view();
    naPopisku = OknaVlaku[index].Popisek.view();
  } else {
    return;
  }
  if (dil == 0 || ZaznamNeboNula(KolejoveDily, dil).Barva != 12 || Pozice("#", naPopisku) == 0) return;
  // A label naming a run: the name and the label are copied, as the
  // announcements below write and draw.
  const std::string nazev(jmeno);
  std::string popisek(naPopisku);

  for (long p = Pozice("#", popisek); p > 0; p = Pozice("#", popisek)) {
    const long vlak = CtiCislo(Usek(popisek, p + 2, 5));
    // Cutting the copy through the '#' lets the next search find the following group. In "#=00012"
    // the run is read from the fifth-digit field two places after the mark, giving 12.
    Smaz(popisek, 1, p);
    // A label naming no run, or a free one, announces nothing.
    if (!JeZaznamVlaku(vlak) || Vlaky[vlak].RadekVlaku.empty()) continue;
    TVlak& v = Vlaky[vlak];
    char stanice = v.PismenoStanice;
    if (stanice == ' ') stanice = Znak(nazev, 1);
    if (stanice <= '@') continue;
    const std::string odjezd = UrciCasVeStanici(vlak, stanice, 2);
    // A run without a planned departure ("****") has nothing to announce.
    if (!JeCasHHMM(odjezd)) continue;
    // At 1000 a departure at 1015 gives 15; a departure already past gives a negative number.
    const int32_t g = -RozdilMinut(odjezd, CasHHMM);
    // The flag stops repeats while the same minute lasts. Set at 15, it is cleared at 14 to 11,
    // which frees the notice at 10, and cleared again below 10. A check must therefore run between
    // 14 and 11, or the second notice is not given.
    if (!(v.Priznaky & 0x40) && (g == 15 || g == 10)) {
      v.Priznaky |= 0x40;
      OhlasOdjezd(vlak, g, nazev);
    }
    if ((v.Priznaky & 0x40) && ((g >= 11 && g <= 14) || g < 10)) v.Priznaky &= ~0x40;
  }
}

void KontrolujOdjezdy() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) KontrolujOdjezd(uint16_t(5000 + k));
  for (long o = 1; o <= OknaVlaku.Pocet(); ++o) KontrolujOdjezd(uint16_t(7000 + o));
}
