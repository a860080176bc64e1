// An empty start-hour situation file in an area's data folder. A new run of
// the area then places that file's (empty) section: no trains from the
// timetable, no extra trains and no waiting sets, so the area starts empty,
// as the tests that follow single trains through it need.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

inline void ZapisPrazdnyStart(const std::filesystem::path& slozkaDat, const std::string& kodOblasti = "00") {
  std::ofstream(slozkaDat / ("situ" + kodOblasti + ".txt"), std::ios::binary);
}
