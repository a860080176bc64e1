// The numbered sounds of the simulator, each from its wave file "zv<n>.wav"
// in the program folder:
//   1 the train-number entry opens       5 a turnout throw completes
//   2 each new simulated minute          6 an operator message is added
//   3 penalties and warnings             7 a train is announced or released
//   4 the consent boxes                  8 the auxiliary interlocking posts
#pragma once

// Plays the sound asynchronously; a sound still playing is cut off. Silent
// when the sound setting is off, while the settings panel is shown, or when
// the file does not exist.
void PrehrajZvuk(int cislo);
