#include "core/stav.h"

TNastaveni Nastaveni;
uint32_t RandSeed = 0;
std::string KodOblasti;
std::string AdresarDat;
std::string AdresarZaznamu;
std::string AdresarArchivu;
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
int32_t PoziceSifry = 1;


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

namespace {
void VynulujZaznamyOblasti() {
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
  TabulkaPosunu = {};
}

}  // namespace

// The values every area starts from before its own row is applied.
void VychoziKonstantyOblasti() {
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
  PoziceSifry = 1;
  VynulujZaznamyOblasti();
}
