// The editions' keyboard map. Every key is taken at once (their tick resets
// no lock). The F-keys that act under the cursor put their short prefix
// before their diary lines. Against the universal program's map there is no
// ENTER, no CAPS LOCK, no timetable-graph window on SPACE or ESC, and no
// train to shunting unit and back by key.
#include "core/stav.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prestaveni.h"
#include "platform/app.h"
#include "ui/klavesnice.h"
#include "ui/klavesy.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/stav.h"

namespace {

using namespace klavesy;

// ESC puts the simulator aside: due throws finished, paused, minimised.
void Esc(uint16_t) {
  DokonciPrestaveniDo(500);
  if (!Pauza) PrepniPauzu(0);
  MinimalizujObnov(0);
}

// SPACE shortens the pauses of the data check, and does nothing else.
void Mezernik(uint16_t) {
  if (KontrolaProbiha == 1) KontrolaProbiha = 0;
}

void F1(uint16_t) {
  TextKlavesy = "F1-";
  ZobrazInfoPodKurzorem(1);
}
void F2(uint16_t) {
  TextKlavesy = "F2-";
  ZobrazInfoObjektu();
}
void F3(uint16_t) {
  TextKlavesy = "F3-";
  ZobrazSeznamVlakuKoleje();
}
void F5(uint16_t) {
  TextKlavesy = "F5-";
  ZkratVlakPodKurzorem();
}
void F7(uint16_t) {
  TextKlavesy = "F7-";
  KlavesaJizdniRadVlaku();
}

// clang-format off
constexpr TKlavesa kMapa[] = {
    {plat::vk::kEscape, kBez, "OdlozSimulator", Esc},
    {plat::vk::kSpace, kBez, "ZkratCekaniKontroly", Mezernik},
    {plat::vk::kLeft, kBez, "HakKlavesnice", Hak},
    {plat::vk::kRight, kBez, "HakKlavesnice", Hak},
    {plat::vk::kUp, kBez, "ZvysRychlost", Rychleji},
    {plat::vk::kDown, kBez, "SnizRychlost", Pomaleji},
    {'0', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {'1', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {'2', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {'3', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {'4', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {'5', kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 0, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 1, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 2, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 3, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 4, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {plat::vk::kNumpad0 + 5, kBez, "ZpracujCislicovouKlavesu", Cislice},
    {kLevaWindows, kBez, "MinimalizujObnov", KlavesaWindows},
    {plat::vk::kAdd, kBez, "ZvysCetnostMimoradnych", VicMimoradnych},
    {plat::vk::kSubtract, kBez, "SnizCetnostMimoradnych", MeneMimoradnych},
    {plat::vk::kF1, kBez, "ZobrazInfoPodKurzorem(1)", F1},
    {plat::vk::kF2, kBez, "ZobrazInfoObjektu", F2},
    {plat::vk::kF2, kAlt, "UlozObrazPanelu", AltF2},
    {plat::vk::kF3, kBez, "ZobrazSeznamVlakuKoleje", F3},
    {plat::vk::kF4, kBez, "ZobrazSmerTrati", F4},
    {plat::vk::kF4, kAlt, "PozadavekKonce", AltF4},
    {plat::vk::kF5, kBez, "ZkratVlakPodKurzorem", F5},
    {plat::vk::kF5, kCtrl, "KlavesaZrusKontroluSmeru", CtrlF5},
    {plat::vk::kF5, kAlt, "KlavesaZmenaSmeru", AltF5},
    {plat::vk::kF7, kBez, "KlavesaJizdniRadVlaku", F7},
    {plat::vk::kF8, kBez, "KlavesaLokomotivaNaPosun", F8},
    {plat::vk::kF8, kCtrl, "KlavesaOdvesVozy", CtrlF8},
    {plat::vk::kF8, kAlt, "KlavesaOdvesPostrk", AltF8},
    {plat::vk::kF9, kBez, "ZobrazInfoPodKurzorem(2)", F9},
    {plat::vk::kF9, kCtrl, "KlavesaPrivesLokomotivu", CtrlF9},
    {plat::vk::kF10, kBez, "PrepniPauzu", F10},
    {plat::vk::kF10, kShift, "UkonciProgram", ShiftF10},
    {plat::vk::kF11, kBez, "MinimalizujObnov(1)", F11},
    {plat::vk::kF12, kBez, "ZobrazVariantniBody", F12},
    {plat::vk::kF12, kShift, "ZobrazVariantniBody", F12},
};
// clang-format on

}  // namespace

std::string_view PrikazKlavesyTelvo(uint16_t klavesa, uint8_t modifikatory) {
  const TKlavesa* k = NajdiKlavesu(kMapa, klavesa, modifikatory);
  return k ? k->prikaz : std::string_view();
}

void ZpracujKlavesuTelvo(uint16_t klavesa, uint8_t modifikatory) {
  TextKlavesy = "";
  ProvedKlavesuZMapy(kMapa, klavesa, modifikatory);
}
