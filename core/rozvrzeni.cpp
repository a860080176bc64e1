/*
 * Adapts object positions to a panel width by reading a layout text in two passes. The first pass
 * fills TabulkaPosunu from its '#' lines and then moves the objects in place by those rectangles.
 * The second writes new field values from the descrambled '/' lines over the result, so it has to
 * run after the shifts. Both passes walk the same text from its first line and restart
 * PoziceSifry, the shared descrambling position. A record number out of range is noted in the
 * diary and only that line is dropped.
 */
#include "core/rozvrzeni.h"

#include <algorithm>
#include <vector>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/kody.h"
#include "core/pole_radku.h"
#include "core/pristup.h"
#include "core/sifra.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/topologie_kroky.h"
#include "core/velikosti.h"
#include "platform/app.h"
#include "platform/files.h"

namespace {

// The text of a file; empty when it cannot be read.
std::string TextSouboru(std::string_view soubor) {
  std::vector<uint8_t> obsah;
  if (!plat::ReadWholeFile(soubor, obsah, kNejvetsiDatovySoubor)) return {};
  return std::string(reinterpret_cast<const char*>(obsah.data()), obsah.size());
}

void HlasRozvrzeni(long cisloRadku, std::string_view text) {
  std::string r = "ROZLOZENI, RADEK " + PrevedCisloNaText(int32_t(cisloRadku)) + ": ";
  r += text;
  ZapisDoDeniku(r, 0);
}

// Limits instead of wrapping: x = 5 shifted by -20 gives 0, where a bare cast would give 65516 + 5
// = 65521.
uint16_t Omez(int64_t v) { return uint16_t(std::clamp<int64_t>(v, 0, 65535)); }

// An entry with four zero corners would hold the point (0, 0) and end the search there, hiding
// later entries. The sum is taken in 64 bits so that large corners cannot overflow.
bool Aktivni(const TPosunObrazovky& p) {
  return int64_t(p.X1) + p.Y1 + p.X2 + p.Y2 > 0;
}

// Both edges belong to the rectangle, so X1 = X2 = 100 still covers one column. Swapped corners
// hold no point.
bool Obsahuje(const TPosunObrazovky& p, int64_t x, int64_t y) {
  return p.X1 <= x && x <= p.X2 && p.Y1 <= y && y <= p.Y2;
}

}  // namespace

std::string SouborRozvrzeni() {
  return AdresarDat + "SO" + PrevedCisloNaText(SirkaRozlozeni) + "_" + KodOblasti + ".DAT";
}

// --- Shifts ---

void PosunBod(uint16_t& x, uint16_t& y) {
  for (const TPosunObrazovky& p : TabulkaPosunu) {
    if (!Aktivni(p) || !Obsahuje(p, x, y)) continue;
    // Both coordinates were tested before either changes. Leaving after the first hit keeps a
    // moved point from being shifted again: with 100..200 shifted by 150, x = 150 becomes 300 and
    // stays there even if a later entry covers 300.
    x = Omez(int64_t(x) + p.Dx);
    y = Omez(int64_t(y) + p.Dy);
    return;
  }
}

void PosunStanici(uint16_t x, uint16_t y, int32_t& hranice) {
  for (const TPosunObrazovky& p : TabulkaPosunu) {
    // Aktivni is not needed here: an entry with zero corners can match only a boundary of 0, and
    // PosunVsechnyObjekty passes only boundaries above 0.
    if (!Obsahuje(p, x, y) || hranice < p.X1 || hranice > p.X2) continue;
    hranice = int32_t(std::clamp<int64_t>(int64_t(hranice) + p.Dx, INT32_MIN, INT32_MAX));
    return;
  }
}

namespace {

template <typename T>
void PosunBody(Pole1<T>& pole) {
  for (T& z : pole) PosunBod(z.X, z.Y);
}

}  // namespace

// Positions are overwritten, so a second call with the same table shifts the objects once more.
void PosunVsechnyObjekty() {
  PosunBody(HlavniNavestidla);
  PosunBody(SeradovaciNavestidla);
  PosunBody(Useky);
  PosunBody(KolejoveDily);
  PosunBody(StanicniKoleje);
  PosunBody(TratoveKoleje);
  PosunBody(OknaVlaku);
  PosunBody(VariantniBody);
  // A boundary is looked up by the station's box before the box moves.
  for (TStanice& s : Stanice)
    if (s.Hranice > 0) PosunStanici(s.X, s.Y, s.Hranice);
  PosunBody(Stanice);
  PosunBody(SvisleZnacky);
  PosunBody(Ramecky);
  PosunBody(VodorovneZnacky);
  PosunBody(Souhlasy);
  PosunBody(Sipky);
  for (TPolozkaG& g : TabulkaG) PosunBod(g.X, g.Y);
  // The ends move separately; a line with one end inside a rectangle and the other outside changes
  // its length or slope.
  for (TCara& c : Cary) {
    PosunBod(c.X1, c.Y1);
    PosunBod(c.X2, c.Y2);
  }
  PosunBody(Napisy);
  PosunBody(Stavedla);
  PosunBody(Prejezdy);
}

