/*
 * Turns an area code into folders, constants and rules. The code's place in a '_'-separated list
 * selects the row of a parallel table, and nothing but that place joins the two.
 * NastavPromenneOblasti copies the row's constants into the global state when it is called, while
 * PravidlaOblasti follows KodOblasti and hands out the rules straight from the table.
 * NastavAdresareOblasti needs no row: it builds the names from the code itself.
 */
#include "core/oblast.h"

#include <string>

#include "core/oblast_telvo.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "platform/files.h"

// Kept in the order of SeznamKoduOblasti: entry 4 is area 02, whose constants are in kRadky[3].
const PevnePole<std::string_view, 1, 30> NazvyOblasti = {{
    "GW Uzel Bohumín",
    "00 fikt. Modrava - Vidly",
    "01 fikt. Suchý Vrch - Zvíkovec",
    "02 Plzeň - Cheb před modernitací",
    "2N Plzeň - Cheb po modernizaci",
    "03 Libeň - Kolín před modernizací",
    "3N Libeň - Kolín po modernizaci",
    "3U Libeň - Kolín po modernizaci + reko Úvaly",
    "04 Uzel Brno",
    "4T Uzel Brno 2050",
    "4U Uzel Brno 2050 s předj.skupinou MAP",
    "05 Uzel Ústí n.L.",
    "6A Děčín vých. - Štětí",
    "6B Liběchov - Lysá n.L.",
    "6C Lysá n.L. - Kolín",
    "6E Liběchov - Lysá n.L., uprav. Všetaty",
    "6T Lysá n.L. - Kolín + Libická spojka",
    "07 Praha hl.n. - odb.Balabenka",
    "08 Uzel Kolín",
    "09 Vršovice - Olbramovice",
    "11 Praha Masarykovo n. - Libeň",
    "12 Praha Masarykovo n. - Letiště / Kladno",
    "13 Č.Třebová - Štěpánov",
    "14 Červenka - Prosenice / Přerov",
}};

