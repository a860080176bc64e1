// The editions' element menus.
#include "core/trate.h"
#include "panel/menu.h"
#include "panel/zasobnik.h"

namespace {

std::string PripravMenuTelvo(uint16_t druh, uint16_t index) {
  // Calling the two station steps directly skips the "ASC" label between them. A letter that fails
  // the check falls through to PripravMenuPrvku, which returns an empty title.
  if (druh == 4 && index <= 255 && StaniceDlePismene(char(index)))
    return DokonciMenuStanice(PripravMenuStanice(char(index)));
  if (druh == 5) return PripravMenuTrate(index, FormatujCasTrate);
  return PripravMenuPrvku(druh, index);
}

}  // namespace

void OtevriMenuPrvkuTelvo(uint16_t kod, bool otevrit) { OtevriMenuDle(kod, otevrit, PripravMenuTelvo); }

TPopiskyMenu VychoziPopiskyMenuTelvo() {
  TPopiskyMenu t = SdilenePopiskyMenu();
  // Every other label stays shared.
  t[8][6] = kPrazdnaPolozka;
  return t;
}
