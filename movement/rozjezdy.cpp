/*
 * Starts trains and shunting moves from signals that hold a route link.
 * ObsluzRozjezdyNaNavestidlech walks the signals and hands each link to the matching start
 * routine. For a train, RozjedVlakOdNavestidlaDle finds where it stands, checks that it is due,
 * fits the route and may leave, and then arms the route slot with a start time and a speed. A
 * refusal leaves the slot's position at 0, so the signal can be tried again on a later walk. The
 * helpers at the end answer from the columns of the train's row whether direction, itinerary and
 * stop agree.
 */
#include "movement/rozjezdy.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "core/zvuky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/kroky.h"
#include "movement/obsazeni.h"
#include "movement/rychlost.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "movement/zpravy_obsluze.h"
#include "panel/zpravy.h"

void ObsluzRozjezdyNaNavestidlech() {
  // Trains start first, then shunting. The first walk also notes whether a
  // main signal holds a shunting route; the second walk is needed only then,
  // or when a train's start may have changed a signal's route link.
  // The walks go over the records in place.
  bool posunZHlavnich = false, rozjezd = false;
  long i = 0;
  for (const THlavniNavestidlo& n : HlavniNavestidla) {
    ++i;
    // The link is copied before the start below, which may change it; the second walk reads the
    // records afresh.
    const int32_t m = n.OdkazCesty;
    posunZHlavnich |= Mezi(m, 2001, 2999);
    if (Mezi(m, 1001, 1999) || Mezi(m, 5001, 5999)) {
      RozjedVlakOdNavestidla(i);
      rozjezd = true;
    }
  }
  if (posunZHlavnich || rozjezd) {
    i = 0;
    for (const THlavniNavestidlo& n : HlavniNavestidla) {
      ++i;
      if (Mezi(n.OdkazCesty, 2001, 2999)) RozjedPosunOdNavestidla(i, 'H');
    }
  }
  i = 0;
  for (const TSeradovaciNavestidlo& n : SeradovaciNavestidla) {
    ++i;
    if (Mezi(n.OdkazCesty, 3001, 3999)) RozjedPosunOdNavestidla(i, 'P');
  }
}

// Outside the editions, state bit 1 is not asked of a train on the line, speed 16 is lowered in
// area 07 alone, a stop without a code counts, and the special speeds of areas 05 and 08 apply.
constexpr TPravidlaRozjezdu kPravidlaSdilena = {.stavovyBit1 = false,
                                                .rychlost16VeVsechOblastech = false,
                                                .zavinacPrvni = false,
                                                .zastavkaBezKodu = true,
                                                .pravidlaOblasti = true};

void RozjedVlakOdNavestidla(long s) {
  if (Profil().edice) return RozjedVlakOdNavestidlaTelvo(s);
  RozjedVlakOdNavestidlaDle(s, kPravidlaSdilena);
}

