#include "lifecycle/tik.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/zvuky.h"
#include "edition/profil.h"
#include "gvdwindow/gvd.h"
#include "lifecycle/zivot.h"
#include "movement/itinerar.h"
#include "panel/kresleni.h"
#include "panel/kroky.h"
#include "panel/obrazovka.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "timetable/kroky.h"
#include "ui/stav.h"
#include "ui/telvo.h"

void ZpracujTik() {
  if (PozadavekKonce) ZapniTimer6(false);
  ObnovPoNavratu();
  ZpracujZpravy();
  if (PozadavekKonce) {
    UkonciProgram();
    return;
  }
  CtiHodinyPC();
  PosunCas();
  if (NovaSetina) ProvedKrokSimulace();
  ZpracujZpravy();
}

void PosunCas() {
  if (Profil().edice) return PosunCasTelvo();
  // A second reached on the last advance is counted here, at the start of
  // the next call, so the steps of that tick still saw the old time of day.
  ZpracujSekundu();
  if (Pauza || PanelNastaveniOtevren) return;

  const uint8_t setina = ZjistiNovouSetinu();
  const uint8_t desetina = uint8_t(CasPC.milisekunda / 100);
  if (desetina != PosledniDesetina) {
    const uint8_t rychlost = Nastaveni[NastRychlost];
    SimulacniCas += rychlost;
    // Speeds 2 and 3 are rounded so that the clock passes every whole second:
    // 2 on even values, 3 as +3, +3, +4.
    if (rychlost == 2 && SimulacniCas % 2 != 0) SimulacniCas += 1;
    if (rychlost == 3) {
      if (SimulacniCas % 10 == 8) SimulacniCas += 2;
      else if (SimulacniCas % 10 == 9) SimulacniCas += 1;
    }
    CelaSekunda = SimulacniCas % 10 == 0 ? 1 : 0;
    PosledniDesetina = desetina;
  }

  PosunBliky(setina);
}

uint8_t ZjistiNovouSetinu() {
  // The fields stored by the last CtiHodinyPC: the form's own call before
  // ZpracujTik sees no new centisecond, the call inside ZpracujTik decides.
  const uint8_t setina = uint8_t(CasPC.milisekunda / 10);
  NovaSetina = setina != PosledniSetina ? 1 : 0;
  PosledniSetina = setina;
  return setina;
}

void PosunBliky(uint8_t setina) {
  // Centiseconds within the wall-clock minute: across a minute the value
  // falls back, so the first blink of a minute comes at once.
  const int32_t c = setina + 100 * int32_t(CasPC.sekunda);
  if (std::abs(c - CasBlikuPomaleho) >= 54) {
    BlikPomaly = 1;
    CasBlikuPomaleho = c;
    FazeBlikani = uint8_t((FazeBlikani + 1) & 1);
  } else {
    BlikPomaly = 0;
  }
  if (std::abs(c - CasBlikuRychleho) >= 27) {
    BlikRychly = 1;
    CasBlikuRychleho = c;
  } else {
    BlikRychly = 0;
  }
}

namespace {

// One character of the clock at position i (1..8) in the panel's clock font.
void KresliZnakHodin(long i, char znak, int barva) {
  const std::string text(1, znak);
  Text(int(8 * (i - 1)), 1, barva, text, "Fixedsys", 0, 8);
  if (SirkaKresleni > 1200) Text(int(1530 + 8 * (i - 1)), 1, barva, text, "Fixedsys", 0, 8);
}

}  // namespace

std::string ObnovCasoveTexty() {
  CasHHMM.clear();
  PridejDveCislice(CasHHMM, CasHodiny);
  PridejDveCislice(CasHHMM, CasMinuty);
  std::string text;
  PridejDveCislice(text, CasHodiny);
  text += ':';
  PridejDveCislice(text, CasMinuty);
  text += ':';
  PridejDveCislice(text, CasSekundy);
  return text;
}

TPrechodCasu PrictiSekundu(void (*pocitejMinutu)()) {
  TPrechodCasu p;
  CasSekundy = uint8_t(CasSekundy + 1);
  if (CasSekundy >= 60) {
    CasMinuty = uint8_t(CasMinuty + 1);
    CasSekundy = 0;
    NastavBarvuOblohy();
    PrehrajZvuk(2);
    pocitejMinutu();
    KresliSkore();
    p.minuta = true;
  }
  if (CasMinuty >= 60) {
    CasMinuty = 0;
    CasHodiny = uint8_t(CasHodiny + 1);
    if (CasHodiny >= 24) {
      CasHodiny = 0;
      Nastaveni[NastDen] = uint8_t(Nastaveni[NastDen] + 1);
      if (Nastaveni[NastDen] == 8) Nastaveni[NastDen] = 1;
      p.den = true;
    }
  }
  return p;
}

void PrekresliHodiny(const std::string& novy) {
  const char prvni = Znak(CasText, 1);
  if (prvni < '0' || prvni > '9') AktualniRadekGVD = NajdiPrvniRadekOdCasu(novy);

  // Only the characters that changed are redrawn: the old one erased in
  // black, the new one drawn over it.
  for (long i = 1; i <= 8; ++i) {
    const char stary = Znak(CasText, i);
    const char znak = Znak(novy, i);
    if (stary == znak) continue;
    if (stary != '\0') KresliZnakHodin(i, stary, 0);
    KresliZnakHodin(i, znak, 2);
  }
  CasText = novy;
}

void ZpracujSekundu() {
  if (Profil().edice) return ZpracujSekunduTelvo();
  if (int64_t(SimulacniCas) < int64_t(PosledniSekunda) + 10) return;

  // Settings byte 29 is the high part of the elapsed minutes.
  const TPrechodCasu p = PrictiSekundu([] {
    if (UplynuleMinuty == 65535) {
      UplynuleMinuty = 0;
      Nastaveni[NastMinutyVysoko] = uint8_t(Nastaveni[NastMinutyVysoko] + 1);
    } else {
      ++UplynuleMinuty;
    }
  });
  PosledniSekunda = SimulacniCas;

  const std::string novy = ObnovCasoveTexty();
  if (novy == CasText) return;
  PrekresliHodiny(novy);

  UkazCasVTitulku();
  if (JeOknoGVDZobrazeno()) NastavTitulekOknaGVD(std::string(Profil().titulek) + " GVD   " + CasText);

  // A new day is started before the per-minute jobs of the same second.
  if (p.den) ZahajNovyDen();
  if (p.minuta) {
    AktualniRadekGVD = NajdiPrvniRadekOdCasu(novy);
    AktualizujOdjezdy();
    if (JeOknoGVDZobrazeno()) PrekresliGVD();
  }
}

void UkazCasVTitulku() { plat::app::MainWindow().SetTitle(std::string(Profil().predponaTitulku) + CasText); }

void KresliCas() {
  Text(0, 1, 2, CasText, "Fixedsys", 0, 8);
  Text(1530, 1, 2, CasText, "Fixedsys", 0, 8);
}

bool Timer6Zapnut() { return Telvo != nullptr ? Telvo->Timer6.Enabled() : Timer6Zapnuto != 0; }

void ZapniTimer6(bool zapnout) {
  if (Telvo) {
    Telvo->Timer6.SetEnabled(zapnout);
  } else {
    Timer6Zapnuto = zapnout ? 1 : 0;
  }
}
