// The start from the timetable: every timed train that by its itinerary is
// in the area at the start time stands on a track of its station or runs on
// the line towards the next one.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/prejezdy.h"
#include "interlocking/staveni.h"
#include "movement/itinerar.h"
#include "movement/obsazeni.h"
#include "movement/prijezd.h"
#include "movement/useky.h"
#include "movement/vlak_posun.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/tratove_koleje.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/kroky.h"
#include "timetable/popis.h"
#include "timetable/pritomnost.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"
#include "timetable/vypousteni.h"

namespace {

void Sloupce(std::string& radek, long od, std::string_view text) {
  for (long i = 0; i < long(text.size()); ++i) NastavZnak(radek, od + i, text[size_t(i)]);
}

// Whether a line track's mark means no direction: blank, or '0' as the
// sample areas write a single-track line.
bool BezSmeru(char znak) { return znak == ' ' || znak == '0' || znak == '\0'; }

// The train's length in columns 25-26 cut to the piece (at least "00").
void ZkratNaDil(std::string& radek, uint16_t dil, bool smazUdalost) {
  if (dil == 0 || !KolejoveDily.Platny(dil) || !(Kopiruj(radek, 25, 2) > "02")) return;
  const int delka = KolejoveDily[dil].Delka;
  if (CtiCislo(Usek(radek, 25, 2)) < delka) return;
  Sloupce(radek, 25, DoplnZleva(PrevedCisloNaText(std::max(0, delka - 2)), '0', 2));
  if (smazUdalost) NastavZnak(radek, 22, ' ');
}

// A timed train placed on a station track waits for its departure as one
// that came in: the judgement of its arrival starts the countdown of a
// train that stops here, but not of one that runs through (it would have
// come in under way and gone on), which then stood under a set exit for
// good. Such a train, and any placed timed train left without a countdown,
// gets the departure of a train made ready on its track, from its
// timetable. A train that ends or turns here is the arrival's; an extra (no
// time of its own) stands until the signalman sets it going.
void DejOdjezdUmistenemu(uint16_t kolej) {
  TStanicniKolej& k = StanicniKoleje[kolej];
  const long q = PlatnyVlak(k.Vlak);
  if (q == 0) return;
  TVlak& v = Vlaky[q];
  const char stanice = k.Jmeno.Znak(1);
  const std::string_view radek = v.RadekVlaku.view();
  const std::string cas = Kopiruj(radek, 7, 4);
  if (!JeCasHHMM(cas) || cas > "2359" || Znak(radek, 28) == 'F' || Znak(radek, 17) == stanice ||
      Znak(radek, 18) == stanice || !JeCasHHMM(UrciCasVeStanici(q, stanice, 2)))
    return;
  v.RadekVlaku.NastavZnak(28, 'F');
  v.RadekVlaku.NastavZnak(29, 'Z');
  v.Priznaky |= 0x10;
  v.Priznaky2 |= 0x02;
  k.TextOdjezdu = OdjezdPripravenehoVlaku(q, stanice);
  KresliCisloVlaku(kolej, 12, 19);
}

void PostavNaKolej(long q, uint16_t kolej, const std::string& radek) {
  TStanicniKolej& k = StanicniKoleje[kolej];
  const uint16_t u = DejPrvekKoleje(kolej);
  k.Vlak = uint16_t(q);
  k.ObsazenaDelka = CtiCislo(Usek(radek, 25, 2));
  k.Popisek = "@";
  k.CasPrijezdu = k.CasZnacky = SimulacniCas;
  k.TextPrijezdu = Kopiruj(CasHHMM, 1, 4);
  Vlaky[q].PismenoStanice = Znak(k.Jmeno.view(), 1);
  Vlaky[q].Poloha = 5000 + kolej;
  if (u > 0) {
    KresliPrvek(u, 12);
    UzavriPrejezdPrvku(u);
  }
  KresliCisloVlaku(kolej, 12, 0);
  ZpracujVlakNaKoleji(kolej, 0);
  DejOdjezdUmistenemu(kolej);
}

bool JeVCislech(const std::string& n, int pruchod) {
  switch (pruchod) {
    case 1:
      return n > "     " && n < " 1600";
    case 2:
      return n >= " 1600" && n < "30000";
    default:
      return n >= "30000" && n < "9999A";
  }
}

// Whether the line of record r runs today for the start: by its day code,
// and a train on demand when the day's list, drawn before the start, has
// drawn it to run (the dispatcher has passed its entry, so a start that
// left it out would lose it). The day code is asked once, as its draw
// counts.
bool JedeDnesPriStartu(long r, std::string_view radek) {
  const bool podleKodu = JedeVDen(Nastaveni[NastDen], Znak(radek, 19), "", 2);
  if (podleKodu || Znak(radek, 19) != 'P') return podleKodu;
  for (long i = 0; i < PocetVlakuDne; ++i)
    if (VlakyDne[i].Zaznam == r) return VlakyDne[i].JedeDnes == 1;
  return false;
}

// Whether the train of `radek` ends at a station of the area and turns
// there into the line of its next number that starts there (Os 5103 at
// Vidly into 5104), and that line is due to have left the area's last
// station before now: the train as a whole is gone. Placed where its own
// line has it, it would leave as its next number long after that line's
// margin (a start at 05:54 put 5103 at Modrava, and 5104, due out at
// 05:50, could not leave before 06:11). Asked without the day draw of
// `JedeVDen`, which would move the start's random numbers.
bool ObratJizOdjel(std::string_view radek) {
  const char cil = Znak(radek, 18);
  if (Znak(radek, 17) != cil || Znak(radek, 43) == ' ' || cil < 'A' || cil > PosledniPismenoStanice) return false;
  const std::string navazny = NajdiRadekVlakuBezVstupu(Kopiruj(radek, 39, 5), true);
  const std::string cas = Kopiruj(navazny, 7, 4);
  if (navazny.empty() || !JeCasHHMM(cas)) return false;
  std::string t = cas, odjezd;
  for (long z = 44; z + 4 <= long(navazny.size()) && Znak(navazny, z) >= 'A' && Znak(navazny, z) <= 'Z'; z += 5) {
    t = PrictiMinuty(t, CtiCislo(Usek(navazny, z + 1, 2)) + CtiCislo(Usek(navazny, z + 3, 2)));
    if (Znak(navazny, z) <= PosledniPismenoStanice) odjezd = t;
  }
  return !odjezd.empty() && RozdilMinut(Kopiruj(CasHHMM, 1, 4), odjezd) < 0;
}

}  // namespace

