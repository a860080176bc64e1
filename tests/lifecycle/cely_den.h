// A sample area's day from a start hour to midnight, in the program's own
// process on the null backend, for the whole-day tests of every program:
// the program folder laid out as the build lays it out, the program started
// at the hour with the start's own placement (its start situation, the run
// schedule, the start built from the timetable, whatever the program places
// at that hour), then the rest of the day played by a scripted signalman
// who sets the routes where trains wait, grants the neighbours' consents and
// does the area's own tasks with the panel's commands (shunting routes,
// coupling, numbering). Nothing is pictured: the tick draws into the panel's
// canvas as the program does, and no shot is taken.
//
// The day watches every run and every vehicle group of the labels once a
// real second and gives what its checks need: when each train came, when it
// left the area or ended where its timetable ends it, the engines and sets
// that stood in the labels and whether they were taken, what stands on the
// station tracks at midnight, and the diary's penalty lines.
//
// A test derives its fixture from CelyDen (with ::testing::TestWithParam of
// the start hour, so that every start is a ctest case of its own), starts
// with Spust, adds its area's tasks to `ulohy`, plays with Dohraj and asserts
// with OverVlaky, OverSkupiny, OverKoleje and Srazky.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/itinerar.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/provoz00.h"
#include "tests/obsah_souboru.h"
#include "tests/rozlozeni_programu.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/povely.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace celyden {

// The margin, in minutes, within which a train leaves the area (or ends
// where its timetable ends it) after the time its timetable has it do so:
// the running from the last station to the area's edge, the exit window's
// 70 s and the delays that crossings on single lines make.
inline constexpr int32_t kOkraj = 20;
// The margin of an extra train (an untimed line): the signalman holds it
// for the timed trains.
inline constexpr int32_t kOkrajMimoradneho = 60;

// The minute of the day of a "hh:mm..." text.
inline int32_t MinutaDne(std::string_view cas) {
  return int32_t(CtiCislo(Kopiruj(cas, 1, 2)) * 60 + CtiCislo(Kopiruj(cas, 4, 2)));
}

inline std::string TextMinuty(int32_t m) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d:%02d", (m / 60) % 24, m % 60);
  return t;
}

// A run's number as columns 1-5 hold it, trimmed; empty for a free record
// and for anything that is not a train's number (a shunting run "POSUN").
inline std::string CisloBehu(long vlak) {
  if (PlatnyVlak(vlak) == 0) return "";
  const std::string cislo = OrizniMezery(Kopiruj(Vlaky[vlak].RadekVlaku.view(), 1, 5));
  if (cislo.empty() || cislo.find_first_not_of("0123456789") != std::string::npos) return "";
  return cislo;
}

// Whether station letter c is a station of the area (drawn).
inline bool JeStaniceOblasti(char c) {
  c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return c >= 'A' && c <= PosledniPismenoStanice;
}

// When a timetable line (its columns 1-143, the stops in groups of five)
// has its train leave the area: the minute of the day of the departure
// from its last station in the area, or of the arrival at the station of
// column 17 when the train turns or is taken over there. -1 when the line
// has no stop in the area.
inline int32_t MinutaOdchodu(const std::string& radek, int32_t zacatek) {
  int32_t t = zacatek, odchod = -1;
  const char obrat = Znak(radek, 17);
  for (long z = 44; z + 4 <= long(radek.size()); z += 5) {
    const char c = Znak(radek, z);
    if (c < 'A' || c > 'Z') break;
    t += int32_t(CtiCislo(Kopiruj(radek, z + 1, 2)));
    if (JeStaniceOblasti(c) && c == obrat) return t;
    t += int32_t(CtiCislo(Kopiruj(radek, z + 3, 2)));
    if (JeStaniceOblasti(c)) odchod = t;
  }
  return odchod;
}

// The same for a run's compact line (columns 44 on: a letter, the running
// minutes and the dwell minutes as characters whose codes are the numbers).
inline int32_t MinutaOdchoduBehu(std::string_view radek, int32_t zacatek) {
  int32_t t = zacatek, odchod = -1;
  const char obrat = Znak(radek, 17);
  for (long z = 44; z + 2 <= long(radek.size()); z += 3) {
    char c = Znak(radek, z);
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    t += uint8_t(Znak(radek, z + 1));
    if (JeStaniceOblasti(c) && c == obrat) return t;
    t += uint8_t(Znak(radek, z + 2));
    if (JeStaniceOblasti(c)) odchod = t;
  }
  return odchod;
}

// Whether a vehicle group for train `cislo` (its five characters) stands
// in a label of a station track or a train-number window.
inline bool CekaSkupina(std::string_view cislo) {
  const std::string skupina = "*=" + std::string(cislo);
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    if (Pozice(skupina, StanicniKoleje[k].Popisek.view()) > 0) return true;
  for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
    if (Pozice(skupina, OknaVlaku[o].Popisek.view()) > 0) return true;
  return false;
}

