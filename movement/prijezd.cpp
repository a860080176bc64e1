/*
 * Judges trains standing on station tracks and passes the outcome on to the signals.
 * ZpracujVlakNaKoleji gathers facts about the train, its track and the route set from it, and a
 * table of rules decides whether PosudVjezd is called. That step fixes the delay and the shown
 * departure, charges points, marks the train's row and then has waiting trains started anew. The
 * route facts travel through shared globals filled by ZjistiNavestidlaKoleje, so it must run for
 * the same track before they are read. Builds with the edition profile branch off to their own
 * variants.
 */
#include "movement/prijezd.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/meze.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "core/zvuky.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/konec_jizdy.h"
#include "movement/postrky.h"
#include "movement/rozjezdy.h"
#include "movement/stav.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "panel/kresleni.h"
#include "panel/okna_vlaku.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"

namespace {

char Pismeno(const TStanicniKolej& k) { return k.Jmeno.Znak(1); }

// The platform groups of a station's list: each group the station tracks
// along one platform, in order; a number that names no track is left out.
std::vector<std::vector<long>> SkupinyNastupist(std::string_view seznam) {
  // One empty group stands ready from the outset, so back() has an element to give. A number takes
  // two places and '@' one: "0102@03" yields a group of 1 and 2 and a group of 3.
  std::vector<std::vector<long>> skupiny(1);
  for (size_t i = 0; i < seznam.size();) {
    if (seznam[i] == '@') {
      if (!skupiny.back().empty()) skupiny.emplace_back();
      ++i;
      continue;
    }
    const long t = CtiCislo(seznam.substr(i, 2));
    if (t >= 1 && t <= StanicniKoleje.Pocet()) skupiny.back().push_back(t);
    i += 2;
  }
  return skupiny;
}

// The platform list of the station of track k when its type character is
// one of `typy`, without that character; empty otherwise.
std::string SeznamNastupist(long kolej, std::string_view typy) {
  const char c = Pismeno(ZaznamNeboNula(StanicniKoleje, kolej));
  // The letter becomes a station index from 1 to 26 below, so anything outside A to Z has to leave
  // first.
  if (c < 'A' || c > 'Z') return "";
  const std::string s = ZaznamNeboNula(Stanice, c - 'A' + 1).Spojeni.str();
  if (s.empty() || typy.find(s[0]) == std::string_view::npos) return "";
  return s.substr(1);
}

// A penalty of the arrival: the message log, the points off the run, the
// diary line with the points; sound 3 when asked.
void Trest(long vlak, const std::string& zprava, int32_t body, const std::string& denik, bool zvuk) {
  ZapisZpravu(zprava);
  OdectiBodyVlaku(vlak, body);
  if (zvuk) PrehrajZvuk(3);
  ZapisDoDeniku(denik + " (-" + PrevedCisloNaText(body) + " b.)");
}

}  // namespace

// The main signals behind station track k (their end-1 link is the track)
// that show a set train route and whose train waits armed: disarmed and
// started again.
void RozjedVlakyOdKoleje(long kolej) {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    if (NajdiSouseda1(uint16_t(1000 + i)) != 5000 + kolej || n.OdkazCesty <= 0 || n.Barva != 10) continue;
    const long slot = SlotOdkazu(n.OdkazCesty);
    if (slot < 1 || slot > kSlotuV || PoziceVCesteV[slot] != 2) continue;
    // RozjedVlakOdNavestidla refuses a slot whose position is not 0, so the armed state 2 must be
    // taken back before the call.
    PoziceVCesteV[slot] = 0;
    RozjedVlakOdNavestidla(i);
  }
}