bool PovolujeTratSmer(long trat, char smer) {
  if (!TratoveKoleje.Platny(trat)) return false;
  const char znak = Znak(TratoveKoleje[trat].Stanice.view(), 2);
  std::string znaky = KolejeSmeru.str();
  if (KodOblasti == "GW" && (trat == 7 || trat == 8)) znaky = "21";
  return BezSmeru(znak) || (znak == Znak(znaky, 1) && smer == 'S') || (znak == Znak(znaky, 2) && smer == 'L');
}

uint16_t NajdiTratVlaku(char stanice, char smer, std::string_view radek) {
  const std::string zastavky = Kopiruj(radek, 44, 255);
  for (long b = 1; b <= TratoveKoleje.Pocet(); ++b) {
    const std::string_view konce = TratoveKoleje[b].Stanice.view();
    if (Znak(konce, smer == 'S' ? 1 : 3) != stanice || !PovolujeTratSmer(b, smer)) continue;
    if (PoziceStaniceVZastavkach(Znak(konce, 1), zastavky) > 0 && PoziceStaniceVZastavkach(Znak(konce, 3), zastavky) > 0)
      return uint16_t(b);
  }
  return 0;
}

bool OverSmerTrate(long trat, char smer, uint16_t& usek) {
  if (JeKodVSeznamu("GW_05_6A_6B_6C_6F_6T_2N_07_08_09_11", KodOblasti)) return false;
  usek = 0;
  if (trat == 0 || !TratoveKoleje.Platny(trat)) return false;
  TTratovaKolej& t = TratoveKoleje[trat];
  const bool bit = (t.Stav & 0x01) != 0;
  bool nalezeno = (bit && smer == 'L') || (!bit && smer == 'S');
  if (!nalezeno && (t.Stav & 0x80)) {
    ZmenSmerTratoveKoleje(trat);
    nalezeno = true;
  }
  if (!nalezeno) return false;
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    if (NajdiSouseda1(uint16_t(1000 + i)) != 6000 + trat) continue;
    if (DejBitOrientace(HlavniNavestidla[i].Priznaky) != (smer == 'L' ? 1 : 0)) continue;
    const uint16_t konec = NajdiSouseda2(uint16_t(1000 + i));
    if (DruhKodu(konec) == 3) {
      const int32_t pred = NajdiSousedniUsek(IndexKodu(konec), 'Z');
      if (pred > 0 && JeUsekVolny(pred)) {
        usek = uint16_t(pred);
      } else if (pred > 0) {
        const int32_t dale = NajdiSousedniUsek(pred, 'Z');
        if (dale > 0 && JeUsekVolny(dale)) usek = uint16_t(dale);
      }
    }
    break;
  }
  return usek != 0;
}

