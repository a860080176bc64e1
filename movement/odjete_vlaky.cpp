// Exit windows at the edges of the area: 70 s after a train has left
// through one, its label is cleared, its piece drawn free and the run freed.
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/kroky.h"
#include "panel/prvky.h"

namespace {

constexpr int32_t kPoOdjezdu = 700;  // 70 s

void VyprazdniOkno(TOknoVlaku& w, long dil) {
  w.CasovaZnacka = 0;
  w.Popisek = "";
  KresliPrvek(dil, (KolejoveDily[dil].Priznaky & 0x3000) ? 15 : 8);
}

}  // namespace

void UvolniOdjeteVlaky() {
  for (long i = 1; i <= OknaVlaku.Pocet(); ++i) {
    TOknoVlaku& w = OknaVlaku[i];
    const uint16_t kod = w.Sousede[1];
    const long dil = IndexKodu(kod);
    if (DruhKodu(kod) != 4 || !KolejoveDily.Platny(dil) || !(KolejoveDily[dil].Priznaky & 0x80)) continue;
    const TKolejovyDil& d = KolejoveDily[dil];
    const std::string popisek = w.Popisek.str();
    const bool uplynulo = d.Barva == 12 && int64_t(w.CasovaZnacka) + kPoOdjezdu < SimulacniCas;
    // A run slot read from the label counts only when it names a run in use.
    long vlak = 0;
    char znacka = '#';
    if (Znak(popisek, 1) == '#') {
      vlak = PlatnyVlak(CtiCislo(Usek(popisek, 3, 5)));
      if (vlak != 0) znacka = Vlaky[vlak].RadekVlaku.Znak(18);
    }
    const char stanice = d.Jmeno.Znak(1);
    if ((stanice == Znak(popisek, long(popisek.size())) || stanice == znacka) && uplynulo) {
      VyprazdniOkno(w, dil);
      if (vlak != 0) VynulujVlak(vlak);
      if (KodOblasti == "GW" && i == 73)
        if (TStanice* m = ZaznamKZapisu(Stanice, 'M' - 'A' + 1); m && m->PocetPrikazu > 0) --m->PocetPrikazu;
      continue;
    }
    if (popisek == "*=?????" && uplynulo) VyprazdniOkno(w, dil);
  }
}
