#include "interlocking/posun.h"

#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/retezec.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "core/znacky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/pruchod.h"
#include "interlocking/sloty.h"
#include "interlocking/stav.h"
#include "movement/rychlost.h"
#include "panel/detail.h"
#include "panel/stav.h"

namespace {

// A label holds at most this many characters.
constexpr size_t kDelkaPopisku = 100;
constexpr size_t kJednotka = 7;
// The entry and withdrawal chains follow the routes set one after another;
// each route holds one slot, so a longer chain loops in the data and is cut.
constexpr int kMezRetezu = int(kSlotuH + kSlotuP);

// The start signal of a shunting route: main signal a ('H', routes of
// SeznamCestH) or shunting signal a ('P', SeznamCestP).
struct TNavestidlo {
  char Rodina;
  long Index;

  THlavniNavestidlo* Hlavni() const { return Rodina == 'H' ? ZaznamKZapisu(HlavniNavestidla, Index) : nullptr; }
  TSeradovaciNavestidlo* Seradovaci() const {
    return Rodina == 'P' ? ZaznamKZapisu(SeradovaciNavestidla, Index) : nullptr;
  }
  bool Existuje() const { return Hlavni() || Seradovaci(); }
  uint16_t Kod() const { return uint16_t((Rodina == 'H' ? 1000 : 2000) + Index); }
  int32_t Odkaz() const {
    if (const THlavniNavestidlo* n = Hlavni()) return n->OdkazCesty;
    if (const TSeradovaciNavestidlo* n = Seradovaci()) return n->OdkazCesty;
    return 0;
  }
  void NulujOdkaz() const {
    if (THlavniNavestidlo* n = Hlavni()) n->OdkazCesty = 0;
    if (TSeradovaciNavestidlo* n = Seradovaci()) n->OdkazCesty = 0;
  }
  int Seznam() const { return Rodina == 'H' ? 2 : 3; }
  char Smer() const { return UrciSmerNavestidla(Kod()); }
  uint16_t Barva() const {
    if (const THlavniNavestidlo* n = Hlavni()) return n->Barva;
    if (const TSeradovaciNavestidlo* n = Seradovaci()) return n->Barva;
    return 0;
  }
  // "0P" on a main signal, state 'P' on a shunting signal: the route
  // shows proceed for shunting.
  void Volno() const {
    if (THlavniNavestidlo* n = Hlavni()) n->Navest = "0P";
    if (TSeradovaciNavestidlo* n = Seradovaci()) n->Stav = 'P';
  }
  void Stuj() const {
    if (THlavniNavestidlo* n = Hlavni()) n->Navest = "00";
    if (TSeradovaciNavestidlo* n = Seradovaci()) n->Stav = '0';
  }
  void Detail() const {
    if (Rodina == 'H' && VybraneNavestidlo == Index) ZobrazDetailNavestidla(Index);
    if (Rodina == 'P' && VybraneNavestidlo == 1000 + Index) ZobrazDetailSeradovaciho(Index);
  }
  // The element behind the signal whose label holds the units: a station
  // track, for a shunting signal also a window. A main signal with a line
  // track behind it has no label and so no unit.
  uint16_t Zpet() const {
    const uint16_t z = NajdiSouseda1(Kod());
    if (DruhKodu(z) == 5 || (Rodina == 'P' && DruhKodu(z) == 7)) return z;
    return 0;
  }
};

// The label of a station track (kind 5) or window (kind 7); nullptr for any
// other element, which holds no units.
ShortString<100>* Popisek(uint16_t kod) {
  if (DruhKodu(kod) == 5)
    if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, IndexKodu(kod))) return &k->Popisek;
  if (DruhKodu(kod) == 7)
    if (TOknoVlaku* o = ZaznamKZapisu(OknaVlaku, IndexKodu(kod))) return &o->Popisek;
  return nullptr;
}
std::string TextPopisku(uint16_t kod) {
  const ShortString<100>* p = Popisek(kod);
  return p ? p->str() : std::string();
}
void ZapisPopisek(uint16_t kod, const std::string& text) {
  if (ShortString<100>* p = Popisek(kod)) *p = Kopiruj(text, 1, long(kDelkaPopisku));
}
// The body piece of a station track or window, 0 for other elements.
long TeloPrvku(uint16_t kod) {
  if (DruhKodu(kod) == 5) return DejPrvekKoleje(IndexKodu(kod));
  if (DruhKodu(kod) == 7) return DejPrvekPopisku(IndexKodu(kod));
  return 0;
}

