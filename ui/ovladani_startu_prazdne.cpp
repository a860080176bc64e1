// Empty until the settings panel brings the real ones.
#include "ui/ovladani_startu.h"

void PovolStartovniHodinu() {}
void PovolStartovniMinutu() {}
