/*
 * Holds the core's global state with its starting values, and the functions that put it back. The
 * resets nest: VychoziKonstantyOblasti restores the per-area constants, VynulujZaznamyOblasti
 * empties the loaded track graph and panel furniture, and VynulujStavJadra runs both besides
 * resetting the run, clock, display and file state. Starting values therefore stand both at the
 * definition and in a reset, and the two must agree, or a reset would differ from a fresh start.
 * The handler pointer JePanelNastaveniNaObrazovce keeps its value throughout.
 */
#include "core/stav.h"

TNastaveni Nastaveni;
uint32_t RandSeed = 0;
std::string KodOblasti;
std::string AdresarDat;
std::string AdresarZaznamu;
std::string AdresarArchivu;
// The stop allowance is in seconds and the approach lead in tenths of a second, so the same 120
// means two minutes here and twelve seconds on the next line.
uint16_t CasZastaveni = 120;
uint16_t PredstihPriblizeni = 120;
double KoeficientUseku1 = 0.01;
double KoeficientUseku2 = 0.03;
double KoeficientUseku3 = 0.07;
double KoeficientUseku4 = 0;
double KoeficientUseku5 = 0;
double MeritkoRychlosti = 1.0;
double MaxRychlostMs = 44.4;
std::string MnozinaSlucitelnychStanic;
uint16_t MezDelkyCesty = 700;
ShortString<2> KolejeSmeru = "12";
// Index 0 tries the odd tracks 1, 3, 5, 7 before the even ones, index 1 the even ones first; each
// order fills its eight characters exactly, so a ninth track would not fit.
ShortString<8> PoradiKoleji[2] = {"13572468", "24681357"};
ShortString<15> TextySouprav = "*=ZZZZZ";
int32_t ZakladIntervaluMimoradnych = 5500;
uint8_t PocetKontrolovanychSouboru = 3;
uint8_t StylKresleni = 1;
uint8_t StartHodinaMax = 23;
uint8_t StartHodinaKrok = 1;
uint8_t StartMinutaPevna = 0;
plat::File SouborDeniku;
uint8_t DenikOtevren = 0;
std::string CasText;
uint8_t OblastNastavena = 0;
uint8_t StartPovolen = 0;
uint8_t VysledekKontroly = 0;
uint8_t CekaNaStart = 1;
uint8_t PozadavekUkonceni = 0;
uint8_t KonecProbiha = 0;
uint8_t NovyStartProbiha = 0;
uint8_t ZavreniOdlozeno = 0;
uint8_t OblastUzavrena = 0;
uint8_t PanelNastaveniOtevren = 0;
uint8_t PresahujiciObrazovka = 0;
uint8_t RezimZmenen = 0;
int32_t PuvodniSirkaObrazovky = 0;
int32_t PuvodniVyskaObrazovky = 0;
int32_t LevyOkrajHlavicky = 400;
uint8_t PocetSeznamuVlaku = 3;
double IntervalMimoradnych = 0;
int32_t PoziceSifry = 1;

// ==== Clock, blink steps, pause and run flags (declared with the tick) ======
int32_t SimulacniCas = 650;
uint8_t CelaSekunda = 0;
uint8_t CekaNaCelouSekundu = 0;
uint8_t BlikPomaly = 0;
uint8_t BlikRychly = 0;
uint8_t FazeBlikani = 0;
uint8_t Pauza = 0;
uint8_t PozadavekKonce = 0;
std::string CasHHMM;
uint8_t StartHodina = 0;
uint8_t StartMinuta = 0;
uint16_t ZacatekZprav = 0;
// ==== end of clock, blink steps, pause and run flags ========================

