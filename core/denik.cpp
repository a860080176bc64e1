#include "core/denik.h"

#include <string>

#include "core/stav.h"

void ZapisDoDeniku(std::string_view text, uint8_t sCasem) {
  if (!DenikOtevren) return;
  std::string radek(text.substr(0, 100));
  if (sCasem) radek = CasText + ">" + radek;
  if (radek.size() > 100) radek.resize(100);
  // A failed write is not reported: the diary must never stop the run.
  SouborDeniku.WriteLine(radek);
  SouborDeniku.Flush();
}
