// The editions' clock: the clock steps by the speed without rounding, the
// once-a-second steps follow real time, and the second is counted as a step
// of the list.
#include <cstdint>
#include <string>

#include "core/stav.h"
#include "edition/profil.h"
#include "lifecycle/tik.h"
#include "movement/itinerar.h"
#include "platform/app.h"
#include "timetable/index.h"

void PosunCasTelvo() {
  if (Pauza || PanelNastaveniOtevren) return;

  const uint8_t setina = ZjistiNovouSetinu();
  const uint8_t desetina = uint8_t(CasPC.milisekunda / 100);
  if (desetina != PosledniDesetina) {
    // At speed 2 or 3 the clock need not pass through whole seconds.
    SimulacniCas += Nastaveni[NastRychlost];
    // The whole second holds for the real tenth whose digit is 0, at every
    // speed, so the once-a-second steps run once per real second.
    if (CekaNaCelouSekundu == 0) CelaSekunda = 0;
    if (desetina == 0 && CekaNaCelouSekundu == 1) {
      CelaSekunda = 1;
      CekaNaCelouSekundu = 0;
    }
    if (desetina > 0) CekaNaCelouSekundu = 1;
    PosledniDesetina = desetina;
  }
  PosunBliky(setina);
}

void ZpracujSekunduTelvo() {
  if (int64_t(SimulacniCas) < int64_t(PosledniSekunda) + 10) return;

  // The elapsed minutes never read 0 again once counted; nothing is carried.
  const TPrechodCasu p = PrictiSekundu([] { UplynuleMinuty = UplynuleMinuty == 65535 ? 1 : uint16_t(UplynuleMinuty + 1); });
  // The clock steps 2 or 3 tenths without passing whole seconds: the mark
  // is the whole second the clock has reached, so one second is counted per
  // 10 tenths and the time of day keeps pace with the clock at every speed.
  PosledniSekunda = SimulacniCas - SimulacniCas % 10;

  const std::string novy = ObnovCasoveTexty();
  if (novy == CasText) return;
  PrekresliHodiny(novy);

  UkazCasVTitulku();

  // A new day is started before the per-minute jobs of the same second.
  if (p.den) ZahajNovyDen();
  if (p.minuta) {
    AktualniRadekGVD = NajdiPrvniRadekOdCasu(novy);
    AktualizujOdjezdy();
  }
}
