/*
 * Reads the labels and times of station tracks, train-number windows and runs, and changes none of
 * them. Times end up in FormatujCasSTeckou, while the label functions search for a number, a
 * separator or markers and report positions from 1, with 0 for none.
 */
#include "core/koleje.h"

#include <algorithm>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/znacky.h"
#include "edition/profil.h"

bool TestujPriznakKoleje(long kolej) { return (ZaznamNeboNula(StanicniKoleje, kolej).Priznaky & 0x2) != 0; }

// "0735" becomes "07.35" and then "7.35"; only one zero goes, so "0005" gives "0.05".
std::string FormatujCasSTeckou(std::string_view cas) {
  std::string s = Kopiruj(cas, 1, 2) + "." + Kopiruj(cas, 3, 2);
  if (s[0] == '0') s.erase(0, 1);
  return s;
}

std::string FormatujCasKoleje(long kolej) {
  if (Profil().edice) return FormatujCasTelvo(ZaznamNeboNula(StanicniKoleje, kolej).CasPrijezdu);
  return FormatujCasSTeckou(ZaznamNeboNula(StanicniKoleje, kolej).TextCasu.view());
}

bool JeJmenoPouzito(std::string_view cislo) {
  const std::string_view c = cislo.substr(0, 5);
  for (const TStanicniKolej& k : StanicniKoleje)
    if (Pozice(c, k.Popisek.view()) > 0) return true;
  for (const TOknoVlaku& o : OknaVlaku)
    if (Pozice(c, o.Popisek.view()) > 0) return true;
  const long vlaku = std::min(Vlaky.Pocet(), kMezVlaku);
  // Labels may hold the number anywhere, but here the whole five-column field must be equal, so a
  // shorter number matches only with the same padding.
  for (long i = 1; i <= vlaku; ++i)
    if (Kopiruj(Vlaky[i].RadekVlaku.view(), 31, 5) == c) return true;
  return false;
}

uint8_t NajdiOddelovacVlaku(long kolej) {
  return uint8_t(Pozice("@", ZaznamNeboNula(StanicniKoleje, kolej).Popisek.view()));
}

void NajdiZnackyKonce(uint16_t kod, uint8_t& prvni, uint8_t& posledni) {
  const long i = IndexKodu(kod);
  const std::string_view popisek = DruhKodu(kod) == 5 ? ZaznamNeboNula(StanicniKoleje, i).Popisek.view()
                                                      : ZaznamNeboNula(OknaVlaku, i).Popisek.view();
  prvni = uint8_t(NajdiZnacku(popisek, 'L'));
  posledni = prvni != 0 ? uint8_t(NajdiZnacku(popisek, 'P')) : 0;
}
