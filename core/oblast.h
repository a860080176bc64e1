// The areas the universal program serves: the built-in list, the code lists,
// the folders of an area and its constants (core/stav.h), set once the area
// is chosen.
#pragma once

#include <string_view>

#include "core/pole.h"

// The area list shown for the choice: code, a blank and the name; entries
// 25..30 are empty.
extern const PevnePole<std::string_view, 1, 30> NazvyOblasti;

// Codes joined by '_'.
inline constexpr std::string_view SeznamKoduOblasti =
    "GW_00_01_02_2N_03_3N_3U_04_4T_4U_05_6A_6B_6C_6E_6T_07_08_09_11_12_13_14";
// Areas whose start situation is chosen by the start hour.
inline constexpr std::string_view OblastiSituaciDleHodiny = "GW_2N_4T_4U_05_6A_6B_6C_6E_6F_6T_07_08_09_11_12_13_14";
// Areas that have one more data file checked at start.
inline constexpr std::string_view OblastiDalsiKontroly = "4T_4U_05_6A_6B_6C_6F_6T_08_09_11_12_13_14";
// Areas drawn in drawing style 0.
inline constexpr std::string_view OblastiStylu0 = "00_01_04";

// The place (1, 2, ...) of the code among the '_'-separated codes of the
// list; 0 when it is not one of them. Only a whole code counts: "0_" or "W"
// are no codes.
long PoradiKoduVSeznamu(std::string_view seznam, std::string_view kod);
inline bool JeKodVSeznamu(std::string_view seznam, std::string_view kod) {
  return PoradiKoduVSeznamu(seznam, kod) > 0;
}

// Sets AdresarDat, AdresarZaznamu and AdresarArchivu for the area (the first
// two characters of the code) and creates the saved-situation folder with
// its area subfolder and the screenshot folder inside the data folder when
// that exists. The names are built afresh on every call. An edition keeps
// everything in the program folder (core/oblast_telvo.h).
void NastavAdresareOblasti(std::string_view kod);
// Sets every per-area constant: the defaults, then the area's own values. A
// code that is not in SeznamKoduOblasti keeps the defaults.
void NastavPromenneOblasti(std::string_view kod);
