// The program lifecycle: start-up, simulation start, orderly end and new start.
#include "lifecycle/zivot.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kontrola.h"
#include "core/nahoda.h"
#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/velikosti.h"
#include "edition/profil.h"
#include "gvdwindow/export.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "lifecycle/kontrola_dat.h"
#include "lifecycle/tik.h"
#include "panel/cas_dne.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/kroky.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "platform/files.h"
#include "timetable/hdkv.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/kroky.h"
#include "ui/ovladani_startu.h"
#include "ui/panel_nastaveni.h"
#include "ui/panel_oblasti.h"
#include "ui/povely.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "ui/zadani_vlaku.h"

namespace {

// Exit status of a program that ends on a failure (no area, no mouse).
constexpr int kStatusSelhani = 1;

void Ukonci(int status) {
  if (!plat::app::Terminated()) plat::app::Terminate(status);
}

void NadpisOkna() { Telvo->SetCaption(std::string(Profil().titulek) + Profil().verze); }

// The first line of moblast.txt, trimmed; empty when there is none.
std::string CtiPosledniOblast() {
  if (!ExistujeSoubor(kSouborPosledniOblasti)) return "";
  plat::File f;
  std::string radek;
  if (!f.Open(kSouborPosledniOblasti, plat::File::Mode::Read, kNejvetsiTextovySoubor) || !f.ReadLine(radek)) return "";
  return OrizniMezery(radek);
}

// Why moblast.txt gives no area to start with, for the line on standard
// error when the choice ends without one.
std::string ProcNeniPosledniOblast() {
  const std::string soubor = SouborNaDisku(kSouborPosledniOblasti);
  if (!plat::Exists(kSouborPosledniOblasti)) return "no " + soubor + " remembers one";
  plat::File f;
  if (!f.Open(kSouborPosledniOblasti, plat::File::Mode::Read, kNejvetsiTextovySoubor))
    return soubor + " cannot be read (" + f.ErrorText() + ")";
  std::string radek;
  if (!f.ReadLine(radek) && !f.Eof()) return soubor + " cannot be read";
  return soubor + " holds no area's code";
}

// The area panel with its countdown; returns the chosen code (possibly
// empty or not two characters long).
std::string VyberOblast() {
  TTelvo& f = *Telvo;
  ZobrazPanelOblasti(1);
  PosledniOblast = CtiPosledniOblast();
  if (const int i = PolozkaOblasti(PosledniOblast); i >= 0) {
    f.ComboBox7.SetItemIndex(i);
    f.Button10.SetEnabled(true);
  }
  OdpocetOblasti = 0;
  f.Timer8.SetEnabled(true);
  while (OdpocetOblasti <= 4 && f.Panel4.Visible() && !plat::app::Terminated()) {
    plat::app::Sleep(50);
    ZpracujZpravy();
    plat::app::Sleep(50);
  }
  if (f.Panel4.Visible()) f.Panel4.Hide();
  plat::Window& okno = plat::app::MainWindow();
  okno.SetColor(plat::RgbOf(0, 0, 0));
  okno.Erase();
  ZpracujZpravy();
  f.Timer8.SetEnabled(false);
  NadpisOkna();

  return UrciKodOblasti(f.ComboBox7.Text(), PosledniOblast);
}

void NastavObraz(int sirka, uint16_t levyOkraj, uint8_t seznamu) {
  SirkaRozlozeni = uint16_t(sirka);
  SirkaKresleni = uint16_t(sirka);
  ZacatekZprav = uint16_t(sirka / 2);
  bool uspech = false;
  NastavRezimObrazovky(sirka, 600, uspech);
  RezimZmenen = uspech ? 1 : 0;
  RozvrhniOkno();
  Obdelnik(0, 0, SirkaKresleni - 1, 599, 0);
  CentrujPanelNastaveni();
  LevyOkrajHlavicky = levyOkraj;
  PocetSeznamuVlaku = seznamu;
}

void VyberRozlozeni() {
  if (RozlozeniPovoleno == 1 && Nastaveni[NastSirokyObraz] == 1)
    NastavSirokyObraz();
  else
    NastavZakladniObraz();
}

// The start-time controls: fixed minute where the start situation goes by
// the start hour.
void NastavStartovniOvladace() {
  TTelvo& f = *Telvo;
  if (JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti)) {
    StartMinuta = 0;
    f.SpinEdit5.SetValue(0);
    f.SpinEdit5.SetEnabled(false);
    f.SpinEdit4.SetEnabled(true);
  } else {
    f.SpinEdit4.SetEnabled(true);
    f.SpinEdit5.SetEnabled(true);
  }
}

}  // namespace

