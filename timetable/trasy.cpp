/*
 * Both entry points scan the timetable records, choose a line and hand it to one helper that
 * registers it as a run and ties it to the station track. TrasujVlak matches by train number from
 * record 0 on, while NajdiTrasu matches by stations and resumes at rotating pointers kept in the
 * shared state, so successive requests move on through the templates. Only once the run stands on
 * the track are its number drawn and the adjoining main signals gone through for a route already
 * set.
 */
#include "timetable/trasy.h"

#include <string>

#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "interlocking/pruchod.h"
#include "movement/prijezd.h"
#include "panel/okna_vlaku.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

// The station of a letter, or nullptr when the letter names no station of
// the area.
const TStanice* StanicePismena(char pismeno) {
  // 'A' gives 1 and 'B' gives 2; the unsigned cast keeps bytes above 127 from turning negative.
  const long s = long(uint8_t(pismeno)) - '@';
  return Stanice.Platny(s) ? &Stanice[s] : nullptr;
}

// The line becomes a run standing on the track in state "F2", departing in
// two minutes; 0 (and the track untouched) when no run record is free.
long PostavRunNaKoleji(uint16_t kolej, std::string radek) {
  radek = DoplnZprava(radek, ' ', 143);
  NastavZnak(radek, 28, 'F');
  NastavZnak(radek, 29, '2');
  const long vlak = ZaradAktivniVlak(radek);
  if (vlak == 0) return 0;
  TStanicniKolej& k = StanicniKoleje[kolej];
  k.Popisek = "@";
  k.TextOdjezdu = PrictiMinuty(CasHHMM, 2);
  k.Vlak = uint16_t(vlak);
  return vlak;
}

// Whether the template of record r qualifies for a path from station h to
// station t; its stop positions in p1 and p2.
bool JeVhodnaSablona(const std::string& radek, char h, char t, long& p2) {
  if (Znak(radek, 1) != '7' || JeVlakVOblasti(Kopiruj(radek, 1, 5))) return false;
  const std::string zastavky = Kopiruj(radek, 44, 255);
  const long p1 = PoziceStaniceVZastavkach(h, zastavky);
  p2 = PoziceStaniceVZastavkach(t, zastavky);
  // The target has to come after the start: with h at position 1 and t at 6 the template fits, the
  // other way round it does not.
  return p1 > 0 && p2 > 0 && p2 > p1;
}

}  // namespace

long PoziceStaniceVZastavkach(char pismeno, std::string_view zastavky) {
  for (long p = 1; p <= long(zastavky.size()); p += 5)
    if (Znak(zastavky, p) == pismeno) return p;
  return 0;
}

void TrasujVlak(uint16_t kolej, std::string_view cislo, char stanice) {
  if (!StanicniKoleje.Platny(kolej)) return;
  std::string radek;
  for (long r = 0; r < PocetRadkuGVD; ++r) {
    if (!NactiRadekGVD(r, radek)) continue;
    const bool vlastni = Kopiruj(radek, 1, 5) == cislo;
    const bool navazne = Kopiruj(radek, 39, 5) == cislo;
    if (!vlastni && !navazne) continue;
    // The awaited click ends with the first line of this number, even when that line does not stop
    // at the station.
    CekaNaCilTrasy = 0;
    if (PoziceStaniceVZastavkach(stanice, Kopiruj(radek, 44, 99)) > 0) {
      const long vlak = PostavRunNaKoleji(kolej, radek);
      if (vlak == 0) return;
      KresliCisloVlaku(kolej, 4, 8);
      // A line found by its continuing number is handled as a train arriving now, so station
      // letter and arrival time are filled in before the track is processed.
      if (!vlastni) {
        TStanicniKolej& k = StanicniKoleje[kolej];
        Vlaky[vlak].PismenoStanice = Znak(k.Jmeno.view(), 1);
        k.TextPrijezdu = CasHHMM;
        ZpracujVlakNaKoleji(kolej, 0);
      }
      ObnovNavestidlaKoleje(kolej);
      return;
    }
    const char prvni = Znak(radek, 44);
    if (prvni > '@' && long(uint8_t(prvni)) < '@' + Stanice.Pocet())
      ZapisZpravu("VL." + OrizniMezery(cislo) + " JE TRASOVÁN ZE ST." + StanicePismena(prvni)->Nazev.str());
  }
}

