/*
 * The timetable file is held in memory as fixed-length records, and lines are cut out of it by a
 * record number counted from zero. The searches run through the lines in file order and stop at
 * the first match, so they find nothing until the file has been opened. Reading through
 * NactiRadekGVD also replaces the shared PoznamkaRadku, while CtiRadekGVD leaves it alone. Several
 * searches draw a random number for each line whose day they test, so the order of their
 * conditions affects the random sequence. Column numbers count from 1.
 */
#include "timetable/gvd.h"

#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/koleje.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/velikosti.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/itinerar.h"
#include "panel/stav.h"
#include "platform/files.h"
#include "timetable/cas.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

constexpr long kSloupcu = kSloupcuGVD;

std::string Cislo(std::string_view radek) { return Kopiruj(radek, 1, 5); }

// The diary line of a fault of the file, plainly.
void ZapisChybuGVD(const std::string& text) { ZapisDoDeniku("CHYBA GVD: " + text); }

}  // namespace

// The old contents are dropped first, so a failed read leaves no earlier timetable behind. Only an
// unreadable file gives false: a damaged one is cut to its usable records, reported in the diary
// and still opened, even when no record remains.
bool OtevriSouborGVD() {
  SouborGVD = {};
  const std::string jmeno = "GVD_" + KodOblasti + ".DAT";
  std::vector<uint8_t> obsah;
  if (!plat::ReadWholeFile(AdresarDat + jmeno, obsah, kNejvetsiDatovySoubor)) {
    ZapisChybuGVD("SOUBOR " + jmeno + " NELZE NACIST");
    return false;
  }
  // The division drops an incomplete tail: 300 bytes give 2 records and a report of 6 unused
  // bytes.
  size_t zaznamu = obsah.size() / kDelkaZaznamuGVD;
  if (obsah.size() % kDelkaZaznamuGVD != 0)
    ZapisChybuGVD("DELKA SOUBORU NENI NASOBKEM 147 B., POSLEDNICH " +
                  PrevedCisloNaText(int32_t(obsah.size() % kDelkaZaznamuGVD)) + " B. NEPOUZITO");
  // Text lines: when the first record ends with CR LF, every record must,
  // or the lines from there on are shifted and read as nonsense.
  auto konciRadkem = [&](size_t r) {
    const size_t k = r * kDelkaZaznamuGVD + kDelkaZaznamuGVD - 2;
    return obsah[k] == '\r' && obsah[k + 1] == '\n';
  };
  // A file whose first record lacks CR LF skips this check altogether.
  if (zaznamu > 0 && konciRadkem(0)) {
    for (size_t r = 1; r < zaznamu; ++r) {
      if (konciRadkem(r)) continue;
      ZapisChybuGVD("RADEK " + PrevedCisloNaText(int32_t(r + 1)) + " NEMA 145 ZNAKU, POUZITO JEN " +
                    PrevedCisloNaText(int32_t(r)) + " RADKU");
      zaznamu = r;
      break;
    }
  }
  if (zaznamu > 65535) {
    ZapisChybuGVD("VICE NEZ 65535 RADKU, DALSI NEPOUZITY");
    zaznamu = 65535;
  }
  SouborGVD.Data.assign(obsah.begin(), obsah.begin() + long(zaznamu * kDelkaZaznamuGVD));
  SouborGVD.Otevren = true;
  return true;
}

bool CtiRadekGVD(long zaznam, std::string& radek) {
  radek.clear();
  if (zaznam < 0 || zaznam >= SouborGVD.PocetZaznamu()) return false;
  // The first byte of each record is skipped, so column 1 is its second byte: record 2 is read
  // from offset 2 * 147 + 1 = 295.
  radek.assign(SouborGVD.Data, size_t(zaznam * kDelkaZaznamuGVD + 1), kSloupcu);
  return true;
}