// The signal that a code names, when it is a main (kind 1) or shunting
// (kind 2) signal.
TNavestidlo NavestidloKodu(uint16_t kod) {
  if (DruhKodu(kod) == 1) return {'H', long(IndexKodu(kod))};
  if (DruhKodu(kod) == 2) return {'P', long(IndexKodu(kod))};
  return {' ', 0};
}
// The signal beyond a route's end shows proceed for shunting; from a main
// signal route, the H family does not look at the next main signal's
// reference, the P family wants it above 0.
bool UkazujePosun(const TNavestidlo& n, bool sOdkazem) {
  if (const THlavniNavestidlo* h = n.Hlavni()) return h->Navest.Znak(2) == 'P' && (!sOdkazem || h->OdkazCesty > 0);
  if (const TSeradovaciNavestidlo* s = n.Seradovaci()) return s->Stav == 'P';
  return false;
}

constexpr TPravidlaPosunu kPravidlaSdilena = {.obraceni = true, .znackyPruchodu = true};

// The direction in which the unit runs over the route: the start signal's
// own, turned by a piece laid against it where the rules turn it.
char SmerJizdy(const TNavestidlo& a, const TKonecCesty& konec, const TPravidlaPosunu& pravidla) {
  return pravidla.obraceni ? konec.Smer : a.Smer();
}

void Vjezd(const TNavestidlo& a, int hloubka, const TPravidlaPosunu& pravidla);
void Postup(const TNavestidlo& a, int hloubka, const TPravidlaPosunu& pravidla);

void Vjezd(const TNavestidlo& a, int hloubka, const TPravidlaPosunu& pravidla) {
  const int32_t odkaz = a.Odkaz();
  if (!a.Existuje() || odkaz <= 0 || hloubka > kMezRetezu) return;
  const long s = SlotOdkazu(odkaz);
  const TKonecCesty konec = DekodujCestu(a.Seznam(), a.Index, s);
  const uint16_t zpet = a.Zpet();
  std::string b = TextPopisku(zpet);
  a.Volno();
  a.Detail();
  // The slot's unit length: 0 until a unit is entered, so that a route
  // without one never starts (the start would take a unit from behind the
  // signal that has no copy at the end).
  int32_t nic = 0;
  int32_t& cil = s < 1 ? nic : a.Rodina == 'H' ? (s <= kSlotuH ? CilPohybuH[s] : nic) : (s <= kSlotuP ? CilPohybuP[s] : nic);
  cil = 0;

  const long pA = Pozice("@", b);
  const long pL = NajdiZnacku(b, 'L'), pR = NajdiZnacku(b, 'P');
  if (pL == 0) return;
  const char vlastni = a.Smer();
  std::string u;
  if (vlastni == 'L' && (pA == 0 || pL < pA)) u = Kopiruj(b, pL, kJednotka);
  if (vlastni == 'S' && pR > pA) u = Kopiruj(b, pR, kJednotka);
  // Only a station track or a window at the end takes the unit (a line
  // track has no label), and only a unit that fits there whole: a cut one
  // would leave a marker without its seven characters.
  ShortString<100>* e = Popisek(konec.Konec);
  if (!e || u.size() != kJednotka || e->size() + u.size() > kDelkaPopisku) u.clear();
  if (u.empty()) return;

  cil = DelkaJednotky(u);
  if (const long q = TeloPrvku(konec.Konec); q != 0 && pravidla.znackyPruchodu) OznacPrujezdVyhybkou(q, 1);
  *e = SmerJizdy(a, konec, pravidla) == 'L' ? e->str() + u : u + e->str();

  // The unit behind the signal moves away; from a main signal, a "__" in
  // the station track's label keeps it standing.
  const long m = vlastni == 'L' ? pL + 1 : pR + 1;
  if ((a.Rodina == 'P' || Pozice("__", b) == 0) && Znak(b, m) == '=') {
    NastavZnak(b, m, vlastni == 'L' ? '<' : '>');
    ZapisPopisek(zpet, b);
  }
  if (e->size() != kJednotka) return;

  // A unit standing alone at the end goes on into the route set beyond.
  const TNavestidlo dal = NavestidloKodu(konec.Za);
  if (dal.Index != 0 && UkazujePosun(dal, a.Rodina == 'P' && dal.Rodina == 'H')) Vjezd(dal, hloubka + 1, pravidla);
}