void NactiPosunyObrazovky(std::string_view soubor) {
  if (!ExistujeSoubor(soubor) || RozlozeniPovoleno != 1 || !(Nastaveni[NastSirokyObraz] & 1)) return;
  const std::string text = TextSouboru(soubor);
  ZpracujZpravy();
  // If the text could not be read it is empty; the table is then cleared and the move that follows
  // changes nothing.
  NactiPosunyZTextu(text);
  ZpracujZpravy();
  PosunVsechnyObjekty();
}

void NactiPosunyZTextu(std::string_view text) {
  const std::vector<std::string> radky = RozdelNaRadky(text);
  TabulkaPosunu = {};
  PoziceSifry = 1;
  for (size_t i = 0; i < radky.size(); ++i) {
    // Lines of other kinds must pass through here too, because each '/' line advances PoziceSifry.
    std::string r = RozsifrujRadek(radky[i], kRozsifrovat);
    if (r.empty() || r[0] != '#') continue;
    r.erase(0, 1);
    // The comma at index 3 demands a two-character number: "K05,100" passes, while "K5,100" and
    // "K123,100" are skipped without a diary entry.
    if (r.empty() || r[0] != 'K' || r.find(',') != 3) continue;
    const long n = CtiCislo(r.substr(1, 2));
    if (n < 1 || n > kMezTabulkyPosunu) {
      HlasRozvrzeni(long(i + 1), "POSUN " + PrevedCisloNaText(int32_t(n)) + " MIMO ROZSAH, RADEK VYNECHAN");
      continue;
    }
    std::string pole;
    // Takes off the "K05" field, so that the loop below starts at x1. A repeated number overwrites
    // the earlier entry.
    CtiPole(r, pole);
    TPosunObrazovky& p = TabulkaPosunu[n];
    int32_t* cisla[6] = {&p.X1, &p.Y1, &p.X2, &p.Y2, &p.Dx, &p.Dy};
    for (int32_t* c : cisla) {
      CtiPole(r, pole);
      *c = CtiCislo(pole);
    }
    CtiPole(r, pole);
    p.W = uint16_t(CtiCislo(pole));
  }
}

// --- Coordinate lines ---

