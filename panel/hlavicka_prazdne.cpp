// Empty until the header strip with its tabs and pages is built.
#include "panel/hlavicka.h"

void KresliHlavicku() {}
