// The run array's records.
#pragma once

// Resets run record n (1..500) to its free state: empty train line, delays
// 1000 (none known), speed percentage 100, flag word 1. A record outside the
// array is left alone.
void VynulujVlak(long n);