// After a failed read both the line and PoznamkaRadku are empty, so no note of an earlier line
// survives.
bool NactiRadekGVD(long zaznam, std::string& radek) {
  const bool ok = CtiRadekGVD(zaznam, radek);
  OddelPoznamku(radek, PoznamkaRadku);
  return ok;
}

bool NactiRadekGVD(long zaznam, TRadekGVD& radek) {
  // The padding below writes straight into the buffer up to kSloupcu, so the capacity must match
  // it.
  static_assert(TRadekGVD::kCapacity == kSloupcu);
  const bool ok = zaznam >= 0 && zaznam < SouborGVD.PocetZaznamu();
  const std::string_view r =
      ok ? std::string_view(SouborGVD.Data).substr(size_t(zaznam * kDelkaZaznamuGVD + 1), kSloupcu) : "";
  const long p = Pozice("%", r);
  if (p == 0) {
    PoznamkaRadku.clear();
    radek = r;
    return ok;
  }
  PoznamkaRadku.assign(BezMezer(Usek(r, p + 1, 255)));
  radek = r.substr(0, size_t(p - 1));
  while (radek.size() < size_t(kSloupcu)) radek.s[radek.len++] = ' ';
  return ok;
}

// A line without the mark keeps its length; only a line that is cut gets padded.
void OddelPoznamku(std::string& radek, std::string& poznamka) {
  const long p = Pozice("%", radek);
  if (p == 0) {
    poznamka.clear();
    return;
  }
  // The note must be copied before the resize below cuts it off.
  poznamka.assign(BezMezer(Usek(radek, p + 1, 255)));
  // The line before the mark, padded with blanks to the record's columns.
  radek.resize(size_t(p - 1));
  radek.resize(size_t(kSloupcu), ' ');
}

// Columns 1-43 stay as text; from column 44 each stop of five characters shrinks to three, the
// letter and two numbers as raw bytes: "A0302" becomes 'A', 3, 2. The result is therefore not
// printable text and may contain zero bytes. An incomplete last group is dropped.
std::string ZhustiRadekGVD(std::string_view radek) {
  std::string zastavky = OrizniMezery(Kopiruj(radek, 44, 160));
  std::string vysledek = DoplnZprava(Kopiruj(radek, 1, 43), ' ', 43);
  if (PravidlaOblasti().vstupNJakoA) {
    if (Znak(vysledek, 16) == 'N') NastavZnak(vysledek, 16, 'A');
    // Only the first N among the stops is changed, and before the grouping, so that it agrees with
    // column 16.
    const long n = Pozice("N", zastavky);
    if (n > 0) NastavZnak(zastavky, n, 'A');
  }
  const long skupin = long(zastavky.size()) / 5;
  for (long g = 0; g < skupin; ++g) {
    const long p = 5 * g + 1;
    vysledek += Znak(zastavky, p);
    vysledek += char(uint8_t(CtiCislo(Usek(zastavky, p + 1, 2))));
    vysledek += char(uint8_t(CtiCislo(Usek(zastavky, p + 3, 2))));
  }
  return DoplnZprava(vysledek, ' ', kSloupcu);
}

// Returns the condensed line, not the text line, and sets CilovaStaniceRadku on a match. The
// number must have five characters and end in a digit, otherwise nothing is searched.
std::string NajdiRadekVlaku(std::string_view cislo, std::string& cas) {
  cas.clear();
  if (cislo.size() != 5 || Znak(cislo, 5) < '0' || Znak(cislo, 5) > '9') return "";
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!NactiRadekGVD(r, radek) || Znak(radek, 7) == '9') continue;
    // The blanks go only into the local copy; they keep such a line from matching through columns
    // 39-43.
    if (Znak(radek, 1) == '7' && Kopiruj(radek, 39, 5) == Kopiruj(radek, 31, 5))
      for (long c = 39; c <= 43; ++c) NastavZnak(radek, c, ' ');
    const bool vstup = Znak(radek, 16) != ' ';
    // With an entry station in column 16 the train is known by the number in columns 39-43,
    // without one by columns 1-5.
    if (!((Kopiruj(radek, 39, 5) == cislo && vstup) || (Cislo(radek) == cislo && !vstup))) continue;
    CilovaStaniceRadku = Znak(radek, 18);
    const std::string kompaktni = ZhustiRadekGVD(radek);
    const char stanice = vstup ? Znak(kompaktni, 17) : Znak(kompaktni, 44);
    const std::string odjezd =
        SpoctiCasZItinerare(Kopiruj(kompaktni, 7, 4), OrizniMezery(Kopiruj(kompaktni, 44, 255)), stanice, 2);
    // The time may stay empty although a line was found, so only the returned line tells whether
    // the search succeeded.
    if (!odjezd.empty()) cas = FormatujCasSTeckou(odjezd);
    return kompaktni;
  }
  return "";
}

