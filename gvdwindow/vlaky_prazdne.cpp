// The train lines wait for the timetable reader: until then the graph shows
// its grid and stations only.
#include "gvdwindow/vlaky.h"

void KresliVlakyGVD() {}
