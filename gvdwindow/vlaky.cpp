/*
 * Draws the trains and the legend. KresliVlakyGVD runs through the timetable twice: the first pass
 * draws pale lines, or lines in the background colour during an export, and collects the legend;
 * the second draws the trains of the day over them in full colour. KresliVlakGVD turns a timetable
 * line into a point list and hands its segments to KresliTrasuVlakuGVD. The segments must go in
 * travel order, because the last height, the midnight flag and the train number carry over from
 * one to the next.
 */
#include "gvdwindow/vlaky.h"

#include <algorithm>
#include <cstdlib>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/stanice.h"
#include "gvdwindow/stav.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

bool ZacinaRadouDesetTisic(std::string_view cislo) {
  const std::string dve = Kopiruj(cislo, 1, 2);
  return dve == "10" || dve == "11" || dve == "39";
}

}  // namespace

// The values are blue-green-red: 0xD00000 for code 1 is a blue and 0x0000E8 for code 12 a red.
// Code 15 gives the background, which makes a line invisible on it; an unknown code gives black.
plat::Rgb BarvaVlakuGVD(uint8_t kod, uint8_t tmave) {
  switch (kod) {
    case 0: return tmave ? 0xA4A0A0 : 0x000000;
    case 1: return tmave ? 0xFF7070 : 0xD00000;
    case 8: return tmave ? 0x525252 : 0xA4A4A4;
    case 10: return tmave ? 0x20A500 : 0x108500;
    case 12: return tmave ? 0x6060FF : 0x0000E8;
    case 15: return BarvyGVD(tmave).Pozadi;
    default: return 0;
  }
}

// Decides from the day code in column 19. During an export the answer is yes for every code, so
// the bitmaps do not depend on the simulated day. 'E' to 'I' leave out one day, 'E' Monday to 'I'
// Friday.
bool JedeVlakVeDniGVD(char kod, int32_t index) {
  if (CaraCasuGVD == 0) return true;
  const char d = DenTydneGVD;
  switch (kod) {
    case ' ': return true;
    case '1': case '2': case '3': case '4': case '5': case '6': case '7': return d == kod;
    case '8': return d <= '5';
    case '9': return d >= '6';
    case 'A': return d <= '6';
    case 'B': return d != '6';
    case 'C': return d == '1' || d == '3' || d == '5';
    case 'D': return d == '2' || d == '4' || d == '6';
    case 'E': case 'F': case 'G': case 'H': case 'I': return d != char('1' + (kod - 'E'));
    case 'M': return d == '5' || d == '6';
    case 'W': return (d >= '1' && d <= '4') || d == '7';
    case 'X': return d >= '1' && d <= '4';
    // Here the day's train table decides; an index outside it counts as not running.
    case 'P': return index >= 0 && index < long(PocetVlakuDne) && VlakyDne[index].JedeDnes == 1;
    default: return false;
  }
}

// The legend text for the codes of JedeVlakVeDniGVD; the two must be changed together. 'G' gives
// "mimo 3". A blank and 'P' give an empty text, which keeps the train out of the legend.
std::string DejTextPlatnostiGVD(char kod) {
  switch (kod) {
    case '1': case '2': case '3': case '4': case '5': case '6': case '7': return std::string(1, kod);
    case '8': return "1-5";
    case '9': return "6,7";
    case 'A': return "1-6";
    case 'B': return "1-5,7";
    case 'C': return "1,3,5";
    case 'D': return "2,4,6";
    case 'E': case 'F': case 'G': case 'H': case 'I': return "mimo " + std::string(1, char('1' + (kod - 'E')));
    case 'M': return "5,6";
    case 'W': return "1-4,7";
    case 'X': return "1-4";
    default: return "";
  }
}

int32_t DejTloustkuCaryGVD(std::string_view cislo) {
  int32_t car = 1;
  const std::string druh = Kopiruj(cislo, 12, 4);
  if (cislo > std::string_view("40000") && (druh == "Nex " || druh == "Rn  ")) car = 2;
  if (cislo < std::string_view("39999")) {
    // Text comparison of right-aligned numbers, where a blank sorts before a digit: " 1234" gets
    // 3, "12345" gets 2 and "11200", by its first two digits, 1.
    car = cislo < std::string_view(" 2500") ? 3 : 2;
    if (ZacinaRadouDesetTisic(cislo)) car = 1;
  }
  return car;
}