// A train of the day as the day watched it.
struct TVlakDne {
  std::string cislo;      // trimmed
  int32_t vstup = -1;     // minute of the day its timetable brings it (or starts it) in the area
  int32_t odchod = -1;    // minute of the day its timetable has it leave the area or end (-1 not known)
  bool casovany = false;  // a timed line of the day
  int32_t prisel = -1;    // minute it first stood or ran in the area
  int32_t odesel = -1;    // minute it left the area, ended or went on under another number
  std::string jak;        // how: "odjel", "pokračuje jako N na K", "končí na K", "zmizel na K"
  int prichodu = 0;       // times it appeared as a new run (not by a change of number)
  // Its timetable's stops, the neighbour it comes from first: the station
  // letter and the minutes of the day of the arrival and the departure.
  struct TZastavka {
    char stanice;
    int32_t prijezd, odjezd;
  };
  std::vector<TZastavka> zastavky;
};

// A vehicle group of a label ("*=" engine or set waiting for a train), by
// the train's number: where and when it was seen.
struct TSkupina {
  std::string cislo;  // the five characters after the marker
  std::string kde;    // the element it was first seen in
  int32_t od = -1, naposledy = -1;
  int pocet = 0;  // groups of this number in the labels now
};

// The signalman's second: routes, consents, then the area's own tasks.
struct Signalista {
  provoz00::Dispecer d;
  // Whether a train route may take run `vlak` onto station track `kolej`
  // (the tracks that the area's own tasks keep free); every track when
  // empty.
  std::function<bool(long kolej, long vlak)> kolejPovolena;
  // Main signals the signalman leaves at stop for the moment.
  std::function<bool(long navestidlo)> drzeno;
  // Consent boxes whose request the signalman leaves for the moment,
  // besides the offers that would hold a timed train (CelyDen::DrzetSouhlas).
  std::function<bool(long souhlas)> souhlasDrzen;
};

class CelyDen : protected behedice::BehEdice {
 protected:
  // --- The start ---

  // Program `p` in a folder of its own laid out as the build lays it out,
  // its wall clock at `hodina` o'clock of day `den` of March 2026 (the
  // 10th a Tuesday, the 14th a Saturday) with seed `semeno`; at the
  // settings panel the hour where the panel offers it, speed 3, no random
  // entry delay, then what `predStartem` sets, then Start. The signalman is
  // made for the area loaded: it grants the consents while the line behind
  // the box is empty (but for those Ridit holds) and works single lines
  // both ways.
  void Spust(const ProfilSestaveni& p, int hodina, const char* semeno = "7", int den = 10,
             const std::function<void()>& predStartem = {}) {
    ::setenv("SIM_SEED", semeno, 1);
    char start[32];
    std::snprintf(start, sizeof start, "2026-03-%02d %02d:00:00", den, hodina);
    ::setenv("SIM_START", start, 1);
    std::string slozka = p.program;
    for (char& c : slozka) c = char(std::tolower(static_cast<unsigned char>(c)));
    rozlozeni::Rozloz(slozka, adresar_.Cesta());
    Priprav(p);
    behedice::BehEdice::Spust();
    if (::testing::Test::HasFatalFailure()) return;
    if (Telvo->SpinEdit4.Enabled()) Telvo->SpinEdit4.SetValue(hodina);
    if (Telvo->SpinEdit5.Enabled()) Telvo->SpinEdit5.SetValue(0);
    Telvo->SpinEdit2.SetValue(3);
    Telvo->SpinEdit8.SetValue(0);
    MaxZpozdeniVstupu = 0;
    if (predStartem) predStartem();
    StiskniStart();
    if (::testing::Test::HasFatalFailure()) return;
    char ocekavany[16];
    std::snprintf(ocekavany, sizeof ocekavany, "%02d:00:00", hodina);
    ASSERT_EQ(CasText, ocekavany);
    zacatek_ = hodina * 60;
    // The day writes no saved situation: the autosave of every simulated
    // minute is not what the day checks, and building it costs a tenth of
    // the tick.
    AdresarZaznamu.clear();
    signalista.d = provoz00::DispecerOblasti();
    signalista.d.kazdySouhlas = true;
    signalista.d.obousmerneTrate = true;
    NactiVlakyDne();
    Pozoruj();
  }

  // --- The day ---

