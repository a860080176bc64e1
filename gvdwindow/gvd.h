// The timetable-graph window of the universal program: the form TDvkGVD and
// the services the rest of the program uses.
//
// The window shows the time-distance graph of the area's timetable over 2, 3
// or 5 hours of the simulated day. It is shown over the panel and takes all
// input while the main form's timers keep firing, so the simulation runs on;
// the clock
// rewrites its caption every simulated second and redraws it every
// simulated minute. Hiding it sets the follow mark from which the panel is
// redrawn once.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms.h"

// The graph form, created by the main block of the universal program.
class TDvkGVD : public plat::Form {
 public:
  TDvkGVD();

  // Every drawing of the graph goes to this image's canvas.
  plat::Image Image1{this};

  plat::MainMenu MainMenu1{*this};
  plat::MenuItem A1{MainMenu1, "Nastavení"};
  plat::MenuItem N4{A1, "Rozsah &2 h"};
  plat::MenuItem N3{A1, "Rozsah &3 h"};
  plat::MenuItem N2{A1, "Rozsah &5 h"};
  plat::MenuItem PeklopenGVD1{A1, "Překlopení GVD"};
  plat::MenuItem N1{A1, "Tmavé pozadí"};
  plat::MenuItem A51{A1, "-"};
  plat::MenuItem Zptdosimulace1{A1, "Zpět do simulace"};
  plat::MenuItem B1{MainMenu1, "O 1 hod. vzad"};
  plat::MenuItem C1{MainMenu1, "O 1 hod. vpřed"};
  plat::MenuItem D1{MainMenu1, "Čas simulace"};
  plat::MenuItem N5{MainMenu1, "Výstupní sestavy"};
  plat::MenuItem Bitmapy1{N5, "GVD do obrazových souborů"};
  plat::MenuItem X1{MainMenu1, "X"};

  // ---- The form's handlers ----
  void FormShow();
  void FormHide();
  void FormKeyDown(uint16_t& klavesa, unsigned stav);
  void N4Click();
  void N3Click();
  void N2Click();
  void PeklopenGVD1Click();
  void N1Click();
  void Zptdosimulace1Click();
  void B1Click();
  void C1Click();
  void D1Click();
  void Bitmapy1Click();
  void X1Click();
};

// The caption of the window before the clock text.
inline constexpr std::string_view kTitulekGVD = "Dorvik GVD   ";

// Prepares the graph window at start-up: scale, range, station table, view
// settings of the area.
void InicializujGVD();
// 1 sets the follow mark ZnackaGVD to the current simulated time, 0 clears it.
void OznacPrekresleniPanelu(uint8_t rezim);
// Step 2: redraws the panel once the follow mark has been passed.
void SledujZnackuGVD();
// Full redraw of the graph window (grid, trains, line of the current time).
void PrekresliGVD();
// Whether the graph window is shown, and its caption.
bool JeOknoGVDZobrazeno();
void NastavTitulekOknaGVD(std::string_view titulek);
// The caption of the pause item X1 from the pause flag: "Běh simulace"
// while paused, "Zastavení simulace" while the simulation runs.
void NastavPolozkuPauzyGVD();
// Places the window over the whole screen, captions it with the clock and
// shows it over the panel with the whole input; returns at once, and the
// simulation runs on until the window is closed.
void ZobrazOknoGVD();
