/*
 * Watches over the station tracks in three passes: one records arrivals and later releases the
 * route lock, one counts a departing train down, and one tends the occupied lengths and time
 * marks. They share the track record and the run's timetable line, whose columns carry the
 * progress from one call to the next. The first two take their rules from the edition or from the
 * shared set below. Times are in tenths of a second, and sums are made in 64 bits so that a time
 * near the 32-bit limit cannot overflow.
 */
#include "movement/stanicni_koleje.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/kroky.h"
#include "movement/prijezd.h"
#include "movement/rychlost.h"
#include "movement/zkraceni.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/stav.h"
#include "timetable/cas.h"

constexpr TPravidlaStanicnichKoleji kPravidlaSdilena = {.presunDleNavestidel = true,
                                                        .prekresliObeOkna = false,
                                                        .uvolneniPoPobytu = false,
                                                        .delkaNejmeneNula = false,
                                                        .odjezdMazeKonec = true};

void KontrolujVlakyVeStanicich() {
  if (Profil().edice) return KontrolujVlakyVeStanicichTelvo();
  KontrolujVlakyVeStanicichDle(kPravidlaSdilena);
}

void KontrolujVlakyVeStanicichDle(const TPravidlaStanicnichKoleji& pravidla) {
  const int64_t ted = SimulacniCas;
  for (long kolej = 1; kolej <= StanicniKoleje.Pocet(); ++kolej) {
    TStanicniKolej& k = StanicniKoleje[kolej];
    const uint16_t dil = DejPrvekKoleje(kolej);
    const long vlak = PlatnyVlak(k.Vlak);
    if (dil == 0 || vlak == 0) continue;
    TKolejovyDil& p = KolejoveDily[dil];
    // Only a piece of colour 12 with flag 0x4000 set and 0x8000 clear is looked at. The release
    // below clears 0x4000, so a track drops out of this check until the flag is set again.
    if (p.Barva != 12 || !(p.Priznaky & 0x4000) || (p.Priznaky & 0x8000)) continue;
    const char c = k.Jmeno.Znak(1);
    if (k.TextPrijezdu.str() == "    " && int64_t(k.CasPrijezdu) + k.Pobyt - 15 < ted &&
        CtiDelkuVlaku(vlak) >= p.Delka) {
      // Filling in the arrival time ends the four-blank state tested above, which keeps the
      // arrival from being handled again on the next check.
      k.TextPrijezdu = CasHHMM;
      k.ObsazenaDelka = p.Delka;
      const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
      if (Znak(radek, 18) == c && TestujPriznakKoleje(kolej)) ZkratVlakNouzove(kolej, 0, 1);
      uint8_t presunut = 0;
      uint16_t cil = 0;
      // Column 17 is read afresh from the run, not through radek, so a line changed by the
      // shortening call above counts as it now stands.
      if (Znak(Vlaky[vlak].RadekVlaku.view(), 17) == c && TestujPriznakKoleje(kolej) &&
          (!pravidla.presunDleNavestidel || !ZjistiNavestidlaKoleje(kolej)))
        PresunVlakNaKolej(kolej, presunut, cil);
      ZpracujVlakNaKoleji(kolej, 0);
      if (presunut) {
        // Copied only after ZpracujVlakNaKoleji, so the new track gets the departure time as that
        // call left it.
        StanicniKoleje[cil].TextOdjezdu = k.TextOdjezdu;
        if (pravidla.prekresliObeOkna) KresliCisloVlaku(kolej, 12, 12);
        KresliCisloVlaku(cil, 12, 0);
      }
      RozjedVlakyOdKoleje(kolej);
    }
    // The route lock of the piece is let go some time after the arrival.
    const int64_t uvolneni = pravidla.uvolneniPoPobytu ? int64_t(k.CasPrijezdu) + k.Pobyt + 2000
                                                       : int64_t(k.CasPrijezdu) + 250 + 10 * int64_t(p.Delka);
    // With an arrival at 10000 and a piece of length 30, the shared rule waits until the clock
    // passes 10000 + 250 + 300 = 10550. The mask then clears 0x4000 and 0x1000 together, and the
    // occupied length drops by 2 once per lock.
    if (uvolneni < ted) {
      p.Priznaky &= 0xAFFF;
      k.ObsazenaDelka = pravidla.delkaNejmeneNula ? std::max(0, k.ObsazenaDelka - 2) : k.ObsazenaDelka - 2;
    }
  }
}

void AktualizujVlakyNaKolejich() {
  // A track without a run has nothing to count down, in every edition:
  // most tracks are passed without a call.
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    if (PlatnyVlak(StanicniKoleje[k].Vlak) != 0) AktualizujVlakNaKoleji(k);
}

void AktualizujVlakNaKoleji(long kolej) {
  if (Profil().edice) return AktualizujVlakNaKolejiTelvo(kolej);
  AktualizujVlakNaKolejiDle(kolej, kPravidlaSdilena);
}

