/*
 * Builds a route request from successive mouse presses and hands it to the command queue. An empty
 * InfoText means that no request is open, and the press goes to the dispatcher, which may supply
 * the start; otherwise it is tried in turn as a further signal, a via-point and the end.
 * BodyCesty, VariantniBodyCesty and KandidatniCesty share the segment number as index, and
 * IndexBoduCesty is the next free point, so the segment in progress is IndexBoduCesty - 1. Queuing
 * reads this state and must come before ZrusVolbuCesty clears it. The functions ending in Dle hold
 * the logic, steered by a TPravidlaVolbyCesty.
 */
#include "ui/volba_cesty.h"

#include <algorithm>
#include <cstdlib>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/hledani.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "movement/okna_koleji.h"
#include "panel/hlaseni.h"
#include "panel/oznaceni.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "panel/zasobnik.h"
#include "panel/zpravy.h"
#include "ui/kliknuti.h"
#include "ui/mys.h"
#include "ui/nahradni_cesty.h"
#include "ui/povely.h"
#include "ui/stav.h"

namespace {

constexpr size_t kDelkaPovelu = 60;
constexpr long kVariantnichBoduVolby = 255;  // the via-points a request can name

// A train request: kind 1, and the request onto an occupied track (kind
// 11) where there is one.
bool JeVlakovaVolba(const TPravidlaVolbyCesty& pravidla) {
  // The last digit folds kinds 1 and 11 together, while the shunting kinds 2 and 3 fail the test.
  return pravidla.cestaNaObsazenou ? DruhCesty % 10 == 1 : DruhCesty == 1;
}

// The cut to 60 characters applies to the old text before the append, not to the sum.
void PripisPovel(std::string_view text) { InfoText = Kopiruj(InfoText.view(), 1, kDelkaPovelu) + std::string(text); }

// The entry k of a five-entry list, 0 outside 1..5 (the request's "point
// before the first" is none).
uint16_t Polozka(const PevnePole<uint16_t, 1, 5>& body, long k) { return k >= 1 && k <= 5 ? body[k] : 0; }

bool JeTrasaPrazdna(long k) { return UlozeneCesty[k].Start == 0 && UlozeneCesty[k].Konec == 0; }

// The line track of a line section (its first link), 0 when none.
long TratUseku(long usek) {
  // The remainder drops the kind digit of the link and leaves the index of the line track.
  const long t = ZaznamNeboNula(Useky, usek).Sousede[0] % 1000;
  return TratoveKoleje.Platny(t) ? t : 0;
}

void SkryjVariantniBody() {
  for (long v = 1; v <= VariantniBody.Pocet(); ++v) KresliVariantniBod(v, 0);
}

// A right click, or a segment that cannot be searched: the frames go, the
// via-points of the current segment are hidden, the request is emptied.
void ZrusPozadavek() {
  if (IndexBoduCesty < 2 || Polozka(BodyCesty, IndexBoduCesty - 1) == 0) return;
  // The frames must go before ZrusVolbuCesty, which zeroes the BodyCesty entries read here.
  for (long k = IndexBoduCesty - 1; k >= 1; --k) OznacPrvek(BodyCesty[k], false);
  if (Polozka(VariantniBodyCesty, IndexBoduCesty - 1) != 0) {
    SkryjVariantniBody();
    VariantniBodyCesty[IndexBoduCesty - 1] = 0;
  }
  ZrusVolbuCesty();
  DruhCesty = 0;
  KresliInfoRadek(0);
  IndexBoduCesty = 1;
}

// ZaradCestuDoZasobnikuDle finds these words again to strip them, so the texts and their lengths
// must stay in step with it. Another kind gets no prefix.
std::string PredponaPovelu(uint8_t druh) {
  if (druh == 1) return "V.CESTA ";
  if (druh == 2 || druh == 3) return "P.CESTA ";
  if (druh == 11) return "VCRP  ";
  return "";
}

// The element in front of the signal of a route point.
uint16_t PrvekPredBodem(uint16_t bod) {
  // Point codes and neighbour codes number the signals differently. A main signal is 1000 + i or
  // 2000 + i as a point but 1000 + i as a neighbour; a shunting signal is 3000 + j as a point but
  // 2000 + j as a neighbour. So point 2007 looks up 1007, and point 3007 looks up 2007.
  const unsigned druh = DruhKodu(bod), index = IndexKodu(bod);
  return NajdiSouseda2(uint16_t((druh == 3 ? 2000 : 1000) + index));
}

// The retry through intermediate signals counts when it searched every
// segment (its second candidate then holds the second segment). A retry
// that failed half-way leaves no segment of its own behind, so that the
// direct search is queued alone.
bool ZkusNahradniCestu(uint16_t konec, int x) {
  bool nalezeno = false;
  HledejNahradniCestu(BodyCesty[1], konec, x, nalezeno);
  if (nalezeno && !KandidatniCesty[2].empty()) return true;
  for (long k = 2; k <= 5; ++k) KandidatniCesty[k] = "";
  return false;
}

// The end was clicked: the segments are searched (through intermediate
// signals when the start cannot reach the end at once), given their speeds
// and queued, or the request is refused.
void DokonciPozadavek(int y, int x, uint16_t konec) {
  for (long k = 1; k <= 5; ++k) OznacPrvek(BodyCesty[k], false);
  bool nalezeno = false;
  const bool jedenBod = IndexBoduCesty == 2;
  const bool vlakova = DruhKodu(BodyCesty[1]) == 1;
  // A train request with a single point whose start lies within 16 pixels of the height of the
  // press tries the intermediate signals first.
  if (std::abs(SouradniceYPrvku(BodyCesty[1]) - y) <= 16 && vlakova && jedenBod) nalezeno = ZkusNahradniCestu(konec, x);
  // The direct search also runs after a successful try when KonecVeSkupine is 0 and stored route 2
  // is empty; its result then replaces the earlier one.
  if (BodyCesty[1] != 0 && (!nalezeno || (KonecVeSkupine == 0 && JeTrasaPrazdna(2)))) {
    // The last point taken starts the last segment: with three points IndexBoduCesty is 4, and the
    // stretch from point 3 to the end goes into candidate 3.
    const long k = IndexBoduCesty - 1;
    nalezeno = HledejCestu(BodyCesty[k], konec, int(k), VariantniBodyCesty[k]);
    if (!nalezeno && jedenBod && KonecVeSkupine == 1 && vlakova) nalezeno = ZkusNahradniCestu(konec, x);
  }
  // A chain of requests to replay on the next tick refuses nothing now.
  if (!nalezeno && JeTrasaPrazdna(2)) ZapisZpravu("CHYBNÁ VOLBA");

  uint8_t rychlosti[5] = {};
  RychlostiCest(rychlosti, DruhCesty);
  NavestidloVCRP = 0;
  if (nalezeno) {
    bool nepovoleny = false;
    for (long k = 1; k <= 5; ++k) {
      // The check counts its positions from the end of the string, so it must run before the speed
      // byte is appended. One refused segment is enough, and the result matters for kind 11 alone.
      if (!nepovoleny) nepovoleny = KontrolujUsekCesty(KandidatniCesty[k].str());
      if (KandidatniCesty[k].empty()) continue;
      // The speed travels as one raw byte at the end of the route, not as digits: 80 km/h is
      // stored as the byte 22. The speed array counts from 0, the candidates from 1.
      const std::string cesta = KandidatniCesty[k].str() + char(RychlostVolbyMs(rychlosti[k - 1]));
      KandidatniCesty[k] = Kopiruj(cesta, 1, long(Profil().kapacitaCesty));
    }
    if (DruhCesty == 11 && nepovoleny)
      ZapisZpravu("CHYBNÁ VOLBA");
    else
      ZaradCestuDoZasobniku();
  }
  // This test needs the via entries, which ZrusVolbuCesty empties just below.
  if (std::any_of(VariantniBodyCesty.begin(), VariantniBodyCesty.end(), [](uint16_t v) { return v != 0; }))
    SkryjVariantniBody();
  ZrusVolbuCesty();
  IndexBoduCesty = 1;
  DruhCesty = 0;
}

}  // namespace

