// Our own glyphs: the marks that the two panel faces carry in place of
// letters, the glyphs that replace a system glyph breaking a rule of the
// panel, and the hollow box of the undefined codes.
//
// A glyph is a line starting with its code in hex (and a note), followed by
// its rows from the top of the cell, '#' for ink; rows left out are blank.
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "platform/cp1250.h"
#include "platform/font_faces.h"

namespace plat::fonts {

namespace {

// The panel face "spec8": 6 pixels a character, capitals on rows 1-7.
// 7F 80 and 81 82 are two-character gradient arrows, 85 85 a level line;
// 83 and 84 point against and along the direction of the plan (trains
// entering from the 'L' and 'S' sides; platform marks before or after a
// track name); F9..FD are the board flags.
constexpr std::string_view kSpec8Marks = R"(
7F rising gradient, left half
......
......
......
......
......
....##
..##..
##....
80 rising gradient, right half
......
.#####
....##
..##.#
##...#
.....#
81 falling gradient, left half
......
##....
..##..
....##
82 falling gradient, right half
......
......
......
.....#
##...#
..##.#
....##
.#####
83 pointing left
......
......
..#...
.##...
######
.##...
..#...
84 pointing right
......
......
...#..
...##.
######
...##.
...#..
85 level
......
......
......
......
######
F9 board flag: banking, area mark, reversal, '<'
......
......
#####.
#####.
#####.
#####.
#####.
FA board flag: inspection, '>'
......
......
#####.
#...#.
#...#.
#...#.
#####.
FB board flag: exceptional consignment
......
......
..#...
..#...
.###..
.###..
#####.
FC board flag: mark 'o'
......
......
.###..
#####.
#####.
#####.
.###..
FD board flag: special mark
......
......
..#...
.###..
#####.
.###..
..#...
)";

// The panel face "spec5": 5 pixels a character, capitals on rows 2-7; the
// same marks, narrower.
constexpr std::string_view kSpec5Marks = R"(
7F rising gradient, left half
.....
.....
.....
.....
.....
...##
..#..
##...
80 rising gradient, right half
.....
.####
...##
.##.#
#...#
81 falling gradient, left half
.....
##...
..#..
...##
82 falling gradient, right half
.....
.....
.....
.....
#...#
.##.#
...##
.####
83 pointing left
.....
.....
..#..
.##..
#####
.##..
..#..
84 pointing right
.....
.....
..#..
..##.
#####
..##.
..#..
85 level
.....
.....
.....
.....
#####
F9 board flag: banking, area mark, reversal, '<'
.....
.....
.....
####.
####.
####.
####.
FA board flag: inspection, '>'
.....
.....
.....
####.
#..#.
#..#.
####.
FB board flag: exceptional consignment
.....
.....
.....
.#...
.#...
###..
###..
FC board flag: mark 'o'
.....
.....
.....
.##..
####.
####.
.##..
FD board flag: special mark
.....
.....
.....
.#...
###..
###..
.#...
)";

// Replacements for spec8 glyphs that break a rule of the panel: '?' with ink
// at (0, 2), 'g' reaching row 9, digits clear of row 9.
constexpr std::string_view kSpec8Rules = R"(
3F ?
......
.###..
#...#.
...#..
..#...
..#...
......
..#...
67 g
......
......
......
.####.
#...#.
#...#.
.####.
....#.
#...#.
.###..
30 0
......
.###..
#...#.
#..##.
#.#.#.
##..#.
#...#.
.###..
31 1
......
..#...
.##...
..#...
..#...
..#...
..#...
.###..
32 2
......
.###..
#...#.
....#.
...#..
..#...
.#....
#####.
33 3
......
#####.
...#..
..#...
...#..
....#.
#...#.
.###..
34 4
......
...#..
..##..
.#.#..
#..#..
#####.
...#..
...#..
35 5
......
#####.
#.....
####..
....#.
....#.
#...#.
.###..
36 6
......
..##..
.#....
#.....
####..
#...#.
#...#.
.###..
37 7
......
#####.
....#.
...#..
..#...
.#....
.#....
.#....
38 8
......
.###..
#...#.
#...#.
.###..
#...#.
#...#.
.###..
39 9
......
.###..
#...#.
#...#.
.####.
....#.
...#..
.##...
)";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Calls put(code, rows) for every glyph of a table. A malformed table is a
// defect of this file, caught by the tests, not bad input.
template <class Put>
void ForEachGlyph(std::string_view table, int advance, int height, Put put) {
  std::array<uint16_t, Font::kMaxRows> rows{};
  int code = -1, row = 0;
  auto flush = [&] {
    if (code >= 0) put(uint8_t(code), rows);
  };
  size_t pos = 0;
  while (pos < table.size()) {
    size_t end = table.find('\n', pos);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    if (line[0] != '#' && line[0] != '.') {
      flush();
      if (line.size() < 2 || HexDigit(line[0]) < 0 || HexDigit(line[1]) < 0)
        throw std::logic_error("own glyph table: bad code line");
      code = HexDigit(line[0]) * 16 + HexDigit(line[1]);
      rows = {};
      row = 0;
      continue;
    }
    if (code < 0 || int(line.size()) != advance || row >= height)
      throw std::logic_error("own glyph table: bad row for code " + std::to_string(code));
    uint16_t bits = 0;
    for (int x = 0; x < advance; ++x)
      if (line[size_t(x)] == '#') bits |= uint16_t(1u << (15 - x));
    rows[size_t(row++)] = bits;
  }
  flush();
}

