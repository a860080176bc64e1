/*
 * Checks a route against the timetable of the train that would run over it. VlakNaPrvkuDle finds
 * the train at the start signal and leaves its number, itinerary, kind and class in globals.
 * OverCestuDleGVD has this done only for j = 1 and otherwise uses what is left there, so the j = 1
 * call must come first. ProjdiCestuDleGVD then judges the route's end element and goes on through
 * routes set or queued beyond it. Refusals gather in VysledekKontrolyGVD: value 1 for a line,
 * track or itinerary that does not fit, value 2 for a platform.
 */
#include "interlocking/kontrola_gvd.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "panel/kresleni.h"

namespace {

// Chains of routes set one behind another are followed at most this deep,
// the number of train-route slots: a ring of routes cannot recurse without
// end.
constexpr int kNejvetsiHloubka = int(kSlotuV);

// The check's own walk state.
struct TPruchodKontroly {
  // True for the start signal only; the element behind later signals is not examined.
  bool prvniKrok = true;
  // Once set it stays set for the rest of the walk; a set route is then followed only from a
  // signal with flag 0x8000.
  bool tratObsazena = false;
  int hloubka = 0;
};

// Numbers out of range read record 0, so the column readers below need no check of their own.
const TVlak& Vlak(long v) { return (v >= 1 && v <= kMezVlaku) ? ZaznamNeboNula(Vlaky, v) : ZaznamNeboNula(Vlaky, 0); }

char Sloupec(const TVlak& v, long c) { return v.RadekVlaku.Znak(size_t(c)); }

bool JeTridyT(long vlak) { return Vlak(vlak).RadekVlaku.Znak(30) == 'T'; }

bool StaviVeStanici(long vlak, char stanice) { return vlak != 0 && CtiKodZastavky(vlak, stanice) > 0; }

bool Oblast(std::initializer_list<const char*> kody) {
  for (const char* k : kody)
    if (KodOblasti == k) return true;
  return false;
}

// Positions (1-based) of the three-byte groups of the itinerary.
std::vector<long> Skupiny(std::string_view text) {
  // A last group that is cut short counts too: 7 characters give 1, 4 and 7.
  std::vector<long> p;
  for (long i = 1; i <= long(text.size()); i += 3) p.push_back(i);
  return p;
}

// 'C' gives station 3. Any character outside A..Z gives a null pointer, which callers must test.
const TStanice* StaniceDle(char pismeno) { return (pismeno >= 'A' && pismeno <= 'Z') ? &ZaznamNeboNula(Stanice, pismeno - 'A' + 1) : nullptr; }

bool ProjdiCestuDleGVD(const std::string& text, uint16_t a, bool obracene, char smer, TPruchodKontroly& stav);

// The routes of a station's first queued command: the one that starts at
// main signal n.
std::string CestaFrontyZNavestidla(char pismeno, long n) {
  const TStanice* st = StaniceDle(pismeno);
  if (!st) return {};
  // Signal 12 is looked for as "1012". A route of just these four characters is passed over, as it
  // names nothing beyond its start.
  const std::string start = "1" + FormatujCisloSNulami(int32_t(n), 3);
  for (const ShortString<200>& c : st->CestyPrikazu[0].Cesty)
    if (c.size() > 4 && Kopiruj(c.view(), 1, 4) == start) return c.str();
  return {};
}

// Judges the route from signal a to its KonecCesty, then calls itself for the next signal. True
// means no objection, and reaching the depth limit counts as that. The walk state is one object
// shared by the whole chain.
bool ProjdiCestuDleGVD(const std::string& text, uint16_t a, bool obracene, char smer, TPruchodKontroly& stav) {
  if (++stav.hloubka > kNejvetsiHloubka) return true;
  const bool hlavni = DruhKodu(a) == 1;
  const long ia = IndexKodu(a);
  if (stav.prvniKrok) {
    // The same neighbour from which VlakNaPrvkuDle takes the train. This test needs no train, so
    // it can refuse a route even when VlakKontroly is 0.
    const uint16_t za = NajdiSouseda1(a);
    if (DruhKodu(za) == 6) {
      const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(za));
      if (t.PocetVlaku == 0 && (t.StavPohybu & 2)) {
        VysledekKontrolyGVD = 1;
        return false;
      }
    }
  }
  const uint16_t e = hlavni ? ZaznamNeboNula(HlavniNavestidla, ia).KonecCesty
                            : uint16_t(ZaznamNeboNula(SeradovaciNavestidla, ia).KonecCesty);
  char vlastni = UrciSmerNavestidla(a);
  if (obracene) vlastni = vlastni == 'S' ? 'L' : 'S';
  // An index from 0: 3 is link slot 4, 0 is slot 1. A reversed route has swapped the letter before
  // this.
  const int dalekyKonec = vlastni == 'S' ? 3 : 0;

