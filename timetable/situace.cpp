// The store of saved situations: 26 slots, the autosave ring, the listing of
// a slot and the load at the start of a run.
#include "timetable/situace.h"

#include <ctime>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/sluzby.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/velikosti.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"
#include "interlocking/vyhybky.h"
#include "movement/okna_koleji.h"
#include "movement/stav.h"
#include "panel/hlaseni.h"
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/prvky.h"
#include "panel/souhlasy.h"
#include "panel/stanicni_znacky.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "panel/tratove_koleje.h"
#include "panel/ukazatele.h"
#include "panel/vyhybky.h"
#include "panel/zasobnik.h"
#include "panel/znacky.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "platform/files.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

// What the file does not hold is worked out again from what it does: the
// untimed counters and the path templates from the timetable, the moving
// turnouts from the turnouts, the next message line kept within the list.
void DoplnPoNacteni() {
  SpocitejSablonyTras();
  PrepocitejPrestavovaneVyhybky();
  if (DalsiRadekZprav < 1) DalsiRadekZprav = 1;
  if (DalsiRadekZprav > 7) DalsiRadekZprav = 7;
  NavazHodiny();
}

}  // namespace

void PrekresliPoNacteni() {
  for (const TCara& c : Cary) Cara(c.X1, c.Y1, c.X2, c.Y2, c.Barva);
  KresliPrvkyVeSvychBarvach();
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const long dil = DejPrvekKoleje(k);
    if (NajdiKolejPrvku(k) == 0 && kolej.Vlak == 0 && Pozice("+", kolej.Popisek.view()) == 0) {
      SmazOknoVlaku(k);
      if (!KolejoveDily.Platny(dil)) continue;
      KresliPrvek(dil, KolejoveDily[dil].Barva);
      if (KolejoveDily[dil].Barva == 8) KresliPopisKoleje(k);
    } else {
      KresliCisloVlaku(k, kolej.BajtOkna1, kolej.BajtOkna2);
    }
    // The white frame of a train that came to a platform stays for the
    // minute the watch of the station tracks gives it.
    if (KodOblasti == "02" && kolej.CasZnacky != kZadnyCas && int64_t(kolej.CasZnacky) + 600 >= SimulacniCas)
      KresliRamVlaku(k, 15);
  }
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    KresliVlakyNaTrati(t, true);
    KresliTratovouKolej(t);
  }
  for (long s = 1; s <= Stanice.Pocet(); ++s) KresliStanici(char('A' + s - 1));
  KresliSouhlasy();
  for (long v = 1; v <= Prestavniky.Pocet(); ++v) KresliVyhybku(v);
  for (long i = 1; i <= KolejoveDily.Pocet(); ++i)
    if (TestujVazbyVyhybky(i)) KresliPrvek(i, KolejoveDily[i].Barva);
  KresliSmerTrate();
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) KresliPrejezd(i, (Prejezdy[i].Priznaky & 0x04) ? 15 : 8);
  for (long i = 1; i <= Stavedla.Pocet(); ++i) KresliStavedlo(i);
  for (long i = 1; i <= Sipky.Pocet(); ++i) KresliSipku(i);
  for (long i = 1; i <= SvisleZnacky.Pocet(); ++i) KresliSvislouZnacku(i);
  for (long i = 1; i <= Ramecky.Pocet(); ++i) KresliRamecek(i);
  for (long i = 1; i <= VodorovneZnacky.Pocet(); ++i) KresliVodorovnouZnacku(i);
  for (long i = 1; i <= Napisy.Pocet(); ++i) KresliNapis(i);
}

namespace {

// A file that cannot be continued from: the two messages, a short wait,
// and the end of the program, which then saves nothing. Standard error
// names the file, so that the failure status says why when no window shows
// the messages.
void OdmitniZaznam(const std::string& soubor) {
  plat::app::ReportError("saved situation " + SouborNaDisku(soubor) +
                         " cannot be continued from (damaged or written by another version); the program ends");
  ZapisDoDeniku("SOUBOR " + soubor + " NELZE NACIST, PROGRAM BUDE UKONCEN", 0);
  ZapisZpravu("SOUBOR " + soubor + " NELZE NAČÍST.");
  ZapisZpravu("PROGRAM BUDE UKONČEN.");
  for (int i = 0; i <= 30; ++i) {
    plat::app::Sleep(60);
    ZpracujZpravy();
  }
  ZaznamOdmitnut = 1;
  PozadavekKonce = 1;
  PozadavekUkonceni = 1;
}

// A slot that cannot be read at all: standard error and the diary say so
// at once; the message line, which the new run's picture would clear, once
// that picture stands (UkazNenactenyZaznam).
void OhlasNecitelnyZaznam(const std::string& soubor, const std::string& proc) {
  plat::app::ReportError("saved situation " + SouborNaDisku(soubor) + " cannot be read (" + proc +
                         "); the run starts anew");
  ZapisDoDeniku("SOUBOR " + soubor + " NELZE NACIST", 0);
  NenactenyZaznam = soubor;
}

std::string Dve(int n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); }

}  // namespace

