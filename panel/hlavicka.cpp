/*
 * Draws the header strip and keeps the train entries behind its board page. KresliHlavicku draws
 * the frame and the tabs, then the page chosen by VybranaZalozka. The board itself is text in
 * SeznamyVlaku, cut into entries of fixed length, so a row is found by its position alone. The
 * functions that change it work whichever tab is selected and redraw only when the board is on
 * view; SmazZTabule leaves the redraw to its caller.
 */
#include "panel/hlavicka.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"

namespace {

constexpr long kDelkaPopisu = 22;
constexpr long kDelkaSloupce = 6 * kDelkaPopisu;

int Levy() { return LevyOkrajHlavicky; }
int Pravy() { return int(SirkaRozlozeni) - 1; }
// Kept within 1..4 whatever the setting holds, because the result is used to index SeznamyVlaku.
long Sloupcu() { return std::clamp<long>(PocetSeznamuVlaku, 1, 4); }
long Zalozek() { return std::min<long>(PocetRadkuLisy, kMezPolozekLisy); }

// The stored X counts from a header that begins at 400: with the left edge at 500, an X of 410
// gives 510.
int XZalozky(long i) { return int(PolozkyLisy[i].X) + Levy() - 400; }

// The column as stored: a saved situation pads it with NULs after its
// entries.
std::string_view SloupecNaMiste(long k) {
  const std::string_view s = SeznamyVlaku[k].view();
  return s.substr(0, s.find('\0'));
}
std::string Sloupec(long k) { return std::string(SloupecNaMiste(k)); }

// Drawing the board while another tab is selected would paint over that tab's page.
void PrekresliTabuliJeVybrana() {
  if (VybranaZalozka == 1) KresliTabuli();
}

void Oddelovace(int barva) {
  for (long c = 1; c < Sloupcu(); ++c) Cara(Levy() + 133 * int(c), 4, Levy() + 133 * int(c), 61, barva);
}

}  // namespace

void KresliHlavicku() {
  const int h = Levy(), w = Pravy();
  Obdelnik(h, 0, w, 80, 1);
  Cara(h, 65, h, 0, 8);
  Cara(h, 0, w, 0, 8);
  Cara(w, 0, w, 65, 8);
  const long vybrana = VybranaZalozka;
  // The line at y 65 is broken at the selected tab and led round it down to y 80, so that the tab
  // and its page look like one sheet. With no valid selection the line runs through.
  if (vybrana >= 1 && vybrana <= Zalozek()) {
    const int xs = XZalozky(vybrana), ws = PolozkyLisy[vybrana].Sirka;
    Cara(h, 65, xs, 65, 8);
    Cara(xs, 65, xs, 80, 8);
    Cara(xs, 80, xs + ws, 80, 8);
    Cara(xs + ws, 80, xs + ws + 8, 65, 8);
    Cara(xs + ws + 8, 65, w, 65, 8);
  } else {
    Cara(h, 65, w, 65, 8);
  }
  for (long i = 1; i <= Zalozek(); ++i) {
    const int xi = XZalozky(i), wi = PolozkyLisy[i].Sirka;
    Cara(xi, 67, xi, 80, 8);
    Cara(xi, 80, xi + wi, 80, 8);
    Cara(xi + wi, 80, xi + wi + 7, 67, 8);
    Cara(xi + wi + 2, 80, xi + wi + 9, 67, 0);
    if (i < Zalozek()) {
      Cara(xi + wi + 9, 67, xi + wi + 9, 80, 0);
      Cara(xi + wi + 9, 80, xi + wi + 2, 80, 0);
    } else {
      Cara(xi + wi + 9, 67, w, 67, 0);
      Cara(w, 67, w, 80, 0);
      Cara(w, 80, xi + wi + 2, 80, 0);
    }
  }
  for (long i = 1; i <= Zalozek(); ++i)
    Text(XZalozky(i) + 5, 68, i == vybrana ? 3 : 8, PolozkyLisy[i].Titulek.view(), "spec8");
  // Comes last because the background fill above would wipe out the page.
  switch (vybrana) {
    case 1: KresliTabuli(); break;
    case 4: KresliMapu(1); break;
    case 5: KresliMapu(2); break;
    case 7: KresliTextovouStranku(); break;
    default: break;
  }
}

