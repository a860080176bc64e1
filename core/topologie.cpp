/*
 * Turns the text of an area's topology file into the area arrays by going over the same lines
 * twice. The first pass counts lines and record numbers by kind, which gives the array sizes; the
 * second hands each prepared line to a parser that fills one record. Links between records are
 * derived after that, since a line may name a record that comes later in the file. Both passes
 * move the shared PoziceSifry while preparing lines and set it back to 1 at their start, so they
 * must prepare the same lines in the same order.
 */
#include "core/topologie.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/jizdni_doby.h"
#include "core/meze.h"
#include "core/sifra.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie_kroky.h"
#include "core/topologie_telvo.h"
#include "core/velikosti.h"
#include "edition/profil.h"
#include "platform/app.h"
#include "platform/files.h"

namespace {

bool JeCitanyDruh(char k) {
  return (k >= '1' && k <= '9') || (k >= 'A' && k <= 'E') || k == 'H' || k == 'K' || k == 'L' || k == 'M' ||
         k == 'P' || k == 'R' || k == 'S' || k == 'T' || k == 'V' || k == 'X';
}

}  // namespace

// --- Field readers ---

void CtiPole(std::string& radek, std::string& pole) {
  // The comma is sought in the whole remaining line, so '/' separates once no comma is left:
  // "a/b,c/d" gives "a/b", then "c", then "d".
  size_t p = radek.find(',');
  if (p == std::string::npos) p = radek.find('/');
  if (p == std::string::npos) {
    pole = radek;
    radek.clear();
  } else {
    pole = radek.substr(0, p);
    radek.erase(0, p + 1);
  }
  // A field of nothing but '~' finds no other character and becomes empty: "~~12" gives "12", "~~"
  // gives "".
  const size_t z = pole.find_first_not_of('~');
  pole.erase(0, z == std::string::npos ? pole.size() : z);
}

// Takes the whole field off the line though it returns one character. Unlike CtiPole it keeps a
// leading '~', so "~L" returns '~'.
char CtiZnakPole(std::string& radek) {
  size_t p = radek.find(',');
  if (p == std::string::npos) p = radek.find('/');
  std::string pole;
  if (p == std::string::npos) {
    pole = radek;
    radek.clear();
  } else {
    pole = radek.substr(0, p);
    radek.erase(0, p + 1);
  }
  return pole.empty() ? ' ' : pole[0];
}

// --- Lines and record numbers ---

std::vector<std::string> RozdelNaRadky(std::string_view text) {
  std::vector<std::string> radky;
  size_t i = 0;
  // Empty lines stay in the result as empty entries, so that index + 1 remains the line number the
  // diary names.
  while (i < text.size()) {
    size_t e = text.find('\n', i);
    // The next start is fixed before `e` moves back over a CR; otherwise the following line would
    // begin at the LF.
    const size_t dalsi = e == std::string_view::npos ? text.size() : e + 1;
    if (e == std::string_view::npos) e = text.size();
    // A CR is dropped only in front of an LF; `e > i` keeps the look back inside this line.
    if (e > i && text[e - 1] == '\r' && e < text.size()) --e;
    radky.emplace_back(text.substr(i, std::min(e - i, kMaxDelkaRadku)));
    i = dalsi;
  }
  return radky;
}

std::string PripravRadek(std::string_view radek) {
  std::string r = RozsifrujRadek(radek, kRozsifrovat);
  // The mark is tested after descrambling, and one character at most is dropped.
  if (!r.empty() && (r[0] == '/' || r[0] == '|')) r.erase(0, 1);
  return r;
}

long CisloZaznamu(char druh, std::string_view prvniPole) {
  // A digit kind is itself part of the number: "1012" is main signal 12. For a letter kind "A012"
  // yields "012", so 12 again.
  if (druh >= '1' && druh <= '9') return CtiCislo(prvniPole) % 1000;
  return CtiCislo(Usek(prvniPole, 2, 3));
}