// Dividing by 3.6 is done in integers as 10 * kmh / 36, and the added 18 is half the divisor: 50
// km/h gives 518 / 36 = 14. Speeds of zero or less give 0, and results above 255 are held at 255
// to fit the byte. The exception for area "08" covers each speed that comes out as 8, that is 27
// to 30 km/h.
uint8_t RychlostVolbyMs(int kmh) {
  const int ms = kmh <= 0 ? 0 : (10 * kmh + 18) / 36;
  return uint8_t(ms == 8 && KodOblasti == "08" ? 9 : std::min(ms, 255));
}

// The limit of 5 keeps the point index inside the arrays, which run from 1 to 5, whatever the
// profile says.
long MezBoduCesty() { return std::min<long>(5, long(Profil().cestVPrikazu)); }

constexpr TPravidlaVolbyCesty kPravidlaSdilena = {.cestaNaObsazenou = true,
                                                  .prikazPripoje = true,
                                                  .denikZarazeni = true};

void ZpracujVolbuCesty(int tlacitko, int x, int y) {
  if (Profil().edice) return ZpracujVolbuCestyTelvo(tlacitko, x, y);
  ZpracujVolbuCestyDle(tlacitko, x, y, kPravidlaSdilena);
}

void ZpracujVolbuCestyDle(int tlacitko, int x, int y, const TPravidlaVolbyCesty& pravidla) {
  if (PozadavekKonce) return;
  MysX = 0;
  MysY = 0;
  if (tlacitko != 1 && tlacitko != 2 && tlacitko != 4) return;
  if (tlacitko == 4 && DruhCesty == 1) return;

  if (InfoText.empty()) {
    // Leftovers of an earlier request are cleared before the dispatcher runs, so that a start
    // found in BodyCesty[1] afterwards comes from this press.
    IndexBoduCesty = 1;
    ZrusVolbuCesty();
    ZpracujKliknuti(tlacitko, x, y, BodyCesty);
    // A position set by the dispatcher is kept. The clamp stops a negative x from wrapping round
    // in the unsigned field.
    if (XPovelu == 0) XPovelu = uint16_t(std::clamp(x, 0, 65535));
    StaniceBodu = StanicePozadavku;
    SmerBodu = SmerPozadavku;
    if (tlacitko == 2 || BodyCesty[1] == 0) return;
    const TStanice* st = StaniceDlePismene(StanicePozadavku);
    InfoText = PredponaPovelu(DruhCesty);
    PripisPovel((st ? st->Nazev.str() : std::string()) + " ");
    // Takes the start as point 1 and moves IndexBoduCesty to 2; the text now on the command line
    // makes the next press continue the request.
    DoplnTextCesty(tlacitko, x, y, BodyCesty);
    return;
  }

  if (tlacitko == 2) {
    // The remainder covers both forms of the number, the waiting signal 7 and the already clicked
    // 1007.
    if (pravidla.cestaNaObsazenou && NavestidloVCRP % 1000 != 0) NavestidloVCRP = 0;
    // A waiting connection command takes the right click for itself, and the route request stays
    // as it was.
    if (pravidla.prikazPripoje && StavPripoje == 1) {
      NastavPripoj(3, 1);
      return;
    }
    ZrusPozadavek();
    return;
  }

  if (pravidla.prikazPripoje && StavPripoje == 1) {
    const long kolej = NajdiOknoKolejeNaPozici(x, y);
    if (kolej == 0)
      ZapisZpravu("CHYBNÝ PŘÍKAZ");
    else
      NastavPripoj(2, uint16_t(kolej));
    return;
  }

  bool pridan = false;
  PridejBodCesty(tlacitko, x, y, pridan, BodyCesty);
  if (pridan) {
    DoplnTextCesty(tlacitko, x, y, BodyCesty);
    // DoplnTextCesty has already advanced the index: after the second point it is 3, so k is 1 and
    // the segment runs from point 1 to the element before point 2. A point accepted by
    // PridejBodCesty also passes the checks of DoplnTextCesty, so the advance is certain.
    const long k = IndexBoduCesty - 2;
    const uint16_t konec = PrvekPredBodem(BodyCesty[k + 1]);
    if (!HledejCestu(BodyCesty[k], konec, int(k), VariantniBodyCesty[k])) {
      ZapisZpravu("CHYBNÁ VOLBA");
      ZrusPozadavek();
    }
    return;
  }

  bool prujezdni = false;
  // A via-point is looked for before the end, since a press on it must leave the request open
  // instead of finishing it.
  NajdiBlizkyPrvek(x, y, prujezdni);
  if (prujezdni) return;
  uint16_t konec = 0;
  NajdiUsekPodKliknutim(tlacitko, x, y, konec);
  // A press that hits nothing leaves the request open and unchanged.
  if (konec == 0) return;
  DokonciPozadavek(y, x, konec);
}

