#include "platform/font.h"

#include <cctype>

#include "platform/cp1250.h"
#include "platform/font_faces.h"

namespace plat {

namespace fonts {

const std::vector<FaceSpec>& Faces() {
  static const std::vector<FaceSpec> faces = {
      // name, file, advance, height, baseline, panel marks, proportional,
      // from a font file of the program
      {"spec8", "6x10.pcf.gz", 6, 10, 8, true, false, true},
      {"spec5", "5x8.pcf.gz", 5, 10, 8, true, false, true},
      {"Fixedsys", "8x13.pcf.gz", 8, 13, 11, false, false, false},
      {"Form", "6x13.pcf.gz", 6, 13, 11, false, true, false},
      {"Courier", "6x13.pcf.gz", 6, 13, 11, false, false, false},
      // The small texts of the timetable graph: "Arial" 11 pixels high (its
      // layout counts 6 pixels a character) and 7 points.
      {"Arial11", "6x10.pcf.gz", 6, 10, 8, false, false, false},
      {"Arial7", "5x8.pcf.gz", 5, 8, 7, false, false, false},
  };
  return faces;
}

std::vector<uint8_t> TakeGlyphs(const FaceSpec& design, const PcfFont& font, Font& face) {
  std::vector<uint8_t> missing;
  for (int c = 0; c < 256; ++c) {
    const uint8_t code = uint8_t(c);
    if (IsOwnGlyph(design, code)) continue;
    const PcfGlyph* g = font.Find(Cp1250ToUnicode(code));
    if (!g) {
      missing.push_back(code);
      continue;
    }
    auto& rows = face.rows[code];
    rows = {};
    const int top = design.baseline - g->ascent;
    for (size_t r = 0; r < g->rows.size(); ++r) {
      const int y = top + int(r);
      if (y < 0 || y >= design.height) continue;
      for (int x = 0; x < g->width; ++x) {
        const int cx = g->left + x;
        if (cx < 0 || cx >= 16 || !((g->rows[r] >> (31 - x)) & 1)) continue;
        rows[size_t(y)] |= uint16_t(1u << (15 - cx));
      }
    }
  }
  return missing;
}

bool BuildFace(const FaceSpec& design, const std::string& folder, Font& face, std::string* error) {
  StartFace(design, face);
  PcfFont font;
  std::string why;
  const bool read = ReadPcfFile(folder + design.file, font, &why);
  if (read) {
    face.source = folder + design.file;
    const std::vector<uint8_t> missing = TakeGlyphs(design, font, face);
    if (!missing.empty()) {
      why = folder + design.file + ": " + std::to_string(missing.size()) + " characters missing";
    }
  }
  ApplyGlyphRules(design, face);
  if (design.proportional) MakeProportional(face);
  if (!why.empty() && error) *error = std::string("font ") + design.name + ": " + why;
  return why.empty();
}

void MakeProportional(Font& face) {
  constexpr int kSpace = 3;
  face.proportional = true;
  for (int c = 0; c < 256; ++c) {
    auto& rows = face.rows[size_t(c)];
    uint16_t ink = 0;
    for (uint16_t r : rows) ink |= r;
    if (!ink) {
      face.widths[size_t(c)] = kSpace;
      continue;
    }
    int first = 0, last = 15;
    while (!((ink >> (15 - first)) & 1)) ++first;
    while (!((ink >> (15 - last)) & 1)) --last;
    for (uint16_t& r : rows) r = uint16_t(r << first);
    face.widths[size_t(c)] = uint8_t(last - first + 2);
  }
}

}  // namespace fonts

namespace {

struct FontStore {
  std::vector<Font> faces = std::vector<Font>(fonts::Faces().size());
  // Per face: whether the system font was tried, and why it was not whole
  // ("" when it was).
  std::vector<bool> read = std::vector<bool>(fonts::Faces().size());
  std::vector<std::string> why = std::vector<std::string>(fonts::Faces().size());
  std::vector<FontFailure> failures;
  std::string folder = fonts::kFontFolder;

  FontStore() { Reset(); }