char VytvorVlakZRadku(std::string& radek, bool* poOdjezdu) {
  if (poOdjezdu) *poOdjezdu = false;
  char r = Znak(radek, 16);
  std::string t = Kopiruj(radek, 7, 4);
  Prevzato = 0;
  const std::string zastavky = Kopiruj(OrizniMezery(Kopiruj(radek, 44, 120)), 1, 110);
  const long k = long(zastavky.size()) / 5 - 2;
  if (k < 0) return Znak(radek, 16);
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  int32_t a = 0, b = 0;
  char c = ' ';
  for (long i = 0; i <= k; ++i) {
    const std::string g = Kopiruj(zastavky, 5 * i + 1, 5);
    c = Znak(g, 1);
    if (i > 0 && c == Znak(zastavky, 5 * (i - 1) + 1)) continue;
    t = PrictiMinuty(t, CtiCislo(Usek(g, 2, 2)));
    a = RozdilMinut(ted, t);
    if (Znak(radek, 17) == c && Znak(radek, 43) != ' ') {
      if (NajdiRadekVlakuBezVstupu(Kopiruj(radek, 39, 5)).empty()) {
        Sloupce(radek, 1, Kopiruj(radek, 39, 5));
        NastavZnak(radek, 23, Znak(radek, 37));
        NastavZnak(radek, 37, ' ');
        Sloupce(radek, 39, "     ");
        Sloupce(radek, 31, "     ");
        NastavZnak(radek, 36, ' ');
      }
      Prevzato = 1;
      PrevzataStanice = c;
      r = c;
    }
    t = PrictiMinuty(t, CtiCislo(Usek(g, 4, 2)));
    // A station written twice in a row (running minutes "00") is a long
    // stop: its dwell adds to this one.
    if (Znak(zastavky, 5 * (i + 1) + 1) == c) t = PrictiMinuty(t, CtiCislo(Usek(zastavky, 5 * (i + 1) + 2, 4)));
    b = RozdilMinut(ted, t);
    if (b >= 0 || (b >= -20 && i == k)) {
      r = c;
      break;
    }
  }
  // Only a train that left its last station long ago is out of the area.
  // One that has entered and runs toward a station is in it however far it
  // still has to go or however long it stands there: the dispatcher
  // releases only the entries due from a minute before the start, so a
  // start that left it out would lose it.
  if (b < -20) r = ' ';
  if (a < 0 && b > 0) r = c;
  if (r != ' ' && ObratJizOdjel(radek)) r = ' ';
  if (poOdjezdu) *poOdjezdu = r != ' ' && b < 0;
  return r;
}

