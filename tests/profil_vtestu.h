// A test run under a build profile: the profile is active for the life of
// the object, and the universal program's comes back at its end. The three
// edition profiles for tables of cases that every edition shares, and all
// four for tables run under every build.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "edition/profil.h"

class ProfilVTestu {
 public:
  explicit ProfilVTestu(const ProfilSestaveni& p) { NastavProfil(p); }
  ~ProfilVTestu() { NastavProfil(kProfilDorvik); }
  ProfilVTestu(const ProfilVTestu&) = delete;
  ProfilVTestu& operator=(const ProfilVTestu&) = delete;
};

inline const ProfilSestaveni* const kProfilyEdic[] = {&kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N};
// Every build's profile, the universal program's first, for tables of cases
// whose expectation says where the builds differ.
inline const ProfilSestaveni* const kProfilySestaveni[] = {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U,
                                                           &kProfilTelvo3N};

// The name of a parameterised case: the program of its profile.
struct JmenoProfilu {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param->program;
  }
};

// Fixture F run under each edition profile (a test parameterised over
// kProfilyEdic): the fixture sets up as it does for the universal program
// (its area loaded by that program's loader), then the profile is taken.
template <typename F>
class VEdici : public F, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    F::SetUp();
    profil_.emplace(*this->GetParam());
  }
  void TearDown() override {
    profil_.reset();
    F::TearDown();
  }

 private:
  std::optional<ProfilVTestu> profil_;
};
