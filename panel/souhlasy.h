// Consent boxes on the plan: the train a neighbouring station offers, the
// answers "A" and "N", and the blinking "?" of an unanswered request.
#pragma once

// Clears the box of consent box i.
void SmazSouhlas(long souhlas);
// Draws consent box i: the offered train when it may be shown, the blinking
// "?" of a request that waits for an answer (refused on its own when left
// unanswered too long), and erases a box that was answered. rozsvicen is set
// when its "?" has just lit up.
void KresliSouhlas(long souhlas, bool& rozsvicen);
// Erases the run schedule's mark "||" at consent box i. A request shown
// there is drawn again, since the mark stood over its train number.
void SmazZnackuSouhlasu(long souhlas);
// Draws every consent box; sound 4 when a "?" has lit up.
void KresliSouhlasy();