// ==== Tick, simulated clock, data check and diary ==========================
uint8_t CasHodiny = 0, CasMinuty = 0, CasSekundy = 0;
int32_t PosledniSekunda = 0;
uint16_t UplynuleMinuty = 0;
uint8_t NovaSetina = 0, PosledniSetina = 0, PosledniDesetina = 0;
int32_t CasBlikuPomaleho = 0, CasBlikuRychleho = 0;
// Equal to the starting SimulacniCas, so the time since the last save begins at 650 - 650 = 0;
// change both together.
int32_t PosledniAutosave = 650;
uint16_t AktualniRadekGVD = 0;
uint16_t PosledniKlavesa = 255;
uint8_t Timer6Zapnuto = 0;

// ==== Display, PC clock, mouse =============================================
int32_t SirkaPrvnihoRezimu = 0;
int32_t VyskaObrazovky = 0;
int32_t SirkaNejvetsihoRezimu = 0;
int32_t VyskaNejvetsihoRezimu = 0;
uint8_t RozlozeniPovoleno = 0;
uint16_t HloubkaRozlozeni = 0;
uint16_t SirkaRozlozeni = 0;
uint16_t SirkaKresleni = 0;
uint8_t Minimalizovano = 0;
int32_t PevnaSirkaOkna = 0;
int32_t PevnaVyskaOkna = 0;

TCasPC CasPC;
int32_t KlikX = 0, KlikY = 0;
int32_t KlikTlacitko = 0;
int32_t MysX = 0, MysY = 0;
uint8_t MysPritomna = 1;
uint16_t PosledniVlakInfo = 0;
uint16_t PosledniSouhlasInfo = 0;
// ==== end of display, PC clock, mouse ======================================

bool (*JePanelNastaveniNaObrazovce)() = nullptr;

namespace {
// The result is numbered from 1 while the C list starts at 0: "TOPO.DAT", nazvy[1], lands in s[2].
// The position in the list is the file's number, so reordering it renumbers the files.
PevnePole<ShortString<16>, 1, 6> PuvodniSablony() {
  PevnePole<ShortString<16>, 1, 6> s;
  const char* nazvy[6] = {"GVD_.DAT", "TOPO.DAT", "TITL.JPG", "SITU.TXT", "HDKV.TXT", "SO960_.DAT"};
  for (long i = 1; i <= 6; ++i) s[i] = nazvy[i - 1];
  return s;
}
}  // namespace

const PevnePole<ShortString<16>, 1, 6> SablonyDatovychSouboruKopie = PuvodniSablony();
// Definitions in one source file are initialised from top to bottom, so the constant copy has to
// stand above this line; swapped, the working templates would be taken from a copy not yet built.
PevnePole<ShortString<16>, 1, 6> SablonyDatovychSouboru = SablonyDatovychSouboruKopie;
PevnePole<int32_t, 1, 6> OcekavaneSoucty;
std::string KodMesice;
uint8_t KontrolaProbiha = 0;

plat::File SouborSplneni;
uint8_t SplneniOtevreno = 0;
plat::File SouborNastaveni;
uint8_t NastaveniOtevreno = 0;
uint8_t ChybaDenikuOhlasena = 0;
uint8_t NastaveniNeulozeno = 0;
uint8_t OblastNeulozena = 0;
uint8_t ChybyFontuOhlaseny = 0;

namespace {
void VynulujTikAKontrolu() {
  SimulacniCas = 650;
  CasHodiny = CasMinuty = CasSekundy = 0;
  CasHHMM.clear();
  PosledniSekunda = 0;
  UplynuleMinuty = 0;
  NovaSetina = CelaSekunda = PosledniSetina = PosledniDesetina = 0;
  CekaNaCelouSekundu = 0;
  BlikPomaly = BlikRychly = FazeBlikani = 0;
  CasBlikuPomaleho = CasBlikuRychleho = 0;
  Pauza = 0;
  PosledniAutosave = 650;
  AktualniRadekGVD = 0;
  PosledniKlavesa = 255;
  Timer6Zapnuto = 0;
  // The check puts the area code into the working names, so they are taken afresh from the
  // untouched copy; otherwise the previous area's code would still be in them.
  SablonyDatovychSouboru = SablonyDatovychSouboruKopie;
  OcekavaneSoucty = {};
  KodMesice.clear();
  KontrolaProbiha = 0;
  SouborSplneni.Close();
  SplneniOtevreno = 0;
  SouborNastaveni.Close();
  NastaveniOtevreno = 0;
  ChybaDenikuOhlasena = 0;
  NastaveniNeulozeno = OblastNeulozena = 0;
  ChybyFontuOhlaseny = 0;
}
}  // namespace
// ==== end of tick, clock, data check and diary =============================


