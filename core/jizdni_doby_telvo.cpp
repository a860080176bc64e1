/*
 * Runs the common computation with the line flag words ignored.
 */
#include "core/jizdni_doby_telvo.h"

void SpocitejFaktoryJizdnichDobTelvo(const TKoeficientyJizdnichDob& k) { SpocitejPodilyTrati(k, false); }
