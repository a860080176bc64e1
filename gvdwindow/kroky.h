// Services of the timetable-graph window that the clock and the tick use.
#pragma once

#include <cstdint>
#include <string_view>

// Full redraw of the graph.
void PrekresliGVD();
// 1 sets the follow mark ZnackaGVD to the current SimulacniCas, 0 clears it.
void OznacPrekresleniPanelu(uint8_t rezim);
// Whether the graph window is shown, and its caption.
bool JeOknoGVDZobrazeno();
void NastavTitulekOknaGVD(std::string_view titulek);
