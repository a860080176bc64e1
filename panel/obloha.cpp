#include "panel/obloha.h"

#include <cmath>
#include <numbers>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/stav.h"
#include "platform/app.h"

namespace {

// Rows 1..20 of the tints, 6-bit red, green and blue: summer with the sun
// shift 1, summer with 2, winter with 1, winter with 2; within each group
// the row is the phase 0..4.
constexpr uint8_t kBarvyOblohy[20][3] = {
    {6, 6, 18},   {10, 10, 20}, {14, 14, 22}, {19, 19, 26}, {26, 26, 38},  //
    {11, 11, 12}, {13, 13, 13}, {16, 16, 16}, {20, 20, 20}, {26, 26, 26},  //
    {8, 8, 14},   {11, 11, 16}, {15, 15, 20}, {20, 20, 24}, {24, 24, 34},  //
    {12, 12, 10}, {14, 14, 12}, {16, 16, 14}, {18, 18, 16}, {22, 22, 20},
};

int Je(bool podminka) { return podminka ? 1 : 0; }

}  // namespace

uint16_t DenRoku(int m, int d) {
  return uint16_t(30 * (m - 1) + d + Je(m > 1) + Je(m > 3) + Je(m > 5) + Je(m > 7) + Je(m > 8) + Je(m > 10) -
                  2 * Je(m > 2));
}

uint8_t FazeSoumraku(std::string_view cas, uint8_t leto) {
  int32_t t = CtiCislo(Usek(cas, 1, 2)) * 60 + CtiCislo(Usek(cas, 3, 2)) - (leto == 1 ? 60 : 0);
  t = ((t % 1440) + 1440) % 1440;
  const double pi = std::numbers::pi;
  const double a = double((DenVRoce + 286) % 366) / 183.0 * pi;
  // Halves go to the even neighbour (the default rounding mode).
  const int32_t lo = int32_t(std::nearbyint(std::sin(a) * 128.0));
  const int32_t e = (DenVRoce + 102) % 366;
  const double w = e < 183 ? std::sin(double(e) / 91.0 * pi) * 10.0 + 2.0 : 3.0;
  const int32_t s = 350 + 10 * PosunSlunce - lo - 72 - int32_t(std::trunc(w));
  const int32_t z = 1090 - 10 * PosunSlunce + lo + 72;
  const auto krok = [](int32_t k) { return uint8_t(k > 71 ? 4 : k / 18); };
  if (s < t && t < 720) return krok(t - s);
  if (t < z && t >= 720) return krok(z - t);
  return 0;
}

void NastavBarvuOblohy() {
  // The PC's date straight from the platform clock: CasPC stays what the
  // tick read, since the clock step reads it after this may have run.
  const plat::WallTime ted = plat::app::Now();
  DenVRoce = DenRoku(ted.month, ted.day);
  Leto = (DenVRoce >= 86 && DenVRoce <= 299) ? 1 : 0;
  FazeDne = FazeSoumraku(CasHHMM, Leto);
  const int radek = (Leto == 1 ? 1 : 11) + (PosunSlunce == 2 ? 5 : 0) + FazeDne;
  const uint8_t* b = kBarvyOblohy[radek - 1];
  Paleta[11] = plat::RgbOf(uint8_t(4 * b[0]), uint8_t(4 * b[1]), uint8_t(4 * b[2]));
}
