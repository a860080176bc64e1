// The editions' life of the program and of a run.
#include <string>

#include "core/denik.h"
#include "core/nahoda.h"
#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "lifecycle/kontrola_dat.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "platform/app.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/kroky.h"
#include "ui/panel_nastaveni.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "ui/zadani_vlaku.h"

namespace {

constexpr int kStatusSelhani = 1;

void Ukonci(int status) {
  if (!plat::app::Terminated()) plat::app::Terminate(status);
}

void InstalujFontyBehu() {
  for (const char* font : kFontyBehu) {
    InstalujFont(font);
    ZpracujZpravy();
  }
}

}  // namespace

void SpustProgramTelvo() {
  TTelvo& f = *Telvo;
  ZpracujZpravy();
  if (OblastNastavena == 1) {
    ZpracujZpravy();
    return;
  }

  // The area is built in: no list, no countdown, no remembered area.
  KodOblasti = Profil().kodOblasti;
  NastavAdresareOblasti(KodOblasti);
  UklidZbytkyZapisu();
  NastavPromenneOblasti(KodOblasti);
  ZjistiStartovniSituace();
  f.SpinEdit6.SetValue(0);
  OblastNastavena = 1;
  StartPovolen = 1;

  if (!MysPritomna) {
    plat::app::MessageBox("Chyba instalace myši, program nelze spustit.", Profil().titulek);
    StartPovolen = 0;
    Ukonci(kStatusSelhani);
    return;
  }

  ZjistiRezimyObrazovky();
  PrepniObrazovkuNaPanel();
  Cekej(10);
  NaplnDruhyVlaku();

  // The data files are checked before anything is written: a failed check
  // ends the program with no diary.
  ZkontrolujDatoveSoubory(VysledekKontroly);

  if (VysledekKontroly == 1 && StartPovolen == 1) {
    CekaNaStart = 1;
    ZamichejNahodu();
    Obdelnik(0, 0, SirkaKresleni - 1, VyskaObrazovky - 1, 0);
    InstalujFontyBehu();
    SmazStareDeniky();
    ZpracujZpravy();
    ZahajBehOblasti();
    StartZeZaznamu = 0;
    f.Show();
  }

  Nastaveni[NastBeh] = 0;
  PrepniPanelNastaveni(1);
  f.Button1.SetFocus();
  ZpracujZpravy();
}

void NactiDataOblastiTelvo() {
  NastavVychoziNastaveni(0);
  InicializujBeh();
  if (NastaveniOtevreno) NactiNastaveni();
  DoplnNastaveniOblasti();
  NactiTopologiiOblasti();
}

void SpustSimulaciTelvo() {
  TTelvo& f = *Telvo;
  PripravSimulaci();
  // The day's list draws its entry delays up to the panel's maximum.
  MaxZpozdeniVstupu = uint8_t(f.SpinEdit8.Value());
  NactiJizdniRadSimulace();

  const bool zeZaznamu = NactiZvolenyZaznam();
  if (zeZaznamu) {
    ZobrazNactenyZaznam();
  } else {
    PrekresliPanel(1);
    const int staticka = f.SpinEdit6.Value();
    const bool dostupna = staticka >= 1 && staticka <= 100 && DostupneStatickeSituace[staticka] != 0;
    // An area with situations of the start hours starts from one when no
    // static situation is chosen, and places its sets after either; any
    // other area starts from the chosen static situation alone, or else
    // from the placement of its sets with the area's fixed sets.
    SestavObrazStartu(dostupna ? staticka : 0, JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti),
                      f.SpinEdit4.Value());
    // A static number that is not available counts as none.
    DokonciStartovniSituaci(dostupna ? staticka : 0);
  }
  DokonciStartSimulace(zeZaznamu);
}

void ProvedNovyStartTelvo() {
  ZpracujZpravy();
  UzavriOblast();
  UkonciBeh();
  ZpracujZpravy();
  Obdelnik(0, 0, SirkaKresleni - 1, 599, 0);
  InstalujFontyBehu();
  ZahajBehOblasti();
  CekaNaStart = 1;
  // The new run waits on the start panel, as at the program's start: what
  // the panel shows chosen there (a saved situation to continue, the start
  // time, the day) is what its "Start / Pokračování" starts, and the end
  // from it saves nothing, as no run was started. The title shows the new
  // run's time, not the last second of the run thrown away. Start has the
  // focus, so that Enter starts the new run as on every start panel.
  PrepniPanelNastaveni(1);
  UkazCasVTitulku();
  Telvo->Button1.SetFocus();
  ZpracujZpravy();
}

void UkonciProgramTelvo() {
  if (Pauza) PrepniPauzu(0);
  ZpracujZpravy();
  if (UkladatPriKonci()) UlozZaznam(0);
  SmazStareDeniky();
  if (PozadavekUkonceni != 1) return;
  if (CekaNaStart != 1) UzavriOblast();
  UkonciBeh();
  ZpracujZpravy();
  // The desktop's mode comes back after the run is ended.
  bool uspech = false;
  NastavRezimObrazovkyTelvo(PuvodniSirkaObrazovky, PuvodniVyskaObrazovky, uspech, 1);
  ZpracujZpravy();
  Ukonci(KonecSeSelhanim() ? kStatusSelhani : 0);
}

void UzavriOblastTelvo() {
  UlozNastaveni();
  VynulujZaznamyOblasti();
  OblastUzavrena = 1;
  UzavriDenik();
}
