// The possession step, once a simulated second. The times of day it compares
// (CasHHMM) are still those of the second before, as for every whole-second
// step, so a report due at a minute comes in the first second after it.
#include "interlocking/vyluky.h"

#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/koleje.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "edition/profil.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "movement/vlaky.h"
#include "movement/zpravy_obsluze.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "timetable/stav.h"

namespace {

constexpr int32_t kBezLhuty = 2147483647;


std::string Hodiny(int32_t delka) { return PrevedCisloNaText(delka / 36000); }

// An end report may come now: at once, or only in the minute of the end
// time the track record holds (its first four characters).
bool VeMinuteKonce(std::string_view textCasu, const TPravidlaVyluk& pravidla) {
  return !pravidla.naMinutu || Kopiruj(textCasu, 1, 4) == CasHHMM;
}

// A: the possession planned in mode "auto".
void PlanovanaVyluka(const TPravidlaVyluk& pravidla) {
  const long L = VylukaTrat;
  TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, L);
  // A saved situation naming a line the area lacks plans nothing.
  if (!t) return;
  const int32_t ted = SimulacniCas;
  const bool pojmenovana = MaTratPismeno(L);
  const bool kratka = !pojmenovana && pravidla.kratke;
  const std::string nazev = NazevTratoveKoleje(L);

  if (VylukaStav == 0 && int64_t(ted) > int64_t(VylukaZacatek) - 13800) {
    const std::string od = FormatujCasSTeckou(PrictiMinuty(CasHHMM, (VylukaZacatek - ted) / 600));
    if (pojmenovana) PridejZpravu("PLÁN: VÝLUKA " + nazev + " OD " + od + " NA " + Hodiny(VylukaDelka) + " HOD.");
    if (kratka) PridejZpravu("PLÁN: VÝLUKA " + nazev + " OD " + od + " NA 30 MIN.");
    VylukaStav = 1;
  }
  if (VylukaStav == 1 && int64_t(ted) > int64_t(VylukaZacatek) - 300) {
    if (pojmenovana) PridejZpravu("POŽADOVÁNA VÝLUKA " + nazev + " NA " + Hodiny(VylukaDelka) + " HOD.");
    if (kratka) PridejZpravu("POŽADOVÁNA VÝLUKA " + nazev + " NA 30 MIN.");
    VylukaStav = 2;
    t->Stav |= 0x04;
    VylukaTermin = ted + 12000;
  }
  if (VylukaTermin < ted && VylukaStav == 2) {
    VylukaTermin = kBezLhuty;
    // A line without a track character is never penalised.
    if (pojmenovana) {
      ZapisZpravu(Kopiruj("POŽADOVANÁ VÝLUKA " + nazev + " NEBYLA ZAHÁJENA", 1, 110) + ".");
      ZapisDoDeniku(Kopiruj("POZADOVANA VYLUKA " + nazev + " NEBYLA ZAHAJENA", 1, 110) + " (-20 b.).");
      PrictiSkore(-20);
    }
  }
  // The report waits for the end minute itself: one gone by (a situation
  // loaded later) comes round again the next day.
  if (VylukaStav > 2 && VylukaStav < ted && VeMinuteKonce(t->TextCasu.view(), pravidla)) {
    VylukaTermin = kBezLhuty;
    PridejZpravu("VÝLUKU " + nazev + " MOŽNO UKONČIT.");
    t->Stav |= 0x04;
    VylukaStav = 2;
    CasNahodneUdalosti = ted + 21000;
  }
}

// B: possessions the signalman set on line tracks in mode "uživ.".
void VylukyUzivatele(const TPravidlaVyluk& pravidla) {
  for (long i = 1; i <= TratoveKoleje.Pocet(); ++i) {
    const long L = NajdiTratovouKolej(i);
    TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, L);
    if (!t || !(t->Stav & 0x20) || t->CasZmeny >= SimulacniCas || (t->Stav & 0x04)) continue;
    if (!VeMinuteKonce(t->TextCasu.view(), pravidla) || TestujSmerTrate(L)) continue;
    PridejZpravu("VÝLUKU " + NazevTratoveKoleje(L) + " MOŽNO UKONČIT.");
    t->Stav |= 0x04;
    // The twin shows the same line elsewhere on the panel; a twin number the
    // area lacks is passed over.
    if (TTratovaKolej* d = t->Dvojce != 0 ? ZaznamKZapisu(TratoveKoleje, t->Dvojce) : nullptr) {
      d->Stav = t->Stav;
      d->Priznaky = t->Priznaky;
    }
  }
}

// C: station-track possessions, in every mode.
void VylukyKoleji(const TPravidlaVyluk& pravidla) {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    TStanicniKolej& s = StanicniKoleje[k];
    TKolejovyDil* p = ZaznamKZapisu(KolejoveDily, DejPrvekKoleje(k));
    if (!p || p->Barva != 14 || s.CasPrijezdu <= 0 || s.CasPrijezdu >= SimulacniCas) continue;
    if (!VeMinuteKonce(s.TextCasu.view(), pravidla)) continue;
    s.CasPrijezdu = 0;
    p->Priznaky |= 0x0400;
    std::string text = Kopiruj("VÝLUKU " + Kopiruj(s.Jmeno.view(), 2, 255), 1, 13);
    text = Kopiruj(text + ".KOL.VE ST." + NazevStaniceZprav(s.Jmeno.Znak(1)), 1, 27);
    PridejZpravu(Kopiruj(text + " MOŽNO UKONČIT.", 1, 42));
  }
}

}  // namespace

bool MaTratPismeno(long trat) {
  const char c = ZaznamNeboNula(TratoveKoleje, trat).Stanice.Znak(2);
  return c != ' ' && c != '\0';
}

std::string NazevTrate(long trat) {
  const std::string_view pismena = ZaznamNeboNula(TratoveKoleje, trat).Stanice.view();
  return Kopiruj(NazevStaniceZprav(Znak(pismena, 1)) + "-" + Kopiruj(NazevStaniceZprav(Znak(pismena, 3)), 1, 7), 1,
                 10);
}

std::string NazevTratoveKoleje(long trat) {
  std::string nazev;
  if (MaTratPismeno(trat)) nazev = std::string(1, ZaznamNeboNula(TratoveKoleje, trat).Stanice.Znak(2)) + ".";
  return nazev + "TR.KOL." + NazevTrate(trat);
}

void VylukaTik() {
  if (Profil().edice) return VylukaTikTelvo();
  VylukaTikDle({.kratke = KodOblasti == "02" || KodOblasti == "2N", .naMinutu = true});
}

void VylukaTikDle(const TPravidlaVyluk& pravidla) {
  if (VylukaTrat != 0) PlanovanaVyluka(pravidla);
  if (Nastaveni[NastVylukyTratovych] == 2) VylukyUzivatele(pravidla);
  VylukyKoleji(pravidla);
}
