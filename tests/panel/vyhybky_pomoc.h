// Turnout drives made by hand for the tongue tests: track pieces, the links
// of the drives to them and the drives themselves.
#pragma once

#include <cstdint>

#include "core/stav.h"

namespace vyhybky_pomoc {

inline void Dil(long i, int x, int y, const char* tvar, int L = 0, int R = 0) {
  TKolejovyDil& d = KolejoveDily[i];
  d.X = uint16_t(x);
  d.Y = uint16_t(y);
  d.Tvar = tvar;
  d.Rezerva1 = uint16_t(L);
  d.Rezerva2 = uint16_t(R);
}

inline void Vazba(long v, long dil, int orientace) {
  VazbyPrestavniku[v].Dil = uint16_t(dil);
  VazbyPrestavniku[v].Strana = uint8_t(orientace);
}

inline void Vyhybka(long t, int32_t prvni, int32_t druha, int poloha) {
  Prestavniky[t].Vazby[0] = prvni;
  Prestavniky[t].Vazby[1] = druha;
  Prestavniky[t].Poloha = uint8_t(poloha);
}

// Room for four pieces, four links and two drives.
inline void AlokujVyhybky() {
  KolejoveDily.Alokuj(4);
  VazbyPrestavniku.Alokuj(4);
  Prestavniky.Alokuj(2);
}

}  // namespace vyhybky_pomoc
