/*
 * Retries a train route that was not found in one piece. When the end belongs to the start's
 * station group, the way is cut at main signals of the same direction into at most five segments,
 * each searched on its own, and the signals' numbers are written into the command in InfoText. For
 * an end outside the group a chain of signal-to-signal requests is stored in UlozeneCesty, and a
 * later call replays it as pairs of presses. Codes are a kind times 1000 plus an index, so 1005 is
 * main signal 5, and 0 marks an empty slot.
 */
#include "ui/nahradni_cesty.h"

#include <array>
#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/hledani.h"
#include "panel/stav.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"

namespace {

const THlavniNavestidlo& Navestidlo(uint16_t kod) { return ZaznamNeboNula(HlavniNavestidla, IndexKodu(kod)); }
char PismenoNavestidla(long i) { return Znak(ZaznamNeboNula(HlavniNavestidla, i).Jmeno.view(), 1); }

// The line track of a line section, 0 when none.
long TratUseku(long usek) {
  const long t = ZaznamNeboNula(Useky, usek).Sousede[0] % 1000;
  return TratoveKoleje.Platny(t) ? t : 0;
}

// Bubble sort of the non-empty neighbours by a key, descending or
// ascending, until nothing moves; an entry next to an empty one stays.
template <typename T, typename Klic>
void Serad(T* polozky, int pocet, bool sestupne, Klic klic) {
  bool posun = true;
  while (posun) {
    posun = false;
    for (int k = 0; k + 1 < pocet; ++k) {
      if (klic(polozky[k]) == INT32_MIN || klic(polozky[k + 1]) == INT32_MIN) continue;
      // The comparison is strict because two points with the same x would otherwise swap for ever
      // and the loop would not end.
      const bool prohodit = sestupne ? klic(polozky[k]) < klic(polozky[k + 1]) : klic(polozky[k]) > klic(polozky[k + 1]);
      if (prohodit) {
        std::swap(polozky[k], polozky[k + 1]);
        posun = true;
      }
    }
  }
}

int32_t XBodu(uint16_t kod) { return kod == 0 ? INT32_MIN : SouradniceXPrvku(kod); }

// A section beyond the drawing's width stands for the section next to it
// toward the panel, or section 1.
uint16_t UsekNaPlanu(uint16_t usek, char smer) {
  if (DruhKodu(usek) != 3 || SouradniceXPrvku(usek) <= SirkaKresleni) return usek;
  const TUsek& u = ZaznamNeboNula(Useky, IndexKodu(usek));
  const uint16_t soused = smer == 'L' ? u.Sousede[1] : u.Sousede[3];
  return DruhKodu(soused) == 3 ? soused : 3001;
}

}  // namespace

bool DejPismenaBodu(uint16_t start, uint16_t konec) {
  const char a = DruhKodu(start) == 1 ? PismenoNavestidla(IndexKodu(start)) : '*';
  char b = ' ', c = ' ';
  if (DruhKodu(konec) == 3) {
    const std::string_view pismena = ZaznamNeboNula(TratoveKoleje, TratUseku(IndexKodu(konec))).Stanice.view();
    b = Znak(pismena, 1);
    c = Znak(pismena, 3);
  } else if (DruhKodu(konec) == 4) {
    b = Znak(ZaznamNeboNula(KolejoveDily, IndexKodu(konec)).Jmeno.view(), 1);
  }
  // Blank and NUL are ruled out before the set is searched. Either letter of the end may match:
  // with A and B for a line track, a start signal of B matches through c.
  const auto slucitelna = [](char z) { return z != ' ' && z != '\0' && MnozinaSlucitelnychStanic.find(z) != std::string::npos; };
  const bool vysledek = b == a || c == a || (slucitelna(a) && (slucitelna(b) || slucitelna(c)));
  KonecVeSkupine = vysledek ? 1 : 0;
  return vysledek;
}

