#include "ui/zpravy.h"

#include "platform/app.h"

void ZpracujZpravy() {
  for (int i = 0; i < 3; ++i) plat::app::ProcessMessages();
}
