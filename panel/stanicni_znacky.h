// Stop marks beside the line sections, and the countdown bars of a
// station's timed route releases.
#pragma once

// Draws (ZobrazitSmerTrati 1) or erases the mark of every stop on the lines.
void KresliSmerTrate();
// Draws the three timed-release bars of station L under its box: red for the
// time left, white for the time gone; a release that has fallen due is
// erased.
void KresliCasovaceStanice(char pismeno);