// The 0 for other kinds lets no number pass a test of 1..bound. '@' shares the bound of 'K'
// because its lines continue a 'K' record.
long MezDruhu(char druh) {
  switch (druh) {
    case '1': return kMezHlavnichNavestidel;
    case '2': return kMezSeradovacichNavestidel;
    case '3': return kMezUseku;
    case '4': return kMezKolejovychDilu;
    case '5': return kMezStanicnichKoleji;
    case '6': return kMezTratovychKoleji;
    case '7': return kMezOkenVlaku;
    case '8': return kMezVariantnichBodu;
    case '9': return kMezStanic;
    case 'A': case 'B': case 'C': return kMezZnacek;
    case 'D': return kMezSouhlasu;
    case 'E': return kMezSipek;
    case 'G': return kMezTabulkyG;
    case 'H': return kMezRadkuNapovedy;
    case 'K': return kMezStavedel;
    case '@': return kMezStavedel;
    case 'L': return kMezCar;
    case 'M': return kMezPolozekLisy;
    case 'R': return kMezPrestavniku;
    case 'S': return kMezRadkuLegendy;
    case 'T': return kMezNapisu;
    case 'V': return kMezVazebPrestavniku;
    case 'X': return kMezPrejezdu;
    default: return 0;
  }
}

// --- Pass 1 and the arrays ---

TPoctyDruhu SpocitejRadky(const std::vector<std::string>& radky) {
  TPoctyDruhu pocty{};
  PoziceSifry = 1;
  for (const std::string& puvodni : radky) {
    // ZpracujRadky skips empty lines in the same way; the two must agree, or the descrambler
    // position would differ between the passes.
    if (puvodni.empty()) continue;
    std::string radek = PripravRadek(puvodni);
    if (radek.empty() || !JeCitanyDruh(radek[0])) continue;
    const char druh = radek[0];
    TPocetDruhu& p = pocty[uint8_t(druh)];
    // A line counts even when its number is out of range; only the highest number is held to the
    // bound.
    ++p.pocet;
    std::string prvni;
    CtiPole(radek, prvni);
    const long n = CisloZaznamu(druh, prvni);
    if (n >= 1 && n <= MezDruhu(druh)) p.nejvyssi = std::max(p.nejvyssi, n);
  }
  return pocty;
}

void VynulujTabulkyNacitani() {
  PocetKrizku = 0;
  // '@' is the character just before 'A', so the first counted station moves the letter to 'A'.
  PosledniPismenoStanice = '@';
  for (TPolozkaG& g : TabulkaG) {
    g = TPolozkaG{};
    g.Text = "  ";
  }
  PolozkyLisy = {};
  LegendaMapy = {};
  Napoveda = {};
  PocetRadkuLisy = PocetRadkuLegendy = PocetRadkuNapovedy = PocetRezervP = 0;
}

namespace {

// Lines numbered 1, 2 and 7 give count 3 and highest 7, so 7 records; without the highest number,
// record 7 would have no place.
template <typename T>
void Alokuj(Pole1<T>& pole, const TPoctyDruhu& pocty, char druh) {
  const TPocetDruhu& p = pocty[uint8_t(druh)];
  pole.Alokuj(size_t(std::min(std::max(p.pocet, p.nejvyssi), MezDruhu(druh))));
}

}  // namespace

void AlokujPole(const TPoctyDruhu& pocty) {
  // In the order the blocks were always allocated; the run array last but
  // five, sized by the arrays of the line sections and station tracks.
  Alokuj(HlavniNavestidla, pocty, '1');
  Alokuj(SeradovaciNavestidla, pocty, '2');
  Alokuj(Useky, pocty, '3');
  // Sized from Useky, so it must follow that allocation; DoplnkyTrati depends on TratoveKoleje in
  // the same way.
  JizdniDobyUseku.Alokuj(size_t(Useky.Pocet()));
  Alokuj(KolejoveDily, pocty, '4');
  Alokuj(StanicniKoleje, pocty, '5');
  Alokuj(TratoveKoleje, pocty, '6');
  DoplnkyTrati.Alokuj(size_t(TratoveKoleje.Pocet()));
  Alokuj(OknaVlaku, pocty, '7');
  Alokuj(VariantniBody, pocty, '8');
  Alokuj(Stanice, pocty, '9');
  Alokuj(Souhlasy, pocty, 'D');
  Alokuj(Cary, pocty, 'L');
  Alokuj(VazbyPrestavniku, pocty, 'V');
  Alokuj(Prestavniky, pocty, 'R');
  Alokuj(Prejezdy, pocty, 'X');
  Alokuj(Stavedla, pocty, 'K');
  // These four kinds get no array here; just their line counts are kept.
  PocetRadkuLisy = unsigned(pocty[uint8_t('M')].pocet);
  PocetRezervP = unsigned(pocty[uint8_t('P')].pocet);
  PocetRadkuLegendy = unsigned(pocty[uint8_t('S')].pocet);
  PocetRadkuNapovedy = unsigned(pocty[uint8_t('H')].pocet);
  Vlaky.Alokuj(size_t(Useky.Pocet() + StanicniKoleje.Pocet()));
  Alokuj(SvisleZnacky, pocty, 'A');
  Alokuj(Ramecky, pocty, 'B');
  Alokuj(VodorovneZnacky, pocty, 'C');
  Alokuj(Napisy, pocty, 'T');
  Alokuj(Sipky, pocty, 'E');
  // Only the editions keep a side record per main signal.
  DoplnkyNavestidel.Uvolni();
  VstupyNaTrat = {};
}

