/*
 * Maps a key and its shift byte to a function and runs it. A press enters through ZpracujKlavesu,
 * which either passes it to the editions' handler or, unless another key is still recorded, hands
 * it to ProvedKlavesu; that looks it up in one table and calls the entry. The functions here are
 * mostly thin: they set shared settings, requests or remembered windows and leave the work to
 * other modules. The same table also gives the name of a key's command, so a new key needs just
 * one entry.
 */
#include "ui/klavesnice.h"

#include <string>

#include "core/denik.h"
#include "core/kontrola.h"
#include "core/nastaveni.h"
#include "core/nastaveni_soubor.h"
#include "core/sifra.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "movement/kroky.h"
#include "panel/hlaseni.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "panel/stanicni_znacky.h"
#include "panel/ukazatele.h"
#include "platform/app.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

// Shift bytes of the rows of the map.
constexpr uint8_t kBez = 0, kShift = 1, kAlt = 2, kCtrl = 4, kCtrlShift = 5;
constexpr uint16_t kLevaWindows = 91;

bool JeZobrazen(const plat::Control& c) { return c.Visible(); }
// The main form may not exist, so the pointer is tested first and a missing form counts as a
// hidden panel.
bool JePanel1() { return Telvo && JeZobrazen(Telvo->Panel1); }
bool JePanel3() { return Telvo && JeZobrazen(Telvo->Panel3); }

void Enter(uint16_t) {
  if (!Pauza && !JePanel3()) PotvrdPovelZasobniku();
}

void CapsLock(uint16_t) { ZapisKontroluDat(); }

// ESC puts the simulator aside: due throws finished, paused, minimised; or
// hides the graph window.
void Esc(uint16_t) {
  // The throws are finished before the pause and the minimising. PrepniPauzu is called only while
  // the run is not paused, so ESC leaves an existing pause alone.
  if (!JeOknoGVDZobrazeno()) {
    DokonciPrestaveniDo(500);
    if (!Pauza) PrepniPauzu(0);
    MinimalizujObnov(0);
  }
  if (JeOknoGVDZobrazeno() && DvkGVD) DvkGVD->Hide();
}

// SPACE shortens the pauses of the data check; once the run has gone two
// seconds, while the tick runs and no panel of the main form is open, it
// shows the timetable-graph window, behind which the simulation runs on.
void Mezernik(uint16_t) {
  // This comes before all the tests below, so it works even when the graph window can't be shown.
  // Only the value 1 is changed.
  if (KontrolaProbiha == 1) KontrolaProbiha = 0;
  // The two forms are tested for null here because the lines below use them directly.
  if (Telvo == nullptr || DvkGVD == nullptr || SimulacniCas <= 670) return;
  if (Telvo->Panel1.Visible() || Telvo->Panel2.Visible() || Telvo->Panel3.Visible() || Telvo->Panel4.Visible())
    return;
  if (!Telvo->Timer6.Enabled() || JeOknoGVDZobrazeno()) return;
  ZobrazOknoGVD();
}

void Hak(uint16_t) { HakKlavesnice(); }

// At speed 2 the clock advances by 2 and stays even.
void PoZmeneRychlosti() {
  // Called after each change of speed, up or down. On entering speed 2 at time 101 the clock is
  // moved to 102, and steps of 2 then keep it even.
  if (Nastaveni[NastRychlost] == 2 && SimulacniCas % 2 != 0) ++SimulacniCas;
  KresliUkazatelRychlosti();
}
void Rychleji(uint16_t) {
  ZvysCitac(Nastaveni[NastRychlost], 3, false);
  PoZmeneRychlosti();
}
void Pomaleji(uint16_t) {
  SnizCitac(Nastaveni[NastRychlost], 1, 3);
  PoZmeneRychlosti();
}

void Cislice(uint16_t klavesa) { ZpracujCislicovouKlavesu(klavesa); }

// Unlike ESC this doesn't pause; it only finishes the due throws and minimises.
void KlavesaWindows(uint16_t) {
  DokonciPrestaveniDo(500);
  MinimalizujObnov(0);
}

