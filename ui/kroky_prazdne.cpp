// Procedures of the operator input not yet built: the steps do nothing;
// the message pump does what it must for the tick to let input through.
#include "platform/app.h"
#include "ui/kroky.h"

void PrehrajUlozeneCesty() {}
void ZpracujPohybMysi() {}
void OpakujVolbuNavestidla() {}

void ZpracujZpravy() {
  for (int i = 0; i < 3; ++i) plat::app::ProcessMessages();
}
