// The popup list box of the header strip (x 182..315, y 0..77): the trains
// expected at a station, shown on demand for one simulated minute.
#pragma once

#include <cstdint>

// Prepares the box (colour 1, with a grey frame) or clears it (colour 0,
// which also ends its expiry).
void PodkladSeznamu(uint8_t barva);
// Tick step: clears the box when its time has come.
void VyprsSeznam();
// Fills the box with the trains offered on the consent box of line track t
// and the trains due to enter the area at station s.
void SeznamVlakuStanice(long trat, char stanice);

// The editions' forms (panel/seznam_telvo.cpp). The box x 183..315 by
// y 0..76, its frame x 185..313 by y 2..74.
void PodkladSeznamuTelvo(uint8_t barva);
// The first timed line (from record 0) whose time is not earlier than the
// time of day; 0 when none.
uint16_t NajdiRadekOdAktualnihoCasu();
// The box filled with the next seven trains due to enter the area at
// station s within twelve hours, read from the timetable from that line on
// and into the next day; the entry delay beside a train due within the hour.
// The offered trains of the consent box are not listed.
void SeznamVlakuStaniceTelvo(char stanice);
