// Banking engines.
#pragma once

// Announces a banking engine on the train of station track k that may be
// detached (mode 1 as the train departs onto a line).
void OhlasOdvesitelnyPostrk(long kolej, int rezim);