void PridejBodCesty(int tlacitko, int x, int y, bool& pridan, PevnePole<uint16_t, 1, 5>& body) {
  pridan = false;
  if ((tlacitko != 1 && tlacitko != 4) || IndexBoduCesty < 1 || IndexBoduCesty > MezBoduCesty()) return;
  // Modifier bit 4 makes a left press count as the middle button, so it picks a shunting point.
  if (tlacitko == 1 && (DejStavModifikatoru() & 4)) tlacitko = 4;
  const long i = NajdiNavestidloNaPozici(x, y);
  uint16_t bod = 0;
  uint16_t priznaky = 0;
  if (tlacitko == 1 && i > 0) {
    bod = uint16_t(1000 + i);
    priznaky = HlavniNavestidla[i].Priznaky;
  } else if (tlacitko == 4) {
    const long j = NajdiSeradovaciNavestidloNaPozici(x, y);
    // The middle button needs exactly one kind of signal under the press. When both or neither are
    // found, the code stays 0 and no point is taken.
    if (i > 0 && j == 0) {
      bod = uint16_t(2000 + i);
      priznaky = HlavniNavestidla[i].Priznaky;
    } else if (j > 0 && i == 0) {
      bod = uint16_t(3000 + j);
      priznaky = SeradovaciNavestidla[j].Priznaky;
    }
  }
  if (bod == 0 || DejBitOrientace(priznaky) != SmerPozadavku) return;
  // The slot is filled before the station test. IndexBoduCesty does not move here, so a refused
  // point stays outside the request and the next accepted signal overwrites it.
  body[IndexBoduCesty] = bod;
  StaniceBodu = DejStaniciBoduCesty(DruhKodu(bod), IndexKodu(bod));
  SmerBodu = uint8_t(DejBitOrientace(priznaky));
  pridan = JsouStaniceSlucitelne(StaniceBodu, StanicePozadavku) && SmerBodu == SmerPozadavku;
}

