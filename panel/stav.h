// Global state of the panel display: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"
#include "core/retezec.h"
#include "core/stav.h"
#include "panel/menu.h"
#include "platform/canvas.h"

// --- Drawing layer ---

// The 23 colours that every colour byte indexes (red in the low byte). Entry
// 11 is the sky colour and changes while the program runs.
extern PevnePole<plat::Rgb, 0, 22> Paleta;
// Width in pixels of the last text drawn by Text or TextSpec.
extern uint16_t SirkaTextu;

// --- Handlers that the main form installs ---

// Lays the main form out over the window that RozvrhniOkno has sized: its
// drawing to w x h, the train-number entry and the panel's picture hidden,
// and the settings panel too unless it is open (PanelNastaveniOtevren). The
// form sets it when it is created; while it is empty there is no form to lay
// out. It is wiring of the form, not state of a run, so the reset leaves it
// as it is.
extern void (*RozvrhniHlavniFormular)(int sirka, int vyska);
// Shows the information line of station track k, as a command on a train
// does when it has changed the track; empty while no form shows it. Wiring,
// not state: the reset leaves it.
extern void (*ZobrazInfoKolejeHak)(long kolej);
// Shows the information line of run `vlak` standing on track piece `prvek`
// of station track `kolej` (with its timetable view when `sJizdnimRadem`),
// as the departure countdown does when a train's window first turns;
// empty while no form shows it. Wiring, not state: the reset leaves it.
extern void (*ZobrazInfoVlakuHak)(long vlak, long prvek, long kolej, uint8_t sJizdnimRadem);

// --- Header ---

// The selected header tab: 1 the board, 7 the message page.
extern uint8_t VybranaZalozka;
// The board's columns, six 22-character entries each; PocetSeznamuVlaku
// (core/stav.h) of them are in use. Saved with the situation.
extern PevnePole<ShortString<132>, 1, 4> SeznamyVlaku;

// Shift of the sun in the sky colour: 1 or 2, drawn when the time is set.
extern uint8_t PosunSlunce;
// The sky colour (panel/obloha.h): the day of the year of the PC's date
// (1..365), 1 in the summer half (days 86..299), and the daylight phase 0
// night, 1..3 twilight, 4 day.
extern uint16_t DenVRoce;
extern uint8_t Leto;
extern uint8_t FazeDne;
// ==== Line tracks, consent boxes, crossings and marks ======================

// 1 from the choice of a saved situation until the simulation has started
// from it (the full redraw also raises it while it draws the consent boxes).
extern uint8_t StartZeZaznamu;

// ==== end of line tracks, consent boxes, crossings and marks ===============
// ==== Station queues, message lines, pause and blinking lamps (panel3) =====

// A point of the panel remembered for the mouse cursor.
struct TPoziceMysi {
  int32_t X = 0;
  int32_t Y = 0;
};

// Station whose command-queue window is open (letter - 64), 0 none.
extern uint8_t OtevrenyZasobnik;
// Entries 1..5 of the open window marked for deletion (0/1).
extern PevnePole<uint8_t, 1, 5> VyberZasobniku;
// Where the cursor stood before a queue window or element menu opened; it
// goes back there when the window closes.
extern TPoziceMysi PoziceMysiPredMenu;
// Panel x of the element from which the command being filed was issued; 0
// none. Commands issued right of a station's boundary go to the station that
// takes them over.
extern uint16_t XPovelu;

// Clock values at which the message line and the popup list are cleared;
// 2147483647 none.
extern int32_t KonecHlaseni;
extern int32_t KonecSeznamu;
// Lines in use in the message log, 0..3.
extern uint16_t PocetZprav;
// The text of the information line; empty when nothing is to be shown.
extern ShortString<60> InfoText;
// Kind of the route request being entered; colours the information line.
extern uint8_t DruhCesty;
// Clock value at which shown via-points are hidden again; 2147483647 none.
extern int32_t KonecVariantnichBodu;

// A blinking lamp of the signal detail view: position (X 0: none), the lit
// colour and the colour it shows now.
struct TBlikajiciSvetlo {
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Barva = 0;
  uint8_t Aktualni = 0;
};
extern TBlikajiciSvetlo BlikajiciSvetlo1;  // slow
extern TBlikajiciSvetlo BlikajiciSvetlo2;  // fast
// The signal (shunting signals + 1000) and the level crossing on view in the
// detail area of the header; 0 none.
extern uint16_t VybraneNavestidlo;
extern uint16_t DetailPrejezduId;
// Clock value at which the detail view is cleared; 2147483647 none.
extern int32_t KonecDetailu;
// 1 while the stop marks beside the line sections are shown.
extern uint8_t ZobrazitSmerTrati;

// ==== end of station queues, message lines, pause and blinking lamps ========
// ==== panel1: flags read by the drawing of pieces and signals ===============
// 1 from program start until the first start of a simulation.
extern uint8_t SimulaceNespustena;
// 1 while the full redraw draws the elements: drawing then sets no lock bits
// and changes no crossing counts.
extern uint8_t PlnePrekresleni;
// 1 from a partial release of a train route until the next train route is
// lit: releasing pieces then leaves the crossing counts alone.
extern uint8_t ZruseniCesty;
// ==== end panel1 ============================================================
// ==== Route lighting (panel/cesty_na_planu.h) ==============================
// The turnout branches counted in the current lighting walk, three digits
// each, run together; emptied when a walk starts.
extern std::string ZapocteneVazby;
// ==== Turnout throws (panel/prestaveni.h) ===================================
// Time of the last turnout-fault report, 2147483647 none; saved with the
// situation.
extern int32_t ZnackaPoruchy;
// The turnout chosen to fail at its next completed throw, 0 none. Nothing
// chooses one: how a turnout is chosen to fail is not laid down, so turnout
// faults are not raised (the report, its mark and the setting are there).
extern long VyhybkaPoruchy;
// ==== end turnout throws ====================================================
// ==== Element menus (panel/menu.h) ==========================================
// The label table, rewritten in place as menus open (labels that follow
// the element's state).
extern TPopiskyMenu PopiskyMenu;
// Menu code of the element whose menu is open, 0 none.
extern uint16_t PrvekMenu;
// Label row 1..9 of the open menu.
extern uint8_t CisloMenu;
// Menu number 1..10 by the element's kind (4 unused), 0 none: it selects
// the action of a left click. Set by the click dispatcher when it opens a
// menu and cleared by whoever closes it.
extern uint8_t OtevreneMenu;
// The highlighted item 1..10.
extern uint8_t VybranaPolozka;
// The item of the speed row that shows the run's present speed.
extern int32_t PolozkaRychlosti;
// Station whose menu is open (letter - 64), 0 none.
extern uint8_t StaniceMenu;
// Per station: 1 when it may be worked automatically (its menu offers
// "ASC"); the area load clears it.
extern PevnePole<uint8_t, 'A', 'Z'> AutomatikaStanice;
// The station-list file named by the last station menu.
extern std::string SouborSeznamuVlaku;
// The cursor position the hover step saw last; closing a menu puts the
// cursor back and stores the point here, so that the jump is no movement.
extern TPoziceMysi PoziceKlidu;
// ==== end element menus =====================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavPanelu();
// The panel's timers and markers of a run, as every start and new start
// resets them: no expiry of the message line, the popup list, the shown
// via-points or the detail view, no turnout-fault mark, an empty message log.
void VynulujBehPanelu();
