/*
 * Closes a run whose train has reached its last station. The first 43 columns of the train's
 * record are edited in a padded copy, W, and the track's label in a second copy, where '@' marks
 * the train. The columns decide whether the run simply ends or turns back, perhaps leaving an
 * engine behind. Both copies are then stored, the board is refreshed, and a finished shunting run
 * becomes a standing set.
 */
#include "movement/konec_jizdy.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/pruchod.h"
#include "movement/itinerar.h"
#include "movement/lokomotivy.h"
#include "movement/smer_vlaku.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "movement/zpravy_obsluze.h"
#include "panel/hlaseni.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/popis.h"
#include "timetable/stav.h"

namespace {

// 'A' gives index 1 and 'Z' 26; any other character, a blank column included, gives 0.
const TStanice& StaniceDle(char c) {
  return ZaznamNeboNula(Stanice, (c >= 'A' && c <= 'Z') ? long(c - 'A' + 1) : 0L);
}

// Rates the delay at the end station c from the planned arrival there;
// nothing (false) when the run has no planned arrival at c.
bool Ohodnot(long vlak, char c) {
  const std::string prijezd = UrciCasVeStanici(vlak, c, 1);
  if (!JeCasHHMM(prijezd)) return false;
  VyhodnotZpozdeni(vlak, RozdilMinut(prijezd, CasHHMM));
  return true;
}

}  // namespace

// The editions reach the same ZpracujPrijezdDle with all three choices reversed, so a change there
// touches both forms.
void ZpracujPrijezd(long kolej) {
  if (Profil().edice) return ZpracujPrijezdTelvo(kolej);
  ZpracujPrijezdDle(kolej, {.smazVykricnik = true, .navaznyVeStanici = false, .uvolniDruhyBeh = true});
}

