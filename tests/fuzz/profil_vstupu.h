// The build profile a fuzz input runs under, chosen by its length: the
// universal program's or one of the editions', whose area code is their own
// and whose files lie in the program folder rather than in DATA__00.
#pragma once

#include <cstddef>
#include <string>

#include "core/stav.h"
#include "edition/profil.h"

inline const ProfilSestaveni* const kProfilyVstupu[] = {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U,
                                                        &kProfilTelvo3N};

inline size_t ProfilVstupu(size_t size) {
  NastavProfil(*kProfilyVstupu[size % 4]);
  return size % 4;
}

// After the test area is built: the area code and data folder of the profile.
inline void OblastProfilu() {
  if (!Profil().edice) return;
  KodOblasti = Profil().kodOblasti;
  AdresarDat = "";
}

// A data file of the area, "GVD_" + ".DAT" giving GVD_00.DAT in DATA__00 or
// GVD_09.DAT in the program folder.
inline std::string SouborOblasti(const std::string& pred, const std::string& za) {
  return Profil().edice ? pred + Profil().kodOblasti + za : "DATA__00/" + pred + "00" + za;
}
