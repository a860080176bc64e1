// Stand-in for the area list, folders and constants until they land.
#include "core/oblast.h"

#include "core/stav.h"

// Each name begins with its two-character code, in the order of SeznamKoduOblasti, so name i
// belongs to the code at offset 3 × (i - 1): "2N" is name 5 and starts at offset 12. Change both
// together.
const PevnePole<ShortString<60>, 1, 30> NazvyOblasti = {{
    "GW Uzel Bohumín", "00 fikt. Modrava - Vidly", "01 fikt. Suchý Vrch - Zvíkovec",
    "02 Plzeň - Cheb před modernitací", "2N Plzeň - Cheb po modernizaci", "03 Libeň - Kolín před modernizací",
    "3N Libeň - Kolín po modernizaci", "3U Libeň - Kolín po modernizaci + reko Úvaly", "04 Uzel Brno",
    "4T Uzel Brno 2050", "4U Uzel Brno 2050 s předj.skupinou MAP", "05 Uzel Ústí n.L.",
    "6A Děčín vých. - Štětí", "6B Liběchov - Lysá n.L.", "6C Lysá n.L. - Kolín",
    "6E Liběchov - Lysá n.L., uprav. Všetaty", "6T Lysá n.L. - Kolín + Libická spojka",
    "07 Praha hl.n. - odb.Balabenka", "08 Uzel Kolín", "09 Vršovice - Olbramovice",
    "11 Praha Masarykovo n. - Libeň", "12 Praha Masarykovo n. - Letiště / Kladno", "13 Č.Třebová - Štěpánov",
    "14 Červenka - Prosenice / Přerov"}};
const std::string SeznamKoduOblasti = "GW_00_01_02_2N_03_3N_3U_04_4T_4U_05_6A_6B_6C_6E_6T_07_08_09_11_12_13_14";
// Positions here do not match NazvyOblasti ("2N" is second here, fifth there), so look an area up
// by its code.
const std::string OblastiSituaciDleHodiny = "GW_2N_4T_4U_05_6A_6B_6C_6E_6F_6T_07_08_09_11_12_13_14";
int32_t ZakladIntervaluMimoradnych = 5500;

// The trailing backslash lets callers append a file name directly: "04" gives DATA__04\.
void NastavAdresareOblasti(std::string_view kod) {
  // Built afresh on every call: a second set-up after "Nový start" must
  // give the same folder.
  AdresarDat = "DATA__" + std::string(kod.substr(0, 2)) + "\\";
}

void NastavPromenneOblasti(std::string_view kod) {
  (void)kod;
  // Set again so that a value changed during an earlier run does not carry over.
  ZakladIntervaluMimoradnych = 5500;
}
