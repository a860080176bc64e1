#include "movement/posuny.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/posun.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "movement/dohled.h"
#include "movement/kroky.h"
#include "movement/okna_koleji.h"
#include "movement/posudek.h"
#include "movement/prijezd.h"
#include "panel/cesty_na_planu.h"
#include "panel/detail.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "timetable/soucty_cest.h"

namespace {

// One slot of a shunting list with its per-slot arrays.
struct TPohyb {
  TJizdniCesta& Cesta;
  TCasyPohybu& Casy;
  uint8_t& Rychlost;
  int32_t& Draha;
  int32_t& Cil;
  uint8_t& Celo;
  uint8_t& Konec;
  ShortString<3>& Prejezdy;
  ShortString<3>& Zadane;
  uint8_t& Pozadan;
  uint8_t& Potvrzen;
};

long PocetPosunu(char seznam) { return seznam == 'H' ? kSlotuH : seznam == 'P' ? kSlotuP : 0; }
bool PlatnySlot(char seznam, long i) { return i >= 1 && i <= PocetPosunu(seznam); }

// The slot's arrays; i must be a slot of the list.
TPohyb Pohyb(char seznam, long i) {
  if (seznam == 'H')
    return {SeznamCestH[i], CasyPohybuH[i], RychlostPohybuH[i], DrahaPohybuH[i], CilPohybuH[i], PoziceVCesteH[i],
            PocatekPohybuH[i], PrejezdyCestyH[i], ZadanePrejezdyCestyH[i], PrejezdPozadanH[i], PrejezdPotvrzenH[i]};
  return {SeznamCestP[i], CasyPohybuP[i], RychlostPohybuP[i], DrahaPohybuP[i], CilPohybuP[i], PoziceVCesteP[i],
          PocatekPohybuP[i], PrejezdyCestyP[i], ZadanePrejezdyCestyP[i], PrejezdPozadanP[i], PrejezdPotvrzenP[i]};
}

// A track piece's length (10 m); 0 for any other element.
int32_t Delka(uint16_t kod) { return DruhKodu(kod) == 4 ? ZaznamNeboNula(KolejoveDily, IndexKodu(kod)).Delka : 0; }
void Kresli(uint16_t kod, int barva) {
  if (DruhKodu(kod) == 4) KresliPrvek(IndexKodu(kod), barva);
}
// The time (0.1 s) to run a piece of length l at v m/s; v is above 0.
int32_t Doba(int32_t delka, int32_t v) { return delka * 100 / v + 10; }

// The code of the last piece of the route proper (group n - 1 of a filed
// route string); 0 for a string too short to have one.
uint16_t PosledniDil(std::string_view cesta) {
  if (cesta.size() < 11) return 0;
  return uint16_t(CtiCislo(cesta.substr(cesta.size() - 11, 4)));
}

// The signal's index from a route's tail, and its element code.
uint16_t KodNavestidla(char seznam, long sig) { return uint16_t((seznam == 'H' ? 1000 : 2000) + sig); }

// Whether a slot of the list holds a movement (a head time). The per-tick
// steps ask this first: a pass without branches over a small array costs
// far less than serving the slots one by one.
template <typename Casy>
bool NejakyPohyb(const Casy& casy) {
  int32_t nejaky = 0;
  for (const TCasyPohybu& c : casy) nejaky |= c.Celo;
  return nejaky != 0;
}

// Whether the head of a slot of the list is past the route's second group.
template <typename Pozice>
bool NejakaHlavaZaStartem(const Pozice& pozice) {
  uint8_t nejdal = 0;
  for (const uint8_t p : pozice) nejdal = std::max(nejdal, p);
  return nejdal > 2;
}

// A set route (not a free slot) whose last piece of the route proper is the
// code.
bool KonciNa(std::string_view cesta, uint16_t kod) { return cesta != "*" && PosledniDil(cesta) == kod; }

// The first release: the tail leaves the approach piece f. The label behind
// the signal decides how the piece is left: still red while a unit stands
// there, white when another route runs over it, grey when free.
void PrvniUvolneni(char seznam, long i, uint16_t f, uint16_t zpet, long sig, const TPravidlaPosunovani& pravidla) {
  const TPohyb p = Pohyb(seznam, i);
  const int32_t cil = p.Cil;
  TStanicniKolej* t = DruhKodu(zpet) == 5 ? ZaznamKZapisu(StanicniKoleje, IndexKodu(zpet)) : nullptr;
  TOknoVlaku* w = DruhKodu(zpet) == 7 ? ZaznamKZapisu(OknaVlaku, IndexKodu(zpet)) : nullptr;
  TKolejovyDil* d = DruhKodu(f) == 4 ? ZaznamKZapisu(KolejoveDily, IndexKodu(f)) : nullptr;
  if (d && (t || w)) {
    const long k = t ? long(IndexKodu(zpet)) : 0;
    const bool dvojce = pravidla.dvojiceKoleji && t && NajdiKolejPrvku(k) > 0;
    size_t m = 0;
    if (t) {
      t->ObsazenaDelka = std::max(0, t->ObsazenaDelka - cil);
      m = t->Popisek.size();
      if (seznam == 'H' && dvojce && m == 0) PrenesOknoKoleje(k, 0);
    } else {
      w->Hodnota1 = std::max(0, w->Hodnota1 - cil);
      m = w->Popisek.size();
    }
    const long dil = long(IndexKodu(f));
    int barva = 8;
    if (m > 7 || m == 1 || (d->PriznakyDilu & 0x02)) barva = 12;
    if (m == 7 && pravidla.barvaDleSoupravy) {
      // A standing set of cars keeps its piece red; so does a piece locked
      // by a train route.
      const std::string_view popisek = t ? t->Popisek.view() : w->Popisek.view();
      const bool souprava = Pozice("*=", popisek) > 0 || Pozice("+=", popisek) > 0;
      barva = JePrvekVCeste(dil) && !souprava && !(d->Priznaky & 0x4000) ? 15 : 12;
    } else if (m == 7) {
      barva = JePrvekVCeste(dil) && !(d->Priznaky & 0x4000) && (d->PriznakyDilu & 0x04) && !(d->PriznakyDilu & 0x02) ? 15 : 12;
    }
    if (m == 0) {
      barva = JePrvekVCeste(dil) ? 15 : 8;
      if (d->PriznakyDilu & 0x02) barva = 12;
      if (d->Priznaky & 0x4000) barva = 2;
    }
    if (barva != 12) {
      d->Priznaky &= uint16_t(~0x3000);
      if (w || !dvojce) KresliPrvek(dil, barva);
    }
    if (t) {
      if (barva == 8 && !dvojce) KresliCisloVlaku(k, 8, 0);
      if (pravidla.dvojiceKoleji && t->Popisek.size() >= 3 && t->Popisek.Znak(3) != 'L' && t->Popisek.Znak(3) != 'S')
        KresliCisloVlaku(k, barva, barva);
    }
    OdeberPrejezdCeste(dil, i, seznam);
    if (barva == 8) {
      if (t) {
        t->CasPrijezdu = 0;
        t->Pobyt = 0;
        if (seznam == 'P') KresliPopisKoleje(k);
      }
      if (w) {
        w->CasovaZnacka = 0;
        w->Hodnota2 = 0;
      }
    }
  } else if (d) {
    // No label to go by: the piece is simply released.
    d->Priznaky &= uint16_t(~0x3000);
    KresliPrvek(long(IndexKodu(f)), 8);
    OdeberPrejezdCeste(long(IndexKodu(f)), i, seznam);
  } else if (DruhKodu(f) == 3) {
    KresliUsek(long(IndexKodu(f)), 8);
  }
  if (seznam == 'H') {
    KresliNavestidlo(sig, 8);
    if (THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, sig)) n->Navest = "00";
    if (VybraneNavestidlo == sig) ZobrazDetailNavestidla(sig);
  } else {
    KresliSeradovaciNavestidlo(sig, 8);
    if (TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, sig)) n->Stav = '0';
    if (VybraneNavestidlo == 1000 + sig) ZobrazDetailSeradovaciho(sig);
  }
}

