/*
 * Finds out whether a turnout may move, starts the throw and keeps a tally of moving turnouts per
 * station. A route string is cut into track pieces, a piece into at most two signed links, and a
 * link that finds its turnout in the opposite position leads to one throw. The low two bits of
 * Poloha hold the state (1 for '+', 2 for '-', 3 moving) and bits 0x0C the target. A throw raises
 * the tally, which a full recount can rebuild from Poloha.
 */
#include "interlocking/vyhybky.h"

#include <cstdlib>

#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "panel/vyhybky.h"

namespace {

// The branch link n (0 or 1) of a turnout as an index into VazbyPrestavniku.
long Vazba(const TPrestavnik& p, int n) { return std::labs(long(p.Vazby[n])); }

int32_t* PocetStanice(char c) { return (c >= 'A' && c <= 'Z') ? &PocetPrestavovanychVyhybek[c] : nullptr; }

}  // namespace

bool JeVyhybkaZavorovana(long vyhybka) {
  const TPrestavnik& p = ZaznamNeboNula(Prestavniky, vyhybka);
  for (int n = 0; n < 2; ++n) {
    // A zero first link ends the search at once, so such a turnout counts as not locked.
    if (p.Vazby[n] == 0) break;
    if (ZaznamNeboNula(VazbyPrestavniku, Vazba(p, n)).Zamky != 0) return true;
  }
  return false;
}

char StaniceVyhybky(long vyhybka) {
  if (!Prestavniky.Platny(vyhybka)) return 'A';
  const TPrestavnik& p = Prestavniky[vyhybka];
  if (p.Vazby[0] == 0) return 'A';
  const char c = p.Jmeno.Znak(1);
  const char posledni = char('A' + Stanice.Pocet() - 1);
  if (c < 'A' || c > posledni) return 'A';
  const long dil = ZaznamNeboNula(VazbyPrestavniku, Vazba(p, 0)).Dil;
  if (!KolejoveDily.Platny(dil)) return 'A';
  const TStanice& st = Stanice[c - 'A' + 1];
  // With Hranice 40, a piece at X 41 belongs to PismenoZa, while one at X 40 stays with c.
  if (st.PismenoZa != ' ' && st.Hranice < int32_t(KolejoveDily[dil].X)) return st.PismenoZa;
  return c;
}

char StanicePocituVyhybky(long vyhybka) {
  const char c = StaniceVyhybky(vyhybka);
  if ((c == 'K' || c == 'L') && KodOblasti == "GW") return 'H';
  return c;
}

void PrestavVyhybku(long vyhybka, char poloha) {
  TPrestavnik* p = ZaznamKZapisu(Prestavniky, vyhybka);
  if (!p) return;
  const char c = StanicePocituVyhybky(vyhybka);
  const int ted = p->Poloha & 3;
  if ((ted == 1 && poloha == '+') || (ted == 2 && poloha == '-')) return;
  if (JeVyhybkaZavorovana(vyhybka)) return;
  int32_t* pocet = PocetStanice(c);
  if (!pocet || *pocet >= Nastaveni[NastMaxPrestavovanych]) return;
  const bool prestavovala = ted == 3;
  // Bits above 0x0F survive. From 0x01, a throw to '-' gives 0x0B: moving (3) with target '-' (8).
  p->Poloha = uint8_t((p->Poloha & ~0x0C) | (poloha == '+' ? 0x04 : 0x08) | 0x03);
  if (!prestavovala) KresliVyhybku(vyhybka);
  p->KonecPrestaveni = SimulacniCas + (p->Vazby[1] != 0 ? kDobaPrestaveniDvou : kDobaPrestaveni);
  // A turnout reversed in mid-throw is in the tally already: it gets a new end time but is not
  // counted twice.
  if (!prestavovala && *pocet < Nastaveni[NastMaxPrestavovanych]) ++*pocet;
}

int PrestavVyhybkyPrvku(long dil, int rezim) {
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
  int stav = 2;
  for (int n = 0; n < 2 && (stav == 2 || rezim == 1); ++n) {
    const int32_t vazba = d.Prestavniky[n];
    if (vazba == 0) break;
    const long vyhybka = std::labs(long(vazba));
    // The mask drops the target bits, so 0x0B reads as 3. With a bit of 0x70 set the value is none
    // of 1, 2 or 3, and the link leaves stav as it was.
    const int poloha = ZaznamNeboNula(Prestavniky, vyhybka).Poloha & 0x73;
    if (poloha == 3) stav = 0;
    if ((poloha == 1 && vazba < 0) || (poloha == 2 && vazba > 0)) {
      if (JeVyhybkaZavorovana(vyhybka)) {
        stav = 0;
        break;
      }
      if (rezim == 1) {
        PrestavVyhybku(vyhybka, vazba < 0 ? '-' : '+');
        stav = 1;
      }
    }
  }
  return stav;
}

void PrestavVyhybkyCesty(std::string_view cesta) {
  // "4127" gives piece 127; a tail shorter than four characters is ignored.
  for (size_t g = 0; g < cesta.size() / 4; ++g)
    if (cesta[4 * g] == '4') PrestavVyhybkyPrvku(CtiCislo(cesta.substr(4 * g, 4)) % 1000, 1);
}

void PrepocitejPrestavovaneVyhybky() {
  // The loop only adds, so old counts must go first.
  PocetPrestavovanychVyhybek = {};
  for (long r = 1; r <= Prestavniky.Pocet(); ++r)
    if ((Prestavniky[r].Poloha & 3) == 3)
      if (int32_t* pocet = PocetStanice(StanicePocituVyhybky(r))) ++*pocet;
}
