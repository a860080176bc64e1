// Heap allocations of the benchmark process, counted by the bench binary's
// own operator new (bench/alokace.cpp): the simulator itself keeps no count.
#pragma once

#include <cstdint>

namespace alokace {

// Allocations made through operator new since the process started.
uint64_t Pocet();

}  // namespace alokace