void Uvolni(long j, char seznam, uint16_t d, std::set<std::pair<char, long>>& navstivene) {
  if (!PlatnySlot(seznam, j) || !navstivene.insert({seznam, j}).second) return;
  const TPohyb p = Pohyb(seznam, j);
  p.Draha += d;
  const uint16_t e = KodSkupiny(p.Cesta.view(), 1);
  const TKolejovyDil& dil = ZaznamNeboNula(KolejoveDily, IndexKodu(e));
  if (DruhKodu(e) != 4 || dil.Barva != 12 || !(dil.Priznaky & 0x3000)) return;
  // The routes whose unit has run onto this route's first piece and whose
  // end is empty again let their pieces go at once.
  for (const char s : {'H', 'P'}) {
    for (long k = 1; k <= PocetPosunu(s); ++k) {
      const TPohyb q = Pohyb(s, k);
      const std::string_view c = q.Cesta.view();
      if (q.Celo <= 2 || !KonciNa(c, e)) continue;
      const uint16_t konec = KodSkupiny(c, long(c.size() / 4));
      const bool prazdny = (DruhKodu(konec) == 5 && ZaznamNeboNula(StanicniKoleje, IndexKodu(konec)).Popisek.empty()) ||
                           (DruhKodu(konec) == 7 && ZaznamNeboNula(OknaVlaku, IndexKodu(konec)).Popisek.empty());
      if (!prazdny) continue;
      Uvolni(k, s, d, navstivene);
      break;
    }
  }
}

}  // namespace

