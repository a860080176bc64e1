// Sums over route strings: groups of four characters from the second on (the
// first code of a route is its start element).
#pragma once

#include <cstdint>
#include <string_view>

// The lowest speed in m/s over the track pieces of groups 2..n, each by its
// speed code; starts from 44 and stops once it reaches 11; 44 when there is
// no piece.
uint16_t NajdiRychlostCesty(std::string_view cesta);
