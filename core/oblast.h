// The area list, the folders of an area and its constants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/pole.h"
#include "core/retezec.h"

// The areas offered, each "code name"; the last entries are empty.
extern const PevnePole<ShortString<60>, 1, 30> NazvyOblasti;
// Codes joined by '_': every valid code, and the areas whose start
// situation is chosen by the start hour.
extern const std::string SeznamKoduOblasti;
extern const std::string OblastiSituaciDleHodiny;
// Base of the interval between extra trains.
extern int32_t ZakladIntervaluMimoradnych;

// Sets the area's folders (AdresarDat ...) and creates them.
void NastavAdresareOblasti(std::string_view kod);
// Sets the per-area constants.
void NastavPromenneOblasti(std::string_view kod);