  std::string kod;
  uint16_t dalsi = 0;
  bool druhOk = true;
  bool nastupiste = true;
  const long ie = IndexKodu(e);
  if (DruhKodu(e) == 5) {
    const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, ie);
    kod = k.Trida.str();
    dalsi = k.Sousede[dalekyKonec];
    nastupiste = OverNastupiste(ie);
    druhOk = JeKolejProVlak(ie);
    VysledekKontrolyGVD |= uint16_t((druhOk ? 0 : 1) | (nastupiste ? 0 : 2));
  } else if (DruhKodu(e) == 6) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, ie);
    // The two station letters are characters 1 and 3, so "A-B" gives "AB".
    kod = std::string(1, t.Stanice.Znak(1)) + t.Stanice.Znak(3);
    dalsi = t.Sousede[dalekyKonec];
    if (t.PocetVlaku > 0) {
      stav.tratObsazena = true;
      // Beyond an occupied line the walk goes on only from a main signal with flag 0x8000;
      // clearing dalsi ends it.
      if (!(ZaznamNeboNula(HlavniNavestidla, IndexKodu(dalsi)).Priznaky & 0x8000) || DruhKodu(dalsi) != 1) dalsi = 0;
    }
  }
  bool ok = druhOk;
  // Without an itinerary, or with a window as the end, there is nothing to compare.
  if (!text.empty() && DruhKodu(e) != 7) {
    if (!JedeVlakPresStanice(text, kod, int(DruhKodu(e)))) {
      ok = false;
      VysledekKontrolyGVD |= 1;
    }
  }
  stav.prvniKrok = false;

  bool pokracovani = true;
  // Any refusal so far ends the walk, a platform refusal included, although that one is not part
  // of ok.
  if (ok && VysledekKontrolyGVD == 0 && DruhKodu(dalsi) == 1 && VlakKontroly != 0 && !text.empty()) {
    const long n = IndexKodu(dalsi);
    const THlavniNavestidlo& nd = ZaznamNeboNula(HlavniNavestidla, n);
    // The sign is dropped and the number split: -5012 gives slot 12 and kind 5.
    const int32_t r = nd.OdkazCesty < 0 ? -nd.OdkazCesty : nd.OdkazCesty;
    const long slot = r % 1000;
    const long druh = r / 1000;
    // Has to be tested before PoziceVCesteV and SeznamCestV are indexed with the slot.
    const bool platnySlot = slot >= 1 && slot <= kSlotuV;
    if (platnySlot && ((druh == 1 && PoziceVCesteV[slot] > 2) || (druh == 5 && PoziceVCesteV[slot] == 0)))
      stav.tratObsazena = true;
    if (platnySlot && (druh == 1 || druh == 5 || druh == 11) && ((nd.Priznaky & 0x8000) || !stav.tratObsazena)) {
      const bool obr = CestaPresPrestavenou(SeznamCestV[slot].view());
      const char s2 = obr ? (smer == 'S' ? 'L' : 'S') : smer;
      pokracovani = ProjdiCestuDleGVD(text, dalsi, obr, s2, stav);
    } else if (r == 0 && nd.KonecCesty != 0) {
      // No route is set from this signal, so the next one is sought in the first queued command of
      // the signal's station, then in that of the station named by PismenoZa. If neither has it,
      // the walk ends without objection.
      const char pismeno = nd.Jmeno.Znak(1);
      const TStanice* st = StaniceDle(pismeno);
      if (st && st->Stav == 0) {
        std::string cesta = CestaFrontyZNavestidla(pismeno, n);
        if (cesta.empty() && st->PismenoZa != ' ') cesta = CestaFrontyZNavestidla(st->PismenoZa, n);
        if (!cesta.empty()) {
          const bool obr = CestaPresPrestavenou(cesta);
          pokracovani = ProjdiCestuDleGVD(text, dalsi, obr, smer, stav);
        }
      }
    }
  }
  return ok && pokracovani && nastupiste;
}

}  // namespace

uint16_t VlakNaPrvku(uint16_t kodNavestidla) {
  if (Profil().edice) return VlakNaPrvkuTelvo(kodNavestidla);
  return VlakNaPrvkuDle(kodNavestidla, true);
}

