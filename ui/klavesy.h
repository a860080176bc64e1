// The rows of a keyboard map (ui/klavesnice.cpp), which the editions' map
// changes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace klavesy {

// Shift bytes of the rows of a map.
inline constexpr uint8_t kBez = 0, kShift = 1, kAlt = 2, kCtrl = 4, kCtrlShift = 5;
inline constexpr uint16_t kLevaWindows = 91;

struct TKlavesa {
  uint16_t klavesa;
  uint8_t modifikatory;
  std::string_view prikaz;
  void (*proved)(uint16_t);
};

// The universal program's map.
std::span<const TKlavesa> MapaKlaves();
// The row of the key and shift byte, compared exactly; nullptr for none.
const TKlavesa* NajdiKlavesu(std::span<const TKlavesa> mapa, uint16_t klavesa, uint8_t modifikatory);
// Runs the key's row (nothing for none), then empties the key's text
// (Alt+F4 keeps it).
void ProvedRadekKlavesy(const TKlavesa* k, uint16_t klavesa);

}  // namespace klavesy