void UklidZbytkyZapisu() {
  // Every file the run writes whole, by its folder, named by the functions
  // that name it for the write: what a killed write of one of them left
  // goes, and nothing else of that shape (a user's "~poznamky.zaloha").
  std::map<std::string, std::vector<std::string>> vlastni;
  const auto pridej = [&vlastni](const std::string& soubor) {
    const size_t lomitko = soubor.find_last_of('\\');
    const size_t jmeno = lomitko == std::string::npos ? 0 : lomitko + 1;
    vlastni[soubor.substr(0, jmeno)].push_back(soubor.substr(jmeno));
  };
  // The remembered area and the report of the sums belong to the program
  // that chooses its area; an edition, its area built in, writes neither.
  if (Profil().kodOblasti[0] == '\0') {
    pridej(kSouborPosledniOblasti);
    pridej(kSouborKontrolyDat);
  }
  pridej(SouborNastaveniOblasti());
  pridej(SouborGVDOblasti());
  for (char slot = 'A'; slot <= 'Z'; ++slot) pridej(SouborSlotu(slot));
  for (char cislice = '0'; cislice <= '9'; ++cislice) pridej(SouborAutosave(cislice));
  // A picture's time, ddmmyy-hhnnss, is any time.
  pridej(SouborSnimku(std::string(6, '?') + "-" + std::string(6, '?')));
  if (DvkGVD != nullptr)
    for (const std::string& soubor : SouboryVyrezuGVD()) pridej(soubor);
  for (const auto& [slozka, jmena] : vlastni) plat::RemoveWriteLeftovers(slozka, jmena);
}

void CentrujPanelNastaveni() {
  Telvo->Panel1.SetLeft(ZacatekZprav - Telvo->Panel1.Width() / 2);
  Telvo->Panel1.SetTop(8);
}

std::string UrciKodOblasti(std::string_view volba, std::string_view posledni) {
  // The code becomes part of every path of the run: a typed text counts only
  // when it is a valid code. The text is trimmed before its first two
  // characters are taken, so blanks typed before a code do not hide it.
  std::string kod = Kopiruj(BezMezer(volba), 1, 2);
  if (!kod.empty() && !JeKodVSeznamu(SeznamKoduOblasti, kod)) kod.clear();
  if (kod.empty() && JeKodVSeznamu(SeznamKoduOblasti, posledni)) kod = Kopiruj(posledni, 1, 2);
  return kod;
}

// A refused saved situation ends the program before anything ran: saving
// then would put an empty run over a good slot.
bool UkladatPriKonci() { return Nastaveni[NastUlozitPriKonci] == 1 && CekaNaStart == 0 && ZaznamOdmitnut == 0; }

bool KonecSeSelhanim() { return UlozeniNastaveniSelhalo() || ZaznamNeulozen == 1 || ZaznamOdmitnut == 1; }

void Cekej(int n) {
  // A program that is ending (its window closed during the start-up or the
  // data check) waits for nothing more.
  for (int i = 0; i <= n && !plat::app::Terminated(); ++i) {
    plat::app::Sleep(60);
    ZpracujZpravy();
  }
}

uint8_t HodinaDleKroku(uint8_t h) { return StartHodinaKrok == 1 ? h : uint8_t(h / 2 * 2); }

void NastavCasPodlePC() {
  if (Profil().edice) return NastavCasPodlePCTelvo();
  CtiHodinyPC();
  const uint8_t h = uint8_t(CasPC.hodina);
  const uint8_t m = uint8_t(CasPC.minuta);
  StartHodina = h;
  StartMinuta = m;
  if (!KodOblasti.empty() && Pozice(KodOblasti, OblastiSeSituaci) > 0) {
    StartHodina = HodinaDleKroku(h);
    StartMinuta = 0;
    PovolStartovniHodinu();
  } else {
    PovolStartovniMinutu();
  }
  NastavCas(StartHodina, StartMinuta);
  Nastaveni[NastDen] = uint8_t(CasPC.denVTydnu);
}

