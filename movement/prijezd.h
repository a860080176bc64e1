// What the arrival judgement on station tracks offers the movement.
#pragma once

// Judges the train standing on station track k (start-load flag 1 only
// while a start situation is placed).
void ZpracujVlakNaKoleji(long kolej, int startovni);
// Checks whether boarding at station track k is endangered by the train
// that has just arrived (the direction is passed, not used).
void HlidejNastup(long kolej, char smer);
