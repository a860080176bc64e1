#include "ui/stav.h"

TTelvo* Telvo = nullptr;
int32_t OtevrenaOkna = 0;
uint8_t PocetOblasti = 0;
uint16_t OdpocetOblasti = 0;
std::string PosledniOblast;
PevnePole<TUlozenaVolba, 1, 20> UlozeneVolbyCest;

void VynulujStavRozhrani() {
  OtevrenaOkna = 0;
  PocetOblasti = 0;
  OdpocetOblasti = 0;
  PosledniOblast.clear();
  UlozeneVolbyCest = {};
}