void RozjedVlakOdNavestidlaDle(long s, const TPravidlaRozjezdu& pravidla) {
  THlavniNavestidlo* nav = ZaznamKZapisu(HlavniNavestidla, s);
  if (!nav) return;
  const long n = SlotOdkazu(nav->OdkazCesty);
  // Position 0 means not yet armed. Testing it here keeps a slot that already has its start time
  // from being given another.
  if (n < 1 || n > kSlotuV || nav->Barva != 10 || PoziceVCesteV[n] != 0) return;
  TJizdniCesta cesta = SeznamCestV[n];
  const long delka = long(cesta.size());
  // Two codes of four characters and the three tail bytes make 11, the least that the offsets
  // below can work with.
  if (delka < 11) return;
  const int32_t ted = SimulacniCas;
  const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + s)), e2 = NajdiSouseda2(uint16_t(1000 + s));

  // Where the train stands: case A the line section before an entry signal,
  // case B a station track before an exit signal.
  const bool pripadA = DruhKodu(e2) == 3 && DruhKodu(e1) == 6;
  const bool pripadB = DruhKodu(e2) == 4 && DruhKodu(e1) == 5;
  if (!pripadA && !pripadB) return;
  long vlak = 0;
  int32_t cas = 0, cekani = 0;
  int32_t vt = 0, vs = 0;
  bool priznak = false;
  // In case A the two neighbours are codes of another kind, so k and p have a meaning in case B
  // only.
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, IndexKodu(e1));
  const TKolejovyDil& p = ZaznamNeboNula(KolejoveDily, IndexKodu(e2));
  if (pripadA) {
    const TUsek& a = ZaznamNeboNula(Useky, IndexKodu(e2));
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(e1));
    cas = a.CasVjezdu + a.DobaVUseku;
    if (a.Priznaky & 0x0002) cekani = 100;
    // A train more than 200 past its time gets a random wait, which replaces the 100 from the
    // section's flag. The sum is widened so that it cannot overflow.
    if (int64_t(cas) + 200 < ted) cekani = 150 + 10 * NahodneCislo(13);
    vlak = PlatnyVlak(t.SlotyVlaku[0]);
    if (vlak == 0 || cas == 0 || cas > ted || JeUsekVolny(IndexKodu(e2)) || ((t.Stav & 0x01) != 0) != ((nav->Priznaky & 0x80) != 0))
      return;
    if (pravidla.stavovyBit1 && !(Vlaky[vlak].Priznaky & 0x01)) return;
    vt = vs = CtiRychlostVlaku(vlak);
  } else {
    cas = k.CasPrijezdu + k.Pobyt;
    vlak = PlatnyVlak(k.Vlak);
    if (vlak == 0 || cas == 0 || cas > ted || p.Barva != 12) return;
    const char stanice = k.Jmeno.Znak(1);
    // A train that ends at this station may still move within it: a route to the line or to
    // another station's track is refused.
    if (Vlaky[vlak].RadekVlaku.Znak(17) == stanice) {
      const uint16_t konec = nav->KonecCesty;
      if (DruhKodu(konec) == 6) return;
      if (DruhKodu(konec) == 5 && ZaznamNeboNula(StanicniKoleje, IndexKodu(konec)).Jmeno.Znak(1) != stanice) return;
    }
    vt = CtiRychlostVlaku(vlak);
    vs = k.Rychlost;
    priznak = (k.Priznaky & 0x60) != 0;
  }
  TVlak& r = Vlaky[vlak];
  const ShortString<110> radek = r.RadekVlaku;

  // The route's speed for this train; what is written here stays even when
  // the start is refused below.
  int32_t sp = uint8_t(cesta.s[size_t(delka - 2)]);
  RychlostPohybuV[n] = uint8_t(vt);
  if ((pravidla.rychlost16VeVsechOblastech || KodOblasti == "07") && sp == 16 && !(nav->Priznaky & 0x02) &&
      DruhKodu(nav->Sousede[2]) != 6)
    sp = 14;
  // A start with a wait also lowers the speed by bands: 15 becomes 11, 30 becomes 17 and 40
  // becomes 22. Values below 12 or above 55 stay.
  if (cekani > 0) {
    if (Mezi(sp, 12, 17)) sp = 11;
    else if (Mezi(sp, 18, 33)) sp = 17;
    else if (Mezi(sp, 34, 55)) sp = 22;
  }
  if (Znak(radek, 22) == '!' && sp < 18) vt = 6;
  sp = std::min(sp, vt);
  cesta.s[size_t(delka - 1)] = char(CtiDelkuVlaku(vlak));
  // The last route code stands just before the three tail bytes: in a route of 19 characters it
  // starts at offset 12.
  const uint16_t c = uint16_t(CtiCislo(cesta.view().substr(size_t(delka - 7), 4)));
  // A route faster than the track is drawn towards the track's speed: 20 over a track of 11 gives
  // (22 + 20) / 3 = 14.
  if (sp > vs && vs > 0) sp = (2 * vs + sp) / 3;
  if (sp > 21 && (r.Priznaky2 & 0x02)) sp = 21;
  RychlostVlakovychCestMs[n] = uint8_t(sp);
  cesta.s[size_t(delka - 2)] = char(sp);
  SeznamCestV[n] = cesta;

  if (pripadB) {
    // The train stands at the signal's end of the label: its '@' is the
    // first character, or the last; the editions look at the first '@'
    // only.
    const std::string_view popisek = k.Popisek.view();
    const long delka = long(popisek.size());
    if (pravidla.zavinacPrvni) {
      const long p = Pozice("@", popisek);
      // Here the first '@' must itself be at the signal's end. For a signal without flag 0x80 the
      // label "@12@" is refused, since its first '@' is at 1 and the length is 4; the other branch
      // looks at the last character and accepts it.
      if (p == 0 || ((nav->Priznaky & 0x80) ? p > 1 : delka > p)) return;
    } else {
      const char okraj = (nav->Priznaky & 0x80) ? Znak(popisek, 1) : Znak(popisek, delka);
      if (okraj != '@') return;
    }
  }
  if (!JeSmerVlakuShodny(s, vlak)) return;

  // The mark 0xFF says that the operator has been told why the train is held, so the message and
  // the sound are not repeated at each try. It is cleared once neither reason remains, or when
  // column 11 holds '!'.
  uint8_t& znacka = PocatekPohybuV[n];
  const bool postrk = MaVlakPostrkNaTrati(vlak, c, priznak);
  const bool spatne = JeCestaSpatnymSmerem(vlak, c);
  if ((znacka == 0xFF && Znak(radek, 11) == '!') || (!spatne && !postrk)) znacka = 0;
  if (znacka == 0xFF) return;
  const std::string cislo = CisloBezMezer(radek);
  // The helper is reported first; a route in the wrong direction is not mentioned while it is
  // still coupled.
  if (postrk) {
    const std::string text = "U VL." + cislo + " JE NUTNO ODVĚSIT POSTRK!";
    PridejZpravu(text);
    ZapisZpravu(text);
    PrehrajZvuk(3);
    znacka = 0xFF;
    return;
  }
  if (spatne) {
    ZapisZpravu("PRO VL." + cislo + " POSTAVENA CESTA NESPRÁVNÝM SMĚREM.");
    PrehrajZvuk(3);
    znacka = 0xFF;
    return;
  }
  if (PoziceVCesteV[n] != 0) return;

  // Case B: the train stops here by its timetable.
  bool zastavuje = false;
  const char stanice = k.Jmeno.Znak(1);
  const std::string c5 = Kopiruj(radek, 1, 5);
  if (pripadB) {
    // A negative position is raised to 0 before it is read as an unsigned code.
    const bool jinaKolej = DruhKodu(uint32_t(std::max(0, r.Poloha))) == 5 && r.Poloha != int32_t(e1);
    // The station letter and both flags come from the arrival judgement, so a train not yet judged
    // here does not count as stopping. One numbered above 29999 does not either if its recorded
    // position names another station track.
    zastavuje = (CtiKodZastavky(vlak, stanice) > 0 || (pravidla.zastavkaBezKodu && JeZastavkaVlaku(vlak, stanice))) &&
                TestujPriznakKoleje(IndexKodu(e1)) &&
                c5 < "40000" && r.PismenoStanice == stanice && (r.Priznaky & 0x10) && (r.Priznaky2 & 0x02) &&
                !(jinaKolej && c5 > "29999");
  }
  // The tail is shorter than a code, so the division drops it: 19 characters make four codes and
  // the third is taken.
  const uint16_t predposledni = KodSkupiny(cesta, long(cesta.size() / 4) - 1);
  bool vpredu = false;
  if (DruhKodu(predposledni) == 3) {
    const int32_t dalsi = NajdiSousedniUsek(IndexKodu(predposledni), 'C');
    vpredu = dalsi > 0 && Useky[dalsi].Barva == 12;
  }

  int32_t d = 0;
  if (pripadB) {
    // More than 30 past its time, the train gets the longer random delay. If it does not stop,
    // that delay is doubled and the speed cut: 12 becomes 11, 20 becomes 16 and 30 becomes 21.
    if (int64_t(ted) - cas > 30) {
      d = 90 + 10 * NahodneCislo(16);
      if (!zastavuje) {
        d *= 2;
        if (sp > 8) sp = sp < 17 ? sp * 92 / 100 : sp < 22 ? sp * 8 / 10 : sp * 7 / 10;
      }
    } else {
      d = 50 + 5 * NahodneCislo(14);
      if (r.Zpozdeni < 0 && sp > 11 && c5 < "40000") sp = sp > 17 ? sp * 9 / 10 : sp * 92 / 100;
    }
    if (zastavuje) {
      // With less than 8 free on the piece the delay shrinks to two thirds, and a speed above 22
      // is halved.
      if (int32_t(p.Delka) - k.ObsazenaDelka < 8) {
        d = d * 2 / 3;
        if (sp > 22) sp = sp * 5 / 10;
      } else if (sp > 11) {
        sp = sp * 9 / 10;
      }
    } else if (CasyPohybuV[n].Konec == 255) {
      // A train that does not stop leaves without delay when its slot's Konec is 255.
      d = 0;
    }
  } else {
    d = 10;
    if (r.Zpozdeni < 0 && sp > 11) sp = sp > 22 ? sp * 8 / 10 : sp * 9 / 10;
  }
  if (sp >= 22 && vpredu) sp = sp * 5 / 10;

  // The wait is nonzero in case A alone: a train in a flagged section that is not long overdue
  // starts at now + 10 + 100.
  CasyPohybuV[n].Celo = ted + d + cekani;
  // From here on the slot is armed. RozjedVlakyOdKoleje looks for this value when it lets a train
  // be judged again.
  PoziceVCesteV[n] = 2;

  // Reads the last code as a station track, so it may be called only after that kind has been
  // checked, as the condition below does.
  const auto stanicePosledni = [&] { return ZaznamNeboNula(StanicniKoleje, IndexKodu(c)).Jmeno.Znak(1); };
  if (pravidla.pravidlaOblasti && KodOblasti == "05" && Mezi(sp, 9, 11) &&
      (nav->Jmeno.Znak(1) == 'K' || nav->Jmeno.Znak(1) == 'N' ||
       (DruhKodu(c) == 5 && (stanicePosledni() == 'K' || stanicePosledni() == 'N'))))
    sp = 8;
  if (pravidla.pravidlaOblasti && KodOblasti == "08" && nav->Jmeno.Znak(1) == 'C' && Mezi(sp, 9, 11)) sp = 9;

  cesta = SeznamCestV[n];
  cesta.s[size_t(delka - 2)] = char(sp);
  SeznamCestV[n] = cesta;
  RychlostVlakovychCestMs[n] = uint8_t(sp);
  RychlostPohybuV[n] = uint8_t(sp);
}

