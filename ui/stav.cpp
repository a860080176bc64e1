/*
 * Defines the variables that the interface code shares, each with its start value, and the reset
 * that assigns those values again. A variable added here needs the same value in both places, or a
 * reset run starts differently from a fresh one.
 */
#include "ui/stav.h"

TTelvo* Telvo = nullptr;
void (*UkonceniProgramu)() = nullptr;
int32_t OtevrenaOkna = 0;
uint16_t VlakZadani = 0;
uint8_t PocetOblasti = 0;
uint16_t OdpocetOblasti = 0;
std::string PosledniOblast;
uint8_t OblastOdmitnuta = 0;
PevnePole<uint16_t, 1, 5> BodyCesty;
uint8_t IndexBoduCesty = 1;
PevnePole<uint16_t, 1, 5> VariantniBodyCesty;
char StanicePozadavku = ' ';
char StaniceBodu = ' ';
char StaniceNavestidla = ' ';
uint8_t SmerPozadavku = 0;
uint8_t SmerBodu = 0;
uint16_t NavestidloVCRP = 0;
PevnePole<TUlozenaCesta, 1, kUlozenychCest> UlozeneCesty;
uint8_t KonecVeSkupine = 0;
uint8_t StavPripoje = 0;
uint16_t CekajiciVlak = 0;
char StaniceCekajiciho = ' ';
uint16_t OcekavanyVlak = 0;
char StaniceOcekavaneho = ' ';
uint16_t PosledniOknoKoleje = 0;
uint16_t PosledniOknoVlaku = 0;
int32_t ZacatekKlidu = 0;
ShortString<60> TextKlavesy;

// Only variables change here: Telvo keeps its form and no panel is hidden, so an open text window
// can outlive its count in OtevrenaOkna.
void VynulujStavRozhrani() {
  OtevrenaOkna = 0;
  VlakZadani = 0;
  PocetOblasti = 0;
  OdpocetOblasti = 0;
  PosledniOblast.clear();
  OblastOdmitnuta = 0;
  BodyCesty = {};
  // Goes back together with BodyCesty: 1 is the arrays' first index and means 1 - 1 = 0 points.
  IndexBoduCesty = 1;
  VariantniBodyCesty = {};
  StanicePozadavku = StaniceBodu = StaniceNavestidla = ' ';
  SmerPozadavku = SmerBodu = 0;
  NavestidloVCRP = 0;
  UlozeneCesty = {};
  KonecVeSkupine = 0;
  StavPripoje = 0;
  CekajiciVlak = OcekavanyVlak = 0;
  StaniceCekajiciho = StaniceOcekavaneho = ' ';
  PosledniOknoKoleje = PosledniOknoVlaku = 0;
  ZacatekKlidu = 0;
  TextKlavesy = "";
}
