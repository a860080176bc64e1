// The layers of the source: every include of the system's own code points
// down the order of the README's layout table, never up. The four folders of
// the simulation may include one another; a folder may include itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folders from the top down; a higher number lies lower.
const std::map<std::string, int>& Vrstvy() {
  static const std::map<std::string, int> v = {
      {"programs", 0}, {"lifecycle", 1},    {"ui", 2},       {"gvdwindow", 3},   {"panel", 4},
      {"timetable", 4}, {"movement", 4}, {"interlocking", 4}, {"core", 5}, {"edition", 6},
      {"platform", 7},
  };
  return v;
}

TEST(Vrstvy, KazdeVlozeniMiriDolu) {
  const std::regex vlozeni(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::map<std::string, int> souboru;
  std::string nahoru;
  for (const auto& [slozka, vrstva] : Vrstvy()) {
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / slozka)) {
      const std::string pripona = e.path().extension().string();
      if (pripona != ".cpp" && pripona != ".h") continue;
      ++souboru[slozka];
      std::ifstream f(e.path());
      std::string radek;
      for (int cislo = 1; std::getline(f, radek); ++cislo) {
        std::smatch m;
        if (!std::regex_search(radek, m, vlozeni)) continue;
        const std::string cil = m[1].str();
        const size_t lomitko = cil.find('/');
        if (lomitko == std::string::npos) continue;  // beside the file, in its own folder
        const std::string cilova = cil.substr(0, lomitko);
        const auto it = Vrstvy().find(cilova);
        if (cilova != slozka && (it == Vrstvy().end() || it->second < vrstva))
          nahoru += slozka + "/" + e.path().filename().string() + ":" + std::to_string(cislo) + ": " + radek + "\n";
      }
    }
  }
  EXPECT_EQ(nahoru, "") << "includes that point up the layers";
  // The scan read the tree: every folder has files.
  for (const auto& [slozka, vrstva] : Vrstvy()) EXPECT_GT(souboru[slozka], 0) << slozka;
}

}  // namespace
