// Scrambled lines of the area's data files.
//
// A line that begins with '/' holds its characters shifted by a keyed amount
// that depends on the position in the file, so that the file does not show
// those lines plainly. The readers of the topology and screen-layout files
// pass every line through RozsifrujRadek in file order, after setting
// PoziceSifry to 1; the scrambler tool uses the same routine the other way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The shift at each of the 19 positions (index 1..19; index 0 is unused).
// Every value lies within 0..10, so that one correction step brings a shifted
// digit back into its ring. Files scrambled with one table can only be read
// with the same table: this is the project's table, and the only copy of it.
inline constexpr uint8_t TabulkaSifry[20] = {0, 3, 7, 1, 9, 4, 10, 2, 6, 8, 5,
                                             1, 7, 3, 9, 2, 6, 4, 10, 5};
inline constexpr int32_t kDelkaTabulkySifry = 19;

// The longest line the routine handles; longer lines are cut to it, as the
// line readers keep at most that many characters of a line.
inline constexpr size_t kMaxDelkaRadku = 255;

constexpr int kRozsifrovat = -1;
constexpr int kZasifrovat = 1;

// Shifts one character by mode × TabulkaSifry[PoziceSifry] within its ring
// ('0'..'9', 'A'..'Z', 'a'..'z', codes 128..255); any other character is
// returned unchanged.
char PosunZnak(char znak, int mode);

// position := position + (value mod 10); past the limit the limit is
// subtracted once.
void PosunPoziciSifry(int32_t& pozice, uint8_t hodnota, int32_t limit);

// Mode -1 descrambles, +1 scrambles a line that begins with '/'; any other
// line (the empty one too) comes back unchanged and leaves PoziceSifry alone.
// The position after the line is where the next scrambled line starts.
std::string RozsifrujRadek(std::string_view radek, int mode);

// counter + 1; past the limit it becomes 0 (restart at zero) or 1.
void ZvysCitac(uint8_t& citac, uint8_t limit, bool odNuly);
// counter - 1 unless it is 0; then, below the limit or at 255, the value.
void SnizCitac(uint8_t& citac, uint8_t limit, uint8_t hodnota);

// Whole files, for the scrambler tool. In the plain form a line that is to be
// stored scrambled is written with a leading '>' before its '/': ">/1005,...".
// ZasifrujText scrambles every such line (dropping the '>'), copies lines that
// are already scrambled and moves the position over them as a reader would,
// and copies every other line unchanged. RozsifrujText turns a stored file
// back into the plain form. Both start at position 1 and keep each line's
// ending (CR LF or LF); the text is code page 1250 bytes.
std::string ZasifrujText(std::string_view text);
std::string RozsifrujText(std::string_view text);