constexpr TPravidlaPosunovani kPravidlaSdilena = {
    .prijezdVBudoucnu = true, .barvaDleSoupravy = false, .dvojiceKoleji = true, .posudek = true, .znackyPruchodu = true};

void ProvadejPosunyH() {
  if (Profil().edice) return ProvadejPosunyHTelvo();
  ProvadejPosunyDle('H', kPravidlaSdilena);
}

void ProvadejPosunyP() {
  if (Profil().edice) return ProvadejPosunyPTelvo();
  ProvadejPosunyDle('P', kPravidlaSdilena);
}

void ProvadejPosunyDle(char seznam, const TPravidlaPosunovani& pravidla) {
  // Most ticks no slot of the list holds a movement, and most slots never
  // do: one pass over the head times finds that, and the slots without one
  // are passed over before their arrays are gathered.
  if (seznam == 'H' ? !NejakyPohyb(CasyPohybuH) : !NejakyPohyb(CasyPohybuP)) return;
  for (long i = 1; i <= PocetPosunu(seznam); ++i)
    if ((seznam == 'H' ? CasyPohybuH[i] : CasyPohybuP[i]).Celo != 0) ProvadejPosun(seznam, i, pravidla);
}

void ProvadejPosun(char seznam, long i, const TPravidlaPosunovani& pravidla) {
  if (!PlatnySlot(seznam, i)) return;
  const TPohyb p = Pohyb(seznam, i);
  const int32_t ted = SimulacniCas;
  if (p.Cesta.view() == "*" || p.Casy.Celo == 0 || (p.Casy.Celo > ted && p.Casy.Konec > ted)) return;
  // A copy: releasing and ending the movement rewrite the slot's string.
  const TJizdniCesta kopie = p.Cesta;
  const std::string_view cesta = kopie.view();
  const long n = long(cesta.size() / 4);
  if (n < 3 || cesta.size() < size_t(4 * n + 3)) return;
  const long sig = uint8_t(cesta[size_t(4 * n)]);
  const uint16_t kodSig = KodNavestidla(seznam, sig);
  const uint16_t zpet = NajdiSouseda1(kodSig);
  // The label of the track behind the signal: one unit that is a group of
  // cars or a train.
  std::string_view bl;
  if (DruhKodu(zpet) == 5) bl = ZaznamNeboNula(StanicniKoleje, IndexKodu(zpet)).Popisek.view();
  if (DruhKodu(zpet) == 7) bl = ZaznamNeboNula(OknaVlaku, IndexKodu(zpet)).Popisek.view();
  const bool skupinaVozu = bl.size() == 7 && (Pozice("+", bl) > 0 || Pozice("#", bl) > 0);
  const int32_t v = p.Rychlost;
  const int32_t cil = p.Cil;

  // The start: the wait at the signal is over.
  if (p.Celo == 2 && p.Casy.Celo < ted && v > 0) {
    const uint16_t c1 = KodSkupiny(cesta, 1);
    const uint16_t p2 = KodSkupiny(cesta, 2);
    p.Casy.Celo = ted;
    p.Casy.Konec = cil * 100 / v + ted + 10;
    p.Draha += Delka(p2);
    Kresli(p2, 12);
    if (seznam == 'H') {
      ZrusCestuH(sig);
      if (THlavniNavestidlo* nav = ZaznamKZapisu(HlavniNavestidla, sig)) nav->OdkazCesty = 0;
    } else {
      ZrusCestuP(sig);
      if (TSeradovaciNavestidlo* nav = ZaznamKZapisu(SeradovaciNavestidla, sig)) nav->OdkazCesty = 0;
    }
    p.Celo = 3;
    // A group of cars or a train leaving a track where it stood alone: the
    // routes that brought units onto the approach piece may release behind
    // them at once.
    if (skupinaVozu) {
      const uint16_t delka = SectiVyhybkyCesty(cesta);
      const char druhy = seznam == 'H' ? 'P' : 'H';
      for (const char s : {seznam, druhy}) {
        for (long j = 1; j <= PocetPosunu(s); ++j) {
          if (s == seznam && j == i) continue;
          if (KonciNa(Pohyb(s, j).Cesta.view(), c1)) {
            std::set<std::pair<char, long>> navstivene;
            Uvolni(j, s, delka, navstivene);
          }
        }
      }
    }
  }

  // The head enters the next piece once the time of its piece is up.
  if (p.Celo > 2 && p.Celo < n && p.Casy.Celo != 0 && v > 0 &&
      int64_t(p.Casy.Celo) + Doba(Delka(KodSkupiny(cesta, p.Celo - 1)), v) < ted) {
    const uint16_t g = KodSkupiny(cesta, p.Celo);
    if (p.Celo < n - 1) {
      p.Casy.Celo = ted;
      Kresli(g, 12);
      ++p.Celo;
      p.Draha += Delka(g);
    } else {
      p.Celo = uint8_t(n);
      const uint16_t konec = KodSkupiny(cesta, n);
      if (DruhKodu(g) == 4 && DruhKodu(konec) == 5) {
        const long k = IndexKodu(konec);
        if (TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, k)) {
          p.Casy.Celo = ted;
          if (t->Popisek.size() % 7 == 0) {
            Kresli(g, 12);
            KresliCisloVlaku(k, 12, 0);
          }
          if (t->CasPrijezdu == 0 || (pravidla.prijezdVBudoucnu && t->CasPrijezdu > ted)) t->CasPrijezdu = ted;
          t->Pobyt = uint16_t(std::clamp(Doba(Delka(g), v), 0, 65535));
          t->ObsazenaDelka += cil;
          char smer = UrciSmerNavestidla(kodSig);
          if (CestaPresPrestavenou(cesta)) smer = DejOpacnySmer(smer);
          HlidejNastup(k, smer);
          p.Draha += Delka(g);
        }
      } else if (DruhKodu(g) == 4 && DruhKodu(konec) == 7) {
        if (TOknoVlaku* w = ZaznamKZapisu(OknaVlaku, IndexKodu(konec))) {
          p.Casy.Celo = ted;
          Kresli(g, 12);
          if (w->CasovaZnacka == 0 || (pravidla.prijezdVBudoucnu && w->CasovaZnacka > ted)) w->CasovaZnacka = ted;
          w->Hodnota2 = uint16_t(std::clamp(Doba(Delka(g), v), 0, 65535));
          w->Hodnota1 += cil;
          p.Draha += Delka(g);
        }
      }
    }
  }

  // The first release: the tail leaves the approach piece.
  const int32_t mod = (seznam == 'H' ? 2000 : 3000) + int32_t(i);
  if (p.Draha > cil && p.Konec == 0 && p.Casy.Konec < ted && p.Celo > 2 && p.Casy.Konec > 255 &&
      (!pravidla.posudek || PosudPrvekPohybu(cesta, 2, p.Celo, p.Konec, mod))) {
    PrvniUvolneni(seznam, i, KodSkupiny(cesta, 1), zpet, sig, pravidla);
    p.Casy.Konec = ted;
    p.Konec = 2;
  }

  // Further releases behind the tail, one a tick.
  if (p.Konec > 1 && p.Konec < n - 1 && p.Draha > cil && v > 0 &&
      (!pravidla.posudek || PosudPrvekPohybu(cesta, p.Konec + 1, p.Celo, p.Konec, mod))) {
    const uint16_t t = KodSkupiny(cesta, p.Konec);
    if (int64_t(p.Casy.Konec) + Doba(Delka(t), v) < ted && p.Draha - Delka(t) > cil) {
      OdeberPrejezdCeste(long(IndexKodu(t)), i, seznam);
      Kresli(t, 8);
      if (DruhKodu(t) == 4) ZapocitejVetveVyhybek(long(IndexKodu(t)), 8);
      p.Draha -= Delka(t);
      p.Casy.Konec = ted;
      ++p.Konec;
    }
  }

  // The end: the tail has left every piece but the last.
  if (p.Konec == n - 1) {
    p.Cesta = "*";
    const uint16_t t = KodSkupiny(cesta, n - 1);
    if (TKolejovyDil* d = DruhKodu(t) == 4 ? ZaznamKZapisu(KolejoveDily, IndexKodu(t)) : nullptr) {
      d->Priznaky &= uint16_t((d->Priznaky & 0x3000) == 0x3000 ? ~0x1000 : ~0x2000);
      if (pravidla.znackyPruchodu) OznacPrujezdVyhybkou(long(IndexKodu(t)), 0);
    }
    p.Celo = p.Konec = 0;
    p.Draha = 0;
    p.Casy = TCasyPohybu{};
    p.Rychlost = 0;
    p.Prejezdy = "";
    p.Zadane = "";
    p.Pozadan = 0;
    p.Potvrzen = 0;
  }
}

void UvolniNavazneCesty(long j, char seznam, uint16_t d) {
  std::set<std::pair<char, long>> navstivene;
  Uvolni(j, seznam, d, navstivene);
}

void VratPoziceCest() {
  // Only a head beyond the second group can step back, and a route of
  // fewer than three groups has nothing to step back over.
  if (NejakaHlavaZaStartem(PoziceVCesteH))
    for (long k = 1; k <= kSlotuH; ++k)
      if (SeznamCestH[k].size() >= 12) VratPoziciCesty(k, 'H');
  if (NejakaHlavaZaStartem(PoziceVCesteP))
    for (long k = 1; k <= kSlotuP; ++k)
      if (SeznamCestP[k].size() >= 12) VratPoziciCesty(k, 'P');
}

void VratPoziciCesty(long k, char seznam) {
  if (!PlatnySlot(seznam, k)) return;
  const TPohyb p = Pohyb(seznam, k);
  const std::string_view c = p.Cesta.view();
  const long m = long(c.size() / 4) - 1;
  if (c == "*" || m < 2) return;
  const uint16_t g = KodSkupiny(c, m);
  if (DruhKodu(g) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(g)).Barva == 15 && p.Celo > m) --p.Celo;
}