  // Plays from now to midnight, to the last real second before the new
  // day (or to the time `konec`, "hh:mm:ss"): a real second at a time
  // (three simulated seconds at speed 3) the program's own ticks, then the
  // signalman and the area's tasks, then the day's watch.
  void Dohraj(std::string_view konec = "23:59:50") {
    std::string predtim = CasText;
    while (CasText >= predtim && CasText < konec) {
      predtim = CasText;
      plat::drive::Wait(1000);
      Ridit();
      for (const auto& u : ulohy) u();
      Pozoruj();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // The minute of the day now.
  static int32_t Ted() { return MinutaDne(CasText); }

  // --- The signalman ---

  // The consents (but for the offers held below, an extra among them
  // refused), then a train route for
  // every train that waits at a main signal: onto the line when it stands
  // on a station track (as provoz00's signalman does it, and for a train
  // running through before it comes; an extra lets a timed train go first),
  // into a station track when it comes from the line: the first free one
  // that the area's tasks allow, a track with a platform first for a
  // passenger train.
  void Ridit() {
    provoz00::Dispecer& d = signalista.d;
    if (SimulacniCas == d.posledni) return;
    d.posledni = SimulacniCas;
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
      if (!DrzetSouhlas(b)) {
        provoz00::Udel(d, b);
      } else if (Kopiruj(Souhlasy[b].Nabidky[0].view(), 7, 4) == "9999") {
        // An extra held is refused: it leaves the neighbour's queue, and a
        // timed train behind it is offered.
        Zapis("odmítnut " + OrizniMezery(Kopiruj(Souhlasy[b].Nabidky[0].view(), 1, 5)));
        ZpracujKlikNaSouhlas(Souhlasy[b].X + 52, Souhlasy[b].Y + 3);
      }
    }
    for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
      // A line kept for the train of a signal that the signalman now holds
      // is let go: a train the other way takes it meanwhile.
      auto pust = [&d, n] {
        for (long& drzi : d.drzeniTrati)
          if (drzi == n) drzi = 0;
      };
      if (n == d.drzeneNavestidlo || (signalista.drzeno && signalista.drzeno(n))) {
        pust();
        continue;
      }
      if (!provoz00::BezCesty(n)) continue;
      const bool zKoleje = DruhKodu(NajdiSouseda1(uint16_t(1000 + n))) == 5;
      if (!zKoleje) {
        if (provoz00::CekaVlak(n, d.obousmerneTrate)) VjezdovaCesta(n);
        continue;
      }
      const TStanicniKolej& k = StanicniKoleje[IndexKodu(NajdiSouseda1(uint16_t(1000 + n)))];
      if (provoz00::CekaVlak(n, d.obousmerneTrate) ? !PredjedeCasovany(n, k.Vlak)
                                                   : Projede(n) && !PredjedeCasovany(n, k.VlakCesty))
        provoz00::NastavCestu(d, n);
      else
        pust();
    }
  }

  // A train that runs through the station without a stop gets its exit
  // route as soon as its route into the track before exit signal n is set:
  // it would see the signal at stop otherwise.
  static bool Projede(long n) {
    const long kolej = IndexKodu(NajdiSouseda1(uint16_t(1000 + n)));
    const TStanicniKolej& k = StanicniKoleje[kolej];
    const long vlak = PlatnyVlak(k.VlakCesty);
    return vlak != 0 && Vlaky[vlak].Poloha != int32_t(5000 + kolej) && CtiKodZastavky(vlak, k.Jmeno.Znak(1)) == 0 &&
           Vlaky[vlak].RadekVlaku.Znak(23) == UrciSmerNavestidla(uint16_t(1000 + n));
  }

  // Whether a timed train that has not left the area yet is due to leave
  // station x for the next station y (of the area or a neighbour) between
  // the minutes od and az.
  bool OdjedeCasovany(char x, char y, int32_t od, int32_t az) const {
    for (const auto& [cislo, v] : vlaky_) {
      if (!v.casovany || v.odesel >= 0) continue;
      for (size_t i = 0; i + 1 < v.zastavky.size(); ++i)
        if (v.zastavky[i].stanice == x && v.zastavky[i + 1].stanice == y && v.zastavky[i].odjezd >= od &&
            v.zastavky[i].odjezd <= az)
          return true;
    }
    return false;
  }

  // Whether a timed train that has not left the area yet runs on the line
  // between stations x and y, either way, at some time between the minutes
  // od and az.
  bool JedeCasovany(char x, char y, int32_t od, int32_t az) const {
    for (const auto& [cislo, v] : vlaky_) {
      if (!v.casovany || v.odesel >= 0) continue;
      for (size_t i = 0; i + 1 < v.zastavky.size(); ++i) {
        const auto &a = v.zastavky[i], &b = v.zastavky[i + 1];
        if (((a.stanice == x && b.stanice == y) || (a.stanice == y && b.stanice == x)) && a.odjezd <= az &&
            b.prijezd >= od)
          return true;
      }
    }
    return false;
  }

