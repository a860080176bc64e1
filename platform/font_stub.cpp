// Placeholder until the faces land: empty glyphs of the right advance.
#include "platform/font.h"

namespace plat {
namespace {
Font MakeFace(const char* name, int advance, int height) {
  Font f;
  f.name = name;
  f.advance = advance;
  f.height = height;
  return f;
}
const Font spec8 = MakeFace("spec8", 6, 10);
const Font spec5 = MakeFace("spec5", 5, 10);
const Font fixedsys = MakeFace("Fixedsys", 8, 13);
}  // namespace
bool LoadFonts(std::string*) { return true; }
bool FontsLoaded() { return true; }
const Font& FontByName(std::string_view name) {
  if (name == "spec5") return spec5;
  if (name == "Fixedsys") return fixedsys;
  return spec8;
}
}  // namespace plat
