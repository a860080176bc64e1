/*
 * Holds the timetable's shared state: the loaded file and day list, the pointers for releasing
 * trains, the run-schedule records and the results that start lookups leave behind. Code elsewhere
 * reads and writes these variables directly, so their starting values act as "nothing yet" marks.
 * One function returns all of them to those values, the other only the few that belong to a run.
 */
#include "timetable/stav.h"

// ==== Timetable file, day list and release of trains ======================
TSouborGVD SouborGVD;
// Filled from index 0, so the valid entries end at PocetVlakuDne - 1; ZaznamyHDKV below counts
// from 1 up to and including PocetZaznamuHDKV.
PevnePole<TVlakDne, 0, 2000> VlakyDne;
uint16_t PocetVlakuDne = 0;
uint8_t MaxZpozdeniVstupu = 20;
uint16_t PocetRadkuGVD = 0;
uint16_t PocetRadkuVlaku = 0;
uint16_t PocetNahodnychRadku = 0;
uint16_t PocetNecasovanychRadku = 0;
uint16_t PrvniRadekVlaku = 65535;
uint16_t PrvniNecasovanyRadek = 0;
uint16_t PosledniSablonaTrasy = 0;
uint16_t ZacatekSablonTras = 0;
uint16_t UkazatelSablonTras = 0;
uint16_t UkazatelTrasy = 0;
uint16_t UkazatelVypousteni = 0;
uint16_t UkazatelZpozdeni = 0;
int32_t CasPoslednihoVypusteni = 0;
ShortString<146> RadekVypousteni;
uint16_t NahodnyRadek = 0;
ShortString<255> PouziteNahodneVlaky = "9999.";
TPametPouzitych PametPouzitych;
uint8_t GVDNacteno = 0;
// Belongs to the line last looked up: the lookups save it on each hit and put it back, cut to 30
// characters, once their loop is over.
std::string PoznamkaRadku;
char CilovaStaniceRadku = ' ';
// 24 means no reference hour. The situation loader sets the start hour and returns to 24 on each
// exit; RadekBezReference switches to 24 for one lookup and then restores the hour.
uint8_t ReferencniHodina = 24;
char PismenoSudych = 'A';
char PismenoLichych = 'a';
uint8_t BezTrestuZpozdeni = 0;
// ==== end of timetable file, day list and release of trains ===============
uint8_t StartZeZaznamu = 0;

char ZvolenySlot = '@';
uint8_t NacitaniStartu = 0;

int32_t SekundyDoOdjezdu = 0;
uint16_t PozadavekTrasy = 0;
uint8_t CekaNaCilTrasy = 0;

// The largest int32_t, a time the clock does not pass, so no event is due.
int32_t CasNahodneUdalosti = 2147483647;
int32_t CasRezerva = 0;
PevnePole<ShortString<146>, 1, 2> RezervniRadky;
uint16_t UkazatelHDKV = 0;
std::string KoloHDKV;
std::vector<long> CekajiciZaznamyHDKV;
PevnePole<TZaznamHDKV, 1, kMaxZaznamuHDKV> ZaznamyHDKV;
uint16_t PocetZaznamuHDKV = 0;
int32_t StatickaSituace = 0;
uint8_t PocetUmistenych = 0;
uint8_t Prevzato = 0;
char PrevzataStanice = ' ';
// Set from the first letter of the record's place name before any lookup for that record, since
// the lookups compare stops against it.
char StaniceZaznamu = ' ';
char StaniceObratu = ' ';
std::string NalezenyRadekVlaku;
std::string StaniceZaznamuHDKV;
char NejnovejsiSlot = '@';
int32_t NejnovejsiCasZaznamu = 0;
std::string NenactenyZaznam;
uint8_t ZaznamOdmitnut = 0;
uint8_t ZaznamNeulozen = 0;
std::string NeulozenyZaznam;
PevnePole<uint8_t, 1, 100> DostupneStatickeSituace;

TVypousteni PraceVypousteni;

// Repeats the initial values above by hand, so a new variable or a changed default must be entered
// in both places. Counts are cleared together with their arrays; a count left behind would let
// loops walk over blank entries.
void VynulujStavJizdnihoRadu() {
  SouborGVD = {};
  PraceVypousteni = {};
  SekundyDoOdjezdu = 0;
  VlakyDne = {};
  PocetVlakuDne = 0;
  MaxZpozdeniVstupu = 20;
  PocetRadkuGVD = 0;
  PocetRadkuVlaku = 0;
  PocetNahodnychRadku = 0;
  PocetNecasovanychRadku = 0;
  PrvniRadekVlaku = 65535;
  PrvniNecasovanyRadek = 0;
  PosledniSablonaTrasy = 0;
  ZacatekSablonTras = 0;
  UkazatelSablonTras = 0;
  UkazatelTrasy = 0;
  UkazatelVypousteni = 0;
  UkazatelZpozdeni = 0;
  CasPoslednihoVypusteni = 0;
  RadekVypousteni = "";
  NahodnyRadek = 0;
  PouziteNahodneVlaky = "9999.";
  PametPouzitych = {};
  GVDNacteno = 0;
  PoznamkaRadku.clear();
  CilovaStaniceRadku = ' ';
  ReferencniHodina = 24;
  PismenoSudych = 'A';
  PismenoLichych = 'a';
  BezTrestuZpozdeni = 0;
  StartZeZaznamu = 0;
  ZvolenySlot = '@';
  NacitaniStartu = 0;
  PozadavekTrasy = 0;
  CekaNaCilTrasy = 0;
  CasNahodneUdalosti = 2147483647;
  CasRezerva = 0;
  RezervniRadky = {};
  UkazatelHDKV = 0;
  KoloHDKV.clear();
  CekajiciZaznamyHDKV.clear();
  ZaznamyHDKV = {};
  PocetZaznamuHDKV = 0;
  StatickaSituace = 0;
  PocetUmistenych = 0;
  Prevzato = 0;
  PrevzataStanice = ' ';
  StaniceZaznamu = ' ';
  StaniceObratu = ' ';
  NalezenyRadekVlaku.clear();
  StaniceZaznamuHDKV.clear();
  NejnovejsiSlot = '@';
  NejnovejsiCasZaznamu = 0;
  ZaznamOdmitnut = 0;
  ZaznamNeulozen = 0;
  NeulozenyZaznam.clear();
  NenactenyZaznam.clear();
  DostupneStatickeSituace = {};
}

// Leaves the loaded timetable, the day list and the used random trains alone. CasRezerva becomes
// 1200 here but 0 in the full reset, so when both run, the later call decides it.
void VynulujBehJizdnihoRadu() {
  PocetUmistenych = 0;
  RadekVypousteni = "";
  RezervniRadky = {};
  CasRezerva = 1200;
  CasNahodneUdalosti = 2147483647;
  PismenoSudych = 'A';
  PismenoLichych = 'a';
}