// Turns running and waiting minutes into clock times. After the start, a group of five is a
// letter, two digits of running time and two of waiting: "A0800B1002C0800" in mode 1 becomes
// "A0800B0810|B0812C0820C0820". A segment with its '|' thus takes 11 characters, the step by which
// KresliVlakGVD cuts the list.
std::string UpravRadekGVD(std::string radek, uint8_t rezim) {
  // With no entry letter in column 16, the letter of the first group at column 44 takes its place,
  // and that group is removed so that it is not counted as a stop.
  if (Znak(radek, 16) == ' ') {
    NastavZnak(radek, 16, Znak(radek, 44));
    Smaz(radek, 44, 5);
  }
  std::string text = Kopiruj(radek, 16, 1) + Kopiruj(radek, 7, 4) + Kopiruj(radek, 44, 200);
  text = OrizniZprava(text);
  if (!text.empty() && text.back() == 'x') text = OrizniZprava(text.substr(0, text.size() - 1));
  long skupin = long(text.size()) / 5;

  std::string vystup = Kopiruj(text, 1, 5);
  std::string cas = Kopiruj(text, 2, 4);
  for (long i = 2; i <= skupin; ++i) {
    const std::string skupina = Kopiruj(text, 5 * (i - 1) + 1, 5);
    const char stanice = Znak(skupina, 1);
    const std::string prijezd = PrictiMinuty(cas, CtiCislo(Usek(skupina, 2, 2)));
    vystup += stanice + prijezd;
    std::string odjezd = PrictiMinuty(prijezd, CtiCislo(Usek(skupina, 4, 2)));
    // Two digits hold at most 99 minutes of waiting. A longer wait goes on in a second group with
    // the same letter, whose four digits are added: "B1099B0021" waits 99 + 21 = 120 minutes. The
    // group is then removed, so that it makes no segment.
    if (i < skupin && Znak(text, 5 * i + 1) == stanice) {
      odjezd = PrictiMinuty(odjezd, CtiCislo(Usek(text, 5 * i + 2, 4)));
      Smaz(text, 5 * i + 1, 5);
      --skupin;
    }
    if (i < skupin && rezim == 1) vystup += '|';
    vystup += stanice + odjezd;
    cas = odjezd;
  }
  return vystup;
}

// Clips a segment to the 900 pixels of the window and moves the heights along its slope. Expects
// xA not to lie right of xB; both come back as -1 when nothing is visible.
void OrizniUsekGVD(int32_t& xA, int32_t& yA, int32_t& xB, int32_t& yB, bool& orizZacatek, bool& orizKonec) {
  const int32_t w = int32_t(60 * RozsahGVD * BodyNaMinutuGVD);
  orizZacatek = orizKonec = false;
  if ((xA <= 0 && xB <= 0) || (xA >= w && xB >= w)) {
    xA = xB = -1;
    return;
  }
  // A segment can cross the whole window: both of its ends are clipped, each
  // on the line through the original ends.
  const int32_t ya = yA, yb = yB, xa = xA, xb = xB;
  if (xa < 0 && xb > 0) {
    // From (-100, 100) to (300, 200) the height at the left edge is 200 - 100 * 300 / 400 = 125.
    // The condition guarantees xb > xa, so the divisor is never zero.
    yA = yb - int32_t((int64_t(yb - ya) * xb) / (xb - xa));
    xA = 0;
    orizZacatek = true;
  }
  if (xb > w && xa < w) {
    yB = yb - int32_t((int64_t(yb - ya) * (xb - w)) / (xb - xa));
    xB = w;
    orizKonec = true;
  }
}

