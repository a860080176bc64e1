/*
 * Holds the storage behind the interlocking's globals and returns it to start values at three
 * depths. VynulujSeznamyCest clears the route lists with their per-slot arrays,
 * VynulujStavZabezpeceni calls it and then resets the remaining values, and VynulujBehZabezpeceni
 * touches just two markers and leaves set routes standing. Arrays beside a list share its slot
 * number, so entry 7 of a V array belongs to the route in slot 7 of SeznamCestV. Start values
 * stand both at the definition and in the reset, and the two must be changed together.
 */
#include "interlocking/stav.h"

namespace {

// A list whose every slot is free.
template <long N>
PevnePole<TJizdniCesta, 1, N> VolnySeznam() {
  PevnePole<TJizdniCesta, 1, N> s;
  for (TJizdniCesta& c : s) c = "*";
  return s;
}

}  // namespace

// A free slot is the string "*", not a default value, so the three lists are filled here and do
// not go through Vynuluj.
PoSlotechV<TJizdniCesta> SeznamCestV = VolnySeznam<kSlotuV>();
PoSlotechH<TJizdniCesta> SeznamCestH = VolnySeznam<kSlotuH>();
PoSlotechP<TJizdniCesta> SeznamCestP = VolnySeznam<kSlotuP>();
PoSlotechV<uint8_t> RychlostVlakovychCestMs;
PoSlotechV<int32_t> RychlostCestyV;
PoSlotechV<uint8_t> RychlostPohybuV;
PoSlotechH<uint8_t> RychlostPohybuH;
PoSlotechP<uint8_t> RychlostPohybuP;
PoSlotechV<TCasyPohybu> CasyPohybuV;
PoSlotechH<TCasyPohybu> CasyPohybuH;
PoSlotechP<TCasyPohybu> CasyPohybuP;
PoSlotechV<int32_t> DrahaPohybuV;
PoSlotechH<int32_t> DrahaPohybuH;
PoSlotechP<int32_t> DrahaPohybuP;
PoSlotechV<int32_t> CilPohybuV;
PoSlotechH<int32_t> CilPohybuH;
PoSlotechP<int32_t> CilPohybuP;
PoSlotechV<uint8_t> PoziceVCesteV;
PoSlotechH<uint8_t> PoziceVCesteH;
PoSlotechP<uint8_t> PoziceVCesteP;
PoSlotechV<uint8_t> PocatekPohybuV;
PoSlotechH<uint8_t> PocatekPohybuH;
PoSlotechP<uint8_t> PocatekPohybuP;
PoSlotechV<ShortString<3>> PrejezdyCestyV;
PoSlotechH<ShortString<3>> PrejezdyCestyH;
PoSlotechP<ShortString<3>> PrejezdyCestyP;
PoSlotechV<ShortString<3>> ZadanePrejezdyCestyV;
PoSlotechH<ShortString<3>> ZadanePrejezdyCestyH;
PoSlotechP<ShortString<3>> ZadanePrejezdyCestyP;
PoSlotechV<uint8_t> PrejezdPozadanV;
PoSlotechH<uint8_t> PrejezdPozadanH;
PoSlotechP<uint8_t> PrejezdPozadanP;
PoSlotechV<uint8_t> PrejezdPotvrzenV;
PoSlotechH<uint8_t> PrejezdPotvrzenH;
PoSlotechP<uint8_t> PrejezdPotvrzenP;
PevnePole<TKandidatniCesta, 1, 5> KandidatniCesty;
uint8_t UvolnitPrejezdy = 1;
PevnePole<uint8_t, 1, kMezPrejezdu> PocetPriblizeni;
uint16_t RychlostHledaneCesty = 0;
long KurzorUklidu = 1;
TStavHledani StavHledani;
bool CestaPresObracenyDil = false;
char PismenoFronty = 'A';
uint8_t RychlostCestyKmH = 160;
uint8_t RychlostNavestiMs = 0;
uint8_t RychlostKandidataMs = 0;
uint16_t VlakKontroly = 0;
std::string TextVlakuKontroly;
std::string DruhVlakuKontroly = "##";
bool VlakKontrolyTridyT = false;
uint16_t VysledekKontrolyGVD = 0;
PevnePole<int32_t, 'A', 'Z'> PocetPrestavovanychVyhybek;
uint16_t VylukaTrat = 0;
int32_t VylukaZacatek = 0;
int32_t VylukaDelka = 0;
int32_t VylukaStav = 0;
int32_t VylukaTermin = 2147483647;

