// A route of a sample area walked over the links the loader derived: the
// route string (as a route is filed: the element in front of the start
// signal first, the end object last) must be a walk that the route search
// can make from its start signal, by the rules of the goal and of the
// blocked exits, over pieces that the movement can run (a length, a speed).
#pragma once

#include <string>
#include <vector>

#include "core/kody.h"
#include "core/stav.h"

namespace cestyoblasti {

// The four link slots of any element of the track graph; nullptr for a
// code that names no loaded record.
inline const uint16_t* Sousede(uint16_t kod) {
  const long i = long(IndexKodu(kod));
  switch (DruhKodu(kod)) {
    case 1: return HlavniNavestidla.Platny(i) ? HlavniNavestidla[i].Sousede : nullptr;
    case 2: return SeradovaciNavestidla.Platny(i) ? SeradovaciNavestidla[i].Sousede : nullptr;
    case 3: return Useky.Platny(i) ? Useky[i].Sousede : nullptr;
    case 4: return KolejoveDily.Platny(i) ? KolejoveDily[i].Sousede : nullptr;
    case 5: return StanicniKoleje.Platny(i) ? StanicniKoleje[i].Sousede : nullptr;
    case 6: return TratoveKoleje.Platny(i) ? TratoveKoleje[i].Sousede : nullptr;
    case 7: return OknaVlaku.Platny(i) ? OknaVlaku[i].Sousede : nullptr;
    case 8: return VariantniBody.Platny(i) ? VariantniBody[i].Sousede : nullptr;
    default: return nullptr;
  }
}

inline uint16_t Slot(uint16_t kod, int slot) {
  const uint16_t* s = Sousede(kod);
  return s ? s[slot - 1] : 0;
}

inline bool JeNavestidlo(uint16_t kod) { return DruhKodu(kod) == 1 || DruhKodu(kod) == 2; }

inline bool Obracene(uint16_t signal) {
  const long i = long(IndexKodu(signal));
  const uint16_t f = DruhKodu(signal) == 1 ? HlavniNavestidla[i].Priznaky : SeradovaciNavestidla[i].Priznaky;
  return (f & 0x80) != 0;
}

inline std::vector<uint16_t> Kody(const std::string& retezec) {
  std::vector<uint16_t> k;
  for (size_t i = 0; i + 4 <= retezec.size(); i += 4) k.push_back(uint16_t(std::stoi(retezec.substr(i, 4))));
  return k;
}

// A window or station track whose slot e holds a shunting signal stops a
// shunting route there (and a train route may not end on it).
inline bool SeradovaciVSlotu(uint16_t kod, int e) { return DruhKodu(Slot(kod, e)) == 2; }

// Walks the route of the start signal (1000 + i or 2000 + i) with mode 'V'
// (train route) or 'P' (shunting route). Returns an empty text when the walk
// holds, else what breaks it.
inline std::string Projdi(uint16_t start, const std::string& retezec, char rezim) {
  const std::vector<uint16_t> k = Kody(retezec);
  if (k.size() < 3) return "fewer than three groups";
  if (!JeNavestidlo(start) || !Sousede(start)) return "no start signal";
  if (rezim == 'V' && DruhKodu(start) != 1) return "a train route starts at a main signal";
  if (rezim == 'P' && DruhKodu(start) == 1 && !(HlavniNavestidla[long(IndexKodu(start))].Priznaky & 0x40))
    return "the main signal lacks capability S";
  const int o = Obracene(start) ? 1 : 0;
  if (k.front() != Slot(start, 2 + 2 * o)) return "the first group is not the element in front of the signal";
  const int d = 2 - 2 * o;     // exits lie in slots d + 1 and d + 2
  const int e = d == 0 ? 1 : 4;  // the far slot of a track or window in this direction
  const uint16_t konec = k.back();
  const uint16_t posledni = k[k.size() - 2];

  uint16_t a = start;
  for (size_t g = 1; g + 1 < k.size(); ++g) {
    uint16_t e1 = Slot(a, d + 1), e2 = Slot(a, d + 2);
    // A via-point is walked but never kept in the string.
    for (uint16_t v : {e1, e2})
      if (DruhKodu(v) == 8 && (Slot(v, d + 1) == k[g] || Slot(v, d + 2) == k[g])) {
        a = v;
        e1 = Slot(a, d + 1);
        e2 = Slot(a, d + 2);
        break;
      }
    const bool cil = g + 1 == k.size() - 1;
    const bool blokovano = rezim == 'P'
                               ? (DruhKodu(e2) == 5 || DruhKodu(e2) == 7) && SeradovaciVSlotu(e2, e) && e1 != posledni
                               : ((DruhKodu(e2) == 5 && SeradovaciVSlotu(e2, e)) || DruhKodu(e2) == 7) && e1 == posledni;
    if (blokovano) return "the exits of " + std::to_string(a) + " are blocked";
    if (k[g] != e1 && k[g] != e2) return std::to_string(k[g]) + " is no exit of " + std::to_string(a);
    if (cil && !(k[g] == e1 && e2 == konec)) return "the end object is not beside the last element";
    const uint16_t dalsi = k[g];
    if (DruhKodu(dalsi) == 4) {
      const TKolejovyDil& dil = KolejoveDily[long(IndexKodu(dalsi))];
      if (dil.Delka == 0) return std::to_string(dalsi) + " has no length";
      if (dil.Priznaky & 0x40) return std::to_string(dalsi) + " is laid reversed (not walked here)";
    } else if (DruhKodu(dalsi) == 3) {
      if (Useky[long(IndexKodu(dalsi))].Rychlost == 0) return std::to_string(dalsi) + " has no speed";
    } else {
      return std::to_string(dalsi) + " is neither a piece nor a section";
    }
    a = dalsi;
  }
  switch (DruhKodu(konec)) {
    case 5:
      if (!JeNavestidlo(Slot(konec, e))) return "no signal at the far end of the station track";
      break;
    case 6:
      break;
    case 7:
      if (rezim != 'P') return "a train route cannot end at a window";
      if (Slot(konec, e) != 0 && !SeradovaciVSlotu(konec, e)) return "a main signal at the window's far end";
      break;
    default:
      return "the end object is no station track, line track or window";
  }
  return "";
}

struct Cesta {
  const char* popis;
  uint16_t start;
  const char* retezec;
  char rezim;
};

}  // namespace cestyoblasti