// The interval is derived from the setting, so it has to be worked out again after each change, or
// the old one would stay in force beside the new indicator.
void PoZmeneMimoradnych() {
  SpocitejIntervalMimoradnych();
  KresliUkazatelUrovne();
}
void VicMimoradnych(uint16_t) {
  ZvysCitac(Nastaveni[NastCetnostMimoradnych], 8, true);
  PoZmeneMimoradnych();
}
void MeneMimoradnych(uint16_t) {
  SnizCitac(Nastaveni[NastCetnostMimoradnych], 0, 8);
  PoZmeneMimoradnych();
}

void F1(uint16_t) {
  // ZobrazInfoPodKurzorem skips the track shown last. Clearing it here lets a second F1 over the
  // same track show its run again.
  PosledniOknoKoleje = 0;
  ZobrazInfoPodKurzorem(1);
}
void F2(uint16_t) {
  // Both memories are cleared, so F2 writes the line even when the same window was the last one
  // shown.
  PosledniOknoKoleje = 0;
  PosledniOknoVlaku = 0;
  ZobrazInfoObjektu();
}
void AltF2(uint16_t) { UlozObrazPanelu(false); }
void F3(uint16_t) { ZobrazSeznamVlakuKoleje(); }

// F4 shows or hides the stop marks beside the line sections.
void F4(uint16_t) {
  // Flipping the lowest bit switches between 0 and 1. The message is built from the new state and
  // goes to the journal before ProvedKlavesu empties the text.
  ZobrazitSmerTrati ^= 1;
  TextKlavesy = std::string("F4-Zobrazeni zastavek ") + (ZobrazitSmerTrati ? "zapnuto" : "vypnuto");
  ZapisDoDeniku(TextKlavesy.view(), 1);
  KresliSmerTrate();
}
// Alt+F4: the next tick ends the program in order.
void AltF4(uint16_t) {
  // Both requests are only set here; nothing is closed within the key press itself.
  PozadavekKonce = 1;
  PozadavekUkonceni = 1;
}

void F5(uint16_t) { ZkratVlakPodKurzorem(); }
void CtrlF5(uint16_t) { KlavesaZrusKontroluSmeru(); }
void AltF5(uint16_t) { KlavesaZmenaSmeru(); }
void F7(uint16_t) { KlavesaJizdniRadVlaku(); }
void F8(uint16_t) { KlavesaLokomotivaNaPosun(); }
void ShiftF8(uint16_t) { KlavesaVlakNaPosun(); }
void CtrlF8(uint16_t) { KlavesaOdvesVozy(); }
void AltF8(uint16_t) { KlavesaOdvesPostrk(); }
// Mode 2 never looks at the remembered track, so unlike F1 nothing has to be cleared.
void F9(uint16_t) { ZobrazInfoPodKurzorem(2); }
void ShiftF9(uint16_t) { KlavesaPosunNaVlak(); }
void CtrlF9(uint16_t) { KlavesaPrivesLokomotivu(); }

// F10 pauses while the settings panel, which has its own pause, is hidden.
void F10(uint16_t) {
  if (!JePanel1()) PrepniPauzu(0);
}
// Shift+F10 ends the program at once without saving.
void ShiftF10(uint16_t) {
  // The order matters: saving is switched off before the ending routine runs, and the timer is
  // stopped so that no further tick starts meanwhile. The form and the routine are both optional
  // and are tested first.
  DokonciPrestaveniDo(500);
  Nastaveni[NastUlozitPriKonci] = 0;
  PozadavekKonce = 1;
  PozadavekUkonceni = 1;
  if (Telvo) Telvo->Timer6.SetEnabled(false);
  if (UkonceniProgramu) UkonceniProgramu();
  ZpracujZpravy();
}
void F11(uint16_t) {
  // Throws are finished before the window returns, and the whole panel is redrawn only when a
  // signal's drawing is found missing.
  DokonciPrestaveniDo(600);
  MinimalizujObnov(1);
  if (ChybiKresbaNavestidla()) PrekresliPanel(1);
}
void F12(uint16_t) { ZobrazVariantniBody(1); }

