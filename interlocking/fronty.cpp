#include "interlocking/fronty.h"

#include <string_view>

#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/kroky.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "panel/prejezdy.h"
#include "panel/stanicni_znacky.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

// Route strings of a command that a build holds (five or four).
long CestVPrikazu() { return std::min<long>(5, long(Profil().cestVPrikazu)); }

bool JePrazdnyText(std::string_view text) { return text == kPrazdnyPrikaz; }

// The station beyond the boundary takes over what lies right of it.
char RidiciStanice(const TStanice& st, char pismeno, int32_t x) {
  if (st.PismenoZa != ' ' && StaniceDlePismene(st.PismenoZa) && x >= st.Hranice) return st.PismenoZa;
  return pismeno;
}

// Works command n of the station; true when it was set and left the queue.
bool ProvedPrikaz(char c, TStanice& st, int n, bool predPrestavit) {
  const TCestaPrikazu cesty = st.CestyPrikazu[n - 1];
  const uint8_t druh = st.DruhyPrikazu[n - 1];
  const uint8_t typ = druh & 0x0F;
  const long pocet = CestVPrikazu();
  auto cesta = [&](long j) { return cesty.Cesty[j - 1].view(); };

  bool postavitelny = true;
  for (long j = 1; j <= pocet; ++j) {
    if (cesta(j).empty()) continue;
    if (!JeCestaPostavitelna(cesta(j), typ, 0)) {
      // From the first route that fails on, the turnouts are thrown toward
      // their positions so that a later attempt can pass.
      if (predPrestavit && postavitelny && st.Rezim != 'K')
        for (long k = j; k <= pocet; ++k)
          if (!cesta(k).empty()) PrestavVyhybkyCesty(cesta(k));
      postavitelny = false;
    }
  }

  const bool kontrolovat = typ == 1 || typ == 2 || typ == 3 || typ == 11;
  if (postavitelny && !(druh & kPrikazPrijat) && !(st.Priznaky & kStanicePotvrzeno) && kontrolovat) {
    VysledekKontrolyGVD = 0;
    for (long j = 1; j <= pocet; ++j)
      if (!cesta(j).empty()) ZapisKonecCesty(cesta(j), 1);
    for (long j = 1; j <= pocet && VysledekKontrolyGVD == 0; ++j) {
      if (cesta(j).empty()) continue;
      if (!OverCestuDleGVD(cesta(j), int(j), typ)) {
        st.Priznaky |= kStaniceKontrolaSelhala;
        postavitelny = false;
      }
    }
    if (st.Stav != uint8_t(VysledekKontrolyGVD)) {
      st.Stav = uint8_t(VysledekKontrolyGVD);
      KresliStanici(c);
    }
  }
  if (!postavitelny) return false;

  if (n == 1 && !(druh & kPrikazPrijat)) {
    for (long j = 1; j <= pocet; ++j)
      if (!cesta(j).empty()) ZapisKonecCesty(cesta(j), 2);
    st.Priznaky &= uint8_t(~kStaniceKontrolaSelhala);
    st.DruhyPrikazu[n - 1] |= kPrikazPrijat;
    KresliStanici(c);
  }

  bool pripraven = true;
  for (long j = 1; j <= pocet; ++j)
    if (!cesta(j).empty() && !JeCestaPostavitelna(cesta(j), typ, 1)) pripraven = false;
  if (!pripraven || (druh & kPrikazBlokovan)) return false;

  for (long j = 1; j <= pocet; ++j)
    if (!cesta(j).empty()) StavCestuZFronty(cesta(j), typ);
  PosunZasobnik(c, n, 'P');
  if (st.Rezim == 'K') PrepniRezimStanice(c, 0);
  KresliStanici(c);
  return true;
}

// The station step's own forms take the record it has looked up already.
void CasovaRuseni(char c, TStanice& st) {
  if (st.HodnotaZruseni == SimulacniCas) return;
  for (int i = 0; i < 3; ++i) {
    if (st.CasyUvolneni[i] < SimulacniCas) {
      KresliCasovaceStanice(c);
      ZrusCestu(st.KodyUvolneni[i]);
      st.CasyUvolneni[i] = kZadnyCas;
      st.KodyUvolneni[i] = 0;
    } else {
      st.HodnotaZruseni = SimulacniCas;
      KresliCasovaceStanice(c);
    }
  }
}

void ZrusPriznakyPrejezdu(char c, const TStanice& st) {
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) {
    TPrejezd& p = Prejezdy[i];
    // Redrawn only when the mark goes: the queues run every tick, and a
    // redraw each time would cut the blinking of a closing crossing short.
    // The mark is tested first: few crossings carry it, and the tests of
    // the station that rules the crossing change nothing.
    if (!(p.Priznaky & 0x20) || p.Jmeno.Znak(1) != c) continue;
    const TStanice* ridici = StaniceDlePismene(RidiciStanice(st, c, p.X));
    if (!ridici || !JePrazdnyText(ridici->TextyPrikazu[0].view())) continue;
    p.Priznaky &= int16_t(~0x20);
    KresliPrejezd(i, (p.Priznaky & 4) ? 15 : 8);
  }
}

}  // namespace

void FrontyStanicTik() {
  const long stanic = Stanice.Pocet();
  if (stanic == 0) return;
  for (int i = 0; i < 5; ++i) {
    if (PismenoFronty < 'A' || PismenoFronty > char('A' + stanic - 1)) PismenoFronty = 'A';
    ProvedFrontuStanice(PismenoFronty, 0);
    ++PismenoFronty;
    if (PismenoFronty > char('A' + stanic - 1)) PismenoFronty = 'A';
  }
}

void ProvedFrontuStanice(char c, int bezPrejezdu) {
  if (Profil().edice) return ProvedFrontuStaniceTelvo(c, bezPrejezdu);
  ProvedFrontuStaniceDle(c, bezPrejezdu, true);
}

void ProvedFrontuStaniceDle(char c, int bezPrejezdu, bool predPrestavit) {
  TStanice* st = StaniceDlePismene(c);
  if (!st) return;
  CasovaRuseni(c, *st);
  if (!bezPrejezdu) ZrusPriznakyPrejezdu(c, *st);
  if ((st->Priznaky & kStaniceKontrolaSelhala) && Nastaveni[NastRezimStaveni] == 0)
    st->Priznaky &= uint8_t(~kStaniceKontrolaSelhala);
  if (OtevrenyZasobnik == uint8_t(c - 64)) return;
  // Mode 'K' is read again for the second command: setting the first steps
  // the mode, and the former second command is now the first.
  for (int n = 1; n <= (st->Rezim == 'K' ? 2 : 1); ++n) {
    if (st->CestyPrikazu[n - 1].Cesty[0].empty()) continue;
    ProvedPrikaz(c, *st, n, predPrestavit);
  }
}

void ProvedCasovaRuseni(char c) {
  if (TStanice* st = StaniceDlePismene(c)) CasovaRuseni(c, *st);
}

void ZrusPriznakyPrejezduStanice(char c) {
  if (const TStanice* st = StaniceDlePismene(c)) ZrusPriznakyPrejezdu(c, *st);
}
