// The timetable's small test area under the build profile of an edition:
// the area code is the edition's and its files lie in the program folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/stav.h"
#include "edition/profil.h"
#include "oblast_vlaku.h"
#include "tests/edice.h"

namespace oblastvlaku {

class OblastVlakuEdice : public OblastVlaku, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    NastavProfil(*GetParam());
    OblastVlaku::SetUp();
    KodOblasti = Profil().kodOblasti;
    AdresarDat = "";
  }
  void TearDown() override {
    OblastVlaku::TearDown();
    NastavProfil(kProfilDorvik);
  }
  // The timetable GVD_<area>.DAT in the program folder, as ZapisGVD writes
  // it.
  void ZapisGVD(const std::vector<std::string>& radky) {
    std::string obsah;
    for (const std::string& r : radky) obsah += " " + Radek(r) + ".\r\n";
    adresar_.Zapis("GVD_" + KodOblasti + ".DAT", obsah);
  }
  static bool JeTelvo9() { return Profil().sestaveni == Sestaveni::Telvo9; }
};

// The system's generator replayed: the draws below n that follow a seed.
class PrehravanyLos {
 public:
  explicit PrehravanyLos(uint32_t semeno) : semeno_(semeno) {}
  int32_t operator()(int32_t n) {
    semeno_ = semeno_ * 134775813u + 1u;
    return int32_t((uint64_t(semeno_) * uint64_t(uint32_t(n))) >> 32);
  }

 private:
  uint32_t semeno_;
};

}  // namespace oblastvlaku
