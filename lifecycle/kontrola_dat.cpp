#include "lifecycle/kontrola_dat.h"

#include <string>
#include <string_view>

#include "core/cisla.h"
#include "core/kontrola.h"
#include "core/nastaveni_soubor.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "lifecycle/kontrola_dat_telvo.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/kroky.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/files.h"

namespace {

const plat::Rgb kModraKontroly = plat::RgbOf(0, 32, 96);

void Napis(int x, int y, int barva, std::string_view text, int velikost = 8) {
  Text(x, y, barva, text, "Fixedsys", 0, velikost);
}

void SmazRadekTextu() { ObdelnikRGB(100, 538, SirkaRozlozeni - 3, 579, kModraKontroly); }

}  // namespace

void ZkontrolujDatoveSoubory(uint8_t& ok) {
  if (Profil().edice) return ZkontrolujDatoveSouboryTelvo(ok);
  UlozPosledniOblast();
  std::string bezSouctu;
  NactiOcekavaneSoucty(&bezSouctu);
  ProvedKontroluDat(ok, {3, 8, 4, 2, 6, 40}, bezSouctu);
}

void ProvedKontroluDat(uint8_t& ok, const TPauzyKontroly& pauzy, const std::string& bezSouctu) {
  const int x = SirkaRozlozeni > 800 ? 80 : 0;
  CtiHodinyPC();
  ok = 1;
  KontrolaProbiha = 1;

  // The templates get the code of this area; they are built afresh from the
  // originals, so a repeated start-up does not insert the code twice.
  for (long i = 1; i <= 6; ++i)
    SablonyDatovychSouboru[i] = VlozKodDoSablony(SablonyDatovychSouboruKopie[i].view(), KodOblasti);

  Obdelnik(2, 2, SirkaRozlozeni - 3, 597, 0);
  Cekej(pauzy.uvod * KontrolaProbiha);
  ObdelnikRGB(2, 2, SirkaRozlozeni - 3, 597, kModraKontroly);
  KodMesice = PrevedCisloNaText(CasPC.mesic);
  Napis(220 + x, 540, 3, Profil().nadpisKontroly, 12);
  Napis(20 + x, 580, 3, Profil().verze, 12);
  Cekej(pauzy.nadpis * KontrolaProbiha);
  SmazRadekTextu();

  // Without its title picture the area loses the menu commands that come
  // with it; the program goes on.
  ok = ZkontrolujSoubor(3);
  if (!ok) SmazDynamickePolozky();

  Napis(300 + x, 525, 3, "KONTROLA DATOVÝCH SOUBORŮ");
  Cekej(pauzy.seznam);
  ok = 1;
  // What standard error says of the files that failed: a file that cannot
  // be read says why; one whose sum differs is named alone, unless there
  // were no sums to compare with, when the file of the sums is named once
  // in place of every such file.
  std::string chybne;
  bool nesrovnano = false;
  const auto pridejChybu = [&chybne](const std::string& text) { chybne += (chybne.empty() ? "" : ", ") + text; };

  // A close of the window ends the waits (Cekej): the files left are
  // checked at once, so that the program ends at once, and a file that
  // fails still makes the end a failure.
  for (int i = 1; i <= 6; ++i) {
    if (i == 3) continue;
    if ((i == 4 || i == 5) && i > PocetKontrolovanychSouboru) continue;
    if (i <= 5) Napis(300 + x, 550, 15, SablonyDatovychSouboru[i].view());
    Cekej(pauzy.soubor * KontrolaProbiha);
    std::string proc;
    if (!ZkontrolujSoubor(i, &proc)) {
      if (i == 6) {
        RozlozeniPovoleno = 0;  // the wide layout is not used
      } else {
        Napis(420 + x, 550, 14, "CHYBA !");
        ok = 0;
        const std::string soubor = SouborNaDisku(AdresarDat + SablonyDatovychSouboru[i].str());
        if (!proc.empty())
          pridejChybu(soubor + " cannot be read (" + proc + ")");
        else if (bezSouctu.empty())
          pridejChybu(soubor);
        else
          nesrovnano = true;
        Cekej(pauzy.chyba);
      }
    } else {
      if (i <= 5) Napis(420 + x, 550, 15, "V POŘÁDKU");
      Cekej(pauzy.vPoradku * KontrolaProbiha);
    }
    SmazRadekTextu();
    ZpracujZpravy();
  }

  if (!ok) {
    // Headless, or with the window gone, the status alone would not say why.
    // An area without its folder fails on every file: the start-up has
    // said so in one line.
    if (nesrovnano) chybne = bezSouctu + (chybne.empty() ? "" : ", ") + chybne;
    if (AdresarDat.empty() || plat::IsFolder(AdresarDat))
      plat::app::ReportError("data check failed: " + chybne + "; the program cannot start");
    Napis(310 + x, 570, 12, "PROGRAM NELZE SPUSTIT");
    Cekej(20);
    ZpracujZpravy();
    Cekej(12);
    PozadavekKonce = 1;
    PozadavekUkonceni = 1;
    plat::display::RestoreDesktop();
    // A failed check is a failure end: the status says so, also when the
    // window was closed during the check.
    plat::app::Terminate(1);
  } else if (plat::app::Terminated()) {
    // Closed during the check, which passed: the program ends as before
    // Start. Nothing is loaded and nothing starts, and the form's end finds
    // no area to close (it would save settings never read).
    ok = 0;
    PozadavekKonce = 1;
    PozadavekUkonceni = 1;
    plat::display::RestoreDesktop();
  }
  KontrolaProbiha = 0;
}
