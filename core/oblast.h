// The areas the universal program serves: the built-in list, the code lists,
// the folders of an area and its constants (core/stav.h), set once the area
// is chosen.
#pragma once

#include <cstdint>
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

// A fixed set that a start without a static situation writes into a
// train-number window, its track piece drawn red (timetable/start.h).
struct TPevnaSouprava {
  uint8_t okno;     // the window's record number; 0: no set
  uint8_t sadMalo;  // "*=?????" texts in the label at an extra-train frequency below 5
  uint8_t sad;      // and at any other
  uint16_t dil;     // the track piece the set stands on
};

// The rules of an area that its row holds beside the constants above. The
// procedures read them from the row of the area that KodOblasti names when
// they run; an area outside SeznamKoduOblasti has none of them.
struct TPravidlaOblasti {
  // The station that provides a banking engine to a neighbour's train
  // drawn to need one; ' ' where the area has none.
  char stanicePostrku;
  // Untimed template-like extra trains (column 1 '7') are refused for a
  // tick when a draw below 10 comes out below this; -1: never, with no draw.
  int8_t mezOdmitnuti;
  // The timetable's station N is entered as A: column 16 and the first stop
  // of the compact line.
  bool vstupNJakoA;
  // The turning stations (column 17) that the editions' board entry names
  // for a train that ends elsewhere, as it does for one that ends where it
  // entered.
  const char* obratyJakoKonec;
  // The fixed sets written at a start without a static situation.
  TPevnaSouprava pevneSoupravy[2];
};

// The rules of the area KodOblasti names.
const TPravidlaOblasti& PravidlaOblasti();
