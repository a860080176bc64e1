// The editions' board entry of a train.
#include <string>

#include "core/texty.h"
#include "edition/profil.h"
#include "timetable/popis.h"

std::string SestavPopisVlakuTelvo(std::string_view radek, uint8_t rezim, uint8_t predcisli) {
  const char e = ZnakNeboMezera(radek, 16), d = ZnakNeboMezera(radek, 18);
  const char h = ZnakNeboMezera(radek, 38) == 'o' ? ' ' : ZnakNeboMezera(radek, 17);
  // Area 3 names the station where a train ends or turns among C to H as
  // it does for a train that ends where it entered.
  const bool jakoShodne =
      e == d || (Profil().sestaveni != Sestaveni::Telvo9 && h >= 'C' && h <= 'H');
  char s = jakoShodne ? (rezim != 0 ? d : h) : d;
  if (s == ' ') s = d;
  return SlozPopisVlaku(radek, s, predcisli);
}