bool UrciPoradiKoleji(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej) {
  if (Profil().edice) return UrciPoradiKolejiTelvo(s, smer, vstup, prevzeti, cil, kolej);
  if (JeKodVSeznamu("GW_2N_05_6A_6B_6C_6F_6T_07_08_09_11", KodOblasti)) return false;
  return HledejKolejVPoradi(PoradiKolejiOblasti(s, smer, vstup, cil), s, vstup, prevzeti, cil, kolej);
}

std::string PoradiKolejiOblasti(char s, char smer, char vstup, char cil) {
  std::string poradi = (smer == 'L' ? PoradiKoleji[1] : PoradiKoleji[0]).str();
  const std::string& o = KodOblasti;
  const bool tri = o == "03" || o == "3N" || o == "3U";
  if (o == "00" && s == 'L' && cil == 'S') poradi = "2";
  if (o == "01" && s == 'B' && cil == 'L') poradi = "357";
  if (o == "01" && s == 'G' && cil == 'M') poradi = "86";
  if (o == "02" && s == 'E' && cil == 'V') poradi = "64";
  if (o == "03" && s == 'C' && (vstup == 'B' || cil == 'B')) poradi = "8";
  if (tri && s == 'C' && vstup < 'B' && (cil == 'I' || cil == 'K' || cil == 'L')) poradi = "13";
  if (tri && s == 'G' && cil == 'J') poradi = "573";
  if (tri && s == 'H' && cil == 'L') poradi = "4";
  if (o == "03" && s == 'F' && (cil == 'I' || cil == 'K')) poradi = "468231";
  if ((o == "3N" || o == "3U") && s == 'F' && cil == 'I') poradi = "468231";
  if ((o == "3N" || o == "3U") && s == 'F' && cil == 'K') poradi = "134268";
  return poradi;
}

bool HledejKolejVPoradi(std::string_view poradi, char s, char vstup, char prevzeti, char cil, uint16_t& kolej) {
  kolej = 0;
  const char klic = prevzeti != ' ' ? prevzeti : cil;
  const auto obsahuje = [](std::string_view text, char z) { return text.find(z) != std::string_view::npos; };
  for (char znak : poradi)
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      const TStanicniKolej& k = StanicniKoleje[i];
      const uint16_t u = DejPrvekKoleje(i);
      if (u == 0 || !KolejoveDily.Platny(u)) continue;
      const std::string_view obsluha = k.Text1.view();
      if (KolejoveDily[u].Delka > 5 && Znak(k.Jmeno.view(), 1) == s && obsahuje(obsluha, klic) &&
          !(KolejoveDily[u].PriznakyDilu & 0x02) && obsahuje(obsluha, vstup) && obsahuje(obsluha, cil) &&
          k.Vlak == 0 && !k.Jmeno.empty() && k.Jmeno.view().back() == znak && TestujPriznakKoleje(i)) {
        kolej = uint16_t(i);
        return true;
      }
    }
  return false;
}

