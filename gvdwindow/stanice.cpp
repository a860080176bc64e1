/*
 * Holds the station axis: reads the area's table into RadkyDefiniceGVD and PasyGVD, finds the
 * heights for a train's stretch and mirrors the axis in place. The row search depends on globals
 * that the train drawing sets beforehand, so it has meaning only while a train is being drawn. A
 * mirrored table stays mirrored until it is loaded again.
 */
#include "gvdwindow/stanice.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie_kroky.h"
#include "core/velikosti.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "platform/files.h"

namespace {

// Must accept the same lines as the second pass of NactiDefiniciOblastiZTextu stores, since the
// number of rows allocated comes from it.
bool JeRadekStanic(const std::string& radek) { return !radek.empty() && radek[0] != '/' && radek[0] != '*'; }

}  // namespace

// Two passes: the first counts the rows to allocate, the second fills them. Bands and MaxYGVD are
// not cleared here, so the caller has to reset them.
void NactiDefiniciOblastiZTextu(std::string_view text) {
  const std::vector<std::string> radky = RozdelNaRadky(text);
  long pocet = 0;
  for (const std::string& r : radky) pocet += JeRadekStanic(r);
  RadkyDefiniceGVD.Alokuj(size_t(std::min(pocet, kMezRadkuDefiniceGVD)));

  long radek = 0, pas = 0;
  bool prebyvaRadek = false, prebyvaPas = false;
  for (const std::string& r : radky) {
    if (r.empty() || r[0] == '/') continue;
    if (r[0] == '*') {
      if (pas == kMezPasuGVD) {
        prebyvaPas = true;
        continue;
      }
      ++pas;
      // "* 120 180" gives a band from height 120 to 180.
      PasyGVD[pas].Horni = CtiCislo(Usek(r, 3, 3));
      PasyGVD[pas].Dolni = CtiCislo(Usek(r, 7, 3));
      continue;
    }
    if (radek == RadkyDefiniceGVD.Pocet()) {
      prebyvaRadek = true;
      continue;
    }
    TRadekDefiniceGVD& d = RadkyDefiniceGVD[++radek];
    d.Kod = Kopiruj(r, 1, 3);
    d.YA = uint16_t(CtiCislo(Usek(r, 5, 3)));
    d.YB = uint16_t(CtiCislo(Usek(r, 9, 3)));
    d.Priznaky = uint16_t(CtiCislo(Usek(r, 13, 3)));
    d.PopisA = Kopiruj(r, 17, 3);
    d.PopisB = Kopiruj(r, 21, 3);
    d.Pres = OrizniMezery(Kopiruj(r, 24, 30));
    MaxYGVD = std::max({MaxYGVD, d.YA, d.YB});
  }
  // The table has room for five bands and 100 rows: what is beyond them is
  // left out, and said once.
  if (prebyvaPas) ZapisDoDeniku("DEFINICE GVD: VICE NEZ 5 PASU, DALSI VYNECHANY", 0);
  if (prebyvaRadek) ZapisDoDeniku("DEFINICE GVD: VICE NEZ 100 RADKU STANIC, DALSI VYNECHANY", 0);
}

void NactiDefiniciOblastiGVD() {
  // Cleared before the file is opened, so that a failed read leaves nothing of the previous area.
  for (TPasGVD& p : PasyGVD) p = TPasGVD{};
  MaxYGVD = 0;
  RadkyDefiniceGVD.Uvolni();
  std::vector<uint8_t> obsah;
  if (!plat::ReadWholeFile("DATA_NJR\\defobl" + KodOblasti + ".txt", obsah, kNejvetsiTextovySoubor)) {
    ChybaDefiniceGVD = 2;
    return;
  }
  ChybaDefiniceGVD = 0;
  NactiDefiniciOblastiZTextu(std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
}

void ObnovDefiniciOblastiGVD() {
  if (RadkyDefiniceGVD.Pocet() > 0) RadkyDefiniceGVD.Uvolni();
  NactiDefiniciOblastiGVD();
}

uint16_t NajdiRadekStaniceGVD(char a, char b) {
  const char vstup = Znak(RadekGVDGrafu, 16);
  int32_t nejlepsi = 1000;
  uint16_t vysledek = 0;
  for (long i = 1; i <= RadkyDefiniceGVD.Pocet(); ++i) {
    const TRadekDefiniceGVD& d = RadkyDefiniceGVD[i];
    const char pa = d.Kod.Znak(1), pb = d.Kod.Znak(3);
    if (!((pa == a && pb == b) || (pb == a && pa == b))) continue;
    // A negative PosledniYGVD means no reference, and the row with the smallest YB wins. With 200,
    // rows ending at 180 and 260 are 20 and 60 away, so the first is taken; a tie keeps the
    // earlier row.
    const int32_t vzdalenost = PosledniYGVD < 0 ? int32_t(d.YB) : std::abs(int32_t(d.YB) - PosledniYGVD);
    if (d.Pres.empty()) {
      if (vzdalenost < nejlepsi) {
        vysledek = uint16_t(i);
        nejlepsi = vzdalenost;
      }
      continue;
    }
    // A via row wins whatever its distance and leaves nejlepsi as it was, so the order of rows in
    // the file matters.
    for (char c : d.Pres.view())
      if (BodyTrasyGVD.find(c) != std::string::npos || c == vstup) {
        vysledek = uint16_t(i);
        break;
      }
  }
  return vysledek;
}

void DejPolohyStanicGVD(char a, char b, int32_t& ya, int32_t& yb) {
  ya = yb = -1000;
  const uint16_t i = NajdiRadekStaniceGVD(a, b);
  if (i == 0) return;
  const TRadekDefiniceGVD& d = RadkyDefiniceGVD[i];
  if (d.YA == 0 && d.YB == 0) return;
  // The row may match in reverse: for a row A-B at 100 and 150, a train from B to A gets ya = 150
  // and yb = 100.
  ya = a == d.Kod.Znak(1) ? d.YA : d.YB;
  yb = b == d.Kod.Znak(1) ? d.YA : d.YB;
}

int32_t ZrcadliYGVD(int32_t y) { return int32_t(MaxYGVD) - y; }

void PreklopGVD() {
  for (TRadekDefiniceGVD& d : RadkyDefiniceGVD) {
    const uint16_t ya = d.YA;
    // A takes B's mirrored height, so A and B change places and the letters, labels and flags must
    // follow. With MaxYGVD 400, heights 100 and 150 become 250 and 300. MaxYGVD itself stays, so a
    // second call restores the heights.
    d.YA = uint16_t(ZrcadliYGVD(d.YB));
    d.YB = uint16_t(ZrcadliYGVD(ya));
    std::string kod = d.Kod.str();
    if (kod.size() >= 3) std::swap(kod[0], kod[2]);
    d.Kod = kod;
    std::swap(d.PopisA, d.PopisB);
    // A's flags 16 and 32 trade places with B's 1 and 2: 49 becomes 3 + 16 = 19. Other bits are
    // dropped.
    d.Priznaky = uint16_t(((d.Priznaky & 48) >> 4) | ((d.Priznaky & 3) << 4));
  }
  for (TPasGVD& p : PasyGVD) {
    // An unused band must keep its -1; mirrored, it would turn into a real one.
    if (p.Horni < 0) continue;
    const int32_t horni = p.Horni;
    p.Horni = ZrcadliYGVD(p.Dolni);
    p.Dolni = ZrcadliYGVD(horni);
  }
  PrekresliGVD();
}
