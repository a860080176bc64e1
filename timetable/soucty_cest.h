// Sums over route strings: groups of four characters from the second on (the
// first code of a route is its start element).
#pragma once

#include <cstdint>
#include <string_view>

// The lowest speed in m/s over the track pieces of groups 2..n, each by its
// speed code; starts from 44 and stops once it reaches 11; 44 when there is
// no piece.
uint16_t NajdiRychlostCesty(std::string_view cesta);
// The route's length in metres over groups 2..n: a line section adds its
// length x 100, a track piece its length byte x 10; 0 for fewer than two
// groups.
uint16_t SectiDelkuCesty(std::string_view cesta);
// The sum of the length bytes (10 m) of the track pieces of groups 2..n.
uint16_t SectiVyhybkyCesty(std::string_view cesta);