void SestavSituaciZGVD() {
  if (StatickaSituace > 0 && StatickaSituace <= 100 && DostupneStatickeSituace[StatickaSituace]) return;
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  std::string radek;
  // A train that comes from a neighbour in the start's minute or the one
  // before is placed as well, after the trains already in the area (the
  // passes from 4 on): left to its neighbour's offer, it would be announced
  // for the minute after the grant, a minute or two late whatever the user
  // does (Os 5113, marked 'o', then stood its ten minutes at Modrava from a
  // start at 15:35 or 15:36).
  struct TNaRade {
    long r;
    char s;          // where the train is
    bool poOdjezdu;  // gone from s, its last station of the area, by its timetable
  };
  std::vector<TNaRade> poradi;
  for (int pruchod = 1; pruchod <= 6; ++pruchod)
    for (long r = 0; r < PocetVlakuDne; ++r) {
      if (!NactiRadekGVD(r, radek)) continue;
      const int32_t rozdil = RozdilMinut(ted, Kopiruj(radek, 7, 4));
      const bool prichazi = pruchod > 3;
      if (prichazi ? rozdil <= -2 || rozdil > 0 || ZjistiVstupniUsek(Znak(radek, 16)) == 0
                   : rozdil < -199 || rozdil > -2)
        continue;
      if (!JeVCislech(Kopiruj(radek, 1, 5), prichazi ? pruchod - 3 : pruchod)) continue;
      bool poOdjezdu = false;
      const char s = VytvorVlakZRadku(radek, &poOdjezdu);
      poradi.push_back({r, s, poOdjezdu});
    }
  // A train kept at its last station of the area for the 20 minutes past
  // its departure that it may run late comes after the trains due at that
  // station on time that would come after it: it takes no track from them
  // (from 14:06 telvo3u's 2432, 19 minutes past its departure from Borová,
  // and 2437, in from Dolany, took both of Borová's tracks, and 45302, due
  // through at 14:09, was placed nowhere).
  std::vector<TNaRade> naRade, pozdeji;
  for (size_t i = 0; i < poradi.size(); ++i) {
    const TNaRade& p = poradi[i];
    const bool ustoupi = p.poOdjezdu && std::any_of(poradi.begin() + long(i) + 1, poradi.end(),
                                                    [&p](const TNaRade& v) { return !v.poOdjezdu && v.s == p.s; });
    (ustoupi ? pozdeji : naRade).push_back(p);
  }
  naRade.insert(naRade.end(), pozdeji.begin(), pozdeji.end());
  for (const TNaRade& p : naRade) {
    const long r = p.r;
    if (!NactiRadekGVD(r, radek)) continue;
    char d = Znak(radek, 23);
    const char s = VytvorVlakZRadku(radek);
    uint16_t kolej = 0;
    const bool naKoleji =
        UrciPoradiKoleji(s, Znak(radek, 23), Znak(radek, 16), Znak(radek, 17), Znak(radek, 18), kolej);
    if (naKoleji && JedeDnesPriStartu(r, radek) && !JeVlakVOblasti(Kopiruj(radek, 1, 5))) {
      ZkratNaDil(radek, DejPrvekKoleje(kolej), true);
      const long q = ZaradAktivniVlak(radek);
      if (q == 0) continue;
      ++PocetUmistenych;
      if (Prevzato) {
        AktualizujRadekVlaku(q, PrevzataStanice, 3);
        ProcistiTabuli("");
        PridejNaTabuli(SestavPopisVlaku(radek, 0, uint8_t(Vlaky[q].PredcisliVlaku)));
      }
      PostavNaKolej(q, kolej, radek);
    } else if (Prevzato) {
      radek = OznacProjeteStanice(radek, PrevzataStanice, 5);
      d = Znak(radek, 23);
    }
    if (naKoleji || s == ' ') continue;

    const uint16_t l = NajdiTratovouKolej(NajdiTratVlaku(s, d, radek));
    uint16_t usek = 0;
    if (!OverSmerTrate(l, d, usek) || !Useky.Platny(usek)) continue;
    if (!JedeDnesPriStartu(r, radek) || JeVlakVOblasti(Kopiruj(radek, 1, 5))) continue;
    TTratovaKolej& t = TratoveKoleje[l];
    // A line track with ten runs takes no more.
    if (t.PocetVlaku >= 10) continue;
    const long q = ZaradAktivniVlak(radek);
    if (q == 0) continue;
    ++PocetUmistenych;
    if (Prevzato) AktualizujRadekVlaku(q, PrevzataStanice, 3);
    t.Stav = uint8_t(t.Stav & ~0x80);
    KresliTratovouKolej(l);
    TUsek& u = Useky[usek];
    u.Vlak = uint16_t(q);
    u.CasVjezdu = SimulacniCas;
    u.DobaVUseku = 600 + NahodneCislo(1200);
    KresliUsek(usek, 12);
    Vlaky[q].Poloha = 6000 + l;
    t.SlotyVlaku[t.PocetVlaku] = int16_t(q);
    t.Odjezdy = Kopiruj(t.Odjezdy.str() + Kopiruj(PrictiMinuty(ted, -3), 3, 2), 1, 20);
    ++t.PocetVlaku;
    KresliVlakyNaTrati(l, false);
  }
}