void KresliTabuli() {
  const int h = Levy();
  Obdelnik(h + 2, 1, Pravy() - 2, 63, 1);
  Oddelovace(8);
  for (long c = 0; c < Sloupcu(); ++c) {
    const std::string sloupec = Sloupec(c + 1);
    for (long r = 0; r < 6; ++r) {
      std::string e = Kopiruj(sloupec, kDelkaPopisu * r + 1, kDelkaPopisu);
      if (e.empty() || e[0] == '\0') continue;
      const int x = h + 4 + 133 * int(c), y = 3 + 10 * int(r);
      // Read before the insertion below, which ends by overwriting this character with the comma.
      const bool obrat = uint8_t(Znak(e, 14)) == 0xF9;
      // The length reads as metres followed by " m,".
      Vloz(" m", e, 14);
      NastavZnak(e, 16, ',');

      Text(x, y, 3, Kopiruj(e, 1, 4), "spec8");
      std::string cislo = Kopiruj(e, 5, 5);
      std::string pismo = "spec8";
      if (Znak(e, 24) > '0' && Znak(e, 9) > ' ') {
        // A leading digit makes a six-digit number: '1' before " 1234" gives "101234", drawn in
        // the other face.
        cislo = std::string(1, Znak(e, 24)) + DoplnZleva(OrizniMezery(cislo), '0', 5);
        pismo = "spec5";
      }
      Text(x + 24, y, 3, cislo, pismo);
      Text(x + 54, y, 3, Kopiruj(e, 10, 11), "spec8");
      int barva = 15;
      switch (uint8_t(Znak(e, 4))) {
        case 0xF9: barva = 12; break;
        case 0xFB: barva = 14; break;
        case 0xFD: barva = 10; break;
        case 0xFA: case 0xFC: barva = 6; break;
        default: break;
      }
      Text(x + 116, y, barva, Kopiruj(e, 21, 2), "spec8");
      if (uint8_t(Znak(e, 10)) == 0xF9) {
        if (KodOblasti == "04") Text(x + 96, y, 15, Kopiruj(e, 17, 3), pismo);
        if (KodOblasti == "05") Text(x + 96, y, 5, Kopiruj(e, 17, 3), pismo);
      }
      // Drawn over the first number at the same place and in the same face, so that the new colour
      // covers it.
      if (obrat) Text(x + 24, y, 15, cislo, cislo.size() < 6 ? "spec8" : "spec5");
    }
  }
}

void PridejNaTabuli(std::string_view popis) {
  // A blank passes this test, so a number with a leading blank is accepted.
  if (uint8_t(Znak(popis, 5)) > '9') return;
  // An entry is 22 characters whatever it was given as, so that the
  // columns keep their places.
  std::string e = DoplnZprava(Kopiruj(popis, 1, kDelkaPopisu), ' ', kDelkaPopisu);
  if (Znak(e, 11) == '0') NastavZnak(e, 11, ' ');
  const std::string klic = Kopiruj(e, 1, 9);
  const long sloupcu = Sloupcu();
  // Cuts off the NUL padding first; otherwise a padded column would count as full below and its
  // entries would be joined on after the padding.
  for (long k = 1; k <= 4; ++k) SeznamyVlaku[k] = Sloupec(k);

  for (long k = 1; k <= sloupcu; ++k) {
    const std::string s = SeznamyVlaku[k].str();
    const long p = s.empty() ? 0 : Pozice(klic, s);
    if (p == 0) continue;
    // The old and the new entry have the same length, so the entries behind keep their rows.
    SeznamyVlaku[k] = Kopiruj(s, 1, p - 1) + e + Kopiruj(s, p + kDelkaPopisu, 255);
    PrekresliTabuliJeVybrana();
    return;
  }
  if (long(SeznamyVlaku[sloupcu].size()) >= kDelkaSloupce) {
    // Each column loses its first entry and takes over the first of the next one, which is still
    // whole because k goes upwards. With three full columns, entry 1 of column 2 becomes entry 6
    // of column 1, and column 3 is left with five.
    for (long k = 1; k <= sloupcu; ++k) {
      std::string s = SeznamyVlaku[k].str();
      Smaz(s, 1, kDelkaPopisu);
      if (k < sloupcu) s += Kopiruj(SeznamyVlaku[k + 1].view(), 1, kDelkaPopisu);
      SeznamyVlaku[k] = s;
    }
  }
  long cil = std::min<long>(3, sloupcu);
  for (long k = 1; k <= sloupcu; ++k) {
    if (long(SeznamyVlaku[k].size()) < kDelkaSloupce) {
      cil = k;
      break;
    }
  }
  SeznamyVlaku[cil] = Kopiruj(SeznamyVlaku[cil].str() + e, 1, kDelkaSloupce);
  PrekresliTabuliJeVybrana();
}

