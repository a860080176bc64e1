// The operator message list: the last six notices addressed to the operator
// (trains announced and released, engines, possessions, departures), a page
// of the header strip. A new notice lights the caption of that page's tab
// while another page is shown. The departure notices remind the operator 15
// and 10 minutes before a train is due to leave.
#pragma once

#include <cstdint>
#include <string_view>

// Appends the notice, prefixed with the time of day and cut to 60
// characters, scrolling the list when it is full; shows it and plays sound 6.
void PridejZpravu(std::string_view text);
// The departure notice of the run, m minutes before its departure from the
// named station track or window; below 12 minutes also in the message log.
void OhlasOdjezd(long vlak, int32_t minuty, std::string_view nazev);
// The departure notices of the runs marked "#=" in the label of the element
// (5000 + station track or 7000 + window) while its piece is occupied.
void KontrolujOdjezd(uint16_t kod);