// The facts are reset first, so a track without a matching signal keeps nothing from the track
// asked before; '@' matches no station letter. The first signal behind the track with colour 10
// decides and later ones are not looked at. If its route ends at neither a station track nor a
// line track, the answer is true with the facts still cleared.
bool ZjistiNavestidlaKoleje(long kolej) {
  PismenoCileCesty = '@';
  CilCestyMaPriznaky = CestaOdjezdova = CestaNaTrat = 0;
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    if (NajdiSouseda1(uint16_t(1000 + i)) != 5000 + kolej || n.Barva != 10) continue;
    const uint16_t konec = n.KonecCesty;
    if (DruhKodu(konec) == 5) {
      const TStanicniKolej& cil = ZaznamNeboNula(StanicniKoleje, IndexKodu(konec));
      PismenoCileCesty = Pismeno(cil);
      CilCestyMaPriznaky = (cil.Priznaky & 0x03) == 0x03 ? 1 : 0;
      // The route counts as leaving unless it ends on a track of the signal's own station that
      // carries flag 2.
      CestaOdjezdova = (n.Jmeno.Znak(1) == Pismeno(cil) && (cil.Priznaky & 0x02)) ? 0 : 1;
    } else if (DruhKodu(konec) == 6) {
      CestaNaTrat = CestaOdjezdova = 1;
    }
    return true;
  }
  return false;
}

void ZpracujVlakNaKoleji(long kolej, int startovni) {
  if (Profil().edice) return ZpracujVlakNaKolejiTelvo(kolej, startovni);
  ZpracujVlakNaKolejiDle(kolej, startovni, true);
}

void ZpracujVlakNaKolejiDle(long kolej, int startovni, bool bankovaniSPriznakem) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const long vlak = PlatnyVlak(k->Vlak);
  if (vlak == 0) return;
  TVlak& r = Vlaky[vlak];
  const char c = Pismeno(*k);
  // The position follows the train only until its arrival is recorded at this station. Afterwards
  // this line leaves it alone, so after a move within the station it can still name the earlier
  // track, which the start of trains compares with the current one.
  if (r.PismenoStanice != c) r.Poloha = 5000 + int32_t(kolej);
  const uint16_t dil = DejPrvekKoleje(kolej);
  // Without a piece the track gets speed 22. A piece with flag 0x4000 keeps the speed already
  // stored; otherwise its low six bits give it.
  if (dil == 0) k->Rychlost = 22;
  else if (!(KolejoveDily[dil].Priznaky & 0x4000)) k->Rychlost = RychlostMs(KolejoveDily[dil].Priznaky & 0x3F);

  const std::string radek = r.RadekVlaku.str();
  // The number is compared as text over five columns, so a leading blank sorts below the digits: "
  // 1234" passes and "45123" does not.
  const bool p8 = Kopiruj(radek, 1, 5) < "40000";
  const bool p9 = Pozice("Mn", radek) > 0;
  const bool R = ZjistiNavestidlaKoleje(kolej);
  const bool T = (k->Priznaky & 0x02) != 0;
  const bool p4 = p8 && (k->Priznaky & 0x01);
  const char t1 = k->Trida.Znak(1), t2 = k->Trida.Znak(2);
  const bool p5 = r.PismenoStanice == c && (t1 == t2 || r.PismenoStanice == t1 || r.PismenoStanice == t2);
  const bool p6 = Znak(radek, 17) == c || (startovni && Znak(radek, 16) == ' ' && Znak(radek, 44) == c);
  const bool p7 = std::toupper(static_cast<unsigned char>(Znak(radek, 22))) == c;

  OhlasOdvesitelnyPostrk(kolej, 0);
  // PosudVjezdDle sets this bit once it has marked the stop, which keeps later calls from judging
  // it again. The report above still runs for such a train.
  if (r.Priznaky & 0x10) return;
  // The globals are filled anew after the report, while R keeps the answer from before it.
  ZjistiNavestidlaKoleje(kolej);

  // The first rule whose condition holds and whose second condition holds
  // too judges; one whose second condition fails passes on.
  const bool pravidla[][2] = {
      {T && p4, CilCestyMaPriznaky == 0},
      {T && !(R && PismenoCileCesty == c), !p5 && p6},
      {p5 && !p4 && p6, CestaNaTrat == 1 || !R},
      {p7, CestaOdjezdova == 1 || (!R && (T || !bankovaniSPriznakem))},
      {p5 && p9, CestaNaTrat == 1 || !R},
      {p9 && T, CestaNaTrat == 1 || !R},
      {T && p7, !R},
      {T && p8, CestaOdjezdova == 1 || !R},
  };
  // Take train 12345 on a track with flag 2 but not flag 1, neither ending here nor named by
  // column 22, and without "Mn". With no route set the last rule judges it. With a route to
  // another flag 2 track of the same station, CestaOdjezdova is 0 and R is true, so no rule fires
  // and the train is left for a later call.
  for (const auto& p : pravidla)
    if (p[0] && p[1]) {
      PosudVjezd(kolej, 'A');
      return;
    }
}

