// The timetable-graph window: the services the rest of the program uses.
// The window itself is built later; until then its form stays hidden.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms.h"

// The graph form, created by the main block of the universal program.
class TDvkGVD : public plat::Form {
 public:
  TDvkGVD();
};

// Prepares the graph window at start-up.
void InicializujGVD();
// 1 sets the follow mark ZnackaGVD to the current simulated time, 0 clears it.
void OznacPrekresleniPanelu(uint8_t rezim);
// Step 2: redraws the panel once the follow mark has been passed.
void SledujZnackuGVD();
// Full redraw of the graph window.
void PrekresliGVD();
// Whether the graph window is shown, and its caption.
bool JeOknoGVDZobrazeno();
void NastavTitulekOknaGVD(std::string_view titulek);