void AktualizujVlakNaKolejiDle(long kolej, const TPravidlaStanicnichKoleji& pravidla) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  // Most tracks hold no run: the track's piece is looked up only for one.
  const long vlak = PlatnyVlak(k->Vlak);
  if (vlak == 0) return;
  const uint16_t dil = DejPrvekKoleje(kolej);
  if (dil == 0) return;
  TVlak& r = Vlaky[vlak];
  const char c = k->Jmeno.Znak(1);
  // After the departure step has written 'T' in column 28, only a nonzero BajtOkna2 lets the run
  // past this test.
  if (r.RadekVlaku.Znak(28) != 'F' && k->BajtOkna2 == 0) return;
  // A run whose column 22 names this station is not counted down while it has fewer than two
  // locomotives.
  if (r.RadekVlaku.Znak(22) == c && r.PocetLokomotiv < 2) return;
  if (KolejoveDily[dil].Barva != 12) return;
  const char c29 = r.RadekVlaku.Znak(29);
  // A window without a departure time counts nothing down.
  if (std::string_view(" 123PZ").find(c29) == std::string_view::npos || !JeCasHHMM(k->TextOdjezdu.view())) return;
  // The line as it was here: it is written back whole at the end, whatever
  // the drawing below does.
  const ShortString<110> puvodni = r.RadekVlaku;
  const int32_t m = RozdilMinut(CasHHMM, k->TextOdjezdu.view());
  if (k->BajtOkna1 == 15) {
    KresliCisloVlaku(kolej, 0, 19);
    if (ZobrazInfoVlakuHak != nullptr) ZobrazInfoVlakuHak(vlak, dil, kolej, 0);
  }
  struct Krok {
    int barva, ramecek;
    char znak;
  };
  // Indexed by the minutes left: colour, frame and the mark for column 29. Three minutes give
  // frame 16 and '3', and the departure minute gives no frame and a blank.
  static constexpr Krok kroky[4] = {{12, 0, ' '}, {12, 14, '1'}, {4, 8, '2'}, {12, 16, '3'}};
  if (m < 0 || m > 3) return;
  const Krok& krok = kroky[m];
  // Mark and frame together show that this minute's step is already drawn. The departure minute is
  // exempt, because its blank mark is also allowed before the countdown begins and column 28 still
  // has to be set.
  if (m > 0 && c29 == krok.znak && k->BajtOkna2 == krok.ramecek) return;
  KresliCisloVlaku(kolej, krok.barva, krok.ramecek);
  std::string radek = puvodni.str();
  NastavZnak(radek, 29, krok.znak);
  if (m == 0) {
    NastavZnak(radek, 28, 'T');
    if (pravidla.odjezdMazeKonec && Znak(radek, 17) == c) NastavZnak(radek, 17, ' ');
    // Blanking column 38 along with the removal keeps a later pass from taking the train off the
    // board again.
    if (Znak(radek, 38) > 'Z') {
      NastavZnak(radek, 38, ' ');
      OdstranZTabule(Kopiruj(radek, 1, 5));
    }
    // A dwell that has run out or has less than 20 s left is set to 200, so departure is due 20 s
    // after arrival. With arrival 10000 and dwell 1200 this applies from 11001 on, when 10200 is
    // already past.
    if (int64_t(k->CasPrijezdu) + k->Pobyt - 200 < SimulacniCas) k->Pobyt = 200;
  }
  r.RadekVlaku = Kopiruj(radek, 1, 110);
}

void HlidejStanicniKoleje() {
  for (long kolej = 1; kolej <= StanicniKoleje.Pocet(); ++kolej) {
    TStanicniKolej& k = StanicniKoleje[kolej];
    const uint16_t dil = DejPrvekKoleje(kolej);
    if (dil == 0) continue;
    const TKolejovyDil& p = KolejoveDily[dil];
    const std::string_view popisek = k.Popisek.view();
    if (p.Barva == 8 && popisek.empty()) k.ObsazenaDelka = 0;
    // Standing vehicles take 20 m a group.
    if (p.Barva == 12 && !(p.Priznaky & 0x7000) && k.ObsazenaDelka <= 0 && popisek.size() > 6)
      for (size_t i = 0; i + 7 <= popisek.size(); i += 7)
        if (popisek[i] == '*') k.ObsazenaDelka += 2;
    if (KodOblasti == "02" && PlatnyVlak(k.Vlak) != 0 && k.CasZnacky != 2147483647 &&
        int64_t(k.CasZnacky) + 600 < SimulacniCas) {
      KresliRamVlaku(kolej, 0);
      // The largest 32-bit value means that no time mark runs. RozjedPosunOdNavestidlaDle tests
      // for the same value, so the two must stay alike.
      k.CasZnacky = 2147483647;
    }
  }
}