// The number is compared as the five stored characters, so it must be given with the same blanks.
// Character 4 is part of the key PridejNaTabuli searches for, so an entry changed here is no
// longer found under its earlier key.
void OdstranZTabule(std::string_view cisloVlaku) {
  for (long k = 1; k <= 4; ++k) {
    std::string s = Sloupec(k);
    for (long n = 1; n <= 6; ++n) {
      const long zacatek = kDelkaPopisu * (n - 1);
      if (zacatek + 9 > long(s.size()) || Kopiruj(s, zacatek + 5, 5) != cisloVlaku) continue;
      NastavZnak(s, zacatek + 4, ' ');
      SeznamyVlaku[k] = s;
      break;
    }
  }
  PrekresliTabuliJeVybrana();
}

void SmazZTabule(long sloupec, long n) {
  if (sloupec < 1 || sloupec > 4 || n < 1 || n > 6) return;
  std::string s = Sloupec(sloupec);
  Smaz(s, kDelkaPopisu * (n - 1) + 1, kDelkaPopisu);
  SeznamyVlaku[sloupec] = s;
  // With columns of 6, 6 and 2 entries, a removal from column 1 leaves 5, 6 and 2, and the loop
  // makes that 6, 6 and 1.
  if (long(s.size()) != 5 * kDelkaPopisu || sloupec > 2) return;
  for (long a = sloupec; a < Sloupcu(); ++a) {
    std::string dalsi = Sloupec(a + 1);
    if (dalsi.empty()) continue;
    SeznamyVlaku[a] = Sloupec(a) + Kopiruj(dalsi, 1, kDelkaPopisu);
    Smaz(dalsi, 1, kDelkaPopisu);
    SeznamyVlaku[a + 1] = dalsi;
  }
}

void ProcistiTabuli(std::string_view cisloVlaku) {
  bool smazano = false;
  for (long k = 1; k <= Sloupcu(); ++k) {
    // The column is read anew only when an entry was taken out of it.
    std::string_view sloupec = SloupecNaMiste(k);
    for (long n = 1; n <= 6; ++n) {
      const std::string_view cislo = Usek(sloupec, kDelkaPopisu * (n - 1) + 5, 5);
      // An entry stays only if its train is in the area and is not the one given.
      if (cislo.empty() || (cislo != cisloVlaku && JeVlakVOblasti(cislo))) continue;
      SmazZTabule(k, n);
      smazano = true;
      sloupec = SloupecNaMiste(k);
    }
  }
  if (smazano) PrekresliTabuliJeVybrana();
}

void SeznamVlaku() {
  if (Profil().edice) return SeznamVlakuTelvo();
  // An entry whose delayed time has passed is no longer due.
  SeznamVlakuDle([](long i) {
    // The times are compared as text; a train due at this very minute is still listed.
    return VlakyDne[i].JedeDnes == 1 && VlakyDne[i].Cas.view() >= std::string_view(CasHHMM);
  });
}

