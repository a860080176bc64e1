#include <string>
#include <string_view>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"

namespace {

// A label names run n with one of its markers and n in five digits.
bool PopisekOdkazuje(std::string_view popisek, const std::string& cislo) {
  for (const char* znacka : {"#=", "#>", "#<"})
    if (Pozice(znacka + cislo, popisek) != 0) return true;
  return false;
}

bool JeVlakPouzit(long n) {
  for (const TStanicniKolej& k : StanicniKoleje)
    if (k.Vlak == n) return true;
  for (const TUsek& u : Useky)
    if (u.Vlak == n) return true;
  const std::string cislo = FormatujCisloSNulami(int32_t(n), 5);
  for (const TStanicniKolej& k : StanicniKoleje)
    if (PopisekOdkazuje(k.Popisek.view(), cislo)) return true;
  for (const TOknoVlaku& o : OknaVlaku)
    if (PopisekOdkazuje(o.Popisek.view(), cislo)) return true;
  return false;
}

}  // namespace

// One record a second: a run that nothing refers to any more (a train whose
// offer could not be sent, a record a start situation left behind) is
// freed.
void UklidOpusteneVlaky() {
  const long pocet = PocetZaznamuVlaku();
  if (pocet < 1) return;
  if (KurzorUklidu < 1 || KurzorUklidu > pocet) KurzorUklidu = 1;
  const long n = KurzorUklidu;
  if (!Vlaky[n].RadekVlaku.empty() && !JeVlakPouzit(n)) VynulujVlak(n);
  KurzorUklidu = n + 1 > pocet ? 1 : n + 1;
}