void SpustProgram() {
  if (Profil().edice) return SpustProgramTelvo();
  TTelvo& f = *Telvo;
  ZpracujZpravy();
  f.Timer8.SetEnabled(false);
  NaplnSeznamOblasti();
  if (OblastNastavena == 1) {
    ZpracujZpravy();
    return;
  }

  // No process priority on this platform; the window is borderless, on top
  // and fills the screen by itself.
  NadpisOkna();
  plat::Window& okno = plat::app::MainWindow();
  okno.SetColor(plat::RgbOf(0, 128, 128));
  okno.Erase();
  ZjistiRezimyObrazovky();

  // An edition has its area built in; the universal program asks for one.
  const std::string kod = Profil().kodOblasti[0] != '\0' ? std::string(Profil().kodOblasti) : VyberOblast();
  // The window was closed during the choice: the program ends without a start.
  if (plat::app::Terminated()) return;
  KodOblasti = kod;
  if (KodOblasti.size() != 2) {
    // "Konec" is the user's choice to end; anything else ends on a failure
    // that the user is told of.
    if (OblastOdmitnuta == 1) {
      Ukonci(0);
    } else {
      plat::app::ReportError("no area chosen and " + ProcNeniPosledniOblast() + "; the program ends");
      Ukonci(kStatusSelhani);
    }
    ZpracujZpravy();
    return;
  }

  // moblast.txt can name an area whose folder is missing (the list leaves
  // such an area out): it cannot start, and the data check below fails on
  // it. The cause is said here, where it is known how the area was chosen;
  // the diary, which has no folder to go into, is not begun, and the check
  // names none of the folder's files again.
  NastavAdresareOblasti(KodOblasti);
  const bool bezSlozky = !plat::IsFolder(AdresarDat);
  if (bezSlozky) {
    const bool zMoblast = UrciKodOblasti(f.ComboBox7.Text(), "").empty();
    plat::app::ReportError("area " + KodOblasti +
                           (zMoblast ? ", which " + SouborNaDisku(kSouborPosledniOblasti) + " chose," : "") +
                           " has no folder " + SouborNaDisku("DATA__" + KodOblasti) + "; the program cannot start");
  }

  UklidZbytkyZapisu();
  NastavPromenneOblasti(KodOblasti);
  ZjistiStartovniSituace();
  // The area's start hours: their range and step, and a start minute fixed
  // at 0 where the area starts only on whole hours.
  f.SpinEdit4.SetMaxValue(StartHodinaMax);
  f.SpinEdit4.SetIncrement(StartHodinaKrok);
  if (StartMinutaPevna) {
    f.SpinEdit5.SetValue(0);
    f.SpinEdit5.SetEnabled(false);
  }
  StartPovolen = 1;
  f.SpinEdit6.SetValue(0);
  OblastNastavena = 1;

  if (!MysPritomna) {
    plat::app::MessageBox("Chyba instalace myši, program nelze spustit.", Profil().titulek);
    StartPovolen = 0;
    Ukonci(kStatusSelhani);
    return;
  }

  PrepniObrazovkuNaPanel();
  Cekej(10);
  NaplnDruhyVlaku();
  if (!bezSlozky) ZahajBeh();
  ZpracujZpravy();
  ZkontrolujDatoveSoubory(VysledekKontroly);

  if (VysledekKontroly == 1 && StartPovolen == 1) {
    CekaNaStart = 1;
    ZamichejNahodu();
    SmazStareDeniky();
    ZpracujZpravy();
    NactiOblastProBeh();
    InicializujGVD();
    ZpracujZpravy();
    StartZeZaznamu = 0;
    f.Show();
  }

  Nastaveni[NastBeh] = 0;
  ZpracujZpravy();
  PrepniPanelNastaveni(1);
  plat::app::Sleep(50);
  f.Button1.SetFocus();
  ZpracujZpravy();
}

