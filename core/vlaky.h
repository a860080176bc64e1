// The run array's records.
#pragma once

// Resets run record n (1..500) to its free state: empty train line, delays
// 1000 (none known), speed percentage 100, flag word 1. A record outside the
// array is left alone.
void VynulujVlak(long n);

// The run records in use: the allocated ones, at most 500. Every scan over
// the runs stops there.
long PocetZaznamuVlaku();
// Whether n names one of those records.
bool JeZaznamVlaku(long n);
// n when it names a run record in use (its train line not empty), else 0:
// a run slot read from a record, a label or a link that names a free or a
// missing record counts as no run.
long PlatnyVlak(long n);
