// The editions' wrong-line-track check: the designation of the line track
// decides, wherever the other track between the stations is drawn, and no
// area has a rule of its own.
#include "movement/posudek.h"

void KontrolujTratovouKolejTelvo(long vlak, long trat) { KontrolujTratovouKolejDle(vlak, trat, false); }
