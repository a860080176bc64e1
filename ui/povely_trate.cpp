// The line-track menu: the direction of a free line, the possession, the
// consent commands ("NULN" clears the freight offers of the line's consent
// box, "ZAKN" turns the line's ZAKN state on and off) and the emergency
// closure "NOUZ.", which stops the trains on the line and turns it three
// minutes later with the trains on it.
#include <cstdint>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/trate.h"
#include "edition/profil.h"
#include "interlocking/souhlasy.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "interlocking/vyluky.h"
#include "movement/vlaky.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "timetable/cas.h"
#include "timetable/stav.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

namespace {

bool JeTratovaKolejVyloucena(const TTratovaKolej& t) { return (t.Stav & 0x80) != 0; }

// Starts a possession of the line; whether one started.
bool ZahajVyluku(TTratovaKolej& t, const TPravidlaPoveluTrate& pravidla) {
  const uint8_t rezim = Nastaveni[NastVylukyTratovych];
  if (rezim == 1) {
    VylukaStav = SimulacniCas + VylukaDelka;
    t.CasZmeny = VylukaStav;
    if (pravidla.textKonceVyluky) t.TextCasu = PrictiMinuty(CasHHMM, VylukaDelka / 600);
  } else if (rezim == 2 && JeTratovaKolejVyloucena(t) && !(t.StavPohybu & 0x04)) {
    t.CasZmeny = SimulacniCas + 18000;
    if (pravidla.textKonceVyluky) t.TextCasu = PrictiMinuty(CasHHMM, 30);
    if (t.Priznaky & 0x1E) t.StavPohybu |= 0x10;
  } else {
    return false;
  }
  t.Stav = uint8_t((t.Stav | 0x20) & ~0x04);
  return true;
}

void UkonciVyluku(long trat, const TPravidlaPoveluTrate& pravidla) {
  TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, NajdiTratovouKolej(trat));
  if (!t || !(t->Stav & 0x20)) return;
  const uint8_t rezim = Nastaveni[NastVylukyTratovych];
  if (rezim != 1 && !(t->CasZmeny < SimulacniCas && (t->Stav & 0x04))) return;
  t->Stav &= uint8_t(~0x24);
  if (rezim == 1) {
    CasNahodneUdalosti = SimulacniCas;
    VylukaStav = 0;
    VylukaTrat = 0;
    if (pravidla.textKonceVyluky) t->TextCasu = "      ";
  }
  if (t->Priznaky & 0x1E) t->StavPohybu |= 0x10;
}

void Vyluka(long trat, TTratovaKolej& t, const TPravidlaPoveluTrate& pravidla) {
  if (!(t.Stav & 0x04) && Nastaveni[NastVylukyTratovych] != 2) return;
  if ((t.Stav & 0x80) && !(t.Stav & 0x20)) {
    // The score rewards a possession of a single line only when this command
    // really started one.
    if (ZahajVyluku(t, pravidla) && !MaTratPismeno(trat)) PrictiSkore(50);
  } else {
    UkonciVyluku(trat, pravidla);
  }
  KresliTratovouKolej(trat);
}

}  // namespace

constexpr TPravidlaPoveluTrate kPravidlaSdilena = {.textKonceVyluky = true};

void ProvedPovelTratoveKoleje() {
  if (Profil().edice) return ProvedPovelTratoveKolejeTelvo();
  ProvedPovelTratoveKolejeDle(kPravidlaSdilena);
}

void ProvedPovelTratoveKolejeDle(const TPravidlaPoveluTrate& pravidla) {
  uint16_t druh = 0, n = 0;
  RozlozKod(PrvekMenu, druh, n);
  OhlasAkciMenu(4, 0, n, VybranaPolozka);
  const long t = NajdiTratovouKolej(n);
  TTratovaKolej* k = ZaznamKZapisu(TratoveKoleje, t);
  const bool zavrit = VybranaPolozka >= 1 && VybranaPolozka <= 5 && VybranaPolozka != 2;
  if (k) {
    switch (VybranaPolozka) {
      case 1:
        if ((k->Stav & 0x80) && !(k->Stav & 0x20) && !(k->Priznaky & 0x1E) && !((k->Priznaky >> 8) & 0x06)) {
          ZmenSmerTratoveKoleje(t);
          KresliTratovouKolej(t);
        }
        break;
      case 3: Vyluka(t, *k, pravidla); break;
      case 4:
        if (k->Priznaky & 0x18) {
          VyvolejPovelSouhlasu(t);
        } else if (k->Priznaky & 0x06) {
          k->StavPohybu ^= 0x01;
          KresliTratovouKolej(t);
        }
        break;
      case 5:
        // Bit 0x80 marks every line that may be turned, so it does not
        // refuse the closure.
        if (!(k->Priznaky & 0x1E) && !(k->Stav & 0x72)) {
          k->Stav |= 0x50;
          k->CasZmeny = SimulacniCas + 1800;
          KresliTratovouKolej(t);
        }
        break;
      default: break;
    }
    // The partner record shows the same line elsewhere on the panel.
    if (TTratovaKolej* p = k->Dvojce != 0 ? ZaznamKZapisu(TratoveKoleje, k->Dvojce) : nullptr) {
      p->Stav = k->Stav;
      p->CasZmeny = k->CasZmeny;
    }
  }
  if (zavrit) ZavriMenu();
}
