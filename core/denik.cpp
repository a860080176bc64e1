#include "core/denik.h"

#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/denik_telvo.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/velikosti.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"
#include "platform/app.h"
#include "platform/files.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

const std::string kHvezdy(40, '*');

std::string DveCislice(int n) { return FormatujCisloSNulami(n, 2); }

// The version text without its "V. ": "V. 1.09" gives "1.09".
std::string CisloVerze() { return OrizniMezery(Kopiruj(Profil().verze, 3, 255)); }

void ZapisBezCasu(std::string_view text) { ZapisDoDeniku(text, 0); }

}  // namespace

void ZapisDoDeniku(std::string_view text, uint8_t sCasem) {
  if (!DenikOtevren) return;
  std::string radek(text.substr(0, 100));
  if (sCasem) radek = CasText + ">" + radek;
  if (radek.size() > 100) radek.resize(100);
  // The diary never stops the run; a write that fails is said once on
  // standard error, so that a diary with lines missing does not pass unseen.
  if ((SouborDeniku.WriteLine(radek) && SouborDeniku.Flush()) || ChybaDenikuOhlasena) return;
  ChybaDenikuOhlasena = 1;
  plat::app::ReportError("cannot write the diary " + SouborNaDisku(AdresarDat + "denik.txt") + " (" +
                         SouborDeniku.ErrorText() + "); the run goes on, its lines may be missing");
}

std::string FormatujRadekCasu() {
  const plat::WallTime t = plat::app::Now();
  return "*       " + DveCislice(t.day) + "." + DveCislice(t.month) + "." + FormatujCisloSNulami(t.year, 4) + "," +
         DveCislice(t.hour) + ":" + DveCislice(t.minute) + ":" + DveCislice(t.second) + " SEČ        *";
}

void ZahajDenik() {
  if (Profil().edice) return ZahajDenikTelvo();
  ZahajDenikSeStartem("*     START PROGRAMU" + DoplnZleva(Profil().nazevVDeniku, ' ', 7) + " obl." + KodOblasti +
                      "     *");
}

void ZahajDenikSeStartem(std::string_view radekStartu) {
  // The platform keeps the screen saver off while its window is open, so
  // there is nothing to switch off here.
  ZpracujZpravy();

  // A diary that cannot be opened is said once on standard error; the run
  // and its saves go on without it.
  SouborDeniku.Close();
  DenikOtevren = 0;
  ChybaDenikuOhlasena = 0;
  DenikOtevren = OtevriProZapis(SouborDeniku, AdresarDat + "denik.txt", plat::File::Mode::Rewrite) ? 1 : 0;
  ZpracujZpravy();

  ZapisBezCasu(kHvezdy);
  ZapisBezCasu(radekStartu);
  ZapisBezCasu(FormatujRadekCasu());
  ZapisBezCasu(kHvezdy);
  ZapisBezCasu("Verze " + CisloVerze());
  // Faces that could not be read are named in every diary.
  ZapisChybyFontuDoDeniku();

  SplneniOtevreno =
      OtevriProZapis(SouborSplneni, AdresarDat + "splng" + KodOblasti + ".txt", plat::File::Mode::Rewrite) ? 1 : 0;
  const std::string nastaveni = AdresarDat + "Nast" + KodOblasti + ".txt";
  NastaveniOtevreno = SouborNastaveni.Open(nastaveni, plat::File::Mode::Read, kNejvetsiTextovySoubor) ? 1 : 0;

  // The run's timers and markers of the core. The other folders reset their
  // own right after the diary is opened (lifecycle/zivot.cpp, ZahajBeh).
  PosledniAutosave = kZadnyCas;
  PosledniSetina = 0;
  NovaSetina = 0;
  PoziceSifry = 1;
}

void UzavriDenik() {
  ZapisBezCasu(kHvezdy);
  ZapisBezCasu("*       KONEC PROGRAMU " + DoplnZleva(Profil().nazevVDeniku, ' ', 9) + "       *");
  ZapisBezCasu(FormatujRadekCasu());
  ZapisBezCasu(kHvezdy);
  ZapisBezCasu(" ");
  SouborDeniku.Close();
  DenikOtevren = 0;
  SouborSplneni.Close();
  SplneniOtevreno = 0;
}

void SmazStareSoubory(std::string_view adresar, std::string_view maska, uint16_t dni) {
  // Ages are counted on one clock: file times are taken onto the clock that
  // the wall clock reads, and the wall clock (local time) is turned into
  // seconds of the epoch like them.
  const double ted = plat::app::EpochSeconds(plat::app::Now());
  std::string verze;
  for (char c : std::string_view(Profil().verze))
    if (c >= '0' && c <= '9') verze.push_back(c);

  // The listing never holds "." or ".." and shows a link as a file with its
  // own time, so the purge never leaves the folder through a link: an old
  // link is removed itself, never what it points to.
  for (const plat::FolderEntry& e : plat::ListFolder(adresar, maska)) {
    if (e.name == "." || e.name == "..") continue;
    const double cas = plat::app::FileTimeOnClock(e.modified);
    // What this run wrote (its own diary above all) is never old, however
    // the clock was set.
    if (cas >= plat::app::StartOnClock()) continue;
    const double stariDni = (ted - cas) / 86400.0;
    if (stariDni <= double(dni)) continue;
    const std::string cesta = std::string(adresar) + e.name;
    if (e.folder)
      SmazStareSoubory(cesta + "\\", "*." + verze, 0);
    else
      plat::RemoveFile(cesta);
  }
}

void SmazStareDeniky() {
  if (Profil().edice) return SmazStareDenikyTelvo();
  SmazStareSoubory(AdresarDat, "denik*.txt", 30);
}
