/*
 * Ties a waiting train to a late one in two clicks, with the choice kept in shared globals between
 * calls. NastavPripoj stores the waiting train and its station in mode 1, then in mode 2 adds the
 * awaited train and lets OverPripoj compare their timetables at that station. Only a pair that
 * passes reaches NastavZpozdeniPripoje, which reads both trains from the same globals. The choice
 * is therefore cleared last, and a rejected click also drops it, so the user must start again from
 * mode 1.
 */
#include "ui/pripoj.h"

#include <string>

#include "core/denik.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "movement/itinerar.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "ui/povely.h"
#include "ui/stav.h"

namespace {

// A delay not evaluated yet.
constexpr int32_t kBezZpozdeni = 1000;

// The run standing on the track when the record names one in the area.
long VlakNaKoleji(const TStanicniKolej& k) { return Vlaky.Platny(k.Vlak) ? k.Vlak : 0; }

std::string CisloVlaku(long vlak) { return Kopiruj(Vlaky[vlak].RadekVlaku.view(), 1, 5); }

void Chyba() { ZapisZpravu("CHYBNÝ PŘÍKAZ"); }

// The awaited train's delay becomes the delay the waiting train tolerates;
// the connection is shown and written into the diary.
void NastavZpozdeniPripoje() {
  TVlak& cekajici = Vlaky[CekajiciVlak];
  const int32_t zpozdeni = Vlaky[OcekavanyVlak].Zpozdeni;
  // A delay not evaluated yet is no delay to wait for.
  if (zpozdeni == kBezZpozdeni) {
    Chyba();
    return;
  }
  // The tolerance only grows: with 5 stored, a delay of 8 raises it to 8 and is announced, while a
  // delay of 3 changes nothing and gives no message.
  if (zpozdeni > cekajici.ZpozdeniPripoje) cekajici.ZpozdeniPripoje = zpozdeni;
  if (zpozdeni == cekajici.ZpozdeniPripoje && zpozdeni > 0) {
    InfoText = "NASTAVEN PŘÍPOJ OD VL." + OrizniZleva(CisloVlaku(OcekavanyVlak)) + " NA VL." +
               OrizniZleva(CisloVlaku(CekajiciVlak));
    Hlaseni(InfoText.view(), 1);
    const TStanice* st = StaniceDlePismene(StaniceCekajiciho);
    const std::string text = InfoText.str();
    // The diary line reuses the prompt from " OD VL." on, giving for example "NASTAVEN PRIPOJ OD
    // VL.123 NA VL.456" after the station name.
    ZapisDoDeniku("VE ST." + (st ? st->Nazev.str() : std::string()) + " NASTAVEN PRIPOJ" +
                  OrizniZprava(Kopiruj(text, Pozice(" OD VL.", text), 255)));
  }
  if (zpozdeni == 0) Chyba();
}

}  // namespace

void NastavPripoj(uint8_t rezim, uint16_t kolej) {
  if (!StanicniKoleje.Platny(kolej)) return;
  const uint16_t prvek = DejPrvekKoleje(kolej);
  if (prvek == 0 || !KolejoveDily.Platny(prvek)) return;
  const TStanicniKolej& k = StanicniKoleje[kolej];
  const long vlak = VlakNaKoleji(k);
  // This compares text, not numbers: a leading blank sorts before the digits, so "  123" passes
  // and "40001" does not.
  const bool cislo = vlak != 0 && CisloVlaku(vlak) <= "39999";
  const int barva = KolejoveDily[prvek].Barva;
  const char stanice = k.Jmeno.Znak(1);

  if (rezim == 1) {
    StavPripoje = 1;
    if (barva == 12 && cislo) {
      CekajiciVlak = uint16_t(vlak);
      StaniceCekajiciho = stanice;
      InfoText = "URČETE VLAK, NA KTERÝ SE ČEKÁ";
      KresliInfoRadek(1);
    } else {
      ZrusVolbuPripoje();
      KresliInfoRadek(0);
      Chyba();
    }
    return;
  }
  if (rezim == 2) {
    StaniceOcekavaneho = stanice;
    if (barva == 10 && cislo && StaniceCekajiciho == StaniceOcekavaneho && Vlaky.Platny(CekajiciVlak)) {
      OcekavanyVlak = uint16_t(vlak);
      if (OverPripoj())
        NastavZpozdeniPripoje();
      else
        Chyba();
      // NastavZpozdeniPripoje leaves its message in InfoText, so it is emptied before the line is
      // redrawn.
      InfoText = "";
      KresliInfoRadek(0);
      ZrusVolbuPripoje();
    } else {
      ZrusVolbuPripoje();
      KresliInfoRadek(0);
      Chyba();
    }
    return;
  }
  if (rezim == 3) {
    ZrusVolbuPripoje();
    KresliInfoRadek(0);
  }
}

bool OverPripoj() {
  if (StaniceCekajiciho == ' ' || StaniceCekajiciho != StaniceOcekavaneho) return false;
  if (!Vlaky.Platny(CekajiciVlak) || !Vlaky.Platny(OcekavanyVlak)) return false;
  const std::string odjezd = UrciCasVeStanici(CekajiciVlak, StaniceCekajiciho, 2);
  const std::string prijezd = UrciCasVeStanici(OcekavanyVlak, StaniceCekajiciho, 1);
  const std::string dalsi = UrciCasVeStanici(OcekavanyVlak, StaniceCekajiciho, 2);
  // A train without a planned time there ("****") makes no connection.
  if (!JeCasHHMM(odjezd) || !JeCasHHMM(prijezd)) return false;
  return RozdilMinut(odjezd, prijezd) < 0 && prijezd != dalsi;
}

void ZrusVolbuPripoje() {
  StavPripoje = 0;
  CekajiciVlak = 0;
  OcekavanyVlak = 0;
  // The blank marks that no station is chosen, and OverPripoj refuses it.
  StaniceCekajiciho = ' ';
  StaniceOcekavaneho = ' ';
  InfoText = "";
}