void HledejNahradniCestu(uint16_t start, uint16_t konec, int xKonce, bool& nalezeno) {
  nalezeno = true;
  const char smer = UrciSmerNavestidla(start);
  if (!DejPismenaBodu(start, konec)) {
    nalezeno = false;
    NajdiMeziNavestidla(start, konec);
    ZrusVolbuCesty();
    return;
  }
  const long s = IndexKodu(start);
  const THlavniNavestidlo& ns = Navestidlo(start);
  PevnePole<uint16_t, 1, 5> body;
  body[1] = start;
  int pocet = 1;
  for (long m = 1; m <= HlavniNavestidla.Pocet() && pocet < 5; ++m) {
    const THlavniNavestidlo& n = HlavniNavestidla[m];
    // Both distances are positive for a signal between start and end in direction L. With the
    // start at x 500 and the end press at 100, a signal at 300 gives 200 and 200 and is taken, one
    // at 50 gives 450 and -50 and is not. The flag 0x0100 turns both signs.
    int dx = int(ns.X) - int(n.X), dxKonce = int(n.X) - xKonce;
    if (n.Priznaky & 0x0100) dx = -dx, dxKonce = -dxKonce;
    if (m == s || n.Y != ns.Y || UrciSmerNavestidla(uint16_t(1000 + m)) != smer) continue;
    if (!JsouStaniceSlucitelne(PismenoNavestidla(m), PismenoNavestidla(s))) continue;
    const bool pred = smer == 'L' ? (n.Sousede[0] != 0 && dxKonce > 0 && dx > 0)
                                  : (smer == 'S' && n.Sousede[2] != 0 && dxKonce < 0 && dx < 0);
    if (pred) body[++pocet] = uint16_t(1000 + m);
  }
  if (pocet == 1) {
    nalezeno = false;
    return;
  }
  bool sestupne = smer == 'L';
  if (ns.Priznaky & 0x0100) sestupne = !sestupne;
  Serad(body.begin(), 5, sestupne, XBodu);
  if (body[1] != start) {
    nalezeno = false;
    return;
  }
  if (DruhKodu(konec) == 3 && SouradniceYPrvku(konec) != ns.Y) SeradBodyCesty(body, SouradniceYPrvku(konec));

  PevnePole<uint16_t, 1, 5> konce;
  // Each segment ends at the neighbour of the next point and the last one at the real end, since a
  // later k overwrites the end put in by the one before. For points A, B, C the ends are the
  // neighbour of B, the neighbour of C and konec.
  for (long k = 2; k <= 5; ++k) {
    if (body[k] == 0) continue;
    konce[k - 1] = NajdiSouseda2(body[k]);
    konce[k] = konec;
  }
  if (body[2] == 0) konce[1] = konec;
  std::string jmena;
  for (long j = 1; j <= 5; ++j) {
    if (body[j] == 0) continue;
    const bool f = HledejCestu(body[j], konce[j], int(j), VariantniBodyCesty[j]);
    if (j >= 2) {
      std::string jmeno = Kopiruj(DejJmenoObjektu(body[j]), 1, 6);
      while (!jmeno.empty() && jmeno.front() > '9') jmeno.erase(0, 1);
      jmena = Kopiruj(jmena + jmeno + " ", 1, 20);
    }
    if (!f) {
      nalezeno = false;
      return;
    }
  }
  // The intermediate signals' numbers go before the end's name.
  std::string povel = OrizniZprava(InfoText.view());
  // The numbers go in after the last space when the end is one word, else after the last but one.
  // In "A B 12" the end is the two words B 12, so they land after A; a command with too few spaces
  // stays as it is.
  const bool jednoSlovo = DruhKodu(konec) == 4 || (DruhKodu(konec) == 3 && uint8_t(Znak(povel, long(povel.size()))) > 64);
  int mezer = jednoSlovo ? 1 : 2;
  for (long p = long(povel.size()); p >= 1; --p) {
    if (povel[p - 1] != ' ' || --mezer > 0) continue;
    Vloz(jmena, povel, p + 1);
    break;
  }
  InfoText = Kopiruj(povel, 1, 60);
}

