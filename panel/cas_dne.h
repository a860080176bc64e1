// The simulated time of day.
#pragma once

// Sets the time of day to hours:minutes with seconds 0 and its texts (not
// SimulacniCas), draws the twilight shift and recomputes the sky colour.
void NastavCas(int hodiny, int minuty);
