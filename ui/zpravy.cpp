/*
 * Pumps messages repeatedly; other handlers can run before the call returns.
 */
#include "platform/app.h"
#include "ui/mys.h"

void ZpracujZpravy() {
  for (int i = 0; i < 3; ++i) plat::app::ProcessMessages();
}