void Postup(const TNavestidlo& a, int hloubka, const TPravidlaPosunu& pravidla) {
  const int32_t odkaz = a.Odkaz();
  if (!a.Existuje() || odkaz == 0 || hloubka > kMezRetezu) return;
  const TKonecCesty konec = DekodujCestu(a.Seznam(), a.Index, SlotOdkazu(odkaz));
  const uint16_t zpet = a.Zpet();
  std::string e = TextPopisku(konec.Konec);
  std::string b = TextPopisku(zpet);
  const long bL = NajdiZnacku(b, 'L'), bR = bL != 0 ? NajdiZnacku(b, 'P') : 0, bA = Pozice("@", b);
  const long eL = NajdiZnacku(e, 'L'), eR = eL != 0 ? NajdiZnacku(e, 'P') : 0, eA = Pozice("@", e);
  if (a.Barva() == 8) a.Stuj();
  a.Detail();
  if (bL == 0) return;

  if (a.Smer() == 'L') {
    if (const long p = Pozice("<", b); p > 0) NastavZnak(b, p, '=');
  } else if (const long p = NajdiPosledniZnak('>', b); p > 0) {
    NastavZnak(b, p, '=');
  }
  if (SmerJizdy(a, konec, pravidla) == 'L') {
    if ((bA == 0 || bL < bA) && eR > eA) Smaz(e, eR, kJednotka);
  } else if (bR != 0 && (bA == 0 || bR > bA) && eL != 0 && (eA == 0 || eL < eA)) {
    Smaz(e, eL, kJednotka);
  }
  // The unit was carried on into the routes beyond: those give it up first.
  if (TextPopisku(konec.Konec).size() == kJednotka) {
    const TNavestidlo dal = NavestidloKodu(konec.Za);
    if (dal.Index != 0 && dal.Odkaz() > 0 && UkazujePosun(dal, false)) Postup(dal, hloubka + 1, pravidla);
  }
  // Written over whatever the chained withdrawals wrote there.
  ZapisPopisek(konec.Konec, e);
  if (const long q = TeloPrvku(konec.Konec); q != 0 && pravidla.znackyPruchodu) OznacPrujezdVyhybkou(q, 0);
  if (THlavniNavestidlo* n = a.Hlavni()) n->DalsiNavestidlo = 0;
  ZapisPopisek(zpet, b);
}

// The signal at the other end of track or window `kod`, facing the other
// way, gives up its unit when its shunting route is set.
void PostupZaPrvkem(const TNavestidlo& a, uint16_t kod) {
  const bool obracene = NavestidloObracene(a.Index, a.Rodina);
  uint16_t x = 0;
  if (DruhKodu(kod) == 5) x = ZaznamNeboNula(StanicniKoleje, IndexKodu(kod)).Sousede[obracene ? 3 : 0];
  if (DruhKodu(kod) == 7) x = ZaznamNeboNula(OknaVlaku, IndexKodu(kod)).Sousede[obracene ? 3 : 0];
  const TNavestidlo n = NavestidloKodu(x);
  if (!n.Existuje() || n.Barva() != 15) return;
  if (n.Rodina == 'H') PostupPoCesteH(n.Index);
  else PostupPoCesteP(n.Index);
}