void SeznamVlakuDle(bool (*uvest)(long vlakDne)) {
  const int h = Levy();
  Oddelovace(7);
  std::string seznam;
  const long konec = std::min<long>(PrvniNecasovanyRadek, SouborGVD.PocetZaznamu());
  long r = AktualniRadekGVD;
  std::string radek;
  // The reading wraps round to the first record after the last timed line;
  // it ends when it has come round to where it began, so that no line, and
  // no train, is listed twice.
  const long kroku = std::min<long>(long(PocetVlakuDne) + 1, konec);
  for (long krok = 0; krok < kroku && seznam.size() < 240; ++krok, ++r) {
    if (r >= konec) r = 0;
    if (!NactiRadekGVD(r, radek)) break;
    if (Znak(radek, 16) == ' ' || Znak(radek, 19) != 'P') continue;
    const int32_t i = NajdiVlakVIndexu(Kopiruj(radek, 1, 5));
    // The index is tested first because uvest uses it to reach into VlakyDne.
    if (i < 0 || !uvest(i)) continue;
    // An entry is 14 characters: 3, the number 5, the station letter 1 and a time like "12.30" 5.
    seznam += Kopiruj(radek, 12, 3) + Kopiruj(radek, 1, 5) + Znak(radek, 16) + Kopiruj(radek, 7, 2) + "." +
              Kopiruj(radek, 9, 2);
  }
  seznam = DoplnZprava(seznam, ' ', 240);
  Text(h + 10, 4, 3, " VLAK PP   Z  VSTUP", "spec8");
  for (long k = 0; k <= 16; ++k) {
    const std::string e = Kopiruj(seznam, 14 * k + 1, 14);
    // The letter is never blank in a listed entry, so a blank here means padding.
    if (Znak(e, 9) == ' ') continue;
    const char stanice = Znak(e, 9);
    const std::string nazev =
        stanice >= 'A' && stanice <= 'Z' ? ZaznamNeboNula(Stanice, stanice - 'A' + 1).Nazev.str() : "   ";
    const std::string text = Kopiruj(e, 1, 3) + " " + Kopiruj(e, 4, 5) + " " + nazev + " " + Kopiruj(e, 10, 5);
    // The heading takes the first of the 18 cells, hence k + 1: k = 5 is the top of the second
    // column and k = 16 the last row of the third.
    Text(h + 10 + 134 * int((k + 1) / 6), 4 + 10 * int((k + 1) % 6), 3, text, "spec8");
  }
}

void KresliMapu(int stranka) {
  const int h = Levy();
  if (stranka == 1) {
    plat::Canvas mapa;
    // A missing or damaged map leaves the page as it is.
    if (!plat::LoadBmp(AdresarDat + "mapa_" + KodOblasti + ".bmp", mapa)) return;
    PaintBox1().CopyRect(h + 1, 1, mapa, 0, 0, mapa.Width(), mapa.Height());
    return;
  }
  Obdelnik(h + 327, 48, h + 332, 50, 3);
  Obdelnik(h + 327, 58, h + 332, 60, 14);
  for (long i = 1; i <= kMezRadkuLegendy; ++i) {
    const std::string_view radek = LegendaMapy.Radky[i - 1].view();
    Text(h + 8, 10 * int(i) - 6, 3, radek, "spec8");
    // Redraws two characters of the line in place in colour 14. At six pixels a character the 14th
    // begins at 8 + 6 * 13 = 86, and likewise the 32nd at 194 and the 50th at 302.
    Text(h + 86, 10 * int(i) - 6, 14, Kopiruj(radek, 14, 2), "spec8");
    Text(h + 194, 10 * int(i) - 6, 14, Kopiruj(radek, 32, 2), "spec8");
    Text(h + 302, 10 * int(i) - 6, 14, Kopiruj(radek, 50, 2), "spec8");
  }
}

void KresliTextovouStranku() {
  const int h = Levy();
  Obdelnik(h + 2, 2, Pravy() - 2, 64, 1);
  for (long i = 1; i <= 6; ++i) Text(h + 5, 10 * int(i) - 7, 3, ZpravyObsluze[i].view(), "spec8");
  // Drawing the page also resets NovaZprava, so call this only when the page is really put on
  // view.
  NovaZprava = 0;
}