// ==== Area records ==========================================================
Pole1<THlavniNavestidlo> HlavniNavestidla;
Pole1<TSeradovaciNavestidlo> SeradovaciNavestidla;
Pole1<TUsek> Useky;
Pole1<TJizdniDobyUseku> JizdniDobyUseku;
Pole1<TKolejovyDil> KolejoveDily;
Pole1<TStanicniKolej> StanicniKoleje;
Pole1<TTratovaKolej> TratoveKoleje;
Pole1<TTratovaKolejDoplnek> DoplnkyTrati;
Pole1<TOknoVlaku> OknaVlaku;
Pole1<TVariantniBod> VariantniBody;
Pole1<TPrestavnik> Prestavniky;
Pole1<TVazbaPrestavniku> VazbyPrestavniku;
Pole1<TPrejezd> Prejezdy;
Pole1<TNavestidloDoplnek> DoplnkyNavestidel;
PevnePole<TVstupNaTrat, 1, kMezVstupuNaTrat> VstupyNaTrat;
Pole1<TVlak> Vlaky;
Pole1<TStanice> Stanice;
Pole1<TSouhlas> Souhlasy;
Pole1<TStavedlo> Stavedla;
// '@' comes just before 'A', so the record formula L - 'A' + 1 gives 0 for it, meaning no station,
// and 1 for 'A'.
char PosledniPismenoStanice = '@';
uint16_t PocetKrizku = 0;
Pole1<TSvislaZnacka> SvisleZnacky;
Pole1<TRamecek> Ramecky;
Pole1<TVodorovnaZnacka> VodorovneZnacky;
Pole1<TSipka> Sipky;
Pole1<TCara> Cary;
Pole1<TNapis> Napisy;
PevnePole<TPolozkaG, 1, kMezTabulkyG> TabulkaG;
PevnePole<TPolozkaLisy, 1, kMezPolozekLisy> PolozkyLisy;
TLegendaMapy LegendaMapy;
TNapoveda Napoveda;
unsigned PocetRadkuLisy = 0;
unsigned PocetRadkuLegendy = 0;
unsigned PocetRadkuNapovedy = 0;
unsigned PocetRezervP = 0;
PevnePole<TPosunObrazovky, 1, kMezTabulkyPosunu> TabulkaPosunu;

void VynulujZaznamyOblasti() {
  // The arrays give up their records here, so no reference to a record may be kept across this
  // call. The flag OblastUzavrena is left to the caller.
  HlavniNavestidla.Uvolni();
  SeradovaciNavestidla.Uvolni();
  Useky.Uvolni();
  JizdniDobyUseku.Uvolni();
  KolejoveDily.Uvolni();
  StanicniKoleje.Uvolni();
  TratoveKoleje.Uvolni();
  DoplnkyTrati.Uvolni();
  OknaVlaku.Uvolni();
  VariantniBody.Uvolni();
  Prestavniky.Uvolni();
  VazbyPrestavniku.Uvolni();
  Prejezdy.Uvolni();
  DoplnkyNavestidel.Uvolni();
  // Tables with fixed bounds are not released; assigning an empty value clears their old entries
  // instead.
  VstupyNaTrat = {};
  Vlaky.Uvolni();
  Stanice.Uvolni();
  Souhlasy.Uvolni();
  Stavedla.Uvolni();
  PosledniPismenoStanice = '@';
  PocetKrizku = 0;
  SvisleZnacky.Uvolni();
  Ramecky.Uvolni();
  VodorovneZnacky.Uvolni();
  Sipky.Uvolni();
  Cary.Uvolni();
  Napisy.Uvolni();
  TabulkaG = {};
  PolozkyLisy = {};
  LegendaMapy = {};
  Napoveda = {};
  PocetRadkuLisy = 0;
  PocetRadkuLegendy = 0;
  PocetRadkuNapovedy = 0;
  PocetRezervP = 0;
  // A cleared rectangle sums to 0 + 0 + 0 + 0 = 0, which is not positive, so its entry counts as
  // inactive.
  TabulkaPosunu = {};
}