// The train must be marked 'T' in column 28, or blank there with a line track behind the signal;
// the 'F' set at an arrival therefore holds it. Direction 'A' fits any signal, another must equal
// the signal's own.
bool JeSmerVlakuShodny(long s, long vlak) {
  vlak = PlatnyVlak(vlak);
  const THlavniNavestidlo& nav = ZaznamNeboNula(HlavniNavestidla, s);
  if (vlak == 0) return false;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + s));
  const char c28 = Znak(radek, 28);
  const bool naCeste = c28 == 'T' || ((c28 == ' ' || c28 == '\0') && DruhKodu(e1) == 6);
  bool vysledek = false;
  if (naCeste) vysledek = Znak(radek, 23) == 'A' || Znak(radek, 23) == UrciSmerNavestidla(uint16_t(1000 + s));
  const char stanice = nav.Jmeno.Znak(1);
  const uint16_t konec = nav.KonecCesty;
  // Even with the right direction a train is held when column 22 names this station and the route
  // stays within it, unless column 29 is 'P'.
  if (DruhKodu(e1) == 5 && TestujPriznakKoleje(IndexKodu(e1)) && Znak(radek, 22) == stanice && DruhKodu(konec) == 5 &&
      ZaznamNeboNula(StanicniKoleje, IndexKodu(konec)).Jmeno.Znak(1) == stanice && Znak(radek, 29) != 'P')
    vysledek = false;
  return vysledek;
}

