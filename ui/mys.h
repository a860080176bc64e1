// The mouse over the panel: the cursor, the modifier keys, the hover step's
// menu highlight, and the hit tests that find the element under a point.
//
// Every hit test takes panel coordinates (the drawing lies at the window's
// left edge) and compares strictly unless it says otherwise; the first
// element in index order that is hit wins, 0 means none.
#pragma once

#include <cstdint>

// The rules of the hit tests that the editions set otherwise.
struct TPravidlaMysi {
  bool cestaNaObsazenou;     // a route point of kind 11 (the request onto an occupied track) is a main signal
  bool prvniRadekRozhoduje;  // the first row hit in a run column decides, an empty slot giving none (else an
                             // empty row is passed over)
};

// The cursor position on the screen.
void CtiPoziciMysi(int& x, int& y);
// The last position the mouse moved to over the panel (MysX, MysY); every
// press on the panel sets it to (0, 0). The flag is always 0.
void DejPosledniPoziciMysi(int& priznak, int& x, int& y);
// The modifier keys held now: 2 Shift, 4 Ctrl, 8 Alt, or-ed together.
uint8_t DejStavModifikatoru();
// The station letter of a route point of kind 1, 2 or 11 (main signal
// `index`) or 3 (shunting signal); a blank for any other kind or index.
char DejStaniciBoduCesty(unsigned druh, unsigned index);
char DejStaniciBoduCestyTelvo(unsigned druh, unsigned index);  // ui/mys_telvo.cpp
char DejStaniciBoduCestyDle(unsigned druh, unsigned index, const TPravidlaMysi& pravidla);

// Tick step: while an element menu is open its highlight follows the
// cursor; otherwise a move of the cursor restarts its rest.
void ZpracujPohybMysi();
// The editions' form (ui/najeti_telvo.cpp): no shunting-track windows and
// consent boxes, a train or a red track under a station-track window.
void ZpracujPohybMysiTelvo();

bool JeBlizkoBodu5(int x, int y, int px, int py);
bool JeBlizkoBodu4(int x, int y, int px, int py);
// Main signals 1..255: an 8 x 9 box 2 pixels beside the anchor, on the
// side the signal's two orientation bits (0x0100, 0x0080) give.
long NajdiNavestidloNaPozici(int x, int y);
// Shunting signals 1..255, within 4 pixels.
long NajdiSeradovaciNavestidloNaPozici(int x, int y);
// Level crossings 1..50 while crossings are worked (settings byte 14).
long NajdiPrejezdNaPozici(int x, int y);
// The train-number window of a station track (1..100): the box of a click
// and the wider box of hovering.
long NajdiOknoKolejeNaPozici(int x, int y);
long NajdiOknoKolejeProNajeti(int x, int y);
// F5: the emergency shortening of the train whose window lies under the
// last mouse position.
void ZkratVlakPodKurzorem();
// Train-number windows outside the station tracks (1..200), as long as the
// piece under them.
long NajdiPosunovouKolejNaPozici(int x, int y);
// The run in the row hit in the column of runs beside a line-track marker
// (line tracks 1..200, at most its ten run slots): each row is hit within
// the cell in which the drawing writes its train's number.
long NajdiVlakNaTrati(int x, int y);
long NajdiVlakNaTratiTelvo(int x, int y);  // ui/mys_telvo.cpp
long NajdiVlakNaTratiDle(int x, int y, const TPravidlaMysi& pravidla);
// The point machine one of whose tongues lies within 3 pixels.
long NajdiJazykVyhybkyNaPozici(int x, int y);
// A line-track marker, an auxiliary post and a consent box showing a
// request, each by its click box.
long NajdiZnackuTrateNaPozici(int x, int y);
long NajdiStavedloNaPozici(int x, int y);
long NajdiSouhlasNaPozici(int x, int y);