void DoplnTextCesty(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body) {
  (void)x, (void)y;
  if (tlacitko == 2 || IndexBoduCesty < 1 || IndexBoduCesty > MezBoduCesty() || body[IndexBoduCesty] == 0) return;
  if (IndexBoduCesty > 1 && SmerPozadavku != SmerBodu) return;
  PripisPovel(DejJmenoObjektu(body[IndexBoduCesty]) + " ");
  OznacPrvek(body[IndexBoduCesty], true);
  // The index moves last, because the name and the frame above are taken from the entry it still
  // points to.
  ++IndexBoduCesty;
  KresliInfoRadek(1);
}

void NajdiBlizkyPrvek(int x, int y, bool& nalezen) {
  if (Profil().edice) return NajdiBlizkyPrvekTelvo(x, y, nalezen);
  NajdiBlizkyPrvekDle(x, y, nalezen, kPravidlaSdilena);
}

void NajdiBlizkyPrvekDle(int x, int y, bool& nalezen, const TPravidlaVolbyCesty& pravidla) {
  nalezen = false;
  const long k = IndexBoduCesty - 1;
  if (k < 1 || k > MezBoduCesty()) return;
  const bool vlakova = JeVlakovaVolba(pravidla);
  for (long v = 1; v <= std::min(VariantniBody.Pocet(), kVariantnichBoduVolby); ++v) {
    const TVariantniBod& b = VariantniBody[v];
    // A shunting request takes only via-points of kind 'S', a train request takes every kind.
    if (std::abs(b.X - x) >= 6 || std::abs(b.Y - y) >= 6 || (b.Druh != 'S' && !vlakova)) continue;
    // Each segment has one via entry, so another via-point chosen for the same segment replaces
    // it.
    VariantniBodyCesty[k] = uint16_t(8000 + v);
    KresliVariantniBod(v, vlakova ? 10 : 15);
    PripisPovel(Kopiruj(b.Jmeno.view(), 2, 10) + " ");
    KresliInfoRadek(1);
    nalezen = true;
    return;
  }
}