void HlasTopologie(long cisloRadku, std::string_view text) {
  std::string radek = "TOPOLOGIE";
  if (cisloRadku > 0) radek += ", RADEK " + PrevedCisloNaText(int32_t(cisloRadku));
  radek += ": ";
  radek += text;
  ZapisDoDeniku(radek, 0);
}

void ZpracujRadky(const std::vector<std::string>& radky, void (*zpracuj)(std::string radek, long cisloRadku)) {
  PoziceSifry = 1;
  for (size_t i = 0; i < radky.size(); ++i) {
    // An empty line holds no record (hand-edited files often end with one).
    if (radky[i].empty()) continue;
    std::string radek = PripravRadek(radky[i]);
    if (radek.empty()) continue;
    zpracuj(std::move(radek), long(i + 1));
  }
  ZpracujZpravy();
}

// --- The load ---

std::string SouborTopologie() { return AdresarDat + "topo" + KodOblasti + ".dat"; }

void PrectiRadky(const std::vector<std::string>& radky) {
  if (Profil().edice) return PrectiRadkyTelvo(radky);
  ZpracujRadky(radky, ZpracujRadek);
}

void NactiTopologiiZTextu(std::string_view text) {
  const std::vector<std::string> radky = RozdelNaRadky(text);
  // Must come before AlokujPole, which sets line counts that this reset clears.
  VynulujTabulkyNacitani();
  const TPoctyDruhu pocty = SpocitejRadky(radky);
  ZpracujZpravy();
  AlokujPole(pocty);

  PrectiRadky(radky);

  VynulujVstupyNaTrat();
  PropojHlavniNavestidla();
  PropojSeradovaciNavestidla();
  // Twin tracks copy links, so both signal steps above must have made them first.
  PrevezmiVazbyKolejiDp();
  VynulujVsechnyVlaky();
  PropojStanice();
  SpocitejFaktoryJizdnichDob();
  // A route string names its start signal in one byte: the area's author
  // learns how many signals can therefore start none.
  const long bezCesty = std::max(0L, HlavniNavestidla.Pocet() - kMezZacatkuCesty) +
                        std::max(0L, SeradovaciNavestidla.Pocet() - kMezZacatkuCesty);
  // Each kind's excess stops at 0, so a short array cannot hide the other's: 5 over and 3 under
  // report 5.
  if (bezCesty > 0)
    HlasTopologie(0, "NAVESTIDLA S CISLEM NAD " + PrevedCisloNaText(int32_t(kMezZacatkuCesty)) +
                         " NEMOHOU ZACINAT CESTU, POCET " + PrevedCisloNaText(int32_t(bezCesty)));
}

bool NactiTopologii() {
  const std::string soubor = SouborTopologie();
  std::vector<uint8_t> obsah;
  const bool precteno = plat::ReadWholeFile(soubor, obsah, kNejvetsiDatovySoubor);
  ZpracujZpravy();
  if (!precteno) {
    // Nothing of an earlier load may stay behind half replaced.
    VynulujTabulkyNacitani();
    // Counts of zero give arrays without records.
    AlokujPole(TPoctyDruhu{});
    ZapisDoDeniku("SOUBOR " + soubor + " NELZE NACIST.", 0);
    return false;
  }
  // The view looks into `obsah`, which must live until the load returns.
  NactiTopologiiZTextu(std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
  return true;
}
