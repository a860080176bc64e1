#include "core/denik_telvo.h"

#include <string>

#include "core/denik.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "platform/files.h"

namespace {

constexpr uint16_t kDnuSouboru = 7;

}  // namespace

void ZahajDenikTelvo() {
  ZahajDenikSeStartem("*       START PROGRAMU " + DoplnZleva(Profil().nazevVDeniku, ' ', 9) + "       *");
  TextySouprav = "*=ZZZZZ";
  CekaNaCelouSekundu = 0;
}

void SmazStareDenikyTelvo() {
  // The masks take files of the current folder: it is the program folder
  // only when it holds the area's topology. Started anywhere else, the
  // program deletes nothing there.
  if (!plat::Exists(SouborTopologie())) return;
  const std::string sim = "Sim" + KodOblasti + "*.*";
  SmazStareSoubory(AdresarZaznamu, "ZAZ_??_*.*", kDnuSouboru);
  SmazStareSoubory(AdresarDat, "20??_*.txt", kDnuSouboru);
  SmazStareSoubory(AdresarDat, "spln*.*", kDnuSouboru);
  SmazStareSoubory(AdresarZaznamu, sim, kDnuSouboru);
  SmazStarePodadresare(AdresarZaznamu, sim);
}

void SmazStarePodadresare(std::string_view adresar, std::string_view maska) {
  // A link is listed as a file, so no folder is removed through one; a
  // folder that is not empty stays (the removal fails and is ignored).
  for (const plat::FolderEntry& e : plat::ListFolder(adresar, maska))
    if (e.folder) plat::RemoveFolder(std::string(adresar) + e.name);
}