// Equal x1 and x2 mean that the piece cannot be clicked; NajdiUsekPodKliknutimDle skips it. This
// is the result for shapes not handled below.
void DejPolohuPrvku(long dil, int& x1, int& x2) {
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
  x1 = x2 = d.X;
  const std::string_view tvar = d.Tvar.view();
  if (Znak(tvar, 1) == 'R') {
    // The width stands in characters 2 and 3 of the shape: "R12" at X = 100 spans 100 to 112.
    x2 = d.X + CtiCislo(Usek(tvar, 2, 2));
    return;
  }
  if (Znak(tvar, 1) != '0') return;
  const int leva = LevaDelkaDilu(d), prava = PravaDelkaDilu(d);
  switch (CtiCislo(tvar)) {
    // With X = 200, a left length of 10 and a right length of 20, shapes 1 and 3 span 190 to 224,
    // and shapes 5 and 7 span 186 to 220.
    case 1: case 3: x1 = d.X - leva; x2 = d.X + 4 + prava; break;
    case 5: case 7: x1 = d.X - 4 - leva; x2 = d.X + prava; break;
    case 17: case 21: x1 = d.X - leva; x2 = d.X + 6 + prava; break;
    case 18: case 22: x1 = d.X - leva; x2 = d.X + 4; break;
    case 19: case 23: x1 = d.X + 2; x2 = d.X + 4 + prava; break;
    default: break;
  }
}

std::string DejNazevTratoveKoleje(long trat, int n) {
  // Characters 1 and 3 are the station letters of the two ends and character 2 is the track, so n
  // should be 1 or 3. A track character above '9' gets a '~' in front, which is taken out again
  // when the request is queued.
  const std::string_view pismena = ZaznamNeboNula(TratoveKoleje, trat).Stanice.view();
  const TStanice* st = StaniceDlePismene(Znak(pismena, n));
  const char kolej = Znak(pismena, 2);
  std::string nazev = (st ? st->Nazev.str() : std::string()) + " ";
  if (kolej > '9') nazev += '~';
  if (kolej != '\0') nazev += kolej;
  return Kopiruj(nazev, 1, 7);
}

std::string DejNazevKoleje(long usek) {
  const long t = TratUseku(usek);
  const std::string_view pismena = ZaznamNeboNula(TratoveKoleje, t).Stanice.view();
  // Direction 1 gives end 1 and direction 0 gives end 3. If that end is the signal's own station,
  // the lines below switch to the other, so that the name shows the far end.
  int n = 3 - 2 * SmerPozadavku;
  if (Znak(pismena, 3) == StaniceNavestidla && SmerPozadavku == 0) n = 1;
  if (Znak(pismena, 1) == StaniceNavestidla && SmerPozadavku == 1) n = 3;
  return DejNazevTratoveKoleje(t, n);
}

std::string DejNazevVyhybky(long dil) { return Kopiruj(ZaznamNeboNula(KolejoveDily, dil).Jmeno.view(), 2, 4) + "K"; }

