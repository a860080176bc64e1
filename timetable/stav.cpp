#include "timetable/stav.h"

// ==== Day's train list ======================================================
PevnePole<TVlakDne, 0, 2000> VlakyDne;
uint16_t PocetVlakuDne = 0;
uint16_t PrvniNecasovanyRadek = 0;
uint16_t UkazatelVypousteni = 0;
// ==== end of day's train list ===============================================
uint8_t StartZeZaznamu = 0;

char ZvolenySlot = '@';
uint8_t NacitaniStartu = 0;

int32_t SekundyDoOdjezdu = 0;
uint16_t PozadavekTrasy = 0;
uint8_t CekaNaCilTrasy = 0;

void VynulujStavJizdnihoRadu() {
  SekundyDoOdjezdu = 0;
  VlakyDne = {};
  PocetVlakuDne = 0;
  PrvniNecasovanyRadek = 0;
  UkazatelVypousteni = 0;
  StartZeZaznamu = 0;
  ZvolenySlot = '@';
  NacitaniStartu = 0;
  PozadavekTrasy = 0;
  CekaNaCilTrasy = 0;
}

void VynulujBehJizdnihoRadu() {}
