// Consent between neighbouring stations: what the panel asks of the consent
// logic when it draws a consent box.
#pragma once

// True when the request of consent box i may be shown now: the sections of
// its line track in the box's direction are free and the track is not
// occupied.
bool MaZobrazitZadostSouhlasu(long souhlas);

// The highest-numbered consent box of line track t; 0 when none.
long NajdiPosledniSouhlasTrate(long trat);
// A left click at panel point (x, y): a consent box under it answers the
// neighbour (not built yet: nothing answers).
void ZpracujKlikNaSouhlas(int x, int y);