void PosudVjezd(long kolej, char znak) {
  if (Profil().edice) return PosudVjezdTelvo(kolej, znak);
  PosudVjezdDle(kolej, znak, false);
}

// Either the track's flag 0x01 or the station's flag 0x20 is enough to answer no. The train is not
// looked at, so the caller has to test its class itself.
bool KolejBezNastupiste(long kolej) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  return !(k.Priznaky & 0x01) && !(ZaznamNeboNula(Stanice, Pismeno(k) - 'A' + 1).Priznaky & 0x20);
}

// L is a working copy of the train's row: marks set in it reach the train when it is stored back.
// The order matters, because the steps at the end are handed the track alone and can see just what
// has been stored by then.
void PosudVjezdDle(long kolej, char /*znak*/, bool navaznyVzdy) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const long vlak = PlatnyVlak(k->Vlak);
  if (vlak == 0) return;
  TVlak& r = Vlaky[vlak];
  std::string L = r.RadekVlaku.str();
  if (Znak(L, 29) == 'F') return;
  const char c = Pismeno(*k);
  int32_t plan = CtiKodZastavky(vlak, c);
  int32_t min = UrciDobuPobytu(uint16_t(plan), Znak(L, 38), vlak);
  // The planned stay becomes the minutes left until the time in columns 7 to 10, if that lies
  // ahead: at 1200 with "1215" it is 15. The shortest dwell was already worked out from the
  // original code and does not change.
  if (Znak(L, 44) == c && (Znak(L, 16) == ' ' || Znak(L, 16) == c)) {
    const std::string cas = Kopiruj(L, 7, 4);
    if (JeCasHHMM(cas) && RozdilMinut(CasHHMM, cas) > 0) plan = RozdilMinut(CasHHMM, cas);
  }
  r.PismenoStanice = c;
  if (NacitaniStartu) min = 1;

  const std::string prijezd = UrciCasVeStanici(vlak, c, 1);
  int32_t zpozdeni = 0;
  if (JeCasHHMM(prijezd)) {
    // An arrival due at 1200 and judged at 1205 gives 5; an early one gives a negative number.
    // With BezTrestuZpozdeni the train's stored delay stays, but this value still shapes the
    // departure shown.
    zpozdeni = RozdilMinut(prijezd, CasHHMM);
    if (!BezTrestuZpozdeni) r.Zpozdeni = zpozdeni;
  }
  std::string odjezd = UrciCasVeStanici(vlak, c, 2);
  if (!JeCasHHMM(odjezd)) odjezd = CasHHMM;
  const std::string nejdrive = PosunCasOMinuty(CasHHMM, min);
  // A late train may not show a departure sooner than its dwell allows. Due in at 1200 and out at
  // 1202, judged at 1205 with a dwell of 2, it shows 1207; a train on time keeps 1202.
  k->TextOdjezdu = (zpozdeni > 0 && RozdilMinut(odjezd, nejdrive) > 0) ? nejdrive : odjezd;

  // Points are charged just for a planned stop and not while a start situation is loaded. The
  // three checks are independent, so one arrival can cost 2p, p and 2p together.
  if (plan > 0 && !NacitaniStartu) {
    const int32_t p = TrestBezCesty[UrciTriduVlaku(L)];
    const std::string n = CisloBezMezer(L);
    const std::string stanice = NazevStaniceZprav(c);
    const bool osobni = Znak(L, 30) == 'T';
    if (osobni && KolejBezNastupiste(kolej))
      Trest(vlak, "VL." + n + " VJEL NA KOLEJ BEZ NÁSTUPIŠTĚ.", 2 * p,
            "VL." + n + " VJEL VE ST." + stanice + " NA KOLEJ BEZ NASTUPISTE.", true);
    const char smer = Znak(L, 23);
    // The entry track is judged in area 2N alone. Flag 0x100 objects to direction L and 0x200 to
    // S, but nothing is charged if the track has flag 0x80 or some track of the station carries
    // the lock bit.
    if (KodOblasti == "2N" && osobni && Pozice("Os", L) > 0 &&
        (((k->Priznaky & 0x100) && smer == 'L') || ((k->Priznaky & 0x200) && smer == 'S')) &&
        SpoctiKolejeSeZnackou(c) == 0 && !(k->Priznaky & 0x80))
      Trest(vlak, "U VL." + n + " CHYBA V URČENÍ VJEZDOVÉ KOLEJE.", p,
            "VE ST." + stanice + " U VL." + n + " CHYBA V URČENÍ VJEZDOVÉ KOLEJE.", true);
    if (osobni && JeNastupisteObsazene(kolej))
      Trest(vlak, "VL." + n + " NEMÁ VOLNÉ NÁSTUPIŠTĚ.", 2 * p,
            "VE ST." + stanice + " OBSAZENE NASTUPISTE U VL." + n + ".", true);
  }

  const char c22 = Znak(L, 22);
  if ((Znak(L, 29) == ' ' && plan > 0) || (Znak(L, 17) == c && Znak(L, 38) == 'o') ||
      std::toupper(static_cast<unsigned char>(c22)) == c) {
    NastavZnak(L, 28, 'F');
    NastavZnak(L, 29, 'Z');
    // 'Z' stays when a train taking over the set is found, or when the lookup is not made at all;
    // 'O' records that it found none.
    if ((navaznyVzdy || Znak(L, 17) == c) && !NajdiRadekNavaznehoVlaku(Kopiruj(L, 1, 5), navaznyVzdy ? c : '!'))
      NastavZnak(L, 29, 'O');
    // Bit 0x10 ends the judging of this stop. Together with bit 0x02 it is also what
    // RozjedVlakOdNavestidlaDle requires before it treats the train as stopping here.
    r.Priznaky |= 0x10;
    r.Priznaky2 |= 0x02;
    // A train placed by the start stands there before its planned arrival
    // as often as not: it keeps its timetable's departure when that comes
    // later than its dwell from the start.
    if (((c22 >= 'a' && c22 <= 'z') ||
         (Kopiruj(L, 7, 4) == "9999" && (Kopiruj(L, 12, 2) == "Mn" || Znak(L, 38) == 'o'))) &&
        !(NacitaniStartu && JeCasHHMM(odjezd) && RozdilMinut(PosunCasOMinuty(CasHHMM, plan), odjezd) > 0))
      k->TextOdjezdu = PosunCasOMinuty(CasHHMM, plan);
    r.RadekVlaku = Kopiruj(L, 1, 110);
    KresliCisloVlaku(kolej, 12, 19);
  }
  // Must come before ZpracujPrijezd, which gets the track number and not this working copy.
  r.RadekVlaku = Kopiruj(L, 1, 110);

  if (Znak(L, 17) == c || (BezTrestuZpozdeni && Znak(L, 16) == c)) {
    ZpracujPrijezd(kolej);
    // The track's train is read again, because after the closing the track may hold another train
    // or none.
    const long v2 = PlatnyVlak(k->Vlak);
    KresliCisloVlaku(kolej, 12, v2 != 0 && Vlaky[v2].RadekVlaku.Znak(28) == 'T' ? 0 : 19);
  }
  if (KodOblasti == "02" && Znak(L, 30) == 'T' && plan > 0 && Znak(L, 1) < '3' && JeKolejUNastupiste(kolej)) {
    k->CasZnacky = SimulacniCas;
    KresliRamVlaku(kolej, 15);
  }
  // Stands last, since a start reads the station letter and the flags recorded above.
  RozjedVlakyOdKoleje(kolej);
}

