// Build profiles: what is constant per program (area code, titles, version,
// capacities, timer interval, rule switches). Each program selects its
// profile in its main block; shared procedures read their capacities and
// switches from the active profile.
#pragma once

#include <string>

enum class Sestaveni { Dorvik, Telvo9, Telvo3U, Telvo3N };

struct ProfilSestaveni {
  Sestaveni sestaveni;
  const char* program;         // deliverable name
  const char* titulek;         // application title
  const char* nazevVDeniku;    // program name in the diary banners
  const char* verze;           // version text, "V. 1.09"
  const char* kodOblasti;      // the built-in area of an edition, "" for the universal program
  unsigned intervalTiku;       // interval of the tick timer in ms
  bool edice;                  // an area edition
};

extern const ProfilSestaveni kProfilDorvik;
extern const ProfilSestaveni kProfilTelvo9;
extern const ProfilSestaveni kProfilTelvo3U;
extern const ProfilSestaveni kProfilTelvo3N;

// The active profile; Dorvik until a program selects another.
const ProfilSestaveni& Profil();
void NastavProfil(const ProfilSestaveni& p);