// Concerns routes onto the line, and there line tracks with one of the bits 0x3E. Column 22 '0' is
// enough by itself, '1' needs the flag of the station track as well.
bool MaVlakPostrkNaTrati(long vlak, uint16_t kod, bool priznakKoleje) {
  vlak = PlatnyVlak(vlak);
  if (vlak == 0 || DruhKodu(kod) != 6) return false;
  const char c22 = Vlaky[vlak].RadekVlaku.Znak(22);
  return (ZaznamNeboNula(TratoveKoleje, IndexKodu(kod)).Priznaky & 0x3E) && (c22 == '0' || (c22 == '1' && priznakKoleje));
}

// True means wrong. A route to the line is checked by the two stations of the line track, one to a
// station track by its two class letters. Column 24 '1' or column 11 '!' exempts the train.
bool JeCestaSpatnymSmerem(long vlak, uint16_t kod) {
  vlak = PlatnyVlak(vlak);
  if (vlak == 0) return false;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  if (Znak(radek, 24) == '1' || Znak(radek, 11) == '!') return false;
  // The itinerary from column 44, led by column 16 and two empty places
  // unless that column is blank. It is asked every tick a train waits at its
  // signal, so it is put together in place.
  char text[3 + decltype(TVlak::RadekVlaku)::kCapacity];
  size_t delka = 0;
  if (Znak(radek, 16) != ' ') {
    text[0] = Znak(radek, 16);
    // The two zero bytes fill the first entry up to three places, so the entries from column 44
    // keep their step.
    text[1] = text[2] = '\0';
    delka = 3;
  }
  const std::string_view zbytek = Usek(radek, 44, 255);
  std::copy(zbytek.begin(), zbytek.end(), text + delka);
  const std::string_view itinerar(text, delka + zbytek.size());
  if (DruhKodu(kod) == 6) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(kod));
    const char stanice[2] = {t.Stanice.Znak(1), t.Stanice.Znak(3)};
    return !JedeVlakPresStanice(itinerar, std::string_view(stanice, 2), 6);
  }
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, IndexKodu(kod));
  const bool a = NajdiZnakVeSkupine(k.Trida.Znak(1), itinerar) != 0;
  const bool b = NajdiZnakVeSkupine(k.Trida.Znak(2), itinerar) != 0;
  const char stanice = k.Jmeno.Znak(1);
  // A train that ends here and sets off against the direction in column 37 needs one of the class
  // letters in its itinerary, others need both. With letters B and C and an itinerary that has
  // only B, the first is right and the second wrong.
  if (Znak(radek, 17) == stanice && Znak(radek, 18) != stanice && DejOpacnySmer(Znak(radek, 37)) == Znak(radek, 23))
    return !a && !b;
  return !a || !b;
}

// Column 44 must name the station with zero bytes, not blanks, in the two columns after it. The
// length test makes sure that those columns are really part of the row.
bool JeZastavkaVlaku(long vlak, char pismeno) {
  vlak = PlatnyVlak(vlak);
  if (vlak == 0) return false;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  return Znak(radek, 44) == pismeno && Znak(radek, 45) == '\0' && Znak(radek, 46) == '\0' && radek.size() >= 46;
}
