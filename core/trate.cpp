/*
 * Answers questions about line tracks from the loaded global tables: direction, twins, the track
 * joining two stations, stops, speed class and distance. It changes no record and keeps nothing
 * between calls, so the topology must be loaded first. Searches by station letters or twin walk
 * the track table from 1 upward, so the lowest matching index wins. Time text and stop counts
 * branch on the profile; the editions' stop count comes back to SpocitejZastavkyUseku with no flag
 * left out.
 */
#include "core/trate.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/koleje.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "edition/profil.h"

namespace {

const TTratovaKolej& Trat(long i) { return ZaznamNeboNula(TratoveKoleje, i); }

// The two station letters and the track character (+49, +51, +50), as
// stored, whatever the length of the text.
char PrvniStanice(const TTratovaKolej& t) { return t.Stanice.s[0]; }
char ZnakKoleje(const TTratovaKolej& t) { return t.Stanice.s[1]; }
char DruhaStanice(const TTratovaKolej& t) { return t.Stanice.s[2]; }

// Positions count from 1; outside the text the result is '\0', so a stop code shorter than four
// characters never passes the test for 'z'.
char Znak(std::string_view s, size_t i) { return i >= 1 && i <= s.size() ? s[i - 1] : '\0'; }

// The upper bounds belong to their class: 17 gives 400, 18 and 28 give 700, 29 gives 1000. The
// caller chooses the class of a zero speed.
uint16_t TridaRychlosti(unsigned v, bool nulaJe400) {
  if (v == 0) return nulaJe400 ? 400 : 1000;
  if (v <= 17) return 400;
  if (v <= 28) return 700;
  return 1000;
}

const TStanice& StaniceDlePismene(char p) { return ZaznamNeboNula(Stanice, long(p) - 'A' + 1); }

}  // namespace

bool TestujPriznakTrate(long trat) { return (Trat(trat).Priznaky & 0x6) != 0; }

bool TestujSmerTrate(long trat) {
  const TTratovaKolej& t = Trat(trat);
  const bool smer = (t.Stav & 0x1) != 0;
  return ((t.Priznaky & 0x10) && smer) || ((t.Priznaky & 0x8) && !smer);
}

uint16_t NajdiTratovouKolej(long n) {
  if (n != 0)
    for (long k = 1; k <= TratoveKoleje.Pocet(); ++k)
      if (TratoveKoleje[k].Dvojce == n) return uint16_t(k);
  return uint16_t(n);
}

uint16_t NajdiTratMeziStanicemi(char a, char b) {
  for (long k = 1; k <= TratoveKoleje.Pocet(); ++k) {
    const TTratovaKolej& t = TratoveKoleje[k];
    if ((PrvniStanice(t) == a && DruhaStanice(t) == b) || (PrvniStanice(t) == b && DruhaStanice(t) == a))
      return uint16_t(k);
  }
  return 0;
}

uint8_t NajdiNavaznouTrat(long trat, int rezim) {
  const TTratovaKolej& t = Trat(trat);
  for (int pruchod = 1; pruchod <= 2; ++pruchod) {
    for (long k = 1; k <= TratoveKoleje.Pocet(); ++k) {
      // Each index is first exchanged for the track that names it as twin, so trat itself has to
      // be excluded by j, not by k.
      const long j = NajdiTratovouKolej(k);
      const TTratovaKolej& kandidat = Trat(j);
      if (j == trat || PrvniStanice(kandidat) != PrvniStanice(t) || DruhaStanice(kandidat) != DruhaStanice(t))
        continue;
      if (pruchod == 2) return uint8_t(j);
      if (rezim == 0 ? ZnakKoleje(kandidat) != '0' : (kandidat.Stav & 0x20) != 0) return uint8_t(j);
    }
  }
  return 0;
}

std::string FormatujCasTrate(long trat) {
  if (Profil().edice) return FormatujCasTrateTelvo(trat);
  return FormatujCasSTeckou(Trat(trat).TextCasu.view());
}

