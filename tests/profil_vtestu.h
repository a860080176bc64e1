// A test run under a build profile: the profile is active for the life of
// the object, and the universal program's comes back at its end. The three
// edition profiles for tables of cases that every edition shares.
#pragma once

#include <string>

#include "edition/profil.h"

class ProfilVTestu {
 public:
  explicit ProfilVTestu(const ProfilSestaveni& p) { NastavProfil(p); }
  ~ProfilVTestu() { NastavProfil(kProfilDorvik); }
  ProfilVTestu(const ProfilVTestu&) = delete;
  ProfilVTestu& operator=(const ProfilVTestu&) = delete;
};

inline const ProfilSestaveni* const kProfilyEdic[] = {&kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N};

// The name of a parameterised case: the program of its profile.
struct JmenoProfilu {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param->program;
  }
};
