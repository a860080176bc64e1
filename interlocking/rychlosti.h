// Route speeds.
#pragma once

#include <string_view>

// The speed of a route in metres per second as a character code, written as
// the route string's last character.
char RychlostCestyMs(std::string_view cesta, int rezim);