uint16_t KolejCekajicihoVlaku = 0;
uint16_t TratCekajicihoVlaku = 0;
uint8_t PrvniUsekCekani = 0;
uint8_t PosledniUsekCekani = 0;

PevnePole<uint8_t, 'A', 'Z'> AutomatikaStanic;

namespace {

template <typename Pole>
void Vynuluj(Pole& p) {
  p = {};
}

}  // namespace

// Routes and their per-slot data are cleared together, so that a freed slot keeps no times,
// positions or crossing flags of its last route. A signal's OdkazCesty lies outside these arrays
// and is not touched here.
void VynulujSeznamyCest() {
  // A new run or a loaded area starts with no turnout moving: a count left
  // over from the last run would block its station's throws for good.
  PocetPrestavovanychVyhybek = {};
  SeznamCestV = VolnySeznam<kSlotuV>();
  SeznamCestH = VolnySeznam<kSlotuH>();
  SeznamCestP = VolnySeznam<kSlotuP>();
  Vynuluj(RychlostVlakovychCestMs);
  Vynuluj(RychlostCestyV);
  Vynuluj(RychlostPohybuV);
  Vynuluj(RychlostPohybuH);
  Vynuluj(RychlostPohybuP);
  Vynuluj(CasyPohybuV);
  Vynuluj(CasyPohybuH);
  Vynuluj(CasyPohybuP);
  Vynuluj(DrahaPohybuV);
  Vynuluj(DrahaPohybuH);
  Vynuluj(DrahaPohybuP);
  Vynuluj(CilPohybuV);
  Vynuluj(CilPohybuH);
  Vynuluj(CilPohybuP);
  Vynuluj(PoziceVCesteV);
  Vynuluj(PoziceVCesteH);
  Vynuluj(PoziceVCesteP);
  Vynuluj(PocatekPohybuV);
  Vynuluj(PocatekPohybuH);
  Vynuluj(PocatekPohybuP);
  Vynuluj(PrejezdyCestyV);
  Vynuluj(PrejezdyCestyH);
  Vynuluj(PrejezdyCestyP);
  Vynuluj(ZadanePrejezdyCestyV);
  Vynuluj(ZadanePrejezdyCestyH);
  Vynuluj(ZadanePrejezdyCestyP);
  Vynuluj(PrejezdPozadanV);
  Vynuluj(PrejezdPozadanH);
  Vynuluj(PrejezdPozadanP);
  Vynuluj(PrejezdPotvrzenV);
  Vynuluj(PrejezdPotvrzenH);
  Vynuluj(PrejezdPotvrzenP);
}

void VynulujStavZabezpeceni() {
  VynulujSeznamyCest();
  AutomatikaStanic = {};
  Vynuluj(KandidatniCesty);
  // Zero would be wrong here: the crossing counts could not fall after the reset.
  UvolnitPrejezdy = 1;
  Vynuluj(PocetPriblizeni);
  RychlostHledaneCesty = 0;
  StavHledani = {};
  CestaPresObracenyDil = false;
  PismenoFronty = 'A';
  RychlostCestyKmH = 160;
  RychlostNavestiMs = 0;
  RychlostKandidataMs = 0;
  VlakKontroly = 0;
  TextVlakuKontroly.clear();
  DruhVlakuKontroly = "##";
  VlakKontrolyTridyT = false;
  VysledekKontrolyGVD = 0;
  VylukaTrat = 0;
  VylukaZacatek = 0;
  VylukaDelka = 0;
  VylukaStav = 0;
  // The largest 32-bit value lies beyond any clock time; 0 would be a deadline already past.
  VylukaTermin = 2147483647;
  KolejCekajicihoVlaku = 0;
  TratCekajicihoVlaku = 0;
  PrvniUsekCekani = 0;
  PosledniUsekCekani = 0;
  KurzorUklidu = 1;
}

// The H and P positions, the movement times and the route strings keep their values, so this
// cannot stand in for VynulujSeznamyCest.
void VynulujBehZabezpeceni() {
  Vynuluj(PoziceVCesteV);
  KurzorUklidu = 1;
}
