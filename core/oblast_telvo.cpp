/*
 * Sets fixed prefixes; an empty one leaves file names relative.
 */
#include "core/oblast_telvo.h"

#include "core/stav.h"

void NastavAdresareOblastiTelvo() {
  AdresarDat = "";
  AdresarZaznamu = "ZAZN\\";
  AdresarArchivu = "";
}
