// The rows of a keyboard map and the handlers the universal program's map
// and the editions' map share (ui/klavesnice.cpp).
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

// The row of the key and shift byte, compared exactly; nullptr for none.
const TKlavesa* NajdiKlavesu(std::span<const TKlavesa> mapa, uint16_t klavesa, uint8_t modifikatory);
// Runs the key's row, then empties the key's text (Alt+F4 keeps it).
void ProvedKlavesuZMapy(std::span<const TKlavesa> mapa, uint16_t klavesa, uint8_t modifikatory);

bool JePanel1();
void Hak(uint16_t);
void Rychleji(uint16_t);
void Pomaleji(uint16_t);
void Cislice(uint16_t klavesa);
void KlavesaWindows(uint16_t);
void VicMimoradnych(uint16_t);
void MeneMimoradnych(uint16_t);
void AltF2(uint16_t);
void F4(uint16_t);
void AltF4(uint16_t);
void CtrlF5(uint16_t);
void AltF5(uint16_t);
void F8(uint16_t);
void CtrlF8(uint16_t);
void AltF8(uint16_t);
void F9(uint16_t);
void CtrlF9(uint16_t);
void F10(uint16_t);
void ShiftF10(uint16_t);
void F11(uint16_t);
void F12(uint16_t);

}  // namespace klavesy