  // A neighbour's offer waits for its consent where it would hold a timed
  // train. A timed train offered waits while a train of the area is due to
  // leave onto that line before it would have come through (from ten
  // minutes ago to five minutes after the offered train's time). An extra
  // (an untimed line) waits while its way through the area, from the next
  // minute on by its own line, meets a timed train on a line within three
  // minutes either side. The area's own rule may hold more
  // (Signalista::souhlasDrzen).
  bool DrzetSouhlas(long b) const {
    const TSouhlas& box = Souhlasy[b];
    if (!(box.Priznaky & 0x01) || !TratoveKoleje.Platny(box.Trat)) return false;
    if (signalista.souhlasDrzen && signalista.souhlasDrzen(b)) return true;
    const std::string radek(box.Nabidky[0].view());
    const int32_t ted = Ted();
    if (Kopiruj(radek, 7, 4) == "9999") {
      int32_t t = ted + 1;
      char z = Znak(radek, 16);
      for (long i = 44; i + 4 <= long(radek.size()) && Znak(radek, i) >= 'A' && Znak(radek, i) <= 'Z'; i += 5) {
        const char c = Znak(radek, i);
        const int32_t jizda = int32_t(CtiCislo(Kopiruj(radek, i + 1, 2)));
        if ((JeStaniceOblasti(z) || JeStaniceOblasti(c)) && JedeCasovany(z, c, t - 3, t + jizda + 3)) return true;
        t += jizda + int32_t(CtiCislo(Kopiruj(radek, i + 3, 2)));
        z = c;
      }
      return false;
    }
    const std::string_view stanice = TratoveKoleje[box.Trat].Stanice.view();
    const char a = Znak(stanice, 1), c = Znak(stanice, 3);
    const char x = JeStaniceOblasti(a) ? a : c, soused = x == a ? c : a;
    const int32_t vstup = MinutaDne(Kopiruj(radek, 7, 2) + ":" + Kopiruj(radek, 9, 2));
    return OdjedeCasovany(x, soused, ted - 10, std::max(vstup, ted) + 5);
  }

  // An extra on a station track of station x (standing, or with its route
  // there set) that is to leave by exit signal n stays there while a timed
  // train runs on the line to its next station before the extra would
  // have got there: the timed train goes first.
  bool PredjedeCasovany(long n, long vlak) const {
    vlak = PlatnyVlak(vlak);
    if (vlak == 0) return false;
    const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
    if (Kopiruj(radek, 7, 4) != "9999") return false;
    const char x = HlavniNavestidla[n].Jmeno.Znak(1);
    for (long z = 44; z + 5 <= long(radek.size()); z += 3) {
      const char c = char(std::toupper(static_cast<unsigned char>(Znak(radek, z))));
      if (c != x) continue;
      const char y = char(std::toupper(static_cast<unsigned char>(Znak(radek, z + 3))));
      const int32_t ted = Ted();
      return y >= 'A' && y <= 'Z' && JedeCasovany(x, y, ted - 3, ted + uint8_t(Znak(radek, z + 4)) + 3);
    }
    return false;
  }

  // The run that waits on the line before entry signal n.
  static long VlakPredNavestidlem(long n) {
    const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
    if (DruhKodu(e1) != 6) return 0;
    const TTratovaKolej& t = TratoveKoleje[IndexKodu(e1)];
    const bool kL = (HlavniNavestidla[n].Priznaky & 0x80) != 0;
    // The run nearest to the signal: the first that entered the line
    // toward it.
    for (int i = 0; i < std::min<int>(t.PocetVlaku, 10); ++i)
      if (const long v = PlatnyVlak(t.SlotyVlaku[i]); v && Vlaky[v].RadekVlaku.Znak(23) == (kL ? 'L' : 'S')) return v;
    return PlatnyVlak(t.PocetVlaku > 0 ? t.SlotyVlaku[0] : 0);
  }