  // Our own glyphs only; the system fonts are read by the next LoadFonts.
  void Reset() {
    failures.clear();
    const auto& specs = fonts::Faces();
    for (size_t i = 0; i < specs.size(); ++i) {
      read[i] = false;
      why[i].clear();
      fonts::StartFace(specs[i], faces[i]);
      // Our own rule glyphs are there even before the system fonts are read.
      fonts::ApplyGlyphRules(specs[i], faces[i]);
      if (specs[i].proportional) fonts::MakeProportional(faces[i]);
    }
  }

  // Reads the faces not read yet that `which` picks; the failures stay in
  // the order of the faces, whenever each was read.
  void Read(bool (*which)(const fonts::FaceSpec&)) {
    const auto& specs = fonts::Faces();
    bool changed = false;
    for (size_t i = 0; i < specs.size(); ++i) {
      if (read[i] || !which(specs[i])) continue;
      read[i] = true;
      changed = true;
      fonts::BuildFace(specs[i], folder, faces[i], &why[i]);
    }
    if (!changed) return;
    failures.clear();
    for (size_t i = 0; i < specs.size(); ++i) {
      if (why[i].empty()) continue;
      // The reason without the face and the file it names.
      const std::string file = folder + specs[i].file;
      const std::string before = std::string("font ") + specs[i].name + ": " + file + ": ";
      std::string reason = why[i].rfind(before, 0) == 0 ? why[i].substr(before.size()) : why[i];
      failures.push_back({specs[i].name, file, reason, fonts::kFontPackage});
    }
  }

  // Whether the faces that `which` picks were all read whole; `error` gets
  // what was not.
  bool Whole(bool (*which)(const fonts::FaceSpec&), std::string* error) const {
    const auto& specs = fonts::Faces();
    std::string all;
    for (size_t i = 0; i < specs.size(); ++i) {
      if (!which(specs[i])) continue;
      if (!read[i]) return false;
      if (!why[i].empty()) all += (all.empty() ? "" : "; ") + why[i];
    }
    if (error) *error = all;
    return all.empty();
  }
};

bool AnyFace(const fonts::FaceSpec&) { return true; }
bool SystemFace(const fonts::FaceSpec& f) { return !f.programFile; }

FontStore& Store() {
  static FontStore store;
  return store;
}

// The one name table: a name the system uses, at a size (points when
// positive, a character height in pixels when negative, 0 any size), and
// the index of its face in Faces(). The first entry that fits wins, so a
// name's sized entries come before its entry for any size. The forms ask for
// the fonts of their design: the proportional form face, or the fixed one
// where they ask for a typewriter face (lists and texts laid out in
// columns); the graph asks for "Arial" and "Courier" at its sizes.
struct NameEntry {
  std::string_view name;
  int size;
  size_t face;
};
constexpr NameEntry kNames[] = {
    {"spec8", 0, 0},         {"spec5", 0, 1},
    {"Fixedsys", 0, 2},      {"Arial", -11, 5},
    {"Arial", 7, 6},         {"Arial11", 0, 5},
    {"Arial7", 0, 6},        {"Form", 0, 3},
    {"MS Sans Serif", 0, 3}, {"Microsoft Sans Serif", 0, 3},
    {"Arial", 0, 3},         {"Courier", 0, 4},
    {"Courier New", 0, 4},
};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

bool LoadFonts(std::string* error) {
  Store().Read(AnyFace);
  return Store().Whole(AnyFace, error);
}

bool LoadSystemFonts(std::string* error) {
  Store().Read(SystemFace);
  return Store().Whole(SystemFace, error);
}

bool FontsLoaded() { return Store().Whole(AnyFace, nullptr); }

const std::vector<FontFailure>& FontFailures() { return Store().failures; }

void UseFontFolder(std::string_view folder) {
  FontStore& s = Store();
  s.folder = folder.empty() ? std::string(fonts::kFontFolder) : std::string(folder);
  if (s.folder.back() != '/') s.folder.push_back('/');
  s.Reset();
}

const Font& FontByName(std::string_view name, int size) {
  std::vector<Font>& faces = Store().faces;
  for (const NameEntry& e : kNames)
    if ((e.size == 0 || e.size == size) && SameName(name, e.name)) return faces[e.face];
  return faces[0];
}

const Font& FontByName(std::string_view name) { return FontByName(name, 0); }

}  // namespace plat