// Clears the kind, class and text before filling them, so nothing of an earlier train remains when
// none is found. Without druhATrida the kind stays "##" and the class false.
uint16_t VlakNaPrvkuDle(uint16_t kodNavestidla, bool druhATrida) {
  DruhVlakuKontroly = "##";
  VlakKontrolyTridyT = false;
  const uint16_t n = NajdiSouseda1(kodNavestidla);
  const char smer = UrciSmerNavestidla(kodNavestidla);
  long vlak = 0;
  if (DruhKodu(n) == 5) {
    const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, IndexKodu(n));
    vlak = k.Vlak != 0 ? k.Vlak : k.VlakCesty;
  } else if (DruhKodu(n) == 6) {
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, IndexKodu(n));
    // The clamp keeps the slot index within 0..9 even when the line holds no train.
    const int k = std::clamp<int>(t.PocetVlaku, 1, 10);
    // Picks the train at the signal's end of the line: with three trains slot 0 or slot 2. Bit 1
    // of Stav swaps the two ends.
    const bool prvni = (t.Stav & 1) ? smer == 'L' : smer == 'S';
    vlak = t.SlotyVlaku[prvni ? 0 : k - 1];
    if (vlak <= 0) vlak = t.VlakCesty;
  }
  // A run number from the records names a run of the array or none.
  if (vlak < 1 || vlak > kMezVlaku || !Vlaky.Platny(vlak)) vlak = 0;
  // Written into the text's own room: a queued route asks this on every
  // tick it waits.
  std::string& text = TextVlakuKontroly;
  text.clear();
  if (vlak != 0) {
    const TVlak& v = Vlaky[vlak];
    text.assign(Usek(v.RadekVlaku.view(), 44, 200));
    // A letter in column 16 that the itinerary lacks is put in front as a group of its own: 'X'
    // gives "X##". The filler keeps the three-character step on which the station tests rely.
    const char vlastni = Sloupec(v, 16);
    if (vlastni != ' ' && vlastni != '\0' && NajdiZnakVeSkupine(vlastni, text) == 0) {
      text.insert(0, "##");
      text.insert(0, 1, vlastni);
    }
    if (druhATrida) {
      VlakKontrolyTridyT = Sloupec(v, 30) == 'T';
      DruhVlakuKontroly = Kopiruj(v.RadekVlaku.view(), 17, 2);
    }
  }
  VlakKontroly = uint16_t(vlak);
  return uint16_t(vlak);
}

// The result is cleared before the early exits, so a route that is not checked also leaves 0
// behind.
bool OverCestuDleGVD(std::string_view cesta, int j, uint8_t typ) {
  VysledekKontrolyGVD = 0;
  if (!(Nastaveni[NastRezimStaveni] & 1) || !Profil().kontrolujeCestyDleGVD) return true;
  // Only routes that start at a signal are checked; a first digit above '2' passes.
  if (cesta.empty() || uint8_t(cesta[0]) > uint8_t('2')) return true;
  const uint16_t a = uint16_t(CtiCislo(Usek(cesta, 1, 4)));
  char smer = UrciSmerNavestidla(a);
  if (j == 1) VlakNaPrvku(a);
  const bool bezVlaku = (j == 1 && typ == 2 && DruhKodu(a) == 1) ||
                        (typ == 1 && VlakKontroly != 0 && Vlaky[VlakKontroly].RadekVlaku.Znak(11) == '!');
  // The route is judged without a train. Itinerary, track and platform tests then pass, and only
  // the empty-line test of the first step can still refuse. The globals stay cleared for later
  // calls with another j.
  if (bezVlaku) {
    VlakKontroly = 0;
    TextVlakuKontroly.clear();
    DruhVlakuKontroly = "##";
    VlakKontrolyTridyT = false;
  }
  const bool obracene = CestaPresPrestavenou(cesta);
  if (obracene) smer = smer == 'S' ? 'L' : 'S';
  TPruchodKontroly stav;
  return ProjdiCestuDleGVD(TextVlakuKontroly, a, obracene, smer, stav);
}

