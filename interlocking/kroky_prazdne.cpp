// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "interlocking/kroky.h"
