/*
 * Passes file writes and opens to the platform layer and turns a failure into one error report and
 * one diary line. The caller gets only true or false; the reason text goes into the two messages.
 */
#include "core/zapis_souboru.h"

#include <string>

#include "core/denik.h"
#include "core/sluzby.h"
#include "platform/app.h"
#include "platform/files.h"

bool ZapisSouborCely(std::string_view cesta, std::string_view obsah) {
  std::string duvod;
  if (plat::WriteWholeFile(cesta, obsah.data(), obsah.size(), &duvod)) return true;
  OhlasChybuZapisu(cesta, duvod);
  return false;
}

bool ZapisSouborCely(std::string_view cesta, const std::vector<uint8_t>& obsah) {
  // The view borrows the vector's bytes for the call, and the explicit size lets zero bytes
  // through.
  return ZapisSouborCely(cesta, std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
}

void OhlasChybuZapisu(std::string_view cesta, std::string_view duvod) {
  plat::app::ReportError(SouborNaDisku(cesta) + " not written (" + std::string(duvod) +
                         "); the file is left as it was");
  // The diary line is cut to its 100 characters like every other.
  ZapisDoDeniku("SOUBOR " + std::string(cesta) + " NEZAPSAN (" + std::string(duvod) + ")");
}

bool OtevriProZapis(plat::File& soubor, std::string_view cesta, plat::File::Mode rezim) {
  if (soubor.Open(cesta, rezim)) return true;
  plat::app::ReportError("cannot open " + SouborNaDisku(cesta) + " for writing (" + soubor.ErrorText() +
                         "); the run goes on without it");
  // The diary names the path as the caller gave it, the error report the one from SouborNaDisku.
  ZapisDoDeniku("SOUBOR " + std::string(cesta) + " NELZE OTEVRIT (" + soubor.ErrorText() + ")");
  return false;
}
