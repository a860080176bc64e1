// Procedures of the panel not yet built: they do nothing.
#include "panel/kroky.h"

void BlikejDetailemPrejezdu() {}
void VyprsDetail() {}
void NastavBarvuOblohy() {}

// The routes of auxiliary posts are shown with the post areas.
#include "panel/stavedla.h"
void BarviNavestidlaCesty(std::string_view, int) {}