uint16_t DejKonecCestyNaTrati(uint16_t kod) {
  if (DruhKodu(kod) != 3) return 3000;
  const long t = TratUseku(IndexKodu(kod));
  if (t == 0) return 3000;
  const TTratovaKolej& trat = TratoveKoleje[t];
  const std::string_view pismena = trat.Stanice.view();
  // True means that the line is entered at its first section. With the letters "A1B" and a signal
  // at A, both directions give the first section and the name of B. When neither letter matches,
  // direction 1 takes the last section and direction 0 the first.
  bool prvni = false;
  if (SmerPozadavku == 1)
    prvni = Znak(pismena, 1) == StaniceNavestidla;
  else
    prvni = Znak(pismena, 3) != StaniceNavestidla;
  PripisPovel(DejNazevTratoveKoleje(t, prvni ? 3 : 1));
  KresliInfoRadek(1);
  return uint16_t(3000 + (prvni ? trat.PrvniUsek : trat.PosledniUsek));
}

void NajdiUsekPodKliknutim(int tlacitko, int x, int y, uint16_t& konec) {
  if (Profil().edice) return NajdiUsekPodKliknutimTelvo(tlacitko, x, y, konec);
  NajdiUsekPodKliknutimDle(tlacitko, x, y, konec, kPravidlaSdilena);
}

void NajdiUsekPodKliknutimDle(int tlacitko, int x, int y, uint16_t& konec, const TPravidlaVolbyCesty& pravidla) {
  konec = 0;
  if (tlacitko == 0) return;
  for (long k = 1; k <= KolejoveDily.Pocet(); ++k) {
    int x1 = 0, x2 = 0;
    DejPolohuPrvku(k, x1, x2);
    const TKolejovyDil& d = KolejoveDily[k];
    // The vertical limits are strict, so a press hits up to 4 pixels above or below the piece. The
    // first piece that fits ends the search.
    if (x1 == x2 || !(d.Y - 5 < y && y < d.Y + 5 && x1 <= x && x <= x2)) continue;
    // A short piece beside a line leads a train request onto the line.
    if (JeVlakovaVolba(pravidla) && CtiCislo(Usek(d.Tvar.view(), 2, 2)) < 150) {
      uint16_t vazba = 0;
      // The link is followed in the direction of travel; in direction 1, flag 0x40 selects link 2
      // in place of link 0.
      if (SmerPozadavku == 1) vazba = (d.Priznaky & 0x40) ? d.Sousede[2] : d.Sousede[0];
      if (SmerPozadavku == 0) vazba = d.Sousede[2];
      if (DruhKodu(vazba) == 3 && Useky.Platny(IndexKodu(vazba))) {
        konec = uint16_t(3000 + IndexKodu(vazba));
        PripisPovel(DejNazevKoleje(IndexKodu(vazba)));
      }
    }
    // Without a valid line section behind the link, the piece itself is the end.
    if (konec == 0) {
      konec = uint16_t(4000 + k);
      PripisPovel(DejNazevVyhybky(k));
    }
    KresliInfoRadek(1);
    return;
  }
  // Kind 11 does not look at line sections and goes straight on to the markers.
  if (DruhCesty == 1) {
    for (long s = 1; s <= Useky.Pocet(); ++s) {
      const TUsek& u = Useky[s];
      const TCara& cara = ZaznamNeboNula(Cary, u.PrvniCara);
      int pul = std::max(2 * std::abs(int(cara.X2) - int(cara.X1)) / 3, 6);
      if (u.Priznaky & 0x04) pul = 15;
      if (!(u.Y - 5 < y && y < u.Y + 5 && u.X - pul <= x && x <= u.X + pul)) continue;
      const uint16_t k = DejKonecCestyNaTrati(uint16_t(3000 + s));
      // The code 3000 carries no section index and is turned into 0, the sign for no end.
      konec = k == 3000 ? 0 : k;
      return;
    }
  }
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& trat = TratoveKoleje[t];
    // The marker lies below the line or above it. At Y = 100 a press counts on rows 100 to 108
    // with the flag and on rows 92 to 100 without it.
    const int d = (trat.Priznaky & 0x01) ? 4 : -4;
    if (!(trat.Y + d - 5 < y && y < trat.Y + d + 5 && trat.X - 5 <= x && x <= trat.X + 10)) continue;
    // The section passed on serves only to find the line; DejKonecCestyNaTrati picks the boundary
    // section itself.
    const uint16_t k = DejKonecCestyNaTrati(uint16_t(3000 + (SmerPozadavku == 1 ? trat.PosledniUsek : trat.PrvniUsek)));
    konec = k == 3000 ? 0 : k;
    return;
  }
}

