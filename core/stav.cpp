#include "core/stav.h"

TNastaveni Nastaveni;
uint32_t RandSeed = 0;
std::string KodOblasti;
std::string AdresarDat;
plat::File SouborDeniku;
uint8_t DenikOtevren = 0;
std::string CasText;
uint8_t OblastNastavena = 0;
uint8_t StartPovolen = 0;
uint8_t VysledekKontroly = 0;
uint8_t CekaNaStart = 1;
uint8_t PozadavekUkonceni = 0;
uint8_t PresahujiciObrazovka = 0;
uint8_t RezimZmenen = 0;
int32_t PuvodniSirkaObrazovky = 0;
int32_t PuvodniVyskaObrazovky = 0;
int32_t LevyOkrajHlavicky = 400;
uint8_t PocetSeznamuVlaku = 3;
plat::File SouborNastaveni;
uint8_t SouborNastaveniOtevren = 0;
double IntervalMimoradnych = 0;
int32_t PoziceSifry = 1;

// ==== Clock, blink steps, pause and run flags ===============================
int32_t SimulacniCas = 650;
uint8_t CelaSekunda = 0;
uint8_t BlikPomaly = 0;
uint8_t BlikRychly = 0;
uint8_t FazeBlikani = 0;
uint8_t Pauza = 0;
uint8_t PozadavekKonce = 0;
uint8_t StylKresleni = 1;
std::string CasHHMM;
uint8_t StartHodina = 0;
uint8_t StartMinuta = 0;
uint8_t KrokStartovniHodiny = 1;
uint16_t ZacatekZprav = 0;
// ==== end of clock, blink steps, pause and run flags ========================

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
}
// ==== end of area records ===================================================

void VynulujStavJadra() {
  Nastaveni = TNastaveni{};
  RandSeed = 0;
  KodOblasti.clear();
  AdresarDat.clear();
  SouborDeniku.Close();
  DenikOtevren = 0;
  CasText.clear();
  OblastNastavena = StartPovolen = VysledekKontroly = 0;
  CekaNaStart = 1;
  PozadavekUkonceni = 0;
  PresahujiciObrazovka = RezimZmenen = 0;
  PuvodniSirkaObrazovky = PuvodniVyskaObrazovky = 0;
  LevyOkrajHlavicky = 400;
  PocetSeznamuVlaku = 3;
  SouborNastaveni.Close();
  SouborNastaveniOtevren = 0;
  IntervalMimoradnych = 0;
  PoziceSifry = 1;
  SimulacniCas = 650;
  CelaSekunda = BlikPomaly = BlikRychly = FazeBlikani = 0;
  Pauza = 0;
  PozadavekKonce = 0;
  StylKresleni = 1;
  CasHHMM.clear();
  StartHodina = StartMinuta = 0;
  KrokStartovniHodiny = 1;
  ZacatekZprav = 0;
  VynulujZaznamyOblasti();
}