namespace {

// One row of the per-area table, in the order of SeznamKoduOblasti.
struct TRadekOblasti {
  uint16_t casZastaveni;
  uint16_t predstih;
  // Copied in order to KoeficientUseku1 to KoeficientUseku5.
  double k[5];
  double meritko;
  uint16_t mezDelky;
  const char* kolejeSmeru;
  // This goes to PoradiKoleji[0] and poradiL to PoradiKoleji[1]. Each string holds the digits 1 to
  // 8 once.
  const char* poradiS;
  const char* poradiL;
  // Texts of seven characters set end to end without a separator: area 05 has two of them in 14
  // characters, the other areas one.
  const char* textySouprav;
  // The interval at frequency 1, which SpocitejIntervalMimoradnych scales down: 11000 becomes 9020
  // at frequency 2.
  int32_t zakladMimoradnych;
  uint8_t hodinaMax;    // the start hour runs 0..this
  // The rows pair a step of 2 with the highest hour 22 and a step of 1 with 23, so the highest
  // hour is itself a multiple of the step.
  uint8_t hodinaKrok;
  uint8_t minutaPevna;  // the start minute is fixed at 0
  const char* slucitelne;
  TPravidlaOblasti pravidla;
};

// The rules of an area that has none of its own.
constexpr TPravidlaOblasti kBezPravidel = {' ', -1, false, "", {}};

// A new area needs its code in SeznamKoduOblasti and its row here at the same place, with the
// array size raised to match. Code 04 is ninth in the list, so its row is kRadky[8]. If the size
// is raised without a row, the compiler fills the last one with zeros and null texts and reports
// nothing.
constexpr TRadekOblasti kRadky[24] = {
    // GW
    {100, 120, {0.03, 0.04, 0.07, 0.2, 0.05}, 1, 1000, "12", "13572468", "24681357", "*=   Z2", 11000, 22, 2, 1,
     "CEGHKL", {' ', 6, false, "", {}}},
    // 00
    {120, 120, {0.01, 0.03, 0.07, 0, 0}, 1, 700, "12", "13572468", "24681357", "*=ZZZZZ", 5500, 23, 1, 0, "",
     {'C', 5, false, "", {{7, 1, 2, 67}}}},
    // 01
    {120, 120, {0.01, 0.03, 0.07, 0, 0}, 1, 700, "12", "13572468", "24681357", "*=ZZZZZ", 5500, 23, 1, 0, "",
     {'G', 5, false, "", {{41, 2, 3, 261}}}},
    // 02
    {120, 200, {0.01, 0.03, 0.07, 0, 0}, 1, 700, "21", "24681357", "13572468", "*=ZZZZZ", 8800, 23, 1, 0, "",
     {'I', 6, false, "", {{47, 2, 3, 260}, {99, 2, 3, 569}}}},
    // 2N
    {75, 120, {0.01, 0.03, 0.07, 0, 0}, 1.23, 1000, "21", "24681357", "31572468", "*=ZZZZZ", 13000, 23, 1, 1, "",
     {'I', 3, false, "", {}}},
    // 03
    {120, 120, {0.03, 0.06, 0.07, 0.2, 0.05}, 1, 500, "12", "13572468", "24681357", "*=ZZZZZ", 10000, 23, 1, 0, "",
     {'E', 7, false, "", {{32, 1, 1, 207}}}},
    // 3N
    {80, 120, {0.03, 0.06, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 13000, 23, 1, 0, "",
     {'E', 8, true, "CDEFGH", {{32, 1, 1, 207}}}},
    // 3U
    {80, 120, {0.03, 0.06, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 18000, 23, 1, 0, "",
     {'E', 8, true, "CDEFGH", {{32, 1, 1, 207}}}},
    // 04
    {60, 120, {0.01, 0.03, 0.07, 0, 0}, 1, 100, "21", "24681357", "13572468", "*=ZZZZZ", 11000, 23, 1, 0, "",
     {'Q', 6, false, "", {{59, 1, 1, 615}}}},
    // 4T
    {45, 120, {0.01, 0.03, 0.07, 0.05, 0.01}, 1, 1000, "21", "24681357", "13572468", "*=ZZZZZ", 30000, 22, 2, 1,
     "EGHJT", kBezPravidel},
    // 4U
    {45, 120, {0.01, 0.03, 0.07, 0.05, 0.01}, 1, 1000, "21", "24681357", "13572468", "*=ZZZZZ", 30000, 22, 2, 1,
     "EGHJT", kBezPravidel},
    // 05
    {80, 120, {0.03, 0.04, 0.07, 0.1, 0.02}, 1, 1000, "21", "24681357", "13572468", "*=   Z1*=   Z3", 14000, 22, 2, 1,
     "GIKLMNW", {'L', 7, false, "", {}}},
    // 6A
    {90, 120, {0.03, 0.04, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 14000, 22, 2, 1, "CD",
     {'H', 7, false, "", {}}},
    // 6B
    {90, 120, {0.03, 0.04, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 14000, 22, 2, 1, "",
     {' ', 7, false, "", {}}},
    // 6C
    {90, 120, {0.03, 0.06, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 14000, 22, 2, 1,
     "BCGHLNS", {' ', 7, false, "", {}}},
    // 6E
    {90, 120, {0.03, 0.04, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 14000, 22, 2, 1, "",
     kBezPravidel},
    // 6T
    {90, 120, {0.03, 0.06, 0.07, 0.1, 0.02}, 1, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 14000, 22, 2, 1,
     "BCGHLNS", {' ', 7, false, "", {}}},
    // 07
    {90, 120, {0.03, 0.06, 0.04, 0.1, 0.02}, 1.12, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 30000, 22, 2, 1, "",
     kBezPravidel},
    // 08
    {80, 120, {0.03, 0.06, 0.02, 0.1, 0.03}, 1.12, 1000, "12", "13572468", "24681357", "*=   Z1", 20000, 22, 2, 1,
     "BCM", kBezPravidel},
    // 09
    {80, 120, {0.03, 0.035, 0.02, 0.1, 0.03}, 1.12, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 20000, 22, 2, 1, "",
     kBezPravidel},
    // 11
    {80, 120, {0.03, 0.035, 0.02, 0.1, 0.03}, 1.15, 1000, "12", "13572468", "24681357", "*=   Z1", 35000, 22, 2, 1,
     "ABCDE", kBezPravidel},
    // 12
    {80, 120, {0.015, 0.03, 0.02, 0.1, 0.03}, 1.15, 700, "12", "13572468", "24681357", "*=ZZZZZ", 35000, 22, 2, 1,
     "ABE", kBezPravidel},
    // 13
    {60, 120, {0.001, 0.001, 0.001, 0.001, 0.001}, 1.12, 1000, "12", "13572468", "24681357", "*=ZZZZZ", 30000, 22, 2,
     1, "", kBezPravidel},
    // 14
    {60, 120, {0.001, 0.001, 0.001, 0.001, 0.001}, 1.12, 900, "12", "13572468", "24681357", "*=   Z3", 27000, 22, 2,
     1, "BCGOQR", kBezPravidel},
};

}  // namespace

// Compares whole pieces between the separators. In "00_01_02" the pieces start at 0, 3 and 6, so
// "02" gives 3.
long PoradiKoduVSeznamu(std::string_view seznam, std::string_view kod) {
  // Without this an empty code would match the empty piece of an empty list and return 1.
  if (kod.empty()) return 0;
  long poradi = 0;
  size_t i = 0;
  while (i <= seznam.size()) {
    size_t e = seznam.find('_', i);
    if (e == std::string_view::npos) e = seznam.size();
    ++poradi;
    if (seznam.substr(i, e - i) == kod) return poradi;
    // After the last piece e is the list's size, so i becomes size + 1 and the loop ends before
    // substr could start past the end.
    i = e + 1;
  }
  return 0;
}

void NastavAdresareOblasti(std::string_view kod) {
  if (Profil().edice) return NastavAdresareOblastiTelvo();
  // A code shorter than two characters is taken as it is; substr from 0 does not throw.
  const std::string c(kod.substr(0, 2));
  // Code 04 gives "DATA__04\", "DATA__04\ZAZN_04\" and "DATA__04\Archiv_obrazu_04\". The closing
  // backslash is needed because file names are appended directly.
  AdresarDat = "DATA__" + c + "\\";
  AdresarZaznamu = AdresarDat + "ZAZN_" + c + "\\";
  AdresarArchivu = AdresarDat + "Archiv_obrazu_" + c + "\\";
  // Failures are of no consequence here: a missing data folder shows later
  // as missing data files, and nothing is made outside it.
  if (!plat::IsFolder(AdresarDat)) return;
  // The parent folder is made first, so that the subfolder named by the code has a place to go.
  plat::MakeFolder(AdresarZaznamu);
  plat::MakeFolder(AdresarZaznamu + c);
  plat::MakeFolder(AdresarArchivu);
}

void NastavPromenneOblasti(std::string_view kod) {
  // Has to come first: called later, the defaults would replace the area's own values.
  VychoziKonstantyOblasti();
  // The style and the file count come from lists of their own, so they are set before the return
  // for a code without a row. Code 6F shows it: it is missing from SeznamKoduOblasti, yet it gets
  // style 1 and five files beside the default constants.
  StylKresleni = JeKodVSeznamu(OblastiStylu0, kod) ? 0 : 1;
  // Three files at least: area 00 has 3, GW has 4 through the start-hour list, and 05 has 5
  // through both lists.
  PocetKontrolovanychSouboru = uint8_t(3 + (JeKodVSeznamu(OblastiDalsiKontroly, kod) ? 1 : 0) +
                                       (JeKodVSeznamu(OblastiSituaciDleHodiny, kod) ? 1 : 0));
  const long radek = PoradiKoduVSeznamu(SeznamKoduOblasti, kod);
  if (radek == 0) return;
  const TRadekOblasti& r = kRadky[radek - 1];
  CasZastaveni = r.casZastaveni;
  PredstihPriblizeni = r.predstih;
  KoeficientUseku1 = r.k[0];
  KoeficientUseku2 = r.k[1];
  KoeficientUseku3 = r.k[2];
  KoeficientUseku4 = r.k[3];
  KoeficientUseku5 = r.k[4];
  MeritkoRychlosti = r.meritko;
  MezDelkyCesty = r.mezDelky;
  KolejeSmeru = r.kolejeSmeru;
  PoradiKoleji[0] = r.poradiS;
  PoradiKoleji[1] = r.poradiL;
  TextySouprav = r.textySouprav;
  // IntervalMimoradnych does not follow by itself; SpocitejIntervalMimoradnych has to run after
  // this.
  ZakladIntervaluMimoradnych = r.zakladMimoradnych;
  StartHodinaMax = r.hodinaMax;
  StartHodinaKrok = r.hodinaKrok;
  StartMinutaPevna = r.minutaPevna;
  MnozinaSlucitelnychStanic = r.slucitelne;
}

// The reference points to constant data and stays valid, but one kept over a change of KodOblasti
// still shows the former area's rules.
const TPravidlaOblasti& PravidlaOblasti() {
  // Looked up afresh for every new code: a caller in a loop over the
  // timetable pays for the search once.
  static std::string kod;
  // Matches the empty code above: until an area is set, the result is "no rules" without a search.
  static const TPravidlaOblasti* pravidla = &kBezPravidel;
  if (KodOblasti != kod) {
    kod = KodOblasti;
    // A code not in the list is remembered too, so it is searched for only once.
    const long radek = PoradiKoduVSeznamu(SeznamKoduOblasti, kod);
    pravidla = radek == 0 ? &kBezPravidel : &kRadky[radek - 1].pravidla;
  }
  return *pravidla;
}
