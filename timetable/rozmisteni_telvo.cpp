// The editions' start states of the stations and their line possessions.
#include <string>

#include "core/koleje.h"
#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "interlocking/stav.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "timetable/stav.h"
#include "timetable/start.h"

namespace {

void VylukaStaniceTelvo(long prvni, long n, bool souprava) {
  for (int pokus = 1; pokus <= 200; ++pokus) {
    const long t = prvni + NahodneCislo(int32_t(n));
    if (NahodneCislo(10) > Nastaveni[NastCetnostMimoradnych]) break;
    if (souprava) continue;
    const uint16_t e = DejPrvekKoleje(t);
    TStanicniKolej& k = StanicniKoleje[t];
    if (e == 0 || !KolejoveDily.Platny(e)) continue;
    TKolejovyDil& dil = KolejoveDily[e];
    if (dil.Barva == 12 || k.Jmeno.size() >= 3 || !(k.Priznaky & 0x10)) continue;
    SmazOknoVlaku(t);
    SmazPrazdnaOknaNaDilu(e, t);
    dil.Priznaky = uint16_t(dil.Priznaky | 0x0800);
    KresliPrvek(e, 14);
    k.CasPrijezdu = SimulacniCas + (NahodneCislo(10) + 1) * 36000;
    break;
  }
}

// A line that takes no set over and does not turn. The taken-over number
// is right-aligned in columns 31-35: the whole field is looked at, so that a
// four-digit number counts too.
bool BezNavaznosti(std::string_view radek) {
  return OrizniMezery(Kopiruj(radek, 31, 5)).empty() && Znak(radek, 37) == ' ';
}

const TPravidlaRozmisteni kPravidlaTelvo = {VylukaStaniceTelvo, BezNavaznosti};

}  // namespace

void RozmistiSoupravyTelvo(uint8_t rezim) { RozmistiPodlePravidel(rezim, kPravidlaTelvo); }

void VytvorUdalostNaTratiTelvo() {
  if (Nastaveni[NastVylukyTratovych] != 1) return;
  // An area without line tracks plans nothing.
  const long pocet = TratoveKoleje.Pocet();
  if (pocet == 0) return;
  for (int pokus = 1; pokus <= 151 && (pokus == 1 || VylukaTrat == 0); ++pokus) {
    const long j = NahodneCislo(int32_t(pocet)) + 1;
    const TTratovaKolej& t = TratoveKoleje[j];
    if ((t.Stav & 0x3E) || !(t.X < SirkaKresleni)) continue;
    VylukaTrat = NajdiTratovouKolej(j);
    VylukaZacatek = SimulacniCas + 15000 + NahodneCislo(3) * 3000;
    VylukaDelka = (NahodneCislo(4) + 1) * 36000;
    VylukaStav = 0;
  }
}