// Equal letters fit in any case. Different ones must both be in MnozinaSlucitelnychStanic, and a
// blank never counts as a member.
bool JsouStaniceSlucitelne(char a, char b) {
  if (a == b) return true;
  const auto slucitelna = [](char c) { return c != ' ' && MnozinaSlucitelnychStanic.find(c) != std::string::npos; };
  return slucitelna(a) && slucitelna(b);
}

bool KontrolujUsekCesty(const std::string& cesta) {
  const long n = long(cesta.size());
  // The string must end in '5', three digits of the station track and one more character: an
  // ending of "5012" plus that character means track 12. Shorter strings and other endings are
  // allowed.
  if (n < 9 || Znak(cesta, n - 4) != '5') return false;
  const long kolej = CtiCislo(Usek(cesta, n - 3, 3));
  if (NajdiKolejPrvku(kolej) != 0) return true;
  const uint16_t partner = ZaznamNeboNula(StanicniKoleje, kolej).KolejDp;
  if (partner == 0) return false;
  const uint16_t x = ZaznamNeboNula(StanicniKoleje, partner).X;
  return x >= 1 && x <= 1999;
}

void ZaradCestuDoZasobniku() {
  if (Profil().edice) return ZaradCestuDoZasobnikuTelvo();
  ZaradCestuDoZasobnikuDle(kPravidlaSdilena);
}

void ZaradCestuDoZasobnikuDle(const TPravidlaVolbyCesty& pravidla) {
  std::string text = Kopiruj(InfoText.view(), 1, 40);
  long p = Pozice("CESTA", text);
  if (p == 0 && pravidla.cestaNaObsazenou) p = Pozice("VCRP ", text);
  // For "V.CESTA " the match is at 3 and 12 characters go; for "VCRP  " it is at 1 and 10 go.
  // Either way the prefix and the four characters after it are removed.
  Smaz(text, 1, p + 9);
  Smaz(text, Pozice("~", text), 1);
  // The diary gets the whole command line, not the shortened text that goes into the queue.
  if (pravidla.denikZarazeni) ZapisDoDeniku(InfoText.view(), 1);
  TCestaPrikazu prikaz;
  const long cest = std::min<long>(5, long(Profil().cestVPrikazu));
  // The command's routes count from 0 and the candidates from 1. Unused segments are passed on
  // empty.
  for (long k = 1; k <= cest; ++k) prikaz.Cesty[k - 1] = KandidatniCesty[k].view();
  ZaradPovel(StanicePozadavku, prikaz, text, DruhCesty, true);
}

void ZrusVolbuCesty() {
  StaniceBodu = ' ';
  SmerBodu = 0;
  // The empty command line is what makes the next press start a new request.
  InfoText = "";
  XPovelu = 0;
  StanicePozadavku = ' ';
  SmerPozadavku = 0;
  for (auto& k : KandidatniCesty) k = "";
  VariantniBodyCesty = {};
  BodyCesty = {};
}

void OpakujVolbuNavestidla() {
  // Values from 1 to 999 are signals still to be clicked. Adding 1000 afterwards, 7 becoming 1007,
  // keeps the next tick from clicking the same signal again.
  if (NavestidloVCRP < 1 || NavestidloVCRP > 999) return;
  const THlavniNavestidlo n = ZaznamNeboNula(HlavniNavestidla, NavestidloVCRP);
  ZpracujVolbuCesty(1, n.X, n.Y);
  NavestidloVCRP = uint16_t(NavestidloVCRP + 1000);
}