void PrepniObrazovkuNaPanel() {
  Telvo->Timer6.SetEnabled(false);
  int sirka = 0, vyska = 0;
  ZjistiVelikostObrazovky(sirka, vyska);
  PuvodniSirkaObrazovky = sirka;
  PuvodniVyskaObrazovky = vyska;

  NastavRezimPodleRozvrzeni(960, 600);
  SirkaRozlozeni = RozlozeniPovoleno == 1 ? 960 : 800;
  SirkaKresleni = SirkaRozlozeni;
  ZacatekZprav = uint16_t(SirkaRozlozeni / 2);
  CentrujPanelNastaveni();

  bool uspech = false;
  if (RozlozeniPovoleno == 1)
    NastavRezimObrazovky(SirkaRozlozeni, 600, uspech);
  else
    NastavRezimObrazovky(SirkaPrvnihoRezimu, VyskaObrazovky, uspech);
  RezimZmenen = uspech ? 1 : 0;
  RozvrhniOkno();
}

void ZahajBehOblasti() {
  ZahajBeh();
  ZpracujZpravy();
  NactiOblastProBeh();
}

void NactiOblastProBeh() {
  NactiDataOblasti();
  OblastUzavrena = 0;
  ZpracujZpravy();
  NastavCasPodlePC();
  PozadavekKonce = 0;
  PozadavekUkonceni = 0;
}

void NactiDataOblasti() {
  if (Profil().edice) return NactiDataOblastiTelvo();
  NastavVychoziNastaveni(3);
  InicializujBeh();
  if (NastaveniOtevreno) {
    NactiNastaveni();
    Telvo->SpinEdit8.SetValue(Nastaveni[NastMaxZpozdeni]);
  }
  DoplnNastaveniOblasti();
  Nastaveni[NastMaxZpozdeni] = uint8_t(Telvo->SpinEdit8.Value());
  NactiTopologiiOblasti();
}

void NastavVychoziNastaveni(uint8_t rezimStaveni) {
  const uint8_t vychozi[18] = {1, 1, 3, 0, 0, 0, 0, 0, 0, 1, 2, 2, 1, 0, 1, 0, 0, 0};
  for (long i = 0; i < 18; ++i) Nastaveni[i] = vychozi[i];
  Nastaveni[NastRezimStaveni] = rezimStaveni;
  // Without a settings file no turnout could ever be thrown with 0 here:
  // the panel's default of 5 turnouts at once holds.
  Nastaveni[NastMaxPrestavovanych] = 5;
  PocetMimoradnychZasilek = 0;
}

void DoplnNastaveniOblasti() {
  Nastaveni[NastSirokyObraz] = RozlozeniPovoleno == 1 ? 1 : 0;
  Nastaveni[NastLimitHospodarnych] = 20;
  for (long i = 22; i <= 29; ++i) Nastaveni[i] = 0;
  UlozeneCesty = {};
}

void NactiTopologiiOblasti() {
  AutomatikaStanice = {};
  if (!NactiTopologii()) {
    // Only possible after "Nový start" (the start-up check has summed the
    // file): the area cannot run, so the program ends in order, as with a
    // saved situation that cannot be read, and with a failure status.
    ZapisZpravu("SOUBOR " + SouborTopologie() + " NELZE NAČÍST.");
    ZapisZpravu("PROGRAM BUDE UKONČEN.");
    Cekej(30);
    PozadavekKonce = 1;
    PozadavekUkonceni = 1;
    plat::app::Terminate(1);
    return;
  }
  VynulujAutomatiku();
  SpocitejIntervalMimoradnych();
}

void ZahajBeh() {
  ZahajDenik();
  VynulujBehPanelu();
  VynulujBehZabezpeceni();
  VynulujBehJizdnihoRadu();
}

void InicializujBeh() {
  VynulujSeznamyCest();
  VynulujBehPohybu();
  SimulacniCas = 650;
  PosledniAutosave = 650;
  PosledniSekunda = 0;
  CasBlikuPomaleho = 0;
  CasBlikuRychleho = 0;
  PosledniDesetina = 0;
  UplynuleMinuty = 0;
  // The board empty (the score and the operator messages went with the
  // movement's reset above).
  SeznamyVlaku = {};
}

void UkonciBeh() {
  VynulujSeznamyCest();
  for (const char* font : {"8514fix.fon", "vga850.fon", "spec8.fon", "spec5.fon"}) OdinstalujFont(font);
}

