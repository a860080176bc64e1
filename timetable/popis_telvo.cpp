// The editions' board entry of a train.
#include <string>
#include <string_view>

#include "core/oblast.h"
#include "core/texty.h"
#include "timetable/popis.h"

std::string SestavPopisVlakuTelvo(std::string_view radek, uint8_t rezim, uint8_t predcisli) {
  const char e = ZnakNeboMezera(radek, 16), d = ZnakNeboMezera(radek, 18);
  const char h = ZnakNeboMezera(radek, 38) == 'o' ? ' ' : ZnakNeboMezera(radek, 17);
  // Some areas name the station where a train turns as they do for a train
  // that ends where it entered.
  const std::string_view obraty = PravidlaOblasti().obratyJakoKonec;
  const bool jakoShodne = e == d || obraty.find(h) != std::string_view::npos;
  char s = jakoShodne ? (rezim != 0 ? d : h) : d;
  if (s == ' ') s = d;
  return SlozPopisVlaku(radek, s, predcisli);
}