uint8_t SpocitejZastavkyTrate(long trat, std::string_view kodZastaveni) {
  if (Profil().edice) return SpocitejZastavkyTrateTelvo(trat, kodZastaveni);
  // A section with flag 8 is no stop of the shared count.
  return SpocitejZastavkyUseku(trat, kodZastaveni, 0x8);
}

uint8_t SpocitejZastavkyUseku(long trat, std::string_view kodZastaveni, uint8_t vynechat) {
  const TTratovaKolej& t = Trat(trat);
  const bool zastavuje = Znak(kodZastaveni, 4) == 'z';
  const bool osobni = kodZastaveni.find("Os") != std::string_view::npos;
  // The first section may have the higher number, so the bounds are put in order: 12 and 9 scan 9
  // to 12.
  const long od = std::min(t.PrvniUsek, t.PosledniUsek);
  const long po = std::max(t.PrvniUsek, t.PosledniUsek);
  unsigned pocet = 0;
  for (long i = od; i <= po; ++i) {
    const TUsek& u = ZaznamNeboNula(Useky, i);
    // Flag 0x1 is needed in either case; a code without "Os" needs 0x10 as well.
    if ((u.Priznaky & 0x1) && zastavuje && (osobni || (u.Priznaky & 0x10)) && u.X != 0 && !(u.Priznaky & vynechat))
      ++pocet;
  }
  return uint8_t(std::min(pocet, 255u));
}

uint8_t TestujNavestniKod(uint16_t kodUseku, std::string_view kodZastaveni) {
  const uint16_t f = ZaznamNeboNula(Useky, IndexKodu(kodUseku)).Priznaky;
  const bool r = kodZastaveni.find('R') != std::string_view::npos;
  const bool z = Znak(kodZastaveni, 4) == 'z';
  uint8_t n = 0;
  // Flags 0x41 give 2 for a code without 'R' and 0 for one with it, where only 0x10 and 0x80
  // count.
  if (z && !r) n = uint8_t(((f & 0x1) ? 1 : 0) + ((f & 0x40) ? 1 : 0));
  if (z && r) n = uint8_t(((f & 0x10) ? 1 : 0) + ((f & 0x80) ? 1 : 0));
  return n;
}

uint16_t UrciTriduTrate(long trat) {
  const TTratovaKolej& t = Trat(trat);
  const long prvni = t.PrvniUsek;
  const long posledni = t.PosledniUsek;
  if (prvni == posledni) return TridaRychlosti(ZaznamNeboNula(Useky, prvni).Rychlost, true);
  if (std::abs(posledni - prvni) != 1) return 1000;
  unsigned v = 0;
  if (t.Priznaky & (0x2 | 0x8)) v = ZaznamNeboNula(Useky, posledni).Rychlost;
  // Tested last, so the first section's speed wins when flags of both groups are set; with
  // neither, v stays 0 and the class is 1000.
  if (t.Priznaky & (0x4 | 0x10)) v = ZaznamNeboNula(Useky, prvni).Rychlost;
  return TridaRychlosti(v, false);
}

int32_t SpocitejVzdalenostStanic(char a, char b, std::string_view kodOblasti) {
  // Positions are any i32; their difference is taken in 64 bits.
  int64_t d = int64_t(StaniceDlePismene(a).Poloha) - int64_t(StaniceDlePismene(b).Poloha);
  const uint16_t t = NajdiTratMeziStanicemi(a, b);
  if (kodOblasti == "04") {
    if (t == 39 || t == 40) d = 2550;
    if (t == 41 || t == 42) d = 1100;
  } else if (kodOblasti == "05") {
    if (t == 29 || t == 30) d = 3600;
  } else if (kodOblasti == "6C" || kodOblasti == "6F" || kodOblasti == "6T") {
    if (t == 17) d = 5500;
    if (t == 3 || t == 4) d = 7000;
  }
  // Positions -2000000000 and 2000000000 lie 4000000000 apart, which is cut to 2147483647.
  return int32_t(std::min<int64_t>(d < 0 ? -d : d, std::numeric_limits<int32_t>::max()));
}