void ZpracujPrijezdDle(long kolej, const PravidlaPrijezdu& pravidla) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  const long vlak = PlatnyVlak(k->Vlak);
  const char c = k->Jmeno.Znak(1);
  if (vlak != 0) {
    // A banking engine that ends its work here with the train is detached
    // at once (once the train has settled, and no exit route is set).
    std::string radek = Vlaky[vlak].RadekVlaku.str();
    if (Znak(radek, 17) == c && Znak(radek, 18) == c && Znak(radek, 22) == '1') {
      // OdvesPostrk reads the record itself and goes on only when column 22 is '0', so the change
      // is stored before the call.
      NastavZnak(radek, 22, '0');
      Vlaky[vlak].RadekVlaku = radek;
      OdvesPostrk(kolej, 0);
    }
  }
  std::string popisek = k->Popisek.str();
  const long zavinac = Pozice("@", popisek);
  if (zavinac == 0 || vlak == 0 || k->TextPrijezdu.str() == "    ") return;
  TVlak& r = Vlaky[vlak];

  std::string W = Kopiruj(DoplnZprava(r.RadekVlaku.view(), ' ', 43), 1, 43);
  // When this holds, a train that turns back leaves no engine marker. It is worked out now because
  // column 35 may be blanked below.
  const bool h = Znak(W, 35) == ' ' && (Znak(W, 24) == '2' || (StaniceDle(Znak(W, 18)).Priznaky & 0x10));
  if (pravidla.smazVykricnik && DejOpacnySmer(Znak(W, 23)) == Znak(W, 37) && Znak(W, 11) == '!') {
    // Cleared in the record too: W may be read afresh from it after the reversal, and the '!'
    // would come back.
    r.RadekVlaku.NastavZnak(11, ' ');
    NastavZnak(W, 11, ' ');
  }
  if (Znak(W, 37) != ' ' && Znak(W, 37) != Znak(W, 23) && Znak(W, 35) == ' ' &&
      ((Znak(W, 6) != ' ' && Znak(W, 24) == '2') || (StaniceDle(Znak(W, 18)).Priznaky & 0x10))) {
    ZmenSmerVlaku(vlak, false, true);
    W = Kopiruj(DoplnZprava(r.RadekVlaku.view(), ' ', 43), 1, 43);
  }
  // The end station moves from column 17 to 16, so the record no longer names one ahead.
  NastavZnak(W, 16, Znak(W, 17));
  NastavZnak(W, 17, ' ');

  const std::string num = Kopiruj(W, 1, 5);
  std::string cont = Kopiruj(W, 39, 5);
  const std::string link = Kopiruj(W, 31, 5);
  const std::string prazdne(5, ' ');
  const char navazny = pravidla.navaznyVeStanici ? c : '!';
  // The engine is left at the head: behind the '@' for 'S', in front of it otherwise. With '@' at
  // 3, the marker goes in at 4 or at 3.
  long sep = zavinac + (Znak(W, 23) == 'S' ? 1 : 0);
  const bool o = cont != prazdne && cont != link && Znak(W, 18) != Znak(W, 16) && link != prazdne && link != "OPER." &&
                 !JeJmenoPouzito(cont) && NajdiRadekNavaznehoVlaku(cont, navazny);
  if (Znak(W, 1) != '7')
    for (long i = 31; i <= 35; ++i) NastavZnak(W, i, ' ');
  char d37 = '\0';

  // Column 35 is already blank here unless column 1 is '7'; link still holds what stood there
  // before.
  const bool konci = Znak(W, 12) == 'M' || Kopiruj(W, 12, 2) == "Lv" || (Znak(W, 35) == ' ' && Znak(W, 22) == '1') ||
                     (Znak(W, 23) == Znak(W, 37) && link[4] == ' ');
  // Carries the run over to its continuing number (or keeps its number),
  // rates the delay, marks the passed stations and settles the points.
  const auto uzavri = [&](bool lehka) {
    // Taken before the renumbering, so the points are settled by the class of the run that
    // arrived.
    const uint8_t trida = UrciTriduVlaku(W);
    if (cont == prazdne) cont = num;
    else PrecislujVlak(W, vlak);
    if (lehka) NastavZnak(W, 28, 'T');
    else Ohodnot(vlak, c);
    AktualizujRadekVlaku(vlak, c, 3);
    if (!BezTrestuZpozdeni) VyrovnejBodyVlaku(vlak, trida);
  };
  if (konci) {
    NastavZnak(W, 28, 'F');
    if (Znak(W, 37) != ' ' && Znak(W, 37) != Znak(W, 23)) {
      NastavZnak(W, 23, Znak(W, 37));
      NastavZnak(W, 37, ' ');
    }
    uzavri(Pozice("Lv", W) > 0);
  } else if (Znak(W, 37) != ' ') {
    d37 = Znak(W, 37);
    const uint8_t trida = UrciTriduVlaku(W);
    // The minutes rated here are reported: the renumbering below must not
    // charge them a second time.
    if (Ohodnot(vlak, c) && r.HlaseneZpozdeni != 1000 && r.Zpozdeni != 1000) r.HlaseneZpozdeni = r.Zpozdeni;
    AktualizujRadekVlaku(vlak, c, 3);
    if (!BezTrestuZpozdeni) VyrovnejBodyVlaku(vlak, trida);
    // Built before cont falls back to the train's own number, so the marker never takes that
    // fallback.
    const std::string m1 = "*=" + (link[4] != ' ' ? link : cont);
    if (cont == prazdne) cont = num;
    else PrecislujVlak(W, vlak);
    if (!h && !BezTrestuZpozdeni) {
      Vloz(m1, popisek, sep);
      r.PocetLokomotiv = 0;
      ZmenDelkuVlaku(vlak, -2);
      // W later overwrites the record's first 43 columns, so the shortened length must be copied
      // into it.
      NastavZnak(W, 25, r.RadekVlaku.Znak(25));
      NastavZnak(W, 26, r.RadekVlaku.Znak(26));
      if (o) {
        // The first engine stays next to the '@' either way: with '@' at 3, 'S' puts the markers
        // at 4 and 11, otherwise both go in at 3 and the second pushes the first right.
        Vloz("*=" + cont, popisek, sep > zavinac ? sep + 7 : sep);
        const std::string text = "DO ST." + NazevStaniceZprav(c) + " NA KOL." + Kopiruj(k->Jmeno.view(), 2, 5) +
                                 " DOJEL VLAK S PŘÍPŘEŽÍ.";
        Hlaseni(text, 3);
        PridejZpravu(text);
      }
    }
    if (Znak(W, 23) != d37) {
      NastavZnak(W, 23, Znak(W, 37));
      NastavZnak(W, 37, ' ');
    }
    NastavZnak(W, 28, 'F');
    if (!h && !BezTrestuZpozdeni) NastavZnak(W, 29, 'O');
    if (BezTrestuZpozdeni && (JeJmenoPouzito(cont) || !NajdiRadekNavaznehoVlaku(cont, navazny))) NastavZnak(W, 29, 'O');
  }
  k->Popisek = popisek;
  if (KodOblasti == "GW" && link[4] == 'M' && c == 'G' && SimulacniCas > 800) ++Stanice['M' - 'A' + 1].PocetPrikazu;
  if (Znak(W, 27) == '<') {
    const std::string kat = Znak(W, 12) == 'M' ? "MSv " : "Sv  ";
    for (long i = 0; i < 4; ++i) NastavZnak(W, 12 + i, kat[size_t(i)]);
  }
  if (Znak(W, 27) != ' ') NastavZnak(W, 27, ' ');

  std::string radek = r.RadekVlaku.str();
  // Columns from 44 on come from the record as it is now, keeping what AktualizujRadekVlaku
  // changed there.
  radek = W.size() > 43 ? W : W + (radek.size() > 43 ? radek.substr(43) : "");
  r.RadekVlaku = Kopiruj(radek, 1, 110);
  ProcistiTabuli(Kopiruj(W, 1, 5));
  PridejNaTabuli(SestavPopisVlaku(W, c == Znak(W, 16) ? 0 : 1, uint8_t(r.PredcisliVlaku)));
  PrekresliNavestidlaKoleje(kolej);

  if (Znak(W, 18) == c && Kopiruj(W, 1, 5) == "POSUN") {
    // The shunting move ends here: it stays as a standing set whose
    // direction is the one it was to take after the reversal, or its own.
    const long at = Pozice("@", popisek);
    if (at > 0) Smaz(popisek, at, 1);
    const int32_t delka = std::max<int32_t>(1, CtiCislo(Usek(W, 25, 2)));
    const char smer = d37 != '\0' && d37 != ' ' ? d37 : Znak(W, 23);
    // Direction 'L' and length 12 give "+=L__12", seven characters in place of the '@'.
    Vloz("+=" + std::string(1, smer) + "__" + DvaZnakyCisla(delka), popisek, at > 0 ? at : long(popisek.size()) + 1);
    const uint16_t dil = DejPrvekKoleje(kolej);
    for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
      if (dil != 0 && NajdiSouseda2(uint16_t(1000 + i)) == 4000 + dil && HlavniNavestidla[i].Barva == 10)
        PostupVlakuPoCesteV(i);
    // Whole-number division: length 12 gives 1200, 200, 3, so 13 minutes; a length of 1 gives 10.
    const int32_t t = delka * 100 / 6 / 60 + 10;
    k->TextOdjezdu = PrictiMinuty(k->TextPrijezdu.view(), t);
    k->CasPrijezdu = SimulacniCas + 600 * t;
    // The track lets go of the record before it is cleared, so it cannot name a later run that
    // takes it.
    k->Vlak = 0;
    if (pravidla.uvolniDruhyBeh) k->VlakCesty = 0;
    VynulujVlak(vlak);
    if (dil != 0) KresliPrvek(dil, 12);
    k->Popisek = popisek;
    KresliCisloVlaku(kolej, 12, 19);
  }
  k->Popisek = popisek;
  // Only the first signal of colour 15 at this track is served, after the final label has been
  // stored.
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i)
    if (NajdiSouseda1(uint16_t(1000 + i)) == 5000 + kolej && HlavniNavestidla[i].Barva == 15) {
      VjezdDoCestyH(i);
      break;
    }
}
