// Supervision of trains approaching a main signal at stop along a line: a
// train that reaches the signal without a set route is held longer and
// costs points; the operator is warned when a train comes within sight of
// the distant signal and, on timed approach sections, a minute before it.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "core/zvuky.h"
#include "edition/profil.h"
#include "movement/dohled.h"
#include "movement/kroky.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "panel/tratove_koleje.h"
#include "panel/zpravy.h"

namespace {

bool Vystrahy() { return Nastaveni[NastVystrahy] == 1; }

std::string Cislo(long vlak) {
  vlak = PlatnyVlak(vlak);
  return vlak == 0 ? std::string() : CisloBezMezer(Vlaky[vlak].RadekVlaku.view());
}

// Whether the notices of the train of section `usek` are given: the
// universal program gives none for a train that stops in the section.
bool Ohlasit(const TPravidlaPriblizeni& pravidla, long usek, long vlak) {
  return !pravidla.zastavkyBezOhlaseni || JeUsekBezZastaveni(usek, vlak);
}

// The train in the section before main signal i finds it at stop: the
// message, the penalty by its class with the diary line, the labels red.
void BezCesty(const TPravidlaPriblizeni& pravidla, long i, long trat, long vlak, long usek) {
  const bool f = Ohlasit(pravidla, usek, vlak);
  vlak = PlatnyVlak(vlak);
  if (f && vlak != 0) {
    const std::string n = Cislo(vlak);
    if (Vystrahy()) ZapisZpravu("VL." + n + " NEMÁ POSTAVENU JÍZDNÍ CESTU.");
    const uint8_t trida = UrciTriduVlaku(Vlaky[vlak].RadekVlaku.view());
    if (trida < 8) {
      const int32_t body = TrestBezCesty[trida];
      OdectiBodyVlaku(vlak, body);
      const THlavniNavestidlo& nav = HlavniNavestidla[i];
      ZapisDoDeniku("ST." + NazevStaniceZprav(nav.Jmeno.Znak(1)) + ",NAV." + Kopiruj(nav.Jmeno.view(), 2, 7) +
                    " NA STUJ PRO VL." + n + ". (-" + PrevedCisloNaText(body) + " b.)");
    }
    if (Vystrahy()) PrehrajZvuk(3);
  }
  KresliVlakNaTrati(trat, 12);
}

void Vystraha(const TPravidlaPriblizeni& pravidla, long trat, long vlak, long usek, bool zprava) {
  if (!Ohlasit(pravidla, usek, vlak)) return;
  if (zprava && Vystrahy() && PlatnyVlak(vlak) != 0)
    ZapisZpravu("VL." + Cislo(vlak) + " SE BLÍŽÍ K NÁVĚSTI \"VÝSTRAHA\".");
  KresliVlakNaTrati(trat, 14);
}

}  // namespace

bool JeUsekBezZastaveni(long usek, long vlak) {
  vlak = PlatnyVlak(vlak);
  if (vlak == 0) return true;
  return !(Vlaky[vlak].RadekVlaku.Znak(15) == 'z' && (ZaznamNeboNula(Useky, usek).Priznaky & 0x01));
}

constexpr TPravidlaPriblizeni kPravidlaSdilena = {.zastavkyBezOhlaseni = true,
                                                  .dohledDrziVlak = true,
                                                  .delkaPredchozihoUseku = true,
                                                  .vystrahaZa60s = true,
                                                  .pravidlaOblasti = true};

void HlidejPriblizeniKNavestidlum() {
  if (Profil().edice) return HlidejPriblizeniKNavestidlumTelvo();
  HlidejPriblizeniKNavestidlumDle(kPravidlaSdilena);
}

