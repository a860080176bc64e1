#include "panel/stav.h"

#include "panel/kresleni.h"

PevnePole<plat::Rgb, 0, 22> Paleta = VychoziPaleta();
uint16_t SirkaTextu = 0;

void (*RozvrhniHlavniFormular)(int, int) = nullptr;
void (*ZobrazInfoKolejeHak)(long) = nullptr;
void (*ZobrazInfoVlakuHak)(long, long, long, uint8_t) = nullptr;
uint8_t VybranaZalozka = 1;
PevnePole<ShortString<132>, 1, 4> SeznamyVlaku;
uint8_t PosunSlunce = 1;
uint16_t DenVRoce = 0;
uint8_t Leto = 0;
uint8_t FazeDne = 0;

// ==== Line tracks, consent boxes, crossings and marks ======================
// ==== end of line tracks, consent boxes, crossings and marks ===============
// ==== Station queues, message lines, pause and blinking lamps (panel3) =====
uint8_t OtevrenyZasobnik = 0;
PevnePole<uint8_t, 1, 5> VyberZasobniku;
TPoziceMysi PoziceMysiPredMenu;
uint16_t XPovelu = 0;
int32_t KonecHlaseni = 2147483647;
int32_t KonecSeznamu = 2147483647;
uint16_t PocetZprav = 0;
ShortString<60> InfoText;
uint8_t DruhCesty = 0;
int32_t KonecVariantnichBodu = 2147483647;
TBlikajiciSvetlo BlikajiciSvetlo1;
TBlikajiciSvetlo BlikajiciSvetlo2;
uint16_t VybraneNavestidlo = 0;
uint16_t DetailPrejezduId = 0;
int32_t KonecDetailu = 2147483647;
uint8_t ZobrazitSmerTrati = 1;

void VynulujBehPanelu() {
  KonecHlaseni = KonecSeznamu = KonecVariantnichBodu = KonecDetailu = 2147483647;
  ZnackaPoruchy = 2147483647;
  PocetZprav = 0;
}

namespace {
void VynulujZasobnikyAZpravy() {
  OtevrenyZasobnik = 0;
  VyberZasobniku = {};
  PoziceMysiPredMenu = {};
  XPovelu = 0;
  VynulujBehPanelu();
  InfoText = "";
  DruhCesty = 0;
  BlikajiciSvetlo1 = BlikajiciSvetlo2 = {};
  VybraneNavestidlo = DetailPrejezduId = 0;
  ZobrazitSmerTrati = 1;
}
}  // namespace
// ==== end of station queues, message lines, pause and blinking lamps ========
// ==== panel1: flags read by the drawing of pieces and signals ===============
uint8_t SimulaceNespustena = 1;
uint8_t PlnePrekresleni = 0;
uint8_t ZruseniCesty = 0;
std::string ZapocteneVazby;
int32_t ZnackaPoruchy = 2147483647;
long VyhybkaPoruchy = 0;
// ==== end panel1 ============================================================
// ==== Element menus =========================================================
TPopiskyMenu PopiskyMenu = VychoziPopiskyMenu();
uint16_t PrvekMenu = 0;
uint8_t CisloMenu = 0;
uint8_t OtevreneMenu = 0;
uint8_t VybranaPolozka = 0;
int32_t PolozkaRychlosti = 0;
uint8_t StaniceMenu = 0;
PevnePole<uint8_t, 'A', 'Z'> AutomatikaStanice;
std::string SouborSeznamuVlaku;
TPoziceMysi PoziceKlidu;

namespace {
void VynulujMenu() {
  PopiskyMenu = VychoziPopiskyMenu();
  PrvekMenu = 0;
  CisloMenu = 0;
  OtevreneMenu = 0;
  VybranaPolozka = 0;
  PolozkaRychlosti = 0;
  StaniceMenu = 0;
  AutomatikaStanice = {};
  SouborSeznamuVlaku.clear();
  PoziceKlidu = {};
}
}  // namespace
// ==== end element menus =====================================================

void VynulujStavPanelu() {
  Paleta = VychoziPaleta();
  SirkaTextu = 0;
  VybranaZalozka = 1;
  SeznamyVlaku = {};
  PosunSlunce = 1;
  DenVRoce = 0;
  Leto = 0;
  FazeDne = 0;
  // line tracks, consent boxes, crossings and marks
  VynulujZasobnikyAZpravy();
  SimulaceNespustena = 1;  // panel1
  PlnePrekresleni = 0;     // panel1
  ZruseniCesty = 0;        // panel1
  ZapocteneVazby.clear();
  VyhybkaPoruchy = 0;
  VynulujMenu();
}
