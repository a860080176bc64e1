// Consent between neighbouring stations: what the panel asks of the consent
// logic when it draws a consent box.
#pragma once

#include <cstdint>

// True when the request of consent box i may be shown now: the sections of
// its line track in the box's direction are free and the track is not
// occupied.
bool MaZobrazitZadostSouhlasu(long souhlas);

// The first free entry (1..5, a negative value) of the box's queue of
// trains to offer; 0 when all are taken.
uint8_t NajdiVolnyCasSouseda(long souhlas);
// Stores a train reference (a day-list position, or a timetable record for
// an extra train) in queue entry 1..5; entry 1 also has the box handled at
// the next tick.
void ZapisCasSouseda(long souhlas, long slot, int32_t hodnota);
// A train brought in at station c without a consent box onto line track t
// as run r: turns the run's direction when the station at the other end
// reverses trains.
void NajdiKolejProVlakStanice(char stanice, long trat, long vlak);

// The highest-numbered consent box of line track t; 0 when none.
long NajdiPosledniSouhlasTrate(long trat);
// A left click at panel point (x, y): a consent box under it answers the
// neighbour (not built yet: nothing answers).
void ZpracujKlikNaSouhlas(int x, int y);
