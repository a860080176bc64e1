// The data-file check: before an area is loaded, the start-up checks that
// the area's main data files are present and are the expected ones. Each
// file's expected sum is kept per area in sysvars.txt of the program folder;
// a required file that fails ends the program. This is an integrity check
// against damaged or mixed-up data, not a protection.
//
// sysvars.txt: one line per area, used when longer than 50 characters:
//   characters 1-4    the two characters of the area code, each as two
//                     decimal digits of its code minus kPosunKoduOblasti;
//   5-12 ... 45-52    the expected sums of the six files, eight digits each;
//   last 4            the line guard: the sum of the codes of all characters
//                     before it, four hexadecimal digits.
// tools/sysvars writes these lines.
//
// The override: a first program argument equal to the current month's
// number, or to the service access code, accepts the timetable, the start
// situations and the run schedule whatever their sums. It is a convenience
// for the people who edit those files, not a protection: anyone can give the
// month's number. The service access code is read from the file
// servis.txt of the program folder, four digits on its first line; without
// that file only the month's number works. The code is never written
// anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int kPosunKoduOblasti = 40;
// The file holding the service access code.
constexpr const char* kSouborServisnihoKodu = "servis.txt";

// The file of the expected sums in the program folder.
inline constexpr const char* kSouborSoucty = "sysvars.txt";
// Reads the expected sums of the current area from sysvars.txt into
// OcekavaneSoucty (all 0 without a valid line); an edition takes the sums
// compiled into its profile. False when there are none to compare with,
// and in *proc why, naming the file: it is missing, cannot be read (and
// why) or holds no valid line for the area.
bool NactiOcekavaneSoucty(std::string* proc = nullptr);
// 1 when the data file i (1..6) opens and its sum is the expected one, or
// the override applies; else 0, and *proc says why the file could not be
// read, or is "" when it was read and its sum differs.
uint8_t ZkontrolujSoubor(int i, std::string* proc = nullptr);
// The sum of the file's bytes, each masked to 7 bits, halved; 0 when the
// file cannot be read.
int32_t SpocitejSoucetSouboru(std::string_view cesta);
// The same sum; false, with the reason in *proc, when the file cannot be
// read: missing, no plain file, no permission, or larger than any data file
// (refused as it is opened, never read through).
bool SectiSoubor(std::string_view cesta, int32_t& soucet, std::string* proc = nullptr);
// The sum of the text's character codes as at least four uppercase
// hexadecimal digits.
std::string SpocitejSoucetRadku(std::string_view text);
// Makes every line of the timetable 145 characters long, the last character
// moved to column 145. The file is replaced only once the whole new one is
// written; on any failure the original stays as it was.
void DoplnRadkyGVD();
// The area's timetable that DoplnRadkyGVD rewrites.
std::string SouborGVDOblasti();
// Writes the report gkdat.txt: for each area line of sysvars.txt which of
// its files match their sums.
void ZapisKontroluDat();
inline constexpr const char* kSouborKontrolyDat = "gkdat.txt";

// The line of sysvars.txt that the area's data files in the program folder
// pass with: their sums and the guard. "" with a reason when the code is not
// two characters 0-9 or A-Z or a sum does not fit its eight digits.
std::string SestavRadekSysvars(std::string_view kod, std::string* chyba = nullptr);

// The template with the area code inserted before its '.'.
std::string VlozKodDoSablony(std::string_view sablona, std::string_view kod);
// The first four characters of a sysvars.txt line for the area code, and
// back; decoding gives "" unless both characters are 0-9 or A-Z.
std::string ZakodujKodOblasti(std::string_view kod);
std::string DekodujKodOblasti(std::string_view radek);