void HlidejNastup(long kolej, char /*smer*/) {
  const std::string seznam = SeznamNastupist(kolej, "ABCD");
  if (seznam.empty()) return;
  const char c = Pismeno(StanicniKoleje[kolej]);
  const bool soused = KodOblasti == "02" || KodOblasti == "05";
  for (const std::vector<long>& skupina : SkupinyNastupist(seznam)) {
    const auto it = std::find(skupina.begin(), skupina.end(), kolej);
    // The first track of a group has none before it, so nobody can be endangered there.
    if (it == skupina.end() || it == skupina.begin()) continue;
    const long j = long(it - skupina.begin());
    for (long i = 0; i < j; ++i) {
      const long t = skupina[size_t(i)];
      const uint16_t e = DejPrvekKoleje(t);
      if (e == 0) continue;
      const TStanicniKolej& kt = StanicniKoleje[t];
      // In areas 02 and 05 just the track directly before counts: in a group 4, 5, 6 an arrival on
      // 6 looks at 5, while elsewhere 4 is tried first and then 5.
      if (soused && (j - i != 1 || BarvaBodu(kt.X + 8, kt.Y + 10) == 19)) continue;
      if (KolejoveDily[e].Barva != 12) continue;
      const long v = PlatnyVlak(kt.Vlak);
      if (v == 0 || Vlaky[v].RadekVlaku.Znak(30) != 'T' || CtiKodZastavky(v, c) == 0) continue;
      const std::string n = CisloBezMezer(Vlaky[v].RadekVlaku.view());
      const int32_t body = 2 * TrestBezCesty[UrciTriduVlaku(Vlaky[v].RadekVlaku.view())];
      Trest(v, "OHROŽEN NÁSTUP U VL." + n + ".", body,
            "VE ST." + NazevStaniceZprav(c) + " OHROZEN NASTUP U VL." + n, Profil().ozvuciOhrozenyNastup);
      // One endangered train per group is charged; the search then leaves this group.
      break;
    }
  }
}

