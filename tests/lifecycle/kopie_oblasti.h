// The sample area's program folder turned into a copy of the area under
// another area code: its data folder and every file that carries the code
// in its name renamed, the code remembered from the last run, and the data
// check's sums made for the new code. The data itself is left as it is, so
// an area code whose fixed windows and pieces the sample area lacks starts
// on data that does not have them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kopieoblasti {

namespace fs = std::filesystem;

// `program` holds DATA__00; `situace` is written as the area's start-hour
// situation file (none when empty: an area that starts by the hour must
// have one, or the data check refuses it).
inline void KopirujPodKodem(const fs::path& program, const std::string& kod, const std::string& situace = "") {
  const fs::path data = program / ("DATA__" + kod);
  fs::rename(program / "DATA__00", data);
  for (const auto& e : fs::directory_iterator(data)) {
    std::string jmeno = e.path().filename().string();
    const size_t i = jmeno.find("00");
    if (e.is_regular_file() && i != std::string::npos) fs::rename(e.path(), data / jmeno.replace(i, 2, kod));
  }
  if (!situace.empty()) std::ofstream(data / ("situ" + kod + ".txt"), std::ios::binary) << situace;
  std::ofstream(program / "moblast.txt", std::ios::binary) << kod << "\r\n";
  const std::string soucty = "'" + (fs::path(SIM_BINARY_DIR) / "sysvars").string() + "' '" + program.string() +
                             "' " + kod + " >/dev/null";
  ASSERT_EQ(std::system(soucty.c_str()), 0) << kod;
}

}  // namespace kopieoblasti
