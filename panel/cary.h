// Background lines of the plan.
#pragma once

// Draws background line j and every line chained after it in the colour and
// stores the colour in each.
void KresliRetezCar(long cara, int barva);