void KresliTrasuVlakuGVD(std::string_view bodA, std::string_view bodB, int32_t car, uint8_t pruchod, char zaB,
                         bool zastavkaB, int32_t k, char prevzeti, uint8_t kodBarvy, uint8_t styl) {
  // After the last stop 'M' a one-minute stroke could follow the arrival;
  // it is not drawn.
  (void)zaB;
  const plat::Rgb barva = BarvaVlakuGVD(kodBarvy, TmavePozadiGVD);
  const plat::Rgb barvaPopisu = kodBarvy == 8 ? kBarvaPopisuSlabychGVD : barva;

  int32_t yA = 0, yB = 0;
  DejPolohyStanicGVD(Znak(bodA, 1), Znak(bodB, 1), yA, yB);
  if (yA == -1000) return;
  // Set before clipping, so that the row choice for the next stretch follows the train even
  // outside the window.
  PosledniYGVD = yB;

  const std::string tA = Kopiruj(bodA, 2, 4);
  std::string tB = Kopiruj(bodB, 2, 4);
  if (tB > tA) PresPulnocGVD = 0;
  int32_t xA = PrevedCasNaXGVD(tA);
  const bool pulnoc = tB < tA;
  if (pulnoc && PocatecniHodinaGVD > 12) {
    // "0010" becomes "2410"; PrevedCasNaXGVD reduces it to minute 10 again, and the flag set here
    // adds the day.
    tB = FormatujCisloSNulami(CtiCislo(Usek(tB, 1, 2)) + 24, 2) + Kopiruj(tB, 3, 2);
    PresPulnocGVD = 1;
  }
  int32_t xB = PrevedCasNaXGVD(tB);
  if (pulnoc) PresPulnocGVD = 1;

  // The end lies left of the start when the two times fall on different days. A view from midnight
  // moves the start a day back, so the part after midnight enters from the left; the last view of
  // the day moves the end a day on; the views between drop the segment.
  if (xB < xA) {
    const int32_t den = int32_t(BodyNaMinutuGVD * 1440);
    if (PocatecniHodinaGVD == 0)
      xA -= den;
    else if (PocatecniHodinaGVD == 24 - RozsahGVD)
      xB += den;
    else if (PocatecniHodinaGVD >= 1 && PocatecniHodinaGVD <= 23 - RozsahGVD)
      return;
  }
  bool orizZacatek = false, orizKonec = false;
  OrizniUsekGVD(xA, yA, xB, yB, orizZacatek, orizKonec);

  bool zmena = false;
  // From the takeover station in column 17 the train carries its second number. Clearing
  // NavazneCisloGVD makes this happen once. It comes before the visibility test, so that a change
  // outside the window still counts.
  if (k > 1 && !OrizniMezery(NavazneCisloGVD.view()).empty() && prevzeti == Znak(bodA, 1)) {
    CisloVlakuGVD = NavazneCisloGVD;
    NavazneCisloGVD = "";
    zmena = true;
  }
  if (CisloVlakuGVD.view() < std::string_view("39999")) car = DejTloustkuCaryGVD(CisloVlakuGVD.view());
  // KresliVlakGVD has tested the first number; the number may have changed since.
  if (CisloVlakuGVD.view() < MinCisloVlakuGVD.view() || CisloVlakuGVD.view() > MaxCisloVlakuGVD.view()) return;
  const std::string popis = OrizniMezery(CisloVlakuGVD.view());
  if (xA <= -1 || xB <= -1) return;

  const int32_t x1 = xA + kLevyOkrajCasuGVD, x2 = xB + kLevyOkrajCasuGVD;
  const int32_t y1 = yA + kHorniOkrajGVD, y2 = yB + kHorniOkrajGVD;
  KresliCaruGVD(x1, y1, x2, y2, barva, 1, styl);
  // Thickness comes from parallel strokes of width 1, one pixel to the right and then one to the
  // left.
  if (car >= 2) KresliCaruGVD(x1 + 1, y1, x2 + 1, y2, barva, 1, styl);
  if (car >= 3) KresliCaruGVD(x1 - 1, y1, x2 - 1, y2, barva, 1, styl);

  // The number is written at the first segment, after a change of number, when no segment of the
  // train has been drawn yet, or when the line jumps more than 100 pixels on the axis.
  if (k == 1 || YPopisuGVD == 1000 || zmena || std::abs(YPopisuGVD - yA) > 100) {
    const int32_t w = 6 * int32_t(popis.size());
    const bool dolu = yA < yB;
    // At 6 pixels a character "4521" is 24 long. Going down, it is written from yA + 24 to yA +
    // 48, so it ends 2 pixels short of the station line at yA + 50; going up is the mirror case.
    const int32_t y = dolu ? yA + 48 - w : yA + 52 + w;
    if (xA > 0 && xA < PravyOkrajGVD - 3)
      PisOtocenyTextGVD(dolu ? xA + 67 : xA + 57, y, dolu ? 270 : 90, -11, 0, "Arial", popis, barvaPopisu);
    const std::string platnost = DejTextPlatnostiGVD(Znak(RadekGVDGrafu, 19));
    if (pruchod == 1 && !platnost.empty() && DalsiPopisLegendyGVD <= kMezLegendyGVD) {
      const std::string zaznam = Kopiruj(CisloVlakuGVD.str() + ":" + platnost, 1, 20);
      // Filled in the first pass alone, which covers the trains not running today too. The test
      // above keeps the index within the 150 entries.
      if (JeNovyPopisGVD(zaznam)) LegendaGVD[DalsiPopisLegendyGVD++] = zaznam;
    }
  }

  // A clipped end lies at the window's edge, not at its time, so such a segment gets no digits.
  // Unequal heights also keep the division below from a zero divisor.
  if (ZobrazitMinutyGVD && yA != yB && !orizZacatek && !orizKonec) {
    const double s = double(xB - xA) / std::abs(yB - yA);
    // The sideways move of the line over 8 pixels of height: 60 across and 120 down give s = 0.5
    // and a shift of 4.
    const int32_t posun = int32_t(8 * s);
    const std::string cislA(1, Znak(bodA, 5)), cislB(1, Znak(tB, 4));
    if (yA < yB) {
      PisPopisekGVD(x1 + posun + 3, y1, barva, cislA, "Arial", 0, 7);
      if (zastavkaB) PisPopisekGVD(x2 - posun - 5, y2 - 10, barva, cislB, "Arial", 0, 7);
    } else {
      PisPopisekGVD(x1 + posun + 3, y1 - 10, barva, cislA, "Arial", 0, 7);
      if (zastavkaB) PisPopisekGVD(x2 - posun - 6, y2, barva, cislB, "Arial", 0, 7);
    }
  }
  YPopisuGVD = yB;
}

