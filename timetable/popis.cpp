/*
 * Turns a timetable line into the fixed-width board entry of a train and hands out the series
 * letters. SestavPopisVlaku chooses the station to name, SlozPopisVlaku lays out the entry and
 * overwrites single positions with marks, and the area mark comes last. The letters are separate
 * from this: they run on in two shared counters, one for even and one for odd numbers.
 */
#include "timetable/popis.h"

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "timetable/stav.h"

namespace {

constexpr char kZnackaObratu = char(0xF9);

// The short name of the station, three blanks for a letter that names no
// station of the area.
std::string NazevStanice(char pismeno) {
  const long s = pismeno - 'A' + 1;
  if (pismeno < 'A' || pismeno > 'Z' || !Stanice.Platny(s)) return "   ";
  return DoplnZprava(Stanice[s].Nazev.view(), ' ', 3);
}

// A blank or unknown letter gives false, so callers may pass an empty column.
bool MaPriznakObratu(char pismeno) {
  const long s = pismeno - 'A' + 1;
  return pismeno >= 'A' && pismeno <= 'Z' && Stanice.Platny(s) && (Stanice[s].Priznaky & 0x10);
}

char Opacny(char smer) { return smer == 'L' ? 'S' : smer == 'S' ? 'L' : smer; }

}  // namespace

std::string UrciZobrazenouKategorii(std::string_view radek) {
  const std::string k = DoplnZprava(Kopiruj(radek, 12, 3), ' ', 3);
  // The number as the line holds it, five characters with their blanks: a
  // four-digit number never starts with "29".
  const std::string zacatek = Kopiruj(radek, 1, 2);
  const bool sluzebni =
      (KodOblasti != "04" && zacatek == "29") || (KodOblasti == "04" && zacatek == "24") || Znak(radek, 27) == '>';
  if (!sluzebni) return k;
  return Znak(radek, 12) == 'M' && Znak(radek, 13) != 'n' ? "MSv" : "Sv ";
}

std::string SestavPopisVlaku(std::string_view radek, uint8_t rezim, uint8_t predcisli) {
  if (Profil().edice) return SestavPopisVlakuTelvo(radek, rezim, predcisli);
  // Padding to 43 lets a short line be indexed freely; r counts from 0, so r[15] is column 16.
  const std::string r = DoplnZprava(Kopiruj(radek, 1, 43), ' ', 43);
  const char e = r[15], d = r[17];
  const char h = r[37] == 'o' ? ' ' : r[16];
  // With columns 16 and 18 both 'A' and column 17 'B', mode 0 names B and mode 1 names A. The next
  // test overrides the mode: 'L' in column 37 against 'S' in column 23 names B in both.
  char s = e == d ? (rezim != 0 ? d : h) : d;
  if (h != ' ' && Opacny(r[36]) == r[22]) s = h;
  if (s == ' ') s = d;
  std::string popis = SlozPopisVlaku(radek, s, predcisli);
  // Read from the whole line, because r ends at column 43.
  const std::string zastavky = Kopiruj(radek, 44, 255);
  if ((KodOblasti == "04" && Pozice("H", zastavky) > 0) || (KodOblasti == "05" && Pozice("N", zastavky) > 0))
    NastavZnak(popis, 10, kZnackaObratu);
  return popis;
}

std::string SlozPopisVlaku(std::string_view radek, char s, uint8_t predcisli) {
  const std::string r = DoplnZprava(Kopiruj(radek, 1, 43), ' ', 43);
  const char e = r[15], d = r[17], c22 = r[21], c23 = r[22], c37 = r[36], c38 = r[37];
  const char h = c38 == 'o' ? ' ' : r[16];
  const bool obraci = h != ' ' && Opacny(c37) == c23;

  // The tests of column 22 exclude one another; a digit there gives 0x20 + 0xD9 = 0xF9, and no
  // match leaves a blank.
  int znak = 0x20;
  if (c22 >= '0' && c22 <= 'Z' && c22 != '?') znak += 0xD9;
  if (c22 > '_') znak += 0xDA;
  if (c22 == '!') znak += 0xDB;
  if (c38 == 'o') znak += 0xDC;
  if (c22 == '#') znak += 0xDD;

  // Two characters of tens of km/h: a limit above 277 m/s (only a damaged
  // line has one) keeps its last two digits, so the entry stays 22 long.
  const int32_t v = CtiCislo(Usek(r, 20, 2));
  // Metres per second to tens of km/h, rounded: 33 gives (1188 + 50) / 100 = 12, shown for 118.8
  // km/h.
  std::string rychlost = DoplnZleva(PrevedCisloNaText((36 * v + 50) / 100), ' ', 2);
  rychlost = rychlost.substr(rychlost.size() - 2);

  // Every part has a fixed width, since the marks below are set by absolute position.
  std::string popis = UrciZobrazenouKategorii(r) + char(znak & 0xFF) + Kopiruj(r, 1, 5) + " " + Kopiruj(r, 25, 2) +
                      "0," + NazevStanice(s) + " " + rychlost + "  ";

  // Position 14 ends in one of three ways: the comma stays when this block is skipped, otherwise
  // it becomes the reversal glyph or, when the conditions inside cancel that, a blank.
  if (h != ' ' && r[11] != 'M' && r[0] != '7') {
    NastavZnak(popis, 14, kZnackaObratu);
    const char c35 = r[34];
    const bool obratVeStanici = h != ' ' && c35 == ' ' && obraci && (MaPriznakObratu(e != ' ' ? e : h) || MaPriznakObratu(d));
    if (obratVeStanici || (c35 == ' ' && c23 == c37) || c38 == 'o') NastavZnak(popis, 14, ' ');
  }
  if (r[26] == '<') NastavZnak(popis, 18, char(0xF9));
  if (r[26] == '>') NastavZnak(popis, 18, char(0xFA));
  if (predcisli >= 1) NastavZnak(popis, 22, char('0' + predcisli));
  return popis;
}

char PosunPismeno(char pismeno) {
  const unsigned char c = uint8_t(pismeno);
  if (c <= 'Z') return c == 'Z' ? 'A' : char(c + 1);
  return c >= 'z' ? 'a' : char(c + 1);
}

// Digit codes have the parity of their digits, so "12345" ('5' is 53) draws from PismenoLichych:
// at 'c' it returns 'c' and leaves 'd' for the next odd number.
char PridelPismenoVlaku(std::string_view cislo) {
  const bool sude = (uint8_t(Znak(cislo, 5)) % 2) == 0;
  char& rada = sude ? PismenoSudych : PismenoLichych;
  const char pismeno = rada;
  rada = PosunPismeno(rada);
  return pismeno;
}
