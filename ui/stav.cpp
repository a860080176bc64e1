#include "ui/stav.h"

TTelvo* Telvo = nullptr;
int32_t KlikX = 0, KlikY = 0;
int32_t KlikTlacitko = 0;
int32_t MysX = 0, MysY = 0;
int32_t OtevrenaOkna = 0;
uint8_t PocetOblasti = 0;
uint16_t OdpocetOblasti = 0;
std::string PosledniOblast;
PevnePole<TUlozenaVolba, 1, 20> UlozeneVolbyCest;
uint8_t MysPritomna = 1;

// ==== Hover display (panel3) ===============================================
uint16_t PosledniVlakInfo = 0;
uint16_t PosledniSouhlasInfo = 0;
// ==== end of hover display =================================================

void VynulujStavRozhrani() {
  KlikX = KlikY = 0;
  KlikTlacitko = 0;
  MysX = MysY = 0;
  OtevrenaOkna = 0;
  PocetOblasti = 0;
  OdpocetOblasti = 0;
  PosledniOblast.clear();
  UlozeneVolbyCest = {};
  MysPritomna = 1;
  PosledniVlakInfo = 0;
  PosledniSouhlasInfo = 0;
}