void KresliVlakGVD(std::string radek, int32_t index, uint8_t pruchod) {
  radek = OrizniZprava(radek);
  if (!radek.empty() && radek.back() == 'x') radek = OrizniZprava(radek.substr(0, radek.size() - 1));
  if (const long p = Pozice("%", radek); p > 0) radek = OrizniZprava(Kopiruj(radek, 1, p - 1));
  RadekGVDGrafu = radek;
  CisloVlakuGVD = Kopiruj(radek, 1, 5);
  NavazneCisloGVD = Kopiruj(radek, 39, 5);
  // A view into the global CisloVlakuGVD, which KresliTrasuVlakuGVD may overwrite: it must not be
  // read once the segment loop has begun.
  const std::string_view cislo = CisloVlakuGVD.view();
  if (Znak(radek, 7) >= '9' || cislo < MinCisloVlakuGVD.view() || cislo > MaxCisloVlakuGVD.view()) return;

  YPopisuGVD = 1000;
  // The first stretch has no previous height, so the row nearest to half the screen height is
  // preferred.
  PosledniYGVD = VyskaObrazovkyGVD() / 2;
  uint8_t styl = 1, kod = 0;
  const char dny = Znak(radek, 19);
  if (pruchod == 1) {
    kod = CaraCasuGVD == 0 ? 15 : 8;
  } else {
    const bool jede = JedeVlakVeDniGVD(dny, index);
    if (cislo >= std::string_view("40000") && CaraCasuGVD == 0 && dny != ' ') styl = 3;
    if (cislo > std::string_view("40000"))
      kod = 1;
    else if (ZacinaRadouDesetTisic(cislo))
      kod = 12;
    // Tested after the number groups, because it overrides their colour.
    if (Znak(radek, 1) == '7') kod = 10;
    if (!jede) return;
  }
  int32_t car = 1;
  const std::string druh = Kopiruj(radek, 12, 4);
  if (cislo >= std::string_view("40000") && (druh == "Nex " || druh == "Rn  ")) car = 2;
  if (cislo < std::string_view("39999")) car = DejTloustkuCaryGVD(cislo);

  BodyTrasyGVD = UpravRadekGVD(radek, 1);
  const int32_t useku = int32_t(BodyTrasyGVD.size() / 11);
  PresPulnocGVD = 0;
  for (int32_t k = 1; k <= useku; ++k) {
    const std::string a = Kopiruj(BodyTrasyGVD, 11 * (k - 1) + 1, 5);
    const std::string b = Kopiruj(BodyTrasyGVD, 11 * (k - 1) + 6, 5);
    const std::string dalsi = Kopiruj(BodyTrasyGVD, 11 * k + 1, 5);
    // The train stops at b when its departure differs from its arrival: "B0810" followed by
    // "B0812" is a stop, by "B0810" a passage. The arrival digit is written at stops and at the
    // end of the run.
    const bool zastavka = k == useku || (dalsi != b && Znak(dalsi, 1) != ' ');
    KresliTrasuVlakuGVD(a, b, car, pruchod, Znak(BodyTrasyGVD, 11 * k), zastavka, k, Znak(radek, 17), kod, styl);
  }
}