void UzavriOblast() {
  if (Profil().edice) return UzavriOblastTelvo();
  UlozNastaveni();
  plat::Canvas& platno = PaintBox1();
  platno.Fill(Paleta[0]);
  VynulujZaznamyOblasti();
  OblastUzavrena = 1;
  UzavriDenik();
}

void NastavSirokyObraz() { NastavObraz(960, 427, 4); }

void NastavZakladniObraz() { NastavObraz(SirkaPrvnihoRezimu > 0 ? SirkaPrvnihoRezimu : 800, 400, 3); }

void SpustSimulaci() {
  if (Profil().edice) return SpustSimulaciTelvo();
  TTelvo& f = *Telvo;
  PripravSimulaci();
  NactiJizdniRadSimulace();
  Nastaveni[NastMaxZpozdeni] = uint8_t(f.SpinEdit8.Value());
  f.SpinEdit5.SetEnabled(false);

  const bool zeZaznamu = NactiZvolenyZaznam();
  if (zeZaznamu) {
    if (Nastaveni[NastMaxZpozdeni] > 0) f.SpinEdit8.SetValue(Nastaveni[NastMaxZpozdeni]);
    ZobrazNactenyZaznam();
  } else {
    PrekresliPanel(1);
    const int staticka = f.SpinEdit6.Value();
    // An area with its start-hour file starts from that file, as the
    // timetable loader has already assumed, whether or not the fixed list
    // names it: the file is never left unread with no picture built.
    SestavObrazStartu(staticka,
                      JeKodVSeznamu(OblastiSituaciDleHodiny, KodOblasti) || MaSituaciDleHodiny(),
                      f.SpinEdit4.Value());
    DokonciStartovniSituaci(staticka);
  }
  DokonciStartSimulace(zeZaznamu);
}

void PripravSimulaci() {
  ZpracujZpravy();
  Obdelnik(0, 0, SirkaKresleni - 1, 599, 0);
  VyberRozlozeni();
  const std::string rozvrzeni = AdresarDat + "SO" + PrevedCisloNaText(SirkaRozlozeni) + "_" + KodOblasti + ".DAT";
  NactiPosunyObrazovky(rozvrzeni);
  NactiSouradnice(rozvrzeni);
  VyberRozlozeni();
  CekaNaStart = 0;
  KresliHlavicku();
  InfoText = "NAČÍTÁNÍ GVD, VÝPOČET JÍZDNÍCH DOB...";
  KresliInfoRadek(1);
  InfoText = "";
}

void NactiJizdniRadSimulace() {
  NactiHDKV();
  StatickaSituace = Telvo->SpinEdit6.Value();
  NactiGVD();
  NastavUkazatelHDKV();
}

bool NactiZvolenyZaznam() {
  if (ZvolenySlot != '!' && (ZvolenySlot < 'A' || ZvolenySlot > 'Z')) StartZeZaznamu = 0;
  if (StartZeZaznamu != 1) return false;
  NactiZaznam(ZvolenySlot);
  if (StartZeZaznamu == 1) return true;
  // The slot's file went missing: the timetable is indexed and the run
  // starts anew.
  NactiGVD();
  return false;
}

void ZobrazNactenyZaznam() {
  RozlozeniPovoleno = RozlozeniPovoleno == 1 && Nastaveni[NastSirokyObraz] > 0 ? 1 : 0;
  // The situation holds its objects where the layout of the run that saved
  // it placed them, and its settings say which layout that was. A situation
  // saved in the wide layout keeps it even where the desktop has no room
  // for 960 x 600: the window is then shrunk to fit, and every object stays
  // where it can be seen and clicked.
  if (Nastaveni[NastSirokyObraz] > 0)
    NastavSirokyObraz();
  else
    NastavZakladniObraz();
  PrekresliPanel(1);
  KresliUkazatelUrovne();
  KresliTabuli();
  NastavBarvuOblohy();
}

void SestavObrazStartu(int staticka, bool dleHodiny, int hodina) {
  if (staticka > 0)
    NactiStartovniSituaci(staticka, "stat");
  else if (dleHodiny)
    NactiStartovniSituaci(hodina, " ");
  // Before the extras, which would otherwise take the sets' tracks.
  ProvedZaznamyPredStartem();
  if (dleHodiny)
    RozmistiSoupravy(0);
  else if (staticka == 0)
    RozmistiSoupravy(1);
}

