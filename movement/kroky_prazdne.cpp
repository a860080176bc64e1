// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"
#include "movement/rozjezdy.h"

void ProvadejPosunyH() {}
void ProvadejPosunyP() {}
void VratPoziceCest() {}

// Procedures of the movement that later work builds; until then they do
// nothing.
void RozjedPosunOdNavestidla(long, char) {}
