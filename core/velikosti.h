// The largest file of each kind that the program reads. Every format here is
// small (a saved situation is about 60 KB, a topology some 10 KB, a station
// list about 1 KB); a file far beyond its kind is no file of that kind, and
// reading it whole would only exhaust the memory or keep the start waiting.
// Such a file is refused as a file that cannot be read is, with the same
// message and fallback.
#pragma once

#include <cstdint>

// A saved situation: a slot or an autosave.
inline constexpr int64_t kNejvetsiZaznam = int64_t(4) << 20;
// The area's data files: topology, screen layouts, timetable, start
// situations, static situations, run schedule, the automatic route table.
inline constexpr int64_t kNejvetsiDatovySoubor = int64_t(16) << 20;
// Text files of a few lines: the settings, moblast.txt, sysvars.txt,
// servis.txt, the station lists, the timetable graph's station axis and
// view settings.
inline constexpr int64_t kNejvetsiTextovySoubor = int64_t(1) << 20;