// Gives the weekday of the occurrence of the time nearest to now. At 2350 the time 0010 lies 20
// minutes ahead yet compares as smaller, so it belongs to the next day and 7 becomes 1. At 0010
// the time 2350 belongs to the day before.
uint8_t DenCasuGVD(std::string_view cas) {
  const std::string ted = Kopiruj(CasHHMM, 1, 4), t = Kopiruj(cas, 1, 4);
  const uint8_t den = Nastaveni[NastDen];
  const int32_t za = RozdilMinut(ted, t);
  if (za > 0 && t < ted) return uint8_t(den % 7 + 1);
  if (za < 0 && t > ted) return uint8_t(den <= 1 ? 7 : den - 1);
  return den;
}

int32_t NajdiNavaznyVlak(std::string_view cislo) {
  // A run-schedule record of the train would give 0: the run schedule holds
  // none while it is not loaded.
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    NactiRadekGVD(r, radek);
    // The day is decided first, so every line scanned draws its number.
    if (!JedeVDen(Nastaveni[NastDen], Znak(radek, 19), "", 1)) continue;
    const char z35 = Znak(radek, 35), z37 = Znak(radek, 37);
    // The number in columns 31-35 decides when column 35 is filled. Otherwise columns 39-43 must
    // match, and column 37 must be filled and differ from column 23.
    if ((z35 != ' ' && Kopiruj(radek, 31, 5) == cislo) ||
        (z35 == ' ' && Kopiruj(radek, 39, 5) == cislo && z37 != ' ' && z37 != Znak(radek, 23)))
      return CtiDlouheCislo(OrizniMezery(Cislo(radek)));
  }
  return -1;
}

// True means that no follow-on train for `smer` is still to come or already running; '!' accepts
// any hand-over station. The first timetable line that fits settles the first question, and the
// runs are then searched for the second.
bool NajdiRadekNavaznehoVlaku(std::string_view cislo, char smer) {
  if (Profil().edice) return NajdiRadekNavaznehoVlakuTelvo(cislo, smer);
  const std::string ted = CasHHMM;
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    NactiRadekGVD(r, radek);
    if (Kopiruj(radek, 31, 5) != cislo) continue;
    const char predani = Znak(radek, 17) != ' ' ? Znak(radek, 17) : Znak(radek, 18);
    if (predani == ' ') continue;
    const std::string cas = Kopiruj(radek, 7, 4);
    if (!JedeVDen(DenCasuGVD(cas), Znak(radek, 19), "", 1)) continue;
    // Tested after the day, so a line for another station has already drawn its number.
    if (smer != predani && smer != '!') continue;
    if (RozdilMinut(cas, ted) < 0) return false;
    // The day's index may hold a later time than the line: at 0800 a line of 0755 listed there for
    // 0810 is still to come.
    const int32_t i = NajdiVlakVIndexu(Cislo(radek));
    if (i >= 0 && RozdilMinut(VlakyDne[i].Cas.view(), ted) < 0) return false;
    // The folded difference takes a time over twelve hours ahead for a past one. At 0500 a line of
    // 2000 is 900 minutes ahead and still counts as coming; 2200, at 1020 minutes, counts as
    // yesterday's.
    if (!(cas < ted) && PrevedCasNaMinuty(cas) - PrevedCasNaMinuty(ted) < 960) return false;
    break;
  }
  // A running train that takes the set over: its own hand-over station is
  // the one compared.
  for (long i = 1; i <= PocetZaznamuVlaku(); ++i) {
    const std::string_view v = Vlaky[i].RadekVlaku.view();
    if (v.empty() || Kopiruj(v, 31, 5) != cislo) continue;
    const char predani = Znak(v, 17) != ' ' ? Znak(v, 17) : Znak(v, 18);
    if (smer == predani || smer == '!') return false;
  }
  // The run schedule's records would come here: it holds none while it is
  // not loaded.
  return true;
}

