// Banking engines: a train may run with an extra engine that helps it up a
// line (column 22 '1'); on a station track that allows detaching in its
// direction the operator is told that it may be detached (column 22 '0'),
// and the detach command then takes it off.
#pragma once

// Announces a banking engine on the train of station track k that may be
// detached (mode 1 as the train departs onto a line, without waiting for
// the train to settle).
void OhlasOdvesitelnyPostrk(long kolej, int rezim);
// The train on station track k is still settling: the clock is below its
// arrival time plus its run-in time plus 10 s.
bool TrvaCekaniVlaku(long kolej);