bool IsPanelFace(const FaceSpec& design, std::string_view name) { return design.panelMarks && name == design.name; }

void PutHollowBox(const FaceSpec& design, Font& face, uint8_t code) {
  const int x0 = design.advance >= 8 ? 1 : 0, x1 = design.advance - 2;
  const int y1 = design.baseline - 1, y0 = design.baseline - (design.height >= 13 ? 8 : 6);
  auto& rows = face.rows[code];
  rows = {};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (y == y0 || y == y1 || x == x0 || x == x1) rows[size_t(y)] |= uint16_t(1u << (15 - x));
}

std::string_view MarksOf(const FaceSpec& design) {
  if (IsPanelFace(design, "spec8")) return kSpec8Marks;
  if (IsPanelFace(design, "spec5")) return kSpec5Marks;
  return {};
}

bool IsMarkCode(uint8_t code) { return (code >= 0x7F && code <= 0x85) || (code >= 0xF9 && code <= 0xFD); }

bool AnyInk(const Font& f, uint8_t code) {
  for (int y = 0; y < f.height; ++y)
    if (f.rows[code][size_t(y)]) return true;
  return false;
}

bool InkOnRow(const Font& f, uint8_t code, int y) { return y < f.height && f.rows[code][size_t(y)] != 0; }

}  // namespace

bool IsOwnGlyph(const FaceSpec& design, uint8_t code) {
  if (design.panelMarks && IsMarkCode(code)) return true;
  return code < 0x20 || code == 0x7F || !Cp1250Defined(code);
}

void StartFace(const FaceSpec& design, Font& face) {
  face.name = design.name;
  face.source = "own glyphs";
  face.advance = design.advance;
  face.height = design.height;
  face.baseline = design.baseline;
  face.proportional = false;
  face.widths = {};
  for (auto& r : face.rows) r = {};
  // Control codes stay blank: padding and stray control bytes in stored texts
  // must not paint marks on the panel. Undefined codes get a hollow box.
  for (int c = 0x80; c < 0x100; ++c)
    if (!Cp1250Defined(uint8_t(c))) PutHollowBox(design, face, uint8_t(c));
  ForEachGlyph(MarksOf(design), design.advance, design.height,
               [&](uint8_t code, const std::array<uint16_t, Font::kMaxRows>& rows) { face.rows[code] = rows; });
}

std::vector<uint8_t> ApplyGlyphRules(const FaceSpec& design, Font& face) {
  std::vector<uint8_t> replaced;
  if (!IsPanelFace(design, "spec8")) return replaced;
  auto broken = [&](uint8_t code) {
    if (code == '?') return !face.Ink(code, 0, 2);
    if (code == 'g') return !InkOnRow(face, code, 9);
    if (code >= '0' && code <= '9') return !AnyInk(face, code) || InkOnRow(face, code, 9);
    return false;
  };
  ForEachGlyph(kSpec8Rules, design.advance, design.height,
               [&](uint8_t code, const std::array<uint16_t, Font::kMaxRows>& rows) {
                 if (!broken(code)) return;
                 face.rows[code] = rows;
                 replaced.push_back(code);
               });
  return replaced;
}

}  // namespace plat::fonts