bool JedeVlakPresStanice(std::string_view text, std::string_view stanice, int rezim) {
  if (Profil().edice) return JedeVlakPresStaniceTelvo(text, stanice, rezim);
  if (JedeVlakPresStaniceObecne(text, stanice, rezim)) return true;
  // The exception is for lines only; a station track (5) has to pass the general test.
  if (rezim == 5 || !Oblast({"GW", "07", "11", "12", "14"})) return false;
  // These areas also take a line whose two stations are the train's last
  // two, by their names.
  const std::string t = OrizniMezery(text);
  const std::vector<long> skupiny = Skupiny(t);
  if (skupiny.size() < 2) return false;
  const TStanice* s1 = StaniceDle(Znak(stanice, 1));
  const TStanice* s2 = StaniceDle(Znak(stanice, 2));
  const TStanice* k1 = StaniceDle(t[size_t(skupiny[skupiny.size() - 2] - 1)]);
  const TStanice* k2 = StaniceDle(t[size_t(skupiny.back() - 1)]);
  // Names are compared, in either order, so two letters whose stations share a name count as the
  // same one. With B and C as the last two groups, the line "CB" passes.
  return s1 && s2 && k1 && k2 &&
         ((k1->Nazev == s1->Nazev && k2->Nazev == s2->Nazev) || (k1->Nazev == s2->Nazev && k2->Nazev == s1->Nazev));
}

// For a station track it is enough that both letters occur. A line needs them in neighbouring
// groups: in "A12B34C56" the pair "AC" stands at 1 and 7, so it passes as a station track and
// fails as a line.
bool JedeVlakPresStaniceObecne(std::string_view text, std::string_view stanice, int rezim) {
  // Read in place: a start asks this on every tick it waits at a signal.
  const std::string_view t = BezMezer(text);
  const char c1 = Znak(stanice, 1);
  const char c2 = Znak(stanice, 2);
  long p1 = 0, p2 = 0;
  bool sousedni = false;
  // The station letters open the groups of three: positions 1, 4, 7, ...
  for (long p = 1; p <= long(t.size()); p += 3) {
    const char z = t[size_t(p - 1)];
    if (z == c1 && p1 == 0) p1 = p;
    if (z == c2 && p2 == 0) p2 = p;
    if (p + 3 <= long(t.size())) {
      const char dalsi = t[size_t(p + 2)];
      // p1 and p2 keep first places only. In "A..C..A..B.." they are 1 and 10 for "AB", and only
      // this test finds the pair at 7 and 10.
      if ((z == c1 && dalsi == c2) || (z == c2 && dalsi == c1)) sousedni = true;
    }
  }
  const bool obe = p1 != 0 && p2 != 0;
  if (rezim == 5) return obe;
  return obe && (sousedni || std::labs(p2 - p1) <= 3);
}

bool JeKolejProVlak(long kolej) {
  if (VlakKontroly == 0) return true;
  const TStanicniKolej& t = ZaznamNeboNula(StanicniKoleje, kolej);
  char k = Znak(DruhVlakuKontroly, 1);
  // The second kind character counts if the first is blank, or if it is the track's own station
  // letter and the track has flag 2.
  if (k == ' ' || (k == t.Jmeno.Znak(1) && (t.Priznaky & 2))) k = Znak(DruhVlakuKontroly, 2);
  // Text2 lists the kinds the track refuses, so a hit means no.
  return Pozice(std::string(1, k), t.Text2.view()) == 0;
}

bool OverNastupiste(long kolej) {
  if (!(Nastaveni[NastRezimStaveni] & 2) || VlakKontroly == 0) return true;
  const char pismeno = ZaznamNeboNula(StanicniKoleje, kolej).Jmeno.Znak(1);
  return NastupistePusti(kolej, VlakKontrolyTridyT && StaviVeStanici(VlakKontroly, pismeno));
}

bool KontrolujeNastupiste() {
  // Both settings are needed: without value 1 OverCestuDleGVD returns early, without value 2
  // OverNastupiste does.
  return (Nastaveni[NastRezimStaveni] & 3) == 3 && Profil().kontrolujeCestyDleGVD;
}