void NajdiTrasu(uint16_t kolej, char cil) {
  if (PozadavekTrasy == 0) return;
  if (const TStanice* s = StanicePismena(cil); s != nullptr && Znak(s->Spojeni.view(), 1) == '@')
    cil = Znak(s->Spojeni.view(), 2);
  const bool platna = StanicniKoleje.Platny(kolej);
  const char h = platna ? Znak(StanicniKoleje[kolej].Jmeno.view(), 1) : ' ';

  std::string radek;
  long nalezeny = -1, p2 = 0;
  int pruchod = 1;
  // Passes 1 and 2 take templates with an entry station, 3 and 4 those without; the second pass of
  // each pair starts over from the pointer reset below.
  for (; platna && pruchod <= 4 && nalezeny < 0; ++pruchod) {
    const bool sVstupem = pruchod <= 2;
    long od = long(UkazatelTrasy) + 1;
    if (sVstupem && ZacatekSablonTras > 0) od = UkazatelSablonTras;
    for (long r = od; r < PocetRadkuGVD && nalezeny < 0; ++r) {
      if (!NactiRadekGVD(r, radek)) continue;
      const char vstup = Znak(radek, 16);
      const bool maVstup = vstup >= 'A' && vstup <= 'Z';
      if (maVstup == sVstupem && JeVhodnaSablona(radek, h, cil, p2)) nalezeny = r;
    }
    // Leaving here skips the ++pruchod, so the pointer update below still sees the pass that found
    // the template.
    if (nalezeny >= 0) break;
    if (pruchod == 1) UkazatelSablonTras = ZacatekSablonTras;
    if (pruchod == 3) UkazatelTrasy = PrvniNecasovanyRadek;
  }

  if (nalezeny < 0) {
    ZapisZpravu("VHODNÁ TRASA NEBYLA NALEZENA.");
  } else {
    // The target's group stays; the stops after it are dropped.
    std::string zastavky = Kopiruj(radek, 44, 255);
    // With p2 = 6 the target fills positions 6 to 10 and blanking starts at 11.
    for (long c = p2 + 5; c <= long(zastavky.size()); ++c) NastavZnak(zastavky, c, ' ');
    radek = Kopiruj(radek, 1, 43) + zastavky;
    NastavZnak(radek, 18, cil);
    TStanicniKolej& k = StanicniKoleje[kolej];
    const char z5 = Znak(k.Popisek.view(), 5);
    if (z5 == ' ' || (z5 >= '1' && z5 <= '6') || z5 == '8' || z5 == '9') {
      // The label has to be read before PostavRunNaKoleji, which overwrites it with "@"; its
      // characters 3 to 7 go to columns 31 to 35.
      const std::string souprava = Kopiruj(k.Popisek.view(), 3, 5);
      for (long i = 0; i < long(souprava.size()); ++i) NastavZnak(radek, 31 + i, souprava[size_t(i)]);
    }
    const long vlak = PostavRunNaKoleji(kolej, radek);
    if (vlak > 0) {
      Vlaky[vlak].PismenoStanice = h;
      Vlaky[vlak].Poloha = 5000 + kolej;
      KresliCisloVlaku(kolej, 4, 8);
      ObnovNavestidlaKoleje(kolej);
      // A find at record 40 stores 41 here but 40 in the other branch, whose search starts one
      // past its pointer.
      if (pruchod <= 2) {
        UkazatelSablonTras = uint16_t(nalezeny + 1);
        if (UkazatelSablonTras >= PocetRadkuGVD) UkazatelSablonTras = ZacatekSablonTras;
      } else {
        UkazatelTrasy = uint16_t(nalezeny);
      }
    }
  }
  PozadavekTrasy = 0;
  CekaNaCilTrasy = 0;
}

void ObnovNavestidlaKoleje(uint16_t kolej) {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    if (NajdiSouseda1(uint16_t(1000 + i)) != 5000 + kolej) continue;
    if (HlavniNavestidla[i].Barva == 15)
      PostupPoCesteH(i);
    else if (HlavniNavestidla[i].Barva == 10)
      VjezdDoCestyV(i);
  }
}