std::string NajdiRadekVlakuBezVstupu(std::string_view cislo, bool bezLosu) {
  std::string radek;
  // From the first untimed line, where the lines without an entry station
  // begin, not from the path-template pointer: a template found for a
  // signalman's request moves that pointer, and a turn after it would lose
  // the line of a train the timetable lists before the template.
  for (long r = PrvniNecasovanyRadek; r < PocetRadkuVlaku; ++r) {
    NactiRadekGVD(r, radek);
    // Other trains' lines are dropped before the day test and draw nothing.
    if (Cislo(radek) != cislo || Znak(radek, 16) != ' ') continue;
    const uint8_t den = DenCasuGVD(Kopiruj(radek, 7, 4));
    if (bezLosu ? JedeKodVDen(den, Znak(radek, 19), 1) : JedeVDen(den, Znak(radek, 19), "", 1)) return radek;
  }
  return "";
}

void ZapisPouzityVlak(std::string_view cislo) {
  std::string seznam = PouziteNahodneVlaky.str();
  // Each number takes five characters, so 15/4 means three quarters of the untimed lines: with 20
  // of them, the oldest number goes once the list exceeds 75 characters. The other limit keeps the
  // list within 255 characters.
  if (seznam.size() > 250 || long(seznam.size()) > long(PocetNecasovanychRadku) * 15 / 4) Smaz(seznam, 1, 5);
  seznam += DoplnZprava(Kopiruj(cislo, 1, 5), ' ', 5);
  PouziteNahodneVlaky = seznam;
}

// The key is columns 1-18 in full, blanks included. The whole file is searched, not only the first
// PocetRadkuVlaku lines.
int32_t NajdiRadekGVDPodleKlice(std::string_view klic) {
  std::string radek;
  for (long r = 0; CtiRadekGVD(r, radek); ++r)
    if (Kopiruj(radek, 1, 18) == klic) return int32_t(r);
  return -1;
}

bool JeVlakVSeznamu(std::string_view cislo) {
  // At most four lists are searched, whatever the count says.
  for (long s = 1; s <= PocetSeznamuVlaku && s <= 4; ++s)
    if (Pozice(cislo, SeznamyVlaku[s].view()) > 0) return true;
  return false;
}

// Returns the names of the two end stations joined by a hyphen and cut to 20 characters, not the
// line itself. The operating day is not tested, so no random number is drawn.
std::string NajdiRadekGVD(std::string_view cislo) {
  std::string radek;
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!CtiRadekGVD(r, radek)) continue;
    if (Kopiruj(radek, 1, 5) != cislo && Kopiruj(radek, 39, 5) != cislo) continue;
    // With column 17 blank, the first stop's letter in column 44 gives the starting station.
    const char odkud = Znak(radek, 17) != ' ' ? Znak(radek, 17) : Znak(radek, 44);
    return Kopiruj(OrizniMezery(NazevStaniceOhlaseni(odkud)) + "-" + OrizniMezery(NazevStaniceOhlaseni(Znak(radek, 18))),
                   1, 20);
  }
  return "";
}