bool JeNastupisteObsazene(long kolej) {
  if (Profil().edice) return JeNastupisteObsazeneTelvo(kolej);
  return JeNastupisteObsazeneDle(kolej, true);
}

bool JeNastupisteObsazeneDle(long kolej, bool kratkaNaPolovinu) {
  const std::string seznam = SeznamNastupist(kolej, "AB");
  if (seznam.empty()) return false;
  for (const std::vector<long>& skupina : SkupinyNastupist(seznam)) {
    const auto it = std::find(skupina.begin(), skupina.end(), kolej);
    if (it == skupina.end()) continue;
    for (auto t = it + 1; t != skupina.end(); ++t) {
      const uint16_t e = DejPrvekKoleje(*t);
      if (e == 0) continue;
      const TKolejovyDil& d = KolejoveDily[e];
      const int32_t obsazeno = StanicniKoleje[*t].ObsazenaDelka;
      // A track blocks when less than 10 of its length is free: length 30 with 22 occupied leaves
      // 8 and blocks.
      const int32_t volno = int32_t(d.Delka) - obsazeno;
      if (d.Barva != 12 || obsazeno <= 0 || volno >= 10) continue;
      // Length 12 with 4 occupied leaves 8, more than half, and does not block; with 7 occupied it
      // leaves 5 and does.
      if (kratkaNaPolovinu && d.Delka < 15 && volno > d.Delka / 2) continue;
      if (KodOblasti == "05" && d.Delka <= 20) continue;
      return true;
    }
  }
  return false;
}

bool JeKolejUNastupiste(long kolej) {
  const char c = Pismeno(ZaznamNeboNula(StanicniKoleje, kolej));
  if (c < 'A' || c > 'Z') return false;
  std::string s = ZaznamNeboNula(Stanice, c - 'A' + 1).Spojeni.str();
  if (!s.empty() && s[0] != '*') s.erase(0, 1);
  // The bound stops before the final pair: "B010203" loses its type character, then 01 and 02 are
  // compared and 03 is not.
  for (size_t i = 0; i + 2 < s.size(); i += 2)
    if (CtiCislo(s.substr(i, 2)) == kolej) return true;
  return false;
}

long SpoctiKolejeSeZnackou(char pismeno) {
  long n = 0;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const uint16_t e = DejPrvekKoleje(k);
    if (Pismeno(StanicniKoleje[k]) == pismeno && e != 0 && (KolejoveDily[e].Priznaky & 0x0800)) ++n;
  }
  return n;
}

std::string PosunCasOMinuty(std::string_view cas, int32_t minuty) { return PrictiMinuty(cas, minuty); }

void PresunVlakNaKolej(long kolej, uint8_t& presunut, uint16_t& cil) {
  if (Profil().edice) return PresunVlakNaKolejTelvo(kolej, presunut, cil);
  PresunVlakNaKolejDle(kolej, presunut, cil, {.vlastniPriznak = true, .prekresli = true});
}

