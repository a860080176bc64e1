#include <algorithm>
#include <cstdint>
#include <string>

#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "core/zvuky.h"
#include "edition/profil.h"
#include "interlocking/souhlasy.h"
#include "movement/kroky.h"
#include "movement/rychlost.h"
#include "movement/smer_vlaku.h"
#include "panel/tratove_koleje.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

constexpr int16_t kZadostZobrazena = 0x01;
constexpr int16_t kUdelen = 0x02;
constexpr int16_t kOrientaceL = 0x80;

// The station whose flag byte has 0x10 reverses the trains it sends: a
// train whose line says it runs on in another direction (column 37, against
// column 23) and that takes over no set (column 35) is turned, kept in its
// direction letter, without penalty. Of the 'M' categories only "Mn".
void ObratVlakStanice(char stanice, long vlak) {
  if (stanice < 'A' || stanice > 'Z') return;
  if (!(ZaznamNeboNula(Stanice, stanice - 'A' + 1).Priznaky & 0x10)) return;
  if (!JeZaznamVlaku(vlak)) return;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  if (Znak(radek, 12) == 'M' && Znak(radek, 13) != 'n') return;
  if (Znak(radek, 37) == ' ' || Znak(radek, 37) == Znak(radek, 23)) return;
  if (Znak(radek, 35) == ' ') ZmenSmerVlaku(vlak, true, true);
}

}  // namespace

void NajdiKolejProVlakSouseda(long souhlas, long trat, long vlak) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  const bool l = (ZaznamNeboNula(Souhlasy, souhlas).Priznaky & kOrientaceL) != 0;
  ObratVlakStanice(t.Stanice.Znak(l ? 3 : 1), vlak);
}

void NajdiKolejProVlakStanice(char stanice, long trat, long vlak) {
  if (stanice < 'A' || stanice > 'Z') return;
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  const char vstup = ZaznamNeboNula(Stanice, stanice - 'A' + 1).Spojeni.Znak(1);
  if (vstup == 'L') ObratVlakStanice(t.Stanice.Znak(3), vlak);
  else if (vstup == 'S') ObratVlakStanice(t.Stanice.Znak(1), vlak);
}

void OhlasPredvidanyOdjezd(long souhlas) {
  if (Profil().edice) return OhlasPredvidanyOdjezdTelvo(souhlas);
  if (VypravVlakSouseda(souhlas)) PrekresliUsekySVlakem();
}

bool VypravVlakSouseda(long souhlas) {
  TSouhlas* b = ZaznamKZapisu(Souhlasy, souhlas);
  if (!b) return false;
  const long l = b->Trat;
  TTratovaKolej* trat = ZaznamKZapisu(TratoveKoleje, l);
  if (!trat) return false;

  // The line must take the train before a run is made for it: an offer
  // that cannot go leaves no run and no board entry behind.
  long s = 0, e = 0;
  if (!KoncoveUsekySouhlasu(souhlas, s, e) || Useky[s].Barva != 8 || Useky[e].Barva != 8) {
    PrekresliUsekySVlakem();
    return false;
  }
  if (trat->PocetVlaku >= 10) return false;

  std::string text = Kopiruj(b->Nabidky[0].view(), 1, 146);
  OddelPoznamku(text, PoznamkaRadku);
  const long r = ZaradAktivniVlak(text);
  if (r == 0) return false;
  NajdiKolejProVlakSouseda(souhlas, l, r);

  trat->Stav = uint8_t(trat->Stav & ~0x80);
  KresliTratovouKolej(l);

  // The announced minute: the train's entry time (with its random delay
  // when it is in the day's list) when that is still ahead, else the next
  // minute.
  std::string tm = Kopiruj(text, 7, 4);
  if (b->IndexDneSlotu1 >= 0 && b->IndexDneSlotu1 < int32_t(PocetVlakuDne))
    tm = VlakyDne[b->IndexDneSlotu1].Cas.str();
  const bool bezCasu = tm == "9999";
  const int32_t dt = bezCasu ? -2 : RozdilMinut(tm, CasHHMM);
  std::string odjezd;
  int32_t m = 0;
  if (dt >= 0 || Znak(tm, 1) == '9') {
    odjezd = PrictiMinuty(CasHHMM, 1);
    m = 2;
  } else {
    odjezd = tm;
    m = -dt;
  }
  int64_t vjezd = int64_t(SimulacniCas) + int64_t(m) * 600;
  if (!bezCasu) {
    vjezd -= int64_t(CasSekundy) * 10;
    if (Znak(text, 15) == 'z') vjezd += 150;
    vjezd += 10 * int64_t(NahodneCislo(7));
  }
  Useky[s].CasVjezdu = int32_t(std::min<int64_t>(vjezd, INT32_MAX - 1));
  TVlak& v = Vlaky[r];
  if (!bezCasu) {
    v.Zpozdeni = RozdilMinut(Kopiruj(text, 7, 4), odjezd);
    v.HlaseneZpozdeni = v.Zpozdeni;
  }

  // A section without a speed limit counts as 1 m/s.
  const uint16_t rychlost = UrciRychlostNaUseku(r, s);
  const bool l80 = (b->Priznaky & kOrientaceL) != 0;
  PostavVlakNaTrat(r, uint16_t(l), uint16_t(s), rychlost, Kopiruj(odjezd, 3, 2),
                   l80 ? trat->Sousede[0] : trat->Sousede[3]);
  PrehrajZvuk(7);
  OhlasVlakNaTrati(text, true);

  UpravFrontuSouseda(souhlas, 1, 'D');
  b->Priznaky = int16_t(b->Priznaky & ~(kZadostZobrazena | kUdelen));
  return true;
}