void NavazHodiny() {
  PosledniSekunda = SimulacniCas;
  PosledniAutosave = SimulacniCas;
  // The wall clock is read afresh, so that the first tick counts only the
  // tenths that pass from here.
  CtiHodinyPC();
  PosledniSetina = uint8_t(CasPC.milisekunda / 10);
  PosledniDesetina = uint8_t(CasPC.milisekunda / 100);
}

std::string PripponaZaznamu() {
  const std::string_view v = Profil().verze;
  return std::string() + Znak(v, 4) + Znak(v, 6) + Znak(v, 7);
}

std::string SouborSlotu(char slot) {
  return AdresarZaznamu + "ZAZ_" + KodOblasti + slot + "." + PripponaZaznamu();
}

std::string SouborAutosave(char cislice) {
  const std::string slozka = Profil().autosaveVeSlozceOblasti ? AdresarZaznamu + KodOblasti + "\\" : AdresarZaznamu;
  return slozka + "ZAZ_" + KodOblasti + "_" + cislice + "." + PripponaZaznamu();
}

namespace {

// The entry in a file's place as it lies there (a link listed as itself,
// never followed); false when there is none.
bool NajdiPolozku(const std::string& soubor, plat::FolderEntry& polozka) {
  const size_t lomitko = soubor.find_last_of("\\/");
  const std::string slozka = lomitko == std::string::npos ? "." : soubor.substr(0, lomitko);
  const std::string jmeno = lomitko == std::string::npos ? soubor : soubor.substr(lomitko + 1);
  const std::vector<plat::FolderEntry> nalez = plat::ListFolder(slozka, jmeno);
  if (nalez.empty()) return false;
  polozka = nalez.front();
  return true;
}

void CasPolozky(const plat::FolderEntry& polozka, int32_t& baleny, std::string& text) {
  const std::time_t t = std::time_t(polozka.modified);
  const std::tm m = *std::localtime(&t);
  const int rok = m.tm_year + 1900;
  baleny = int32_t((uint32_t(std::max(rok - 1980, 0)) << 25) | (uint32_t(m.tm_mon + 1) << 21) |
                   (uint32_t(m.tm_mday) << 16) | (uint32_t(m.tm_hour) << 11) | (uint32_t(m.tm_min) << 5) |
                   uint32_t(m.tm_sec / 2));
  std::string den = Dve(m.tm_mday), mesic = Dve(m.tm_mon + 1);
  if (den[0] == '0') den[0] = ' ';
  if (mesic[0] == '0') mesic[0] = ' ';
  text = den + "." + mesic + "." + std::to_string(rok) + ", " + Dve(m.tm_hour) + ":" + Dve(m.tm_min) + ":" +
         Dve(m.tm_sec);
}

}  // namespace

bool CasZaznamu(const std::string& soubor, int32_t& baleny, std::string& text) {
  plat::FolderEntry polozka;
  // Only a plain file, or a link to one, can hold a saved situation: a pipe,
  // a device, a folder or a link that leads nowhere is no slot to continue
  // from, so the newest slot is always one that can be read.
  if (!NajdiPolozku(soubor, polozka) || !plat::IsPlainFile(soubor)) return false;
  CasPolozky(polozka, baleny, text);
  return true;
}

char SlotProUlozeni() {
  char nejstarsi = '\0';
  int32_t cas = 0;
  for (char slot = 'A'; slot <= 'Z'; ++slot) {
    plat::FolderEntry polozka;
    if (!NajdiPolozku(SouborSlotu(slot), polozka)) return slot;
    // Only a name that is free is a free slot. A folder in a slot's place
    // can never be replaced by the file, so the slot is passed over; a link
    // counts as a saved file, and a save that takes it puts a file of its
    // own in the link's place.
    if (polozka.folder) continue;
    int32_t c = 0;
    std::string text;
    CasPolozky(polozka, c, text);
    if (nejstarsi == '\0' || c < cas) {
      nejstarsi = slot;
      cas = c;
    }
  }
  // Folders in every slot's place: the save goes to the first and says why
  // it cannot be written.
  return nejstarsi == '\0' ? 'A' : nejstarsi;
}

