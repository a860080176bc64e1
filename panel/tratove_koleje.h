// Line tracks on the plan: the direction symbol with its end box, the line
// sections that trains occupy, and the rows of train numbers beside them.
//
// A line track may have a partner: a second picture of the same line
// elsewhere on the panel. Drawing a track brings its partner to the same
// state and draws it too, but never goes on to the partner's own partner, so
// partner links that loop in the area data still end.
#pragma once

// Draws the direction symbol of line track i in its state colour, its end
// box, its sections (when grey or yellow) and its partner.
void KresliTratovouKolej(long trat);
// Stores the colour in line section s and draws it, its continuation
// sections and their background lines.
void KresliUsek(long usek, int barva);
// The chain of KresliUsek, each section once. A section at y 0 is not drawn;
// with `skrytyKonci` its continuation and the background lines of both are
// not drawn either (its colour is still stored), else they are.
void KresliRetezUseku(long usek, int barva, bool skrytyKonci);
// Draws every train label row of line track i, clearing each row first when
// smazat is set, then the partner's rows with the same trains.
void KresliVlakyNaTrati(long trat, bool smazat);
// Recolours the first train label of line track i without clearing it, and
// the partner's; colour 12 marks the first train as held by a signal.
void KresliVlakNaTrati(long trat, int barva);
// Where line track i shows the numbers of its trains: a column of rows
// beside its marker, row r holding the train of run slot r. The drawing
// above and the mouse's hit test place the rows by these two, so that a
// train is found where its number stands.
//
// The rows shown, at most the ten run slots; none for a track at y 0 or
// an index that names no track.
int PocetRadkuPopisku(long trat);
// The cell of row r (from 1): x1..x2 by y1..y2, edges included, as a row is
// cleared before its label is drawn, without the note beside it. The
// figures of both panel faces lie within it; the text's cell starts one
// pixel higher.
struct TBunkaPopisku {
  int x1, y1, x2, y2;
};
TBunkaPopisku BunkaPopisku(long trat, int radek);

// Draws route via-point v as a short vertical tick in the colour; nothing for
// a point that is not placed. Drawing one in 10 or 15 first hides them all.
void KresliVariantniBod(long bod, int barva);

// The editions' form (panel/tratove_koleje_telvo.cpp): a section at y 0
// takes the colour and ends the drawing there.
void KresliUsekTelvo(long usek, int barva);
