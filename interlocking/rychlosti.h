// Speeds of routes; the speed codes of track pieces are in core/rychlosti.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/rychlosti.h"

// The speed of a route in metres per second as a character code, written as
// the route string's last character.
char RychlostCestyMs(std::string_view cesta, int rezim);
