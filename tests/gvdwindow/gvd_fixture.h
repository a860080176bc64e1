// Shared ground for the tests of the timetable-graph window: every folder's
// state reset, a 960 x 600 main window, the graph form with its image at
// the working size 1024 x 900, and the sample station table of area "00".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/stav.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/stanice.h"
#include "gvdwindow/stav.h"
#include "platform/app.h"
#include "platform/files.h"
#include "timetable/stav.h"

namespace gvdtest {

inline std::string VzorovaDefinice() {
  std::vector<uint8_t> data;
  plat::ReadWholeFile(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA_NJR/defobl00.txt", data);
  return std::string(data.begin(), data.end());
}

class GvdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavJadra();
    VynulujStavJizdnihoRadu();
    VynulujStavOknaGVD();
    plat::app::MainWindow().SetClientSize(960, 600);
    okno_ = std::make_unique<TDvkGVD>();
    DvkGVD = okno_.get();
    Okno().Image1.SetBounds(0, 0, kSirkaObrazuGVD, kVyskaObrazuGVD);
    Okno().Image1.SetPictureSize(kSirkaObrazuGVD, kVyskaObrazuGVD, 0xFFFFFF);
    KodOblasti = "00";
    CasHHMM = "0000";
  }
  void TearDown() override {
    DvkGVD = nullptr;
    okno_.reset();
    VynulujStavOknaGVD();
    VynulujStavJizdnihoRadu();
    VynulujStavJadra();
    plat::app::InitForTests();
  }

  TDvkGVD& Okno() { return *okno_; }
  const plat::Canvas& Obraz() { return Okno().Image1.Canvas(); }
  // The sample station table, loaded as the start-up loads it.
  static void NactiVzor() {
    ChybaDefiniceGVD = 0;
    NactiDefiniciOblastiZTextu(VzorovaDefinice());
  }
  // A view of `rozsah` hours from `hodina`, as the keys set it.
  static void Pohled(int32_t rozsah, int32_t hodina) {
    RozsahGVD = PouzityRozsahGVD = rozsah;
    BodyNaMinutuGVD = 15.0 / rozsah;
    PocatecniHodinaGVD = hodina;
    PocatecniMinutaGVD = hodina * 60;
  }

 private:
  std::unique_ptr<TDvkGVD> okno_;
};

}  // namespace gvdtest