  void VjezdovaCesta(long n) {
    const uint16_t kod = uint16_t(1000 + n);
    const char smer = UrciSmerNavestidla(kod);
    const char stanice = HlavniNavestidla[n].Jmeno.Znak(1);
    const long vlak = VlakPredNavestidlem(n);
    const bool osobni = vlak && Vlaky[vlak].RadekVlaku.Znak(30) == 'T';
    for (const bool nastupiste : {true, false})
      for (const bool deleny : {false, true})
        for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
          const TStanicniKolej& kolej = StanicniKoleje[k];
          if (kolej.Jmeno.Znak(1) != stanice) continue;
          if ((provoz00::DeliKolej(kolej.Sousede[0]) || provoz00::DeliKolej(kolej.Sousede[3])) != deleny) continue;
          if (osobni && nastupiste != ((kolej.Priznaky & 0x01) != 0)) continue;
          if (!osobni && !nastupiste) continue;
          if (signalista.kolejPovolena && !signalista.kolejPovolena(k, vlak)) continue;
          if (provoz00::JeKolejVolna(k) &&
              provoz00::Pozaduj(signalista.d, n, smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0]))
            return;
        }
  }

  // --- The panel's commands for the area's tasks ---

  // The station track, train-number window or main or shunting signal of
  // that name (as the area's data names it); 0 when there is none.
  template <class Pole>
  static long PodleJmena(const Pole& pole, std::string_view jmeno) {
    for (long i = 1; i <= pole.Pocet(); ++i)
      if (pole[i].Jmeno.view() == jmeno) return i;
    return 0;
  }
  static long Kolej(std::string_view jmeno) { return PodleJmena(StanicniKoleje, jmeno); }
  static long Okno(std::string_view jmeno) { return PodleJmena(OknaVlaku, jmeno); }
  static long Navestidlo(std::string_view jmeno) { return PodleJmena(HlavniNavestidla, jmeno); }
  static long SeradovaciNavestidlo(std::string_view jmeno) { return PodleJmena(SeradovaciNavestidla, jmeno); }

  // An item of a station track's menu (1 VLAK, 2 KOL., 3 POB., 4 ČÍS.,
  // 6 VLAK>PD, 7 PD>VLAK, 9 ODVĚS, 10 PŘIVĚS), as a click on it carries it
  // out; what it did is in the day's log.
  void PovelKoleje(long kolej, uint8_t polozka) {
    static const char* const kNazvy[] = {"",        "VLAK",    "KOL.", "POB.",  "ČÍS.",  "",
                                         "VLAK>PD", "PD>VLAK", "",     "ODVĚS", "PŘIVĚS"};
    PrvekMenu = uint16_t(6000 + kolej);
    VybranaPolozka = polozka;
    ProvedPovelVlaku();
    Zapis(std::string(polozka <= 10 ? kNazvy[polozka] : "?") + " " + StanicniKoleje[kolej].Jmeno.str() + " \"" +
          StanicniKoleje[kolej].Popisek.str() + "\"");
  }

  // A shunting route from main signal `z` (a code 1000 + n) or shunting
  // signal (2000 + n) to the element in front of signal `cil` (a code of
  // either kind), queued at the start's station as the clicks queue it;
  // false when none can be set now.
  bool CestaPosunu(uint16_t z, uint16_t cil) {
    const uint8_t druh = DruhKodu(z) == 1 ? 2 : 3;
    const std::string cesta = HledejCestuKZarazeni(uint16_t(z + 1000), cil, druh);
    if (cesta.empty() || !JeCestaPostavitelna(cesta, druh, 0)) return false;
    ZaradNalezenouCestu(JmenoNavestidla(z)[0], cesta, druh);
    Zapis("posun " + JmenoNavestidla(z) + " -> " + JmenoNavestidla(cil));
    return true;
  }

  // The name of a main (1000 + n) or shunting signal (2000 + n).
  static std::string JmenoNavestidla(uint16_t kod) {
    if (DruhKodu(kod) == 1 && HlavniNavestidla.Platny(IndexKodu(kod)))
      return HlavniNavestidla[IndexKodu(kod)].Jmeno.str();
    if (DruhKodu(kod) == 2 && SeradovaciNavestidla.Platny(IndexKodu(kod)))
      return SeradovaciNavestidla[IndexKodu(kod)].Jmeno.str();
    return " ";
  }

  // A line of the day's log (the tasks done), with the time.
  void Zapis(const std::string& co) { log_.push_back(CasText + " " + co); }

  // --- What the day saw ---

  // The timed trains of the day's list that run today, the lines that start
  // inside the area (no entry letter; their day code read as it stands:
  // asking whether a code runs today would draw from the run's random
  // numbers), with the minutes their timetable has them come and leave.
  void NactiVlakyDne() {
    auto pridej = [&](const std::string& radek, bool casovany) {
      const int32_t vstup = MinutaDne(Kopiruj(radek, 7, 2) + ":" + Kopiruj(radek, 9, 2));
      TVlakDne& v = vlaky_[OrizniMezery(Kopiruj(radek, 1, 5))];
      v.cislo = OrizniMezery(Kopiruj(radek, 1, 5));
      v.vstup = vstup;
      v.odchod = MinutaOdchodu(radek, vstup);
      v.casovany = casovany;
      int32_t t = vstup;
      // A train coming from a neighbour leaves it at its time.
      if (Znak(radek, 16) >= 'A' && Znak(radek, 16) <= 'Z') v.zastavky.push_back({Znak(radek, 16), vstup, vstup});
      for (long z = 44; z + 4 <= long(radek.size()) && Znak(radek, z) >= 'A' && Znak(radek, z) <= 'Z'; z += 5) {
        t += int32_t(CtiCislo(Kopiruj(radek, z + 1, 2)));
        const int32_t prijezd = t;
        t += int32_t(CtiCislo(Kopiruj(radek, z + 3, 2)));
        v.zastavky.push_back({Znak(radek, z), prijezd, t});
      }
    };
    for (long i = 0; i < PocetVlakuDne; ++i) {
      if (VlakyDne[i].JedeDnes != 1) continue;
      std::string radek;
      CtiRadekGVD(VlakyDne[i].Zaznam, radek);
      if (Kopiruj(radek, 7, 4) != "9999") pridej(radek, true);
    }
    std::string radek;
    for (long r = 0; CtiRadekGVD(r, radek); ++r) {
      const char den = Znak(radek, 19);
      if (Znak(radek, 5) < '0' || Znak(radek, 5) > '9' || Kopiruj(radek, 7, 4) == "9999" || Znak(radek, 16) != ' ' ||
          (den != ' ' && den != '1'))
        continue;
      if (vlaky_.count(OrizniMezery(Kopiruj(radek, 1, 5))) == 0) pridej(radek, true);
    }
  }

  // The labels' vehicle groups: every seven-character group whose marker is
  // '*' (any state character), by its five characters.
  static void SkupinyPopisku(std::string_view popisek, const std::string& kde,
                             std::map<std::string, std::string>& kdeSkupiny, std::map<std::string, int>& pocty) {
    for (size_t i = 0; i < popisek.size();) {
      if (popisek[i] == '@') {
        ++i;
        continue;
      }
      if (i + 7 <= popisek.size() && (popisek[i + 1] == '=' || popisek[i + 1] == '<' || popisek[i + 1] == '>')) {
        if (popisek[i] == '*') {
          const std::string cislo(popisek.substr(i + 2, 5));
          ++pocty[cislo];
          kdeSkupiny.emplace(cislo, kde);
        }
        i += 7;
        continue;
      }
      ++i;
    }
  }

  static bool JeVystupniOkno(long o) {
    const uint16_t kod = OknaVlaku[o].Sousede[1];
    return DruhKodu(kod) == 4 && KolejoveDily.Platny(IndexKodu(kod)) && (KolejoveDily[IndexKodu(kod)].Priznaky & 0x80);
  }

  // The day's watch, once a real second: the runs (a train that appears,
  // leaves, ends or goes on under another number) and the vehicle groups
  // of the labels.
  void Pozoruj() {
    const int32_t ted = Ted();
    const long pocet = PocetZaznamuVlaku();
    if (long(sloty_.size()) <= pocet) sloty_.resize(size_t(pocet + 1));
    std::vector<bool> naKoleji(sloty_.size());
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (const long v = PlatnyVlak(StanicniKoleje[k].Vlak)) naKoleji[size_t(v)] = true;
    for (long v = 1; v < long(sloty_.size()); ++v) {
      TSlot& b = sloty_[size_t(v)];
      const std::string cislo = v <= pocet ? CisloBehu(v) : "";
      // A run counts once it stands or runs in the area (a neighbour's
      // offer has its record before that; a set of the run schedule stands
      // on its track before it has a position).
      const int32_t poloha = cislo.empty() ? 0 : Vlaky[v].Poloha;
      if (cislo != b.cislo) {
        const bool pokracuje = !b.cislo.empty() && b.vOblasti;
        // The train that the record held is gone from it; one that ended at
        // its destination keeps the minute and the place it ended.
        if (pokracuje && vlaky_[b.cislo].jak.rfind("končí", 0) != 0) {
          TVlakDne& stary = vlaky_[b.cislo];
          stary.odesel = ted;
          const int32_t p = cislo.empty() ? b.poloha : poloha;
          const std::string kolej =
              p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) ? StanicniKoleje[p - 5000].Jmeno.str() : "";
          if (!cislo.empty())
            stary.jak = "pokračuje jako " + cislo + (kolej.empty() ? "" : " na " + kolej);
          else
            stary.jak = kolej.empty() ? "odjel" : "zmizel na " + kolej;
        }
        b.cislo = cislo;
        b.vOblasti = pokracuje && !cislo.empty();
        if (b.vOblasti) {
          TVlakDne& novy = vlaky_[cislo];
          novy.cislo = cislo;
          if (novy.prisel < 0) novy.prisel = ted;
          novy.odesel = -1;
          novy.jak.clear();
        }
      }
      if (cislo.empty()) continue;
      TVlakDne& vlak = vlaky_[cislo];
      if (!b.vOblasti && (poloha > 5000 || naKoleji[size_t(v)])) {
        b.vOblasti = true;
        vlak.cislo = cislo;
        if (vlak.prisel < 0) vlak.prisel = ted;
        vlak.odesel = -1;
        vlak.jak.clear();
        ++vlak.prichodu;
        // A train that no timetable line of the day times (an extra, a set
        // of the run schedule without a line): its own line from now.
        if (vlak.odchod < 0) vlak.odchod = MinutaOdchoduBehu(Vlaky[v].RadekVlaku.view(), ted);
      }
      if (!b.vOblasti) continue;
      b.poloha = poloha;
      Konci(v, vlak, ted);
    }

    std::map<std::string, std::string> kde;
    std::map<std::string, int> pocty;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      SkupinyPopisku(StanicniKoleje[k].Popisek.view(), StanicniKoleje[k].Jmeno.str(), kde, pocty);
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
      if (!JeVystupniOkno(o)) SkupinyPopisku(OknaVlaku[o].Popisek.view(), OknaVlaku[o].Jmeno.str(), kde, pocty);
    for (auto& [cislo, g] : skupiny_) g.pocet = 0;
    for (const auto& [cislo, n] : pocty) {
      TSkupina& g = skupiny_[cislo];
      if (g.od < 0) {
        g.cislo = cislo;
        g.kde = kde[cislo];
        g.od = ted;
      }
      g.pocet = n;
      g.naposledy = ted;
    }
  }

  // A train standing on a track of its destination (column 18) in the
  // area has ended where its timetable ends it.
  static void Konci(long v, TVlakDne& vlak, int32_t ted) {
    if (vlak.odesel >= 0) return;
    const char cil = Vlaky[v].RadekVlaku.Znak(18);
    const int32_t p = Vlaky[v].Poloha;
    if (!JeStaniceOblasti(cil) || p <= 5000 || p >= 6000 || !StanicniKoleje.Platny(p - 5000)) return;
    const TStanicniKolej& k = StanicniKoleje[p - 5000];
    if (k.Jmeno.Znak(1) != cil || k.Vlak != v) return;
    vlak.odesel = ted;
    vlak.jak = "končí na " + k.Jmeno.str();
  }

  // --- The checks ---

  // Every train of the day's timetable that the part of the day played
  // runs: each timed train whose timetable brings it into the area from the
  // start on, or that stood or ran in the area at the start; and every
  // other train that came (the extras). Each left the area, or ended or
  // went on under another number, within `okraj` minutes of the time its
  // timetable has it do so, an extra within `okrajMimoradneho` of the time
  // its own line has it out from when it came (the signalman lets the
  // timed trains go first); none came into the area twice. Trains due out
  // within their margin of midnight may still be in the area.
  void OverVlaky(int32_t okraj = kOkraj, int32_t okrajMimoradneho = kOkrajMimoradneho) {
    for (const auto& [cislo, v] : vlaky_) {
      const bool bylVOblasti = v.prisel >= 0;
      if (!bylVOblasti && !(v.casovany && v.vstup >= zacatek_)) continue;
      if (v.odchod < 0) continue;
      const int32_t o = v.casovany ? okraj : okrajMimoradneho;
      if (v.odchod + o >= 24 * 60) continue;
      if (!bylVOblasti) {
        ADD_FAILURE() << cislo << " (due in at " << TextMinuty(v.vstup) << ") never came into the area";
        continue;
      }
      if (v.prichodu > 1) ADD_FAILURE() << cislo << " came into the area " << v.prichodu << " times";
      if (v.odesel < 0)
        ADD_FAILURE() << cislo << " (in the area from " << TextMinuty(v.prisel) << ", due out at "
                      << TextMinuty(v.odchod) << ") is still in the area at midnight";
      else if (v.odesel > v.odchod + o)
        ADD_FAILURE() << cislo << " " << v.jak << " at " << TextMinuty(v.odesel) << ", due out at "
                      << TextMinuty(v.odchod) << " (margin " << o << " min)";
      else if (v.jak.rfind("zmizel", 0) == 0)
        ADD_FAILURE() << cislo << " " << v.jak << " at " << TextMinuty(v.odesel)
                      << " without leaving the area or reaching its end";
    }
  }

  // Every engine and set that stood in a label for a train (a group "*="
  // of the start situation, of the run schedule or left by a train that
  // turned) was taken by midnight, but for those the area keeps by design
  // (`pevne`: the five characters of their groups).
  void OverSkupiny(const std::set<std::string>& pevne = {}) {
    for (const auto& [cislo, g] : skupiny_)
      if (g.pocet > 0 && !pevne.count(cislo))
        ADD_FAILURE() << "\"*=" << cislo << "\" (in " << g.kde << " from " << TextMinuty(g.od)
                      << ") is still in the area at midnight";
  }

  // At midnight no station track or window holds a train, an engine or a
  // set that is not the area's by design (`pevne`: element name and its
  // label as the area keeps it), but for a train still under way by its
  // timetable.
  void OverKoleje(const std::map<std::string, std::string>& pevne = {}) {
    const int32_t ted = Ted();
    // A train's '@' alone, of a train still due in the area, or the area's
    // own label.
    auto povolen = [&](const std::string& jmeno, const std::string& popisek, long vlak) {
      const auto p = pevne.find(jmeno);
      if (p != pevne.end() && p->second == popisek) return true;
      const auto v = vlaky_.find(CisloBehu(vlak));
      return popisek == "@" && v != vlaky_.end() && v->second.odchod + kOkraj > ted;
    };
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      const TStanicniKolej& k = StanicniKoleje[i];
      if (k.Vlak == 0 && k.Popisek.empty()) continue;
      if (!povolen(k.Jmeno.str(), k.Popisek.str(), PlatnyVlak(k.Vlak)))
        ADD_FAILURE() << k.Jmeno.str() << " holds \"" << k.Popisek.str() << "\" "
                      << (PlatnyVlak(k.Vlak) ? Kopiruj(Vlaky[k.Vlak].RadekVlaku.view(), 1, 43) : std::string())
                      << " at midnight";
    }
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o) {
      const TOknoVlaku& w = OknaVlaku[o];
      if (w.Popisek.empty() || JeVystupniOkno(o)) continue;
      if (!povolen(w.Jmeno.str(), w.Popisek.str(), 0))
        ADD_FAILURE() << w.Jmeno.str() << " holds \"" << w.Popisek.str() << "\" at midnight";
    }
  }

  // The diary's lines that took points ("(-n b.)").
  std::vector<std::string> Srazky() const {
    std::vector<std::string> srazky;
    std::string radek, slozka = AdresarDat;
    for (char& c : slozka)
      if (c == '\\') c = '/';
    const std::string denik = ObsahSouboru(adresar_.Cesta() / (slozka + "denik.txt"));
    for (size_t i = 0; i < denik.size();) {
      size_t konec = denik.find('\n', i);
      if (konec == std::string::npos) konec = denik.size();
      radek = denik.substr(i, konec - i);
      if (!radek.empty() && radek.back() == '\r') radek.pop_back();
      if (radek.find("(-") != std::string::npos && radek.find(" b.)") != std::string::npos) srazky.push_back(radek);
      i = konec + 1;
    }
    return srazky;
  }

  // What a failing test prints: the day's trains, the tasks done, the
  // routes set and the station tracks and windows now.
  std::string Prubeh() const {
    std::string s;
    s += "the trains (came, due out, left):\n";
    for (const auto& [cislo, v] : vlaky_)
      if (v.prisel >= 0 || v.vstup >= zacatek_)
        s += "  " + cislo + " " + (v.prisel >= 0 ? TextMinuty(v.prisel) : "-----") + " " +
             (v.odchod >= 0 ? TextMinuty(v.odchod) : "-----") + " " +
             (v.odesel >= 0 ? TextMinuty(v.odesel) + " " + v.jak : "") + "\n";
    s += "the tasks done:\n";
    for (const std::string& r : log_) s += "  " + r + "\n";
    s += "the routes set:\n";
    for (const std::string& c : signalista.d.cesty) s += "  " + c + "\n";
    s += "the station tracks and windows now:\n";
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      const TStanicniKolej& k = StanicniKoleje[i];
      s += "  " + k.Jmeno.str() + " \"" + k.Popisek.str() + "\" " +
           (PlatnyVlak(k.Vlak) ? Kopiruj(Vlaky[k.Vlak].RadekVlaku.view(), 1, 43) : std::string()) + "\n";
    }
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
      if (!OknaVlaku[o].Jmeno.empty())
        s += "  " + OknaVlaku[o].Jmeno.str() + " \"" + OknaVlaku[o].Popisek.str() + "\"\n";
    s += "the points lost:\n";
    for (const std::string& r : Srazky()) s += "  " + r + "\n";
    return s;
  }

  // The area's own tasks, each asked once a real second after the routes.
  std::vector<std::function<void()>> ulohy;
  Signalista signalista;

  std::map<std::string, TVlakDne> vlaky_;
  std::map<std::string, TSkupina> skupiny_;
  std::vector<std::string> log_;
  int32_t zacatek_ = 0;
  DocasnyAdresar adresar_;

 private:
  struct TSlot {
    std::string cislo;
    int32_t poloha = 0;
    bool vOblasti = false;  // the run has stood or run in the area
  };
  std::vector<TSlot> sloty_;
};

}  // namespace celyden
