// The editions' name of a route start: they have no calling-on routes, so a
// code 11000 + i names nothing.
#pragma once

#include <cstdint>
#include <string>

std::string DejJmenoObjektuTelvo(uint16_t kod);