// One row of the map. Key and shift byte together are the search key, `prikaz` is only the name
// handed out by PrikazKlavesy, and `proved` receives the key so that one function can serve
// several, as Cislice does for the digits.
struct TKlavesa {
  uint16_t klavesa;
  uint8_t modifikatory;
  std::string_view prikaz;
  void (*proved)(uint16_t);
};

// clang-format off
constexpr TKlavesa kMapa[] = {
    {plat::vk::kReturn, kBez, "PotvrdPovelZasobniku", Enter},
    {plat::vk::kCapital, kBez, "ZapisKontroluDat", CapsLock},
    {plat::vk::kEscape, kBez, "OdlozSimulator", Esc},
    {plat::vk::kSpace, kBez, "ZobrazOknoGVD", Mezernik},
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
    {plat::vk::kF8, kShift, "KlavesaVlakNaPosun", ShiftF8},
    {plat::vk::kF8, kCtrl, "KlavesaOdvesVozy", CtrlF8},
    {plat::vk::kF8, kAlt, "KlavesaOdvesPostrk", AltF8},
    {plat::vk::kF8, kCtrlShift, "KlavesaOdvesVozy", CtrlF8},
    {plat::vk::kF9, kBez, "ZobrazInfoPodKurzorem(2)", F9},
    {plat::vk::kF9, kShift, "KlavesaPosunNaVlak", ShiftF9},
    {plat::vk::kF9, kCtrl, "KlavesaPrivesLokomotivu", CtrlF9},
    {plat::vk::kF9, kCtrlShift, "KlavesaPrivesLokomotivu", CtrlF9},
    {plat::vk::kF10, kBez, "PrepniPauzu", F10},
    {plat::vk::kF10, kShift, "UkonciProgram", ShiftF10},
    {plat::vk::kF11, kBez, "MinimalizujObnov(1)", F11},
    {plat::vk::kF12, kBez, "ZobrazVariantniBody", F12},
    {plat::vk::kF12, kShift, "ZobrazVariantniBody", F12},
};
// clang-format on

const TKlavesa* NajdiKlavesu(uint16_t klavesa, uint8_t modifikatory) {
  // The shift byte must match exactly, so Shift with the up arrow finds nothing, and a key meant
  // to work with several combinations needs a row for each. The pointer refers to the constant
  // table and stays valid.
  for (const TKlavesa& k : kMapa)
    if (k.klavesa == klavesa && k.modifikatory == modifikatory) return &k;
  return nullptr;
}

}  // namespace

// A combination outside the map gives an empty name.
std::string_view PrikazKlavesy(uint16_t klavesa, uint8_t modifikatory) {
  const TKlavesa* k = NajdiKlavesu(klavesa, modifikatory);
  return k ? k->prikaz : std::string_view();
}

void ZpracujKlavesu(uint16_t klavesa, uint8_t modifikatory) {
  if (Profil().edice) return ZpracujKlavesuTelvo(klavesa, modifikatory);
  TextKlavesy = "";
  // Held keys repeat, so a press is dropped while an ordinary key is still recorded. 255 means
  // none, and a recorded Shift, Ctrl or Alt does not block, as otherwise no combination could get
  // through. Keys without a row in the map are recorded too.
  if (PosledniKlavesa != 255 && PosledniKlavesa != plat::vk::kShift && PosledniKlavesa != plat::vk::kControl &&
      PosledniKlavesa != plat::vk::kMenu)
    return;
  PosledniKlavesa = klavesa;
  ProvedKlavesu(klavesa, modifikatory);
}

// Runs the command without the test for a held key and without recording the key; a combination
// that isn't in the map only empties TextKlavesy.
void ProvedKlavesu(uint16_t klavesa, uint8_t modifikatory) {
  const TKlavesa* k = NajdiKlavesu(klavesa, modifikatory);
  if (k) k->proved(klavesa);
  // After Alt+F4 the text is left as it is; every other key ends with it emptied.
  if (k && k->proved == AltF4) return;
  TextKlavesy = "";
}
