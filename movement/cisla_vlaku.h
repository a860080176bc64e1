// Train numbers passed between linked station-track windows.
#pragma once

// Moves train numbers from the linked station track of k into k's window,
// from 1 s after the giving track's time to 10 s after its dwell (with no
// end for a giving track at x 2000, never beyond it): to a track on its
// right what follows the '@', to one on its left what precedes it.
void PresunCisloVlaku(long kolej);
// The per-tick step with the numbers moved between linked windows (and the
// route's run of a standing train cleared once its piece is free), or
// without; the editions' form (cisla_vlaku_telvo.cpp) has neither.
void PosunCislaVlakuDle(bool presun);
void PosunCislaVlakuTelvo();
