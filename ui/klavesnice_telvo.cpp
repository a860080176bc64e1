// The editions' keyboard map: the universal program's with the rows below
// changed or taken out. Every key is taken at once (their tick resets no
// lock). The F-keys that act under the cursor put their short prefix before
// their diary lines. There is no ENTER, no CAPS LOCK, no timetable-graph
// window on SPACE or ESC, and no train to shunting unit and back by key.
#include <string>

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

template <char F, void (*Prikaz)()>
void SPredponou(uint16_t) {
  TextKlavesy = std::string{'F', F, '-'};
  Prikaz();
}
void InfoVlaku() { ZobrazInfoPodKurzorem(1); }

// Rows with no command take the key out of the map.
// clang-format off
constexpr TKlavesa kZmeny[] = {
    {plat::vk::kReturn, kBez, "", nullptr},
    {plat::vk::kCapital, kBez, "", nullptr},
    {plat::vk::kEscape, kBez, "OdlozSimulator", Esc},
    {plat::vk::kSpace, kBez, "ZkratCekaniKontroly", Mezernik},
    {plat::vk::kF1, kBez, "ZobrazInfoPodKurzorem(1)", SPredponou<'1', InfoVlaku>},
    {plat::vk::kF2, kBez, "ZobrazInfoObjektu", SPredponou<'2', ZobrazInfoObjektu>},
    {plat::vk::kF3, kBez, "ZobrazSeznamVlakuKoleje", SPredponou<'3', ZobrazSeznamVlakuKoleje>},
    {plat::vk::kF5, kBez, "ZkratVlakPodKurzorem", SPredponou<'5', ZkratVlakPodKurzorem>},
    {plat::vk::kF7, kBez, "KlavesaJizdniRadVlaku", SPredponou<'7', KlavesaJizdniRadVlaku>},
    {plat::vk::kF8, kShift, "", nullptr},
    {plat::vk::kF8, kCtrlShift, "", nullptr},
    {plat::vk::kF9, kShift, "", nullptr},
    {plat::vk::kF9, kCtrlShift, "", nullptr},
};
// clang-format on

const TKlavesa* NajdiKlavesuTelvo(uint16_t klavesa, uint8_t modifikatory) {
  if (const TKlavesa* k = NajdiKlavesu(kZmeny, klavesa, modifikatory)) return k->proved ? k : nullptr;
  return NajdiKlavesu(MapaKlaves(), klavesa, modifikatory);
}

}  // namespace

std::string_view PrikazKlavesyTelvo(uint16_t klavesa, uint8_t modifikatory) {
  const TKlavesa* k = NajdiKlavesuTelvo(klavesa, modifikatory);
  return k ? k->prikaz : std::string_view();
}

void ZpracujKlavesuTelvo(uint16_t klavesa, uint8_t modifikatory) {
  TextKlavesy = "";
  ProvedRadekKlavesy(NajdiKlavesuTelvo(klavesa, modifikatory), klavesa);
}
