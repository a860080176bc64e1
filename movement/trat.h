// The completion of a line track's direction change asked for while trains
// run on it.
#pragma once

// One train occupies two consecutive sections of line track t.
bool JeVlakNaDvouUsecich(long trat);
// Every train on the sections of line track t is reversed (25 points each).
void ObratVlakyNaTrati(long trat);
// The ten run slots of line track t reversed and moved to the front.
void ObratPoradiVlakuNaTrati(long trat);
