// A run's direction of running turned: by the user's command on a station
// track, and by the run supervision and the consent logic when a train
// reverses by itself.
#pragma once

// Turns run r on its timetable line. With `ponechat` the direction letter
// (column 23) stays as the caller set it and the reversal is marked '2',
// otherwise it is turned and marked '1' (column 24). A train that starts to
// run reversed keeps its speed limit in column 6 and runs at "08"; running
// forward again it gets the kept limit back. A train with a banking engine
// attached (column 22 '1') keeps its limit, and one of an 'M' category or a
// path train (column 1 '7') keeps it and gets no mark. Unless `bezTrestu`,
// the reversal costs 25 points and a diary line. Run 0 or a free record:
// nothing.
void ZmenSmerVlaku(long vlak, bool ponechat, bool bezTrestu);
