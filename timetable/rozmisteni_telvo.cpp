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

// Whether a record of the run schedule still due today (at this minute or
// later) fills station track `kolej`.
bool CekaNaZaznamHDKV(long kolej) {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i)
    if (ZaznamyHDKV[i].Kolej == kolej && !(ZaznamyHDKV[i].Cas.view() < ted)) return true;
  return false;
}

// Whether station s has a track for trains, besides `kolej`, that no run
// holds and the run schedule does not fill later in the day.
bool ZbudeVolnaKolej(char s, long kolej) {
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    if (i != kolej && StanicniKoleje[i].Jmeno.Znak(1) == s && StanicniKoleje[i].Vlak == 0 && DejPrvekKoleje(i) > 0 &&
        TestujPriznakKoleje(i) && !CekaNaZaznamHDKV(i))
      return true;
  return false;
}

// The track of the area's order that the start's search gives, passing over
// the tracks that the run schedule fills later in the day, and none that
// would leave the station without a free track. An extra placed by the
// start stands until the signalman sets it going: a record whose track it
// holds makes nothing, and on the area's single lines a station whose every
// track is held has no room for the train that comes the other way.
bool KolejMimoradnehoTelvo(char s, std::string_view radek, uint16_t& kolej) {
  const char vstup = Znak(radek, 16), prevzeti = Znak(radek, 17), cil = Znak(radek, 18);
  std::string poradi = PoradiKolejiOblasti(s, Znak(radek, 23), vstup, cil);
  while (HledejKolejVPoradi(poradi, s, vstup, prevzeti, cil, kolej)) {
    if (!ZbudeVolnaKolej(s, kolej)) break;
    if (!CekaNaZaznamHDKV(kolej)) return true;
    // The tracks of a station differ in their last character.
    poradi.erase(0, poradi.find(StanicniKoleje[kolej].Jmeno.view().back()) + 1);
  }
  kolej = 0;
  return false;
}

const TPravidlaRozmisteni kPravidlaTelvo = {VylukaStaniceTelvo, BezNavaznosti, KolejMimoradnehoTelvo};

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
