// Stands in for the program lifecycle until it lands: the flags the tick and
// the data check read and write, and the short wait.
#include "core/zivot.h"

#include "platform/app.h"
#include "ui/kroky.h"

uint8_t PozadavekUkonceni = 0;
uint8_t PanelNastaveniOtevren = 0;

void UkonciProgram() {}

void Cekej(int n) {
  for (int i = 0; i <= n; ++i) {
    plat::app::Sleep(60);
    ZpracujZpravy();
  }
}
