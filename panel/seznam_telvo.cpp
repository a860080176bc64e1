// The editions' popup list box.
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"

void PodkladSeznamuTelvo(uint8_t barva) {
  Obdelnik(183, 0, 315, 76, barva);
  if (barva == 1) Obrys(185, 2, 313, 74, 8);
  if (barva == 0) KonecSeznamu = kBezCasu;
}