void PresunVlakNaKolejDle(long kolej, uint8_t& presunut, uint16_t& cil, const PravidlaPresunu& pravidla) {
  // Cleared first, so each early return reports that no move took place.
  presunut = 0;
  cil = 0;
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const long vlak = PlatnyVlak(k->Vlak);
  if (vlak == 0) return;
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  // The train must end at this station and have a direction in column 37 that differs from its
  // present one in column 23.
  if (Znak(radek, 37) == ' ' || Znak(radek, 37) == Znak(radek, 23) || Znak(radek, 17) != Pismeno(*k) ||
      (pravidla.vlastniPriznak && !(k->Priznaky & 0x02)))
    return;
  const std::string konec = FormatujCisloSNulami(5000 + int32_t(kolej), 4);
  for (long b = 1; b <= kSlotuV; ++b) {
    std::string cesta = SeznamCestV[b].str();
    // Wanted is a route of four codes whose fourth is this track; the division lets the short tail
    // behind the codes pass.
    if (cesta.size() / 4 != 4 || cesta.substr(12, 4) != konec) continue;
    const uint16_t prvni = KodSkupiny(cesta, 1);
    if (DruhKodu(prvni) != 4 || ZaznamNeboNula(KolejoveDily, IndexKodu(prvni)).Barva != 12) continue;
    const uint16_t za = NajdiNavestidloDleSouseda(prvni);
    const long t = DruhKodu(za) == 5 ? long(IndexKodu(za)) : 0;
    TStanicniKolej* kt = ZaznamKZapisu(StanicniKoleje, t);
    if (!kt || !(kt->Priznaky & 0x02)) continue;

    // The three leading codes are turned round and the twin becomes the new end, with the tail
    // kept. For track 12 and twin 13, 4001 4002 4003 5012 becomes 4003 4002 4001 5013.
    cesta = cesta.substr(8, 4) + cesta.substr(4, 4) + cesta.substr(0, 4) +
            FormatujCisloSNulami(5000 + int32_t(t), 4) + cesta.substr(16);
    NajdiProtilehleNavestidlo(cesta, b);
    SeznamCestV[b] = cesta;
    // The twin takes its train from its own VlakCesty, not from the track being left.
    kt->Vlak = kt->VlakCesty;
    // The '@' goes to the end of the label that faces the old track. A start from a signal checks
    // it there, so on the wrong side it would hold the train.
    kt->Popisek = kt->X <= k->X ? kt->Popisek.str() + "@" : "@" + kt->Popisek.str();
    KresliCisloVlaku(t, 12, 0);
    kt->TextPrijezdu = k->TextPrijezdu;
    kt->TextOdjezdu = k->TextOdjezdu;
    if (pravidla.prekresli) {
      PrekresliNavestidlaKoleje(t);
      PrekresliNavestidlaKoleje(kolej);
    }
    presunut = 1;
    cil = uint16_t(t);
    return;
  }
}

void NajdiProtilehleNavestidlo(std::string& cesta, long slot) {
  if (Profil().edice) return NajdiProtilehleNavestidloTelvo(cesta);
  if (cesta.size() < 3) return;
  // The tail is three bytes: start signal, speed and train length. In a route of four codes the
  // signal is therefore character 17.
  const size_t ocas = cesta.size() - 3;
  const long s = uint8_t(cesta[ocas]);
  const THlavniNavestidlo* ns = ZaznamKZapisu(HlavniNavestidla, s);
  if (!ns) return;
  // The signals beyond what the tail's byte can name are passed over.
  for (long i = 1; i <= std::min(HlavniNavestidla.Pocet(), kMezZacatkuCesty); ++i) {
    THlavniNavestidlo& n = HlavniNavestidla[i];
    if (DejBitOrientace(n.Priznaky) == DejBitOrientace(ns->Priznaky) || n.Y != ns->Y ||
        std::abs(int32_t(n.X) - int32_t(ns->X)) >= 15)
      continue;
    cesta[ocas] = char(i);
    // A link of 1000 plus the slot lies in the range that the walk over the signals takes for a
    // train route.
    n.OdkazCesty = 1000 + int32_t(slot);
    return;
  }
}