void ZjistiStavZaznamu(char slot, bool& existuje) {
  int32_t cas = 0;
  std::string text;
  existuje = CasZaznamu(SouborSlotu(slot), cas, text);
  InfoText = "";
  if (!existuje) {
    InfoText = " neexistuje";
    return;
  }
  if (cas > NejnovejsiCasZaznamu) {
    NejnovejsiCasZaznamu = cas;
    NejnovejsiSlot = slot;
    Nastaveni[NastZaznamProStart] = uint8_t(slot - 'A' + 1);
  }
  InfoText = Kopiruj(" uložen " + text, 1, 60);
}

void UlozZaznam(uint8_t rezim) {
  // A closed area has no run left to save: its emptied records written into
  // a slot would make a file that cannot be continued from.
  if (OblastUzavrena == 1) return;
  DokonciPrestaveniDo(1000);
  // Before the area's folders are set up there is no place for the file.
  // The diary has no say: a save goes on without it.
  if (AdresarZaznamu.empty()) return;
  if (rezim == 0) {
    InfoText = "PROBÍHÁ UKLÁDÁNÍ DAT...";
    KresliInfoRadek(1);
  }
  const std::string soubor = rezim == 1 ? SouborAutosave(Znak(CasText, 5)) : SouborSlotu(SlotProUlozeni());
  std::vector<uint8_t> obsah = SestavTeloSituace();
  const std::string zaver = ZaverSituace(obsah);
  obsah.insert(obsah.end(), zaver.begin(), zaver.end());
  // Written whole or not at all: a failed save keeps the old file, is said
  // on standard error and in the diary, and the run goes on; the program
  // then ends with a failure.
  if (!ZapisSouborCely(soubor, obsah)) {
    ZaznamNeulozen = 1;
    if (rezim == 0) NeulozenyZaznam = soubor;
    return;
  }
  if (rezim == 0) {
    NeulozenyZaznam.clear();
    ZapisDoDeniku("SITUACE ULOZENA DO SOUBORU " + soubor, 0);
  }
}

void NactiZaznam(char slot) {
  if (Profil().edice) return NactiZaznamTelvo(slot);
  if (!NactiSouborSlotu(slot)) return;
  PrekresliPoNacteni();
  PreradIndexGVD();
  ZobrazPoNacteni();
}

bool NactiSouborSlotu(char slot) {
  InfoText = "PROBÍHÁ NAČÍTÁNÍ DAT...";
  KresliInfoRadek(1);
  InfoText = "";
  const std::string soubor = SouborSlotu(slot);
  std::vector<uint8_t> obsah;
  std::string proc;
  if (!plat::ReadWholeFile(soubor, obsah, kNejvetsiZaznam, &proc)) {
    // The slot went missing after it was chosen, or it cannot be read: the
    // run starts anew, and the user is told so.
    OhlasNecitelnyZaznam(soubor, proc);
    StartZeZaznamu = 0;
    return false;
  }
  if (!PrectiSituaci(obsah)) {
    OdmitniZaznam(soubor);
    return false;
  }
  DoplnPoNacteni();
  ZapisDoDeniku("SITUACE NACTENA ZE SOUBORU " + soubor, 0);
  return true;
}

void UkazNenactenyZaznam() {
  if (NenactenyZaznam.empty()) return;
  Hlaseni("SOUBOR " + NenactenyZaznam + " NELZE NAČÍST.", 3);
  NenactenyZaznam.clear();
}

void ZobrazPoNacteni() {
  KresliInfoRadek(0);
  VybranaZalozka = 1;
  KresliHlavicku();
  KresliUkazatelUrovne();
  KresliUkazatelRychlosti();
  KresliZavorky();
}

bool TestujVazbyVyhybky(long dil) {
  if (!KolejoveDily.Platny(dil)) return false;
  const int32_t* vazby = KolejoveDily[dil].Prestavniky;
  if (vazby[0] == 0) return false;
  for (int i = 0; i < 2; ++i) {
    const int32_t v = vazby[i];
    if (v == 0) continue;
    const long t = v > 0 ? v : -long(v);
    if (!Prestavniky.Platny(t)) return false;
    if (!(Prestavniky[t].Poloha & (v > 0 ? 1 : 2))) return false;
  }
  return true;
}

void ZjistiStartovniSituace() {
  DostupneStatickeSituace = {};
  plat::File f;
  if (!f.Open(AdresarDat + "stsitu" + KodOblasti + ".txt", plat::File::Mode::Read, kNejvetsiDatovySoubor)) return;
  std::string radek;
  while (f.ReadLine(radek)) {
    if (radek.empty() || radek[0] != '@') continue;
    const int32_t n = CtiCislo(Usek(radek, 2, 2));
    if (n >= 1 && n <= 99) DostupneStatickeSituace[n] = 1;
  }
}