// Decides from the trains on the tracks joined with this one whether it may be used. navic stands
// in for what the records say of its track, and tracks in odjely are skipped.
bool NastupistePusti(long kolej, bool vlakT, const TStojiciVlak& navic, const std::vector<long>& odjely) {
  const TStanicniKolej& t = ZaznamNeboNula(StanicniKoleje, kolej);
  const char pismeno = t.Jmeno.Znak(1);
  const TStanice* st = StaniceDle(pismeno);
  if (!st) return true;
  if (!(st->Priznaky & 0x20) && (t.Priznaky & 2) && !(t.Priznaky & 1) && vlakT) return false;

  // A train on one of these tracks has gone by the time the train comes.
  const auto odjel = [&odjely](long k) { return std::find(odjely.begin(), odjely.end(), k) != odjely.end(); };
  const bool oblast02 = KodOblasti == "02";
  const bool oblast05 = KodOblasti == "05";
  bool vysledek = true;
  // Character 1 is left out; the rest is groups of two-digit track numbers parted by '@'.
  // "x0102@0304" gives 1, 2 and 3, 4.
  const std::string spojeni = Kopiruj(st->Spojeni.view(), 2, 255);
  size_t od = 0;
  while (od <= spojeni.size()) {
    size_t konec = spojeni.find('@', od);
    if (konec == std::string::npos) konec = spojeni.size();
    std::vector<long> koleje;
    // A single digit left over at a group's end is dropped.
    for (size_t i = od; i + 1 < konec + 1 && i + 2 <= konec; i += 2) koleje.push_back(CtiCislo(spojeni.substr(i, 2)));
    od = konec + 1;
    // Place of the track in its group, counted from 1. It stays 0 when the group lacks the track,
    // and neither loop below then runs.
    long p = 0;
    for (size_t i = 0; i < koleje.size(); ++i)
      if (koleje[i] == kolej) {
        p = long(i) + 1;
        break;
      }
    // Trains of class T stopping on a track before this one: their
    // passengers would cross it.
    for (long i = p - 1; i >= 1; --i) {
      const long k = koleje[size_t(i - 1)];
      if (DejPrvekKoleje(k) == 0 || odjel(k)) continue;
      const TStanicniKolej& ki = ZaznamNeboNula(StanicniKoleje, k);
      const long v = ki.Vlak != 0 ? ki.Vlak : ki.VlakCesty;
      const bool tStoji = k == navic.kolej ? navic.tridaTZastavi : JeTridyT(v) && StaviVeStanici(v, pismeno);
      if (!tStoji) continue;
      const bool vedle = i == p - 1;
      // Any such train refuses the track, except in two areas: 05 looks at the track next to it
      // only, and 02 at that one only if its point's colour is not 19.
      bool spatne = true;
      if (oblast05) spatne = vedle;
      if (oblast02) spatne = vedle && BarvaBodu(ki.X, ki.Y) != 19;
      if (spatne) {
        vysledek = false;
        break;
      }
    }
    // The tracks after this one matter only to a train of class T, and are read from the group's
    // end inwards.
    if (p != 0 && p < long(koleje.size()) && vlakT) {
      for (long i = long(koleje.size()); i >= p + 1; --i) {
        const long k = koleje[size_t(i - 1)];
        const long dil = DejPrvekKoleje(k);
        if (dil == 0 || odjel(k)) continue;
        const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
        const bool stoji = k == navic.kolej;
        // navic's track is treated as colour 12, so its length below comes from navic.delka and
        // not from the record.
        const int barva = stoji ? 12 : int(d.Barva);
        if (barva == 10 || barva == 15) {
          vysledek = (oblast02 || oblast05) ? (i - p > 1) : false;
        } else if (barva == 12) {
          const int32_t obsazeno = stoji ? navic.delka : int32_t(ZaznamNeboNula(StanicniKoleje, k).ObsazenaDelka);
          const int32_t volno = int32_t(d.Delka) - obsazeno;
          // A track shorter than 15 needs half its length free, a longer one 10. Length 12 with 7
          // taken leaves 5, below 6, and refuses; length 20 with 10 taken leaves 10 and is not
          // short.
          const bool kratka = d.Delka < 15 ? volno < d.Delka / 2 : volno < 10;
          if (kratka || (d.Priznaky & 0x6000)) {
            vysledek = false;
            break;
          }
        }
      }
    }
    if (konec == spojeni.size()) break;
  }
  return vysledek;
}

// Seconds from t1 forward to t2, both read as HHMMSS, in 0..86399. Equal times give 0, not a whole
// day.
int32_t RozdilSekund(std::string_view t1, std::string_view t2) {
  auto sekundy = [](std::string_view t) {
    return CtiCislo(Usek(t, 1, 2)) * 3600 + CtiCislo(Usek(t, 3, 2)) * 60 + CtiCislo(Usek(t, 5, 2));
  };
  // The remainder keeps the sign of a negative difference, hence the added day: 235950 to 000010
  // is -86380, which becomes 20.
  return ((sekundy(t2) - sekundy(t1)) % 86400 + 86400) % 86400;
}
