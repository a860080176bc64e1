#include "panel/souhlasy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/stav.h"
#include "core/texty.h"
#include "core/zvuky.h"
#include "interlocking/souhlasy.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "timetable/stav.h"

namespace {

constexpr int16_t kZadostZobrazena = 0x01;
constexpr int16_t kUdelen = 0x02;
constexpr int16_t kOdmitnut = 0x04;
constexpr int16_t kPonechatPoUdeleni = 0x08;

constexpr int32_t kZadnyCas = std::numeric_limits<int32_t>::max();
// A request left unanswered this long past its event time is refused, and
// offered again this long after that (tenths of a second).
constexpr int64_t kLhutaOdpovedi = 1150;
constexpr int64_t kOdkladPoOdmitnuti = 400;

// Colour of the offered train's number, from the text's 22nd and 38th
// characters.
int BarvaNabidky(std::string_view nabidka) {
  const unsigned char a = static_cast<unsigned char>(Znak(nabidka, 22));
  const unsigned char b = static_cast<unsigned char>(Znak(nabidka, 38));
  int barva = (a >= 'A' && a <= 'Z') ? 12 : a == '!' ? 14 : 3;
  if (a >= 96 || b == 'o') barva += 3;
  return barva;
}

void KresliObsah(const TSouhlas& s) {
  const std::string_view nabidka = s.Nabidky[0].view();
  TextSpec(s.X, s.Y, BarvaNabidky(nabidka), Kopiruj(nabidka, 1, 5));
  Text(s.X + 36, s.Y, 10, "A", "spec8");
  Text(s.X + 50, s.Y, 12, "N", "spec8");
}

}  // namespace

void SmazSouhlas(long souhlas) {
  if (!Souhlasy.Platny(souhlas)) return;
  const TSouhlas& s = Souhlasy[souhlas];
  Obdelnik(s.X, s.Y, s.X + 55, s.Y + 8, 0);
}

void SmazZnackuSouhlasu(long souhlas) {
  if (!Souhlasy.Platny(souhlas)) return;
  const TSouhlas& s = Souhlasy[souhlas];
  Text(s.X, s.Y, 0, "||", "spec8");
  if ((s.Priznaky & kZadostZobrazena) && s.Nabidky[0].view() != "     ") KresliObsah(s);
}

void KresliSouhlas(long souhlas, bool& rozsvicen) {
  rozsvicen = false;
  if (!Souhlasy.Platny(souhlas)) return;
  TSouhlas& s = Souhlasy[souhlas];
  const int16_t stav = s.Priznaky;

  if (s.Nabidky[0].view() != "     ") {
    bool kresli = false;
    const bool udalostCeka = s.DalsiUdalost >= SimulacniCas && s.DalsiUdalost != kZadnyCas;
    if (!udalostCeka && MaZobrazitZadostSouhlasu(souhlas) && (stav & (kZadostZobrazena | kUdelen)) == 0)
      kresli = true;
    if (!kresli && StartZeZaznamu != 0 && (stav & kZadostZobrazena)) kresli = true;
    if (kresli) KresliObsah(s);
  }

  if ((s.Priznaky & kZadostZobrazena) && !(s.Priznaky & kUdelen) && CelaSekunda != 0) {
    // The "?" blinks once a real second at any speed: its phase follows the
    // simulated seconds divided by the speed.
    const int32_t rychlost = std::max<int32_t>(1, Nastaveni[NastRychlost]);
    const int faze = ((SimulacniCas / 10) / rychlost) % 2 != 0 ? 3 : 0;
    // Dark before, lit now: the "?" has just come on.
    if (BarvaBodu(s.X + 42, s.Y + 2) == 0 && faze == 3) rozsvicen = true;
    Text(s.X + 42, s.Y, faze, "?", "spec8");
    // In 64 bits: an event time of "none" never times out.
    if (int64_t(SimulacniCas) - int64_t(s.DalsiUdalost) > kLhutaOdpovedi) {
      s.Priznaky = int16_t(s.Priznaky | kOdmitnut);
      s.DalsiUdalost = int32_t(std::min<int64_t>(int64_t(SimulacniCas) + kOdkladPoOdmitnuti, kZadnyCas - 1));
    }
  }

  if ((stav & kUdelen) && !(stav & kPonechatPoUdeleni)) {
    SmazSouhlas(souhlas);
    s.Priznaky = int16_t(s.Priznaky & ~kUdelen);
  }
  if (stav & kOdmitnut) {
    SmazSouhlas(souhlas);
    s.Priznaky = int16_t(s.Priznaky & ~(kZadostZobrazena | kUdelen | kOdmitnut));
  }
}

void KresliSouhlasy() {
  bool nektery = false;
  for (long i = 1; i <= Souhlasy.Pocet(); ++i) {
    bool rozsvicen = false;
    KresliSouhlas(i, rozsvicen);
    nektery = nektery || rozsvicen;
  }
  if (nektery) PrehrajZvuk(4);
}