void DokonciStartovniSituaci(int staticka) {
  if (staticka == 0) CasText = Kopiruj(CasHHMM, 1, 2) + ":" + Kopiruj(CasHHMM, 3, 2) + ":00";
  VypisZpozdeniPriStartu();
  KresliUkazatelUrovne();
}

void DokonciStartSimulace(bool zeZaznamu) {
  TTelvo& f = *Telvo;
  Nastaveni[NastZaznamProStart] = 0;
  NacitaniStartu = 0;
  ZvolenySlot = '@';
  NejnovejsiSlot = '@';
  ZrusVolbuCesty();
  if (zeZaznamu && Profil().hlasiDenPoNacteni)
    Hlaseni("SIMULOVANÝ DEN V TÝDNU: " + PrevedCisloNaText(Nastaveni[NastDen]), 3);
  UkazNenactenyZaznam();
  StartZeZaznamu = 0;

  AktualniRadekGVD = NajdiPrvniRadekOdCasu(CasText);
  KresliCas();
  KresliSkore();
  NastavPrejezdy();

  f.Timer1.SetEnabled(true);
  f.Timer4.SetEnabled(false);
  f.Timer5.SetEnabled(true);
  const uint8_t staveni = Nastaveni[NastRezimStaveni];
  f.ComboBox4.SetItemIndex((staveni & 1) + ((staveni >> 1) & 1));
  f.Timer4.SetEnabled(true);
  f.Timer6.SetEnabled(true);
  f.Timer7.SetEnabled(true);
}

namespace {

void ProvedKonec() {
  if (Profil().edice) return UkonciProgramTelvo();
  if (Pauza) PrepniPauzu(0);
  ZpracujZpravy();
  if (UkladatPriKonci()) UlozZaznam(0);
  SmazStareDeniky();
  if (PozadavekUkonceni == 1) {
    bool uspech = false;
    if (PresahujiciObrazovka == 1)
      NastavRezimObrazovky(SirkaNejvetsihoRezimu, VyskaNejvetsihoRezimu, uspech);
    else
      NastavRezimObrazovky(PuvodniSirkaObrazovky, PuvodniVyskaObrazovky, uspech);
    if (CekaNaStart != 1) UzavriOblast();
    UkonciBeh();
    ZpracujZpravy();
    ZpracujZpravy();
    Ukonci(KonecSeSelhanim() ? kStatusSelhani : 0);
  }
}

}  // namespace

void UkonciProgram() {
  // The end pumps messages, and the click or the key that asks for it may
  // come inside a tick's own pump: a call that finds the end under way or
  // done does nothing, so nothing is saved or closed twice.
  if (KonecProbiha == 1) return;
  KonecProbiha = 1;
  ProvedKonec();
  // A stop that does not end the program leaves the end to a later request.
  if (PozadavekUkonceni != 1) KonecProbiha = 0;
}

void ProvedNovyStart() {
  if (Profil().edice) return ProvedNovyStartTelvo();
  Obdelnik(0, 0, SirkaKresleni, 600, 0);
  Nastaveni[NastBeh] = 0;
  ZpracujZpravy();
  // A save that the check box "Uložit stav při ukončení / novém startu" asks
  // for is made before this, by the end that the button's stop request runs
  // (lifecycle/obsluha.cpp), and only a run saved or not to be saved comes
  // here: from here on the run is thrown away.
  UzavriOblast();
  UkonciBeh();
  ZpracujZpravy();
  NastavStartovniOvladace();
  Obdelnik(0, 0, SirkaKresleni - 1, 599, 0);
  ZpracujZpravy();
  for (const char* font : kFontyBehu) InstalujFont(font);
  ZpracujZpravy();
  ZahajBehOblasti();
  CekaNaStart = 1;
  OblastNastavena = 0;
  ZpracujZpravy();
  PanelNastaveniOtevren = 1;
  PrepniPanelNastaveni(1);
  NastavStartovniOvladace();
  // The title shows the new run's time, not the last second of the run
  // thrown away.
  UkazCasVTitulku();
  ZpracujZpravy();
  Telvo->Button1.SetFocus();
  ZpracujZpravy();
}