// The values every area starts from before its own row is applied.
void VychoziKonstantyOblasti() {
  // Has to run before an area's own row is applied, since it overwrites whatever that row set; a
  // constant missing here would carry over from the area used before.
  CasZastaveni = 120;
  PredstihPriblizeni = 120;
  KoeficientUseku1 = 0.01;
  KoeficientUseku2 = 0.03;
  KoeficientUseku3 = 0.07;
  KoeficientUseku4 = 0;
  KoeficientUseku5 = 0;
  MeritkoRychlosti = 1.0;
  MaxRychlostMs = 44.4;
  MnozinaSlucitelnychStanic.clear();
  MezDelkyCesty = 700;
  KolejeSmeru = "12";
  PoradiKoleji[0] = "13572468";
  PoradiKoleji[1] = "24681357";
  TextySouprav = "*=ZZZZZ";
  ZakladIntervaluMimoradnych = 5500;
  PocetKontrolovanychSouboru = 3;
  StylKresleni = 1;
  StartHodinaMax = 23;
  StartHodinaKrok = 1;
  StartMinutaPevna = 0;
}
// ==== end of area records ===================================================

void VynulujStavJadra() {
  // A fresh default object replaces all settings at once, so a field added to TNastaveni needs no
  // line here.
  Nastaveni = TNastaveni{};
  RandSeed = 0;
  KodOblasti.clear();
  AdresarDat.clear();
  AdresarZaznamu.clear();
  AdresarArchivu.clear();
  VychoziKonstantyOblasti();
  SouborDeniku.Close();
  DenikOtevren = 0;
  CasText.clear();
  OblastNastavena = StartPovolen = VysledekKontroly = 0;
  CekaNaStart = 1;
  PozadavekUkonceni = 0;
  KonecProbiha = OblastUzavrena = 0;
  NovyStartProbiha = ZavreniOdlozeno = 0;
  PanelNastaveniOtevren = 0;
  PresahujiciObrazovka = RezimZmenen = 0;
  PuvodniSirkaObrazovky = PuvodniVyskaObrazovky = 0;
  // This edge and the 3 lists below both belong to the basic layout; the wide one uses 427 and 4.
  LevyOkrajHlavicky = 400;
  PocetSeznamuVlaku = 3;
  IntervalMimoradnych = 0;
  PoziceSifry = 1;
  SimulacniCas = 650;
  CelaSekunda = BlikPomaly = BlikRychly = FazeBlikani = 0;
  Pauza = 0;
  PozadavekKonce = 0;
  CasHHMM.clear();
  StartHodina = StartMinuta = 0;
  ZacatekZprav = 0;
  SirkaPrvnihoRezimu = VyskaObrazovky = SirkaNejvetsihoRezimu = VyskaNejvetsihoRezimu = 0;
  RozlozeniPovoleno = 0;
  HloubkaRozlozeni = 0;
  SirkaRozlozeni = SirkaKresleni = 0;
  Minimalizovano = 0;
  PevnaSirkaOkna = PevnaVyskaOkna = 0;
  CasPC = TCasPC{};
  KlikX = KlikY = 0;
  KlikTlacitko = 0;
  MysX = MysY = 0;
  MysPritomna = 1;
  PosledniVlakInfo = PosledniSouhlasInfo = 0;
  VynulujTikAKontrolu();
  VynulujZaznamyOblasti();
}
