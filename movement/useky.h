// Line runs: a train runs over a line track section by section. When its
// time in a section is up it enters the next one if that is free (else it
// waits, slowed), at the speed of the line speed model; the section behind
// is released once the train's tail has cleared it. A train that reaches
// the last section before a main signal waits there for its route; one
// that reaches the edge of the area leaves it: its points are settled and
// its run record freed.
#pragma once

#include <cstdint>

// The neighbour of line section s along its line track in the track's
// current direction: 'C' the next one, 'Z' the previous one. Its index; 0
// when the neighbour is not a section (a signal at the line's end); -1 when
// there is none.
int32_t NajdiSousedniUsek(long usek, char smer);
// Hands the train in section a on to the next section when its time there
// is up.
void PosunVlakyPoUsecich(long usek);
// Releases the section behind the train in a once its tail has cleared it,
// and lets the train in a leave the area at the line's end.
void ProvedOdjezdZOblasti(long usek);
// The rules that the editions set otherwise.
struct TPravidlaUseku {
  bool dohanani;            // a train slower than planned runs its next section at its full allowed speed
  bool pravidlaOblasti;     // the release of the last section of the areas "02", "2N" and "03" by its length
  bool uvolneniZaPrazdnym;  // the section behind is released also when this one has no length
};
void PosunVlakyPoUsecichDle(long usek, const TPravidlaUseku& pravidla);
void ProvedOdjezdZOblastiDle(long usek, const TPravidlaUseku& pravidla);
// The editions' forms (useky_telvo.cpp): no catch-up, no area's rule, and
// the section behind released whatever the length of the one ahead.
void PosunVlakyPoUsecichTelvo(long usek);
void ProvedOdjezdZOblastiTelvo(long usek);
// A following train two sections behind s (the one behind the section
// behind s) is held 20 to 29 s longer in its section.
void PridejNahodnyCasUseku(long usek);
// The train is untied from the route at each end signal of line track L
// that shows proceed, and tied to it again.
void PrekresliKrajniNavestidla(long trat);
// The same at every main signal showing proceed that stands at station
// track k.
void PrekresliNavestidlaKoleje(long kolej);
