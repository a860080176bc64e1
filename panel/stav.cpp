#include "panel/stav.h"

#include "panel/kresleni.h"

PevnePole<plat::Rgb, 0, 22> Paleta = VychoziPaleta();
uint16_t SirkaTextu = 0;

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
std::string InfoText;
uint8_t VybranaZalozka = 1;
int32_t KonecVariantnichBodu = 2147483647;
uint8_t PosunSlunce = 1;

void VynulujStavPanelu() {
  Paleta = VychoziPaleta();
  SirkaTextu = 0;
  SirkaPrvnihoRezimu = VyskaObrazovky = SirkaNejvetsihoRezimu = VyskaNejvetsihoRezimu = 0;
  RozlozeniPovoleno = 0;
  HloubkaRozlozeni = 0;
  SirkaRozlozeni = SirkaKresleni = 0;
  Minimalizovano = 0;
  PevnaSirkaOkna = PevnaVyskaOkna = 0;
  CasPC = TCasPC{};
  InfoText.clear();
  VybranaZalozka = 1;
  KonecVariantnichBodu = 2147483647;
  PosunSlunce = 1;
}