void HlidejPriblizeniKNavestidlumDle(const TPravidlaPriblizeni& pravidla) {
  const int64_t ted = SimulacniCas;
  const bool oblast07 = pravidla.pravidlaOblasti && KodOblasti == "07";
  long i = 0;
  for (const THlavniNavestidlo& nav : HlavniNavestidla) {
    ++i;
    if (nav.Barva == 10) continue;
    // Most main signals have no line section in front: that is tested
    // before the station's record is looked up.
    const uint16_t pred = NajdiSouseda2(uint16_t(1000 + i));
    TUsek* s = DruhKodu(pred) == 3 ? ZaznamKZapisu(Useky, IndexKodu(pred)) : nullptr;
    if (!s) continue;
    const char st = nav.Jmeno.Znak(1);
    if (st < 'A' || st > 'Z' || ZaznamNeboNula(Stanice, st - 'A' + 1).Hranice < 0) continue;
    const long usek = long(IndexKodu(pred));
    const long trat = long(s->Sousede[0] % 1000);
    const TTratovaKolej* L = ZaznamKZapisu(TratoveKoleje, trat);
    if (!L || (L->Stav & 0x01) != DejBitOrientace(nav.Priznaky)) continue;
    const bool dohled = !(L->Priznaky & 0x40);

    // Without supervision of the line the editions leave a held train
    // alone; the universal program still holds it longer.
    if (s->Barva == 12 && !(s->Priznaky & 0x22) && (dohled || pravidla.dohledDrziVlak)) {
      s->DobaVUseku += 150;
      s->Priznaky |= 0x02;
      if (dohled) BezCesty(pravidla, i, trat, s->Vlak, usek);
    }

    // The section before is looked up only when the warning can be due;
    // nothing above changes the links or the line's direction.
    const int32_t predchozi = dohled && s->Barva != 12 ? NajdiSousedniUsek(usek, 'Z') : 0;
    TUsek* p = predchozi > 0 ? ZaznamKZapisu(Useky, predchozi) : nullptr;
    if (p && !(p->Priznaky & 0x02) && s->Barva != 12 && p->Barva == 12 &&
        int64_t(p->CasVjezdu) + p->DobaVUseku - PredstihPriblizeni < ted &&
        (p->Delka > 0 || !pravidla.delkaPredchozihoUseku) && dohled) {
      p->Priznaky |= 0x02;
      if (!oblast07 && !(p->Priznaky & 0x20)) Vystraha(pravidla, trat, p->Vlak, usek, true);
    }

    if (s->Barva == 12 && (s->Priznaky & 0x20) && (s->Priznaky & 0x8002) != 0x8002 && dohled && s->Vlak != 0) {
      TTratovaKolejDoplnek* d = ZaznamKZapisu(DoplnkyTrati, trat);
      if (!d) continue;
      // A section of length 0 counts as 1; the lead stays within its field.
      if (d->CasovaZnacka == 0)
        d->CasovaZnacka = uint16_t(std::min<int64_t>(
            65535, int64_t(d->Trida) * s->DobaVUseku / (int64_t(std::max<int32_t>(1, s->Delka)) * 100) + 10));
      const int64_t zbyva = int64_t(s->CasVjezdu) + s->DobaVUseku - d->CasovaZnacka - ted;
      if (!(s->Priznaky & 0x02) && zbyva >= 551 && zbyva <= 600) {
        s->Priznaky |= 0x02;
        if (pravidla.vystrahaZa60s && !oblast07 && Vystrahy()) ZapisZpravu("VL." + Cislo(s->Vlak) + " MINE NÁVĚST \"VÝSTRAHA\" ZA 60 S.");
      }
      if ((s->Priznaky & 0x02) && zbyva >= 501 && zbyva <= 549) s->Priznaky &= uint16_t(~0x02);
      if (!(s->Priznaky & 0x02) && zbyva - PredstihPriblizeni < 0) {
        s->DobaVUseku += 100;
        s->Priznaky |= 0x02;
        Vystraha(pravidla, trat, s->Vlak, usek, !oblast07);
      }
      if (!(s->Priznaky & 0x8000) && zbyva < 100) {
        s->Priznaky |= 0x8000;
        BezCesty(pravidla, i, trat, s->Vlak, usek);
      }
    }
  }
}