void SeradBodyCesty(PevnePole<uint16_t, 1, 5>& body, int y) {
  int n = 0;
  for (long k = 1; k <= 5; ++k)
    if (body[k] != 0) n = int(k);
  if (n == 0 || n >= 5) return;
  // Distance and side are measured from this point throughout, not from signals appended
  // meanwhile. With bit 0x80 set and the point at x 400, a signal at 360 is 40 away and joins,
  // while one at 380 is too near and one at 450 lies behind.
  const long l = IndexKodu(body[n]);
  const THlavniNavestidlo& nl = ZaznamNeboNula(HlavniNavestidla, l);
  const bool orientace = (nl.Priznaky & 0x80) != 0;
  for (long m = 1; m <= HlavniNavestidla.Pocet() && n < 5; ++m) {
    const THlavniNavestidlo& nm = HlavniNavestidla[m];
    if (m == l || std::abs(int(nm.X) - int(nl.X)) <= 30 || nm.Y != y) continue;
    if (((nm.Priznaky & 0x80) != 0) != orientace) continue;
    if (orientace ? nm.X >= nl.X : nm.X <= nl.X) continue;
    if (!JsouStaniceSlucitelne(PismenoNavestidla(m), PismenoNavestidla(l))) continue;
    body[++n] = uint16_t(1000 + m);
  }
  Serad(body.begin(), 5, orientace, XBodu);
}

void NajdiMeziNavestidla(uint16_t start, uint16_t konec) {
  UlozeneCesty = {};
  const char smer = UrciSmerNavestidla(start);
  const int32_t ys = Navestidlo(start).Y;
  if ((DruhKodu(konec) != 3 && DruhKodu(konec) != 4) || SouradniceYPrvku(konec) != ys) return;
  // The section put in place of the end may lie at another height, hence the second test of y.
  konec = UsekNaPlanu(konec, smer);
  if (SouradniceYPrvku(konec) != ys) return;

  PevnePole<TUlozenaCesta, 1, kUlozenychCest> retez;
  retez[1] = {start, 0};
  long n = 2;
  const int32_t xs = Navestidlo(start).X;
  const int32_t xe = SouradniceXPrvku(konec) + (DruhKodu(konec) == 4 ? 15 : 0);
  for (long m = 1; m <= HlavniNavestidla.Pocet() && n <= kUlozenychCest; ++m) {
    const THlavniNavestidlo& nm = HlavniNavestidla[m];
    const bool mezi = smer == 'L' ? (xs > nm.X && nm.X > xe) : (xs < nm.X && nm.X < xe);
    if (!mezi || UrciSmerNavestidla(uint16_t(1000 + m)) != smer || nm.Y != ys) continue;
    const uint16_t pred = NajdiSouseda2(uint16_t(1000 + m));
    if (DruhKodu(pred) != 3) continue;
    const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, TratUseku(IndexKodu(pred)));
    const uint16_t hranice = UsekNaPlanu(uint16_t(3000 + (smer == 'L' ? t.PosledniUsek : t.PrvniUsek)), smer);
    retez[n] = {uint16_t(1000 + m), 0};
    retez[n - 1].Konec = hranice;
    ++n;
  }
  // Without a signal between them the chain would only repeat this request.
  if (n == 2) return;
  retez[n - 1].Konec = konec;
  const bool sestupne = smer == 'L';
  std::array<uint16_t, kUlozenychCest> starty{}, konce{};
  // The chain was filled in index order, so its pairs need not belong together yet; sorting starts
  // and ends apart pairs them along the way. In direction L, starts at x 900, 300, 600 with ends
  // at 350, 650, 100 become 900 to 650, 600 to 350 and 300 to 100.
  for (long k = 1; k <= kUlozenychCest; ++k) starty[k - 1] = retez[k].Start, konce[k - 1] = retez[k].Konec;
  Serad(starty.data(), int(kUlozenychCest), sestupne, XBodu);
  Serad(konce.data(), int(kUlozenychCest), sestupne, XBodu);
  for (long k = 1; k <= kUlozenychCest; ++k) UlozeneCesty[k] = {starty[k - 1], konce[k - 1]};
}

void PrehrajUlozeneCesty() {
  for (long k = 1; k <= kUlozenychCest; ++k) {
    // A copy, so both presses use the same pair even if the stored chain changes during the first
    // one.
    const TUlozenaCesta c = UlozeneCesty[k];
    if (DruhKodu(c.Start) == 1 && HlavniNavestidla.Platny(IndexKodu(c.Start))) {
      const unsigned druhKonce = DruhKodu(c.Konec);
      if (druhKonce == 3 || druhKonce == 4) {
        ZpracujVolbuCesty(1, SouradniceXPrvku(c.Start), SouradniceYPrvku(c.Start));
        ZpracujVolbuCesty(1, SouradniceXPrvku(c.Konec) + (druhKonce == 4 ? 12 : 0), SouradniceYPrvku(c.Konec));
      }
    }
    UlozeneCesty[k] = {};
  }
}