void ZrusCestu(const TNavestidlo& a, const TPravidlaPosunu& pravidla) {
  const int32_t odkaz = a.Odkaz();
  if (!a.Existuje() || odkaz == 0) return;
  if (THlavniNavestidlo* n = a.Hlavni()) n->DobaPriblizeni = 0;
  if (TSeradovaciNavestidlo* n = a.Seradovaci()) {
    n->DobaPriblizeni = 0;
    n->CasovaZnacka = kBezTerminu;
  }
  const uint16_t zpet = a.Zpet();
  const TKonecCesty konec = DekodujCestu(a.Seznam(), a.Index, SlotOdkazu(odkaz));
  a.Stuj();
  a.Detail();
  // The last unit leaves: the signal at the other end lets its route go.
  // From a shunting signal only a window behind it counts.
  if (TextPopisku(zpet).size() == kJednotka && (a.Rodina == 'H' || DruhKodu(zpet) == 7)) PostupZaPrvkem(a, zpet);
  std::string b = TextPopisku(zpet);
  if (a.Smer() == 'L') Smaz(b, 1, kJednotka);
  else Smaz(b, long(b.size()) - long(kJednotka) + 1, kJednotka);
  ZapisPopisek(zpet, b);

  // The copy at the end stands. A label shorter than a unit has none.
  std::string e = TextPopisku(konec.Konec);
  if (e.size() < kJednotka) return;
  NastavZnak(e, SmerJizdy(a, konec, pravidla) == 'L' ? long(e.size()) - 5 : 2, '=');
  ZapisPopisek(konec.Konec, e);
}

}  // namespace

int32_t DelkaJednotky(std::string_view u) {
  if (u.empty()) return 0;
  switch (u[0]) {
    case '#': return CtiDelkuVlaku(PlatnyVlak(CtiCislo(Usek(u, 3, 5))));
    case '*': return 2;
    case '+': return CtiCislo(Usek(u, 6, 2));
    default: return 0;
  }
}

void OznacPrujezdVyhybkou(long dil, int rezim) {
  TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, dil);
  if (!d) return;
  if (rezim == 1) d->PriznakyDilu |= (d->PriznakyDilu & 0x04) ? 0x08 : 0x04;
  if (rezim == 0) d->PriznakyDilu &= (d->PriznakyDilu & 0x08) ? ~0x08 : ~0x04;
}

void VjezdDoCestyH(long a) {
  if (Profil().edice) return VjezdDoCestyHTelvo(a);
  VjezdDoCestyDle('H', a, kPravidlaSdilena);
}
void VjezdDoCestyP(long a) {
  if (Profil().edice) return VjezdDoCestyPTelvo(a);
  VjezdDoCestyDle('P', a, kPravidlaSdilena);
}
void PostupPoCesteH(long a) {
  if (Profil().edice) return PostupPoCesteHTelvo(a);
  PostupPoCesteDle('H', a, kPravidlaSdilena);
}
void PostupPoCesteP(long a) {
  if (Profil().edice) return PostupPoCestePTelvo(a);
  PostupPoCesteDle('P', a, kPravidlaSdilena);
}
void ZrusCestuH(long a) {
  if (Profil().edice) return ZrusCestuHTelvo(a);
  ZrusCestuPosunuDle('H', a, kPravidlaSdilena);
}
void ZrusCestuP(long a) {
  if (Profil().edice) return ZrusCestuPTelvo(a);
  ZrusCestuPosunuDle('P', a, kPravidlaSdilena);
}
void PostupZaKolejiH(long a, long kolej) { PostupZaPrvkem({'H', a}, uint16_t(5000 + kolej)); }
void PostupZaKolejiP(long a, long okno) { PostupZaPrvkem({'P', a}, uint16_t(7000 + okno)); }

void VjezdDoCestyDle(char rodina, long a, const TPravidlaPosunu& pravidla) { Vjezd({rodina, a}, 0, pravidla); }
void PostupPoCesteDle(char rodina, long a, const TPravidlaPosunu& pravidla) { Postup({rodina, a}, 0, pravidla); }
void ZrusCestuPosunuDle(char rodina, long a, const TPravidlaPosunu& pravidla) { ZrusCestu({rodina, a}, pravidla); }
