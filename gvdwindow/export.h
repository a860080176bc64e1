// Export of the whole day's timetable graph into bitmap files, one per
// slice of the current range: DATA_NJR\VYSTUPY\G<area>_<hh>-<hh>.bmp, each
// 1024 x 900 pixels at 8 bits with a fixed palette that holds every colour
// of the graph exactly. The export draws every train of the timetable,
// whatever day it runs on, without the now line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

// The export of the current range; nothing without a station table. Each
// slice is written whole or not at all (core/zapis_souboru.h); one that
// cannot be written is reported by a message naming its file, and the
// export goes on. The closing message says how many were saved
// (ZpravaOVyrezechGVD). The view is restored afterwards.
void UlozGVDDoObrazu();
// The closing message of an export that saved `ulozeno` of `vyrezu` slices:
// where they are when all were saved, how many when some were, and that
// none was when none was.
std::string ZpravaOVyrezechGVD(int32_t ulozeno, int32_t vyrezu);
// The name of slice i of the range (hours i x range to (i + 1) x range).
std::string NazevVyrezuGVD(int32_t i, int32_t rozsah);
// The slices of a range: 24 hours divided by it, rounded up.
int32_t PocetVyrezuGVD(int32_t rozsah);
// Every file an export of the area's graph can write: the slices of each
// range the graph is shown in (2, 3 and 5 hours).
std::vector<std::string> SouboryVyrezuGVD();
// The fixed palette of the exported bitmaps.
std::vector<plat::Rgb> PaletaGVD();
