/*
 * Lets callers handle the three route lists through a letter instead of separate code for each.
 * SlotCesty hands out pointers into the shared per-slot arrays, so writes through them change the
 * lists themselves, while the other functions pick the signal table: 'P' means shunting signals
 * and any other letter main signals.
 */
#include "interlocking/sloty.h"

#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/stav.h"

bool SlotCesty(char seznam, long slot, TSlotCesty& s) {
  // An unknown letter has 0 slots, so it is turned away here as well.
  if (slot < 1 || slot > PocetSlotu(seznam)) return false;
  switch (seznam) {
    case 'V':
      // The order must follow the fields of TSlotCesty: several are plain uint8_t pointers, and a
      // swap would still compile.
      s = {&SeznamCestV[slot], &PoziceVCesteV[slot], &PocatekPohybuV[slot], &PrejezdyCestyV[slot],
           &ZadanePrejezdyCestyV[slot], &PrejezdPozadanV[slot], &PrejezdPotvrzenV[slot]};
      return true;
    case 'H':
      s = {&SeznamCestH[slot], &PoziceVCesteH[slot], &PocatekPohybuH[slot], &PrejezdyCestyH[slot],
           &ZadanePrejezdyCestyH[slot], &PrejezdPozadanH[slot], &PrejezdPotvrzenH[slot]};
      return true;
    case 'P':
      s = {&SeznamCestP[slot], &PoziceVCesteP[slot], &PocatekPohybuP[slot], &PrejezdyCestyP[slot],
           &ZadanePrejezdyCestyP[slot], &PrejezdPozadanP[slot], &PrejezdPotvrzenP[slot]};
      return true;
    default: return false;
  }
}


uint16_t KodNavestidlaSeznamu(long navestidlo, char seznam) {
  // The remainder lets an index or a full code be passed: for 'P' both 12 and 2012 give 2012.
  return uint16_t((seznam == 'P' ? 2000 : 1000) + navestidlo % 1000);
}

int32_t OdkazNavestidlaSeznamu(long navestidlo, char seznam) {
  if (seznam == 'P') return ZaznamNeboNula(SeradovaciNavestidla, navestidlo).OdkazCesty;
  return ZaznamNeboNula(HlavniNavestidla, navestidlo).OdkazCesty;
}

uint16_t* DobaPriblizeniNavestidla(long navestidlo, char seznam) {
  if (seznam == 'P') {
    TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, navestidlo);
    return n ? &n->DobaPriblizeni : nullptr;
  }
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, navestidlo);
  return n ? &n->DobaPriblizeni : nullptr;
}

bool NavestidloObracene(long navestidlo, char seznam) {
  if (seznam == 'P') return (ZaznamNeboNula(SeradovaciNavestidla, navestidlo).Priznaky & 0x80) != 0;
  return (ZaznamNeboNula(HlavniNavestidla, navestidlo).Priznaky & 0x80) != 0;
}
