// Level crossings as the drawing of track pieces sees them.
#pragma once

// The crossing number (1..50) of a track piece; 0 when it has none, when it
// is a turnout body, or while level crossings are switched off.
int CisloPrejezduPrvku(long dil);
// True while the movement approaching the crossing is still far enough for
// it to stay open.
bool PrejezdMuzeBytOtevren(long dil, int prejezd);
// For a level-crossing piece of a station, looks again at the station's
// queued routes over the crossing and redraws what changed.
void PrejezdAFrontaStanice(long dil);
// Clears the fault mark of the piece's crossing and redraws the crossing.
void ZrusPriznakPrejezdu(long dil);