namespace {


template <typename T>
T* ZaznamRozvrzeni(Pole1<T>& pole, long n, long cisloRadku) {
  T* z = ZaznamKZapisu(pole, n);
  if (!z) HlasRozvrzeni(cisloRadku, "CISLO ZAZNAMU " + PrevedCisloNaText(int32_t(n)) + " MIMO ROZSAH, RADEK VYNECHAN");
  return z;
}

template <typename T>
void NovaPoloha(Pole1<T>& pole, PoleRadku& p, long n, long cisloRadku) {
  if (T* z = ZaznamRozvrzeni(pole, n, cisloRadku)) {
    z->X = p.Slovo();
    z->Y = p.Slovo();
  }
}

void CtiRadekSouradnic(std::string r, long cisloRadku) {
  const char druh = r[0];
  // A post's number has exactly three digits.
  if (druh == 'K' && r.find(',') != 4) return;
  PoleRadku p(std::move(r));
  const std::string prvni = p.Text();
  // A digit kind is part of the number itself: "1005" is kind '1', record 1005 % 1000 = 5. A
  // letter kind is cut off first, so "K012" gives 12.
  const long n = (druh >= '1' && druh <= '9') ? CtiCislo(prvni) % 1000 : CtiCislo(Usek(prvni, 2, long(prvni.size())));
  switch (druh) {
    case '1': NovaPoloha(HlavniNavestidla, p, n, cisloRadku); break;
    case '2': NovaPoloha(SeradovaciNavestidla, p, n, cisloRadku); break;
    case '5': NovaPoloha(StanicniKoleje, p, n, cisloRadku); break;
    case '7': NovaPoloha(OknaVlaku, p, n, cisloRadku); break;
    case '8': NovaPoloha(VariantniBody, p, n, cisloRadku); break;
    case 'A': NovaPoloha(SvisleZnacky, p, n, cisloRadku); break;
    case 'B': NovaPoloha(Ramecky, p, n, cisloRadku); break;
    case 'C': NovaPoloha(VodorovneZnacky, p, n, cisloRadku); break;
    case 'D': NovaPoloha(Souhlasy, p, n, cisloRadku); break;
    case 'K': NovaPoloha(Stavedla, p, n, cisloRadku); break;
    case '3':
      if (TUsek* z = ZaznamRozvrzeni(Useky, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Priznaky = p.Slovo();
      }
      break;
    case '4':
      if (TKolejovyDil* z = ZaznamRozvrzeni(KolejoveDily, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Tvar = p.Text();
        z->Rezerva1 = p.Slovo();
        z->Rezerva2 = p.Slovo();
      }
      break;
    case '6':
      if (TTratovaKolej* z = ZaznamRozvrzeni(TratoveKoleje, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Priznaky = p.Slovo();
        z->Hodnota = int8_t(p.Cislo());
        const int32_t v = p.Cislo();
        // Only the tens are kept: 25 sets Rezim to 2, while 10 or less leaves the old value.
        if (v > 10) z->Rezim = uint8_t(v / 10);
      }
      break;
    case '9':
      if (TStanice* z = ZaznamRozvrzeni(Stanice, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        p.Text();  // read and not kept
        const int32_t d = p.Cislo();
        // Unlike X and Y, this field is a difference added to the boundary, including any shift
        // already applied: 500 with -20 gives 480. A boundary of 0 or less stays untouched.
        if (z->Hranice > 0) z->Hranice = int32_t(std::clamp<int64_t>(int64_t(z->Hranice) + d, INT32_MIN, INT32_MAX));
      }
      break;
    case 'E':
      if (TSipka* z = ZaznamRozvrzeni(Sipky, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Delka = p.Slovo();
        const std::string symbol = p.Text();
        z->Symbol = symbol.empty() ? ' ' : symbol[0];
      }
      break;
    case 'G':
      // The index is used only after this test against the table's own bounds.
      if (n >= TabulkaG.Dolni() && n <= TabulkaG.Horni()) {
        TabulkaG[n].X = p.Slovo();
        TabulkaG[n].Y = p.Slovo();
      } else {
        HlasRozvrzeni(cisloRadku, "CISLO ZAZNAMU " + PrevedCisloNaText(int32_t(n)) + " MIMO ROZSAH, RADEK VYNECHAN");
      }
      break;
    case 'L':
      if (TCara* z = ZaznamRozvrzeni(Cary, n, cisloRadku)) {
        z->X1 = p.Slovo();
        z->Y1 = p.Slovo();
        z->X2 = p.Slovo();
        z->Y2 = p.Slovo();
      }
      break;
    case 'T':
      if (TNapis* z = ZaznamRozvrzeni(Napisy, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Text = p.Text();
      }
      break;
    case 'X':
      if (TPrejezd* z = ZaznamRozvrzeni(Prejezdy, n, cisloRadku)) {
        z->X = p.Slovo();
        z->Y = p.Slovo();
        z->Koleje = p.Slovo();
      }
      break;
    default: break;
  }
}

}  // namespace

void NactiSouradnice(std::string_view soubor) {
  if (!ExistujeSoubor(soubor)) return;
  const std::string text = TextSouboru(soubor);
  ZpracujZpravy();
  NactiSouradniceZTextu(text);
  ZpracujZpravy();
}

void NactiSouradniceZTextu(std::string_view text) {
  const std::vector<std::string> radky = RozdelNaRadky(text);
  PoziceSifry = 1;
  for (size_t i = 0; i < radky.size(); ++i) {
    std::string r = RozsifrujRadek(radky[i], kRozsifrovat);
    // '/' belongs to no shifted ring, so it survives descrambling and can be tested here. Two
    // characters are required because CtiRadekSouradnic reads the first one left after the '/' is
    // removed.
    if (r.size() < 2 || r[0] != '/') continue;
    r.erase(0, 1);
    CtiRadekSouradnic(std::move(r), long(i + 1));
  }
  // A section beyond the drawn width sits on the row of the piece it joins.
  for (TUsek& u : Useky) {
    // Runs after the last line, when sections and track pieces have their final positions. Slots
    // count from 1, the array from 0. If both slots lead to valid track pieces, slot 4 is handled
    // last and its y remains.
    for (const int slot : {2, 4}) {
      const uint16_t kod = u.Sousede[slot - 1];
      if (DruhKodu(kod) != 4 || !KolejoveDily.Platny(IndexKodu(kod))) continue;
      const TKolejovyDil& d = KolejoveDily[IndexKodu(kod)];
      if (u.X > SirkaKresleni && u.Y != d.Y) u.Y = d.Y;
    }
  }
}