void KresliVlakyGVD() {
  if (ChybaDefiniceGVD != 0) return;
  DenTydneGVD = char('0' + Nastaveni[NastDen]);
  for (uint8_t pruchod = 1; pruchod <= 2; ++pruchod) {
    for (long zaznam = 0; zaznam < long(PocetRadkuVlaku); ++zaznam) {
      std::string radek, poznamka;
      if (!CtiRadekGVD(zaznam, radek)) break;
      // The note is cut off here, not through the reader that keeps it for
      // the run: the graph only reads the timetable.
      OddelPoznamku(radek, poznamka);
      radek = OrizniZprava(radek);
      if (radek.size() <= 1) continue;
      const int32_t index = Znak(radek, 19) == 'P' ? NajdiJedouciVlak(Kopiruj(radek, 1, 5)) : 0;
      // Column 7 is the first digit of the start time, so 3 and above is no hour of the day.
      if (radek.size() > 6 && Znak(radek, 7) < '3') KresliVlakGVD(radek, index, pruchod);
    }
  }
  KresliLegenduGVD();
}

// Compares the whole entry, so a number running on other days gets an entry of its own.
bool JeNovyPopisGVD(std::string_view popis) {
  for (const auto& e : LegendaGVD)
    if (e.view() == popis) return false;
  return true;
}

void KresliLegenduGVD() {
  // Free entries are empty and sort to the front, so DalsiPopisLegendyGVD no longer points at a
  // free one; the next KresliMrizkuGVD empties the list and resets the index.
  std::stable_sort(LegendaGVD.begin(), LegendaGVD.end(), [](const ShortString<20>& a, const ShortString<20>& b) {
    return Kopiruj(a.view(), 1, 5) < Kopiruj(b.view(), 1, 5);
  });
  int32_t x = LevyOkrajLegendyGVD, y = int32_t(MaxYGVD) + 88;
  for (const auto& e : LegendaGVD) {
    if (e.empty()) continue;
    // Without the blanks before a short number: in a face of 6 pixels a
    // blank, they would run the entry into the one before it. The text
    // colour of the window: black on the light background, as the legend
    // always was, and readable on the dark one.
    const std::string text = OrizniMezery(e.view());
    PisOtocenyTextGVD(x, y, 0, -11, 1, "Arial", text, BarvyGVD(TmavePozadiGVD).Text);
    x += 6 * int32_t(text.size()) + 4;
    if (x > 880) {
      x = LevyOkrajLegendyGVD;
      y += 14;
    }
  }
}
