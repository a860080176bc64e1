#include "core/topologie_telvo.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/meze.h"
#include "core/pole_radku.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/topologie_kroky.h"
#include "edition/profil.h"
#include "platform/app.h"

namespace {

// The x that moves a hidden section off every panel.
constexpr uint16_t kMimoPanel = 2000;

// The kind and record number of a prepared line.
long CisloRadku(const std::string& radek) {
  PoleRadku p(radek);
  return CisloZaznamu(radek[0], p.Text());
}

// The field of the line after `preskocit` others (the first one, the kind
// with the number, counted).
std::string Pole(const std::string& radek, int preskocit) {
  PoleRadku p(radek);
  for (int i = 0; i < preskocit; ++i) p.Text();
  return p.Text();
}

// One line by its kind: the shared parse, then what the editions do
// otherwise. A line whose record the shared parse refused (a number outside
// the kind's records) names no record here either.
void ZpracujRadekTelvo(std::string radek, long cisloRadku) {
  const char druh = radek[0];
  const long n = CisloRadku(radek);
  const std::string orientace = druh == 'D' ? Pole(radek, 5) : "";
  ZpracujRadek(radek, cisloRadku);
  switch (druh) {
    case '1':
      if (THlavniNavestidlo* z = ZaznamKZapisu(HlavniNavestidla, n)) {
        z->Priznaky2 &= uint16_t(~(0x10 | 0x08));
        // The automatic route-setting record of the signal, empty until the
        // table of the area fills it.
        TNavestidloDoplnek& d = DoplnkyNavestidel[n];
        d = TNavestidloDoplnek{};
        d.Pismeno = '@';
      }
      break;
    case '3':
      if (TUsek* z = ZaznamKZapisu(Useky, n); z && JeSkrytyUsek(n) && SpustenoSJen2tu())
        z->X = uint16_t(z->X + kMimoPanel);
      break;
    case '5':
      if (TStanicniKolej* z = ZaznamKZapisu(StanicniKoleje, n)) z->KolejDp = 0;
      break;
    case '6':
      if (TTratovaKolejDoplnek* d = ZaznamKZapisu(DoplnkyTrati, n)) d->ZastavkyPrvni = d->ZastavkyDruhy = 0;
      break;
    case 'D':
      if (TSouhlas* z = ZaznamKZapisu(Souhlasy, n)) z->Priznaky = orientace == "L" ? 0x80 : 0;
      break;
    default:
      break;
  }
}

// A hidden section is drawn by its stub and by its chain of background
// lines; the stub alone off the panel would leave the section seen where it
// was, so its lines go the same way. A line shared by two hidden sections
// moves once, and a line never wraps back onto the panel.
void OdsunCarySkrytychUseku() {
  if (Profil().skryteUsekyJen2tu.empty() || !SpustenoSJen2tu()) return;
  std::bitset<kMezCar + 1> posunuta;
  for (long u = 1; u <= Useky.Pocet(); ++u) {
    if (!JeSkrytyUsek(u)) continue;
    long kroku = 0;
    for (long j = Useky[u].PrvniCara; Cary.Platny(j) && kroku < Cary.Pocet(); j = Cary[j].Dalsi, ++kroku) {
      if (j > kMezCar || posunuta[size_t(j)]) break;
      posunuta[size_t(j)] = true;
      TCara& c = Cary[j];
      c.X1 = uint16_t(std::min(int(c.X1) + kMimoPanel, 65535));
      c.X2 = uint16_t(std::min(int(c.X2) + kMimoPanel, 65535));
    }
  }
}

}  // namespace

bool JeSkrytyUsek(long usek) {
  for (const uint8_t u : Profil().skryteUsekyJen2tu)
    if (usek == u) return true;
  return false;
}

bool SpustenoSJen2tu() {
  const auto& argumenty = plat::app::Arguments();
  return argumenty.size() >= 2 && argumenty[1] == "jen2tu";
}

void PrectiRadkyTelvo(const std::vector<std::string>& radky) {
  DoplnkyNavestidel.Alokuj(size_t(HlavniNavestidla.Pocet()));
  ZpracujRadky(radky, ZpracujRadekTelvo);
  OdsunCarySkrytychUseku();
}
