/*
 * Turns palette indices into pixels on the main window's canvas. The shapes build on one another:
 * Obdelnik uses Obrys, Obrys uses Cara, and Cara uses Bod for its ends. BarvaBodu goes the other
 * way and finds the index from the pixel, so a change in how a shape is drawn can change what it
 * reads.
 */
#include "panel/kresleni.h"

#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"

namespace {
// Also keeps the index inside Paleta, which ends at 22.
bool PlatnaBarva(int barva) { return barva >= 0 && barva <= 22; }
}  // namespace

plat::Canvas& PaintBox1() { return plat::app::MainWindow().Surface(); }

void RozlozBarvu(plat::Rgb barva, uint8_t& r, uint8_t& g, uint8_t& b) {
  r = plat::RedOf(barva);
  g = plat::GreenOf(barva);
  b = plat::BlueOf(barva);
}

void PripravPaletu() {
  for (plat::Rgb& hodnota : Paleta) {
    uint8_t r, g, b;
    RozlozBarvu(hodnota, r, g, b);
    hodnota = plat::RgbOf(r, g, b);
  }
}

void Bod(int x, int y, int barva) {
  if (PlatnaBarva(barva)) PaintBox1().SetPixel(x, y, Paleta[barva]);
}

void BodBarvou(int x, int y, plat::Rgb hodnota) { PaintBox1().SetPixel(x, y, hodnota); }

void Cara(int x1, int y1, int x2, int y2, int barva) {
  if (!PlatnaBarva(barva)) return;
  // The pen's line leaves out its last pixel; both ends are set afterwards.
  PaintBox1().LineTo(x1, y1, x2, y2, Paleta[barva]);
  Bod(x1, y1, barva);
  Bod(x2, y2, barva);
}

void Obrys(int x1, int y1, int x2, int y2, int barva) {
  Cara(x1, y1, x2, y1, barva);
  Cara(x1, y2, x2, y2, barva);
  Cara(x1, y1, x1, y2, barva);
  Cara(x2, y1, x2, y2, barva);
}

void Obdelnik(int x1, int y1, int x2, int y2, int barva) {
  if (!PlatnaBarva(barva)) return;
  // FillRect leaves out column x2 and row y2; the outline supplies them.
  Obrys(x1, y1, x2, y2, barva);
  PaintBox1().FillRect(x1, y1, x2, y2, Paleta[barva]);
}

void ObdelnikRGB(int x1, int y1, int x2, int y2, plat::Rgb hodnota) {
  PaintBox1().FillRect(x1, y1, x2, y2, hodnota);
}

void Text(int x, int y, int barva, std::string_view text, std::string_view pismo, uint8_t styl, int velikost,
          bool podtrzeni) {
  // Every text is drawn in the 8-point bitmap face, upright and regular.
  (void)styl;
  (void)velikost;
  if (!PlatnaBarva(barva)) return;
  const int sirka = PaintBox1().Text(x, y, Paleta[barva], plat::FontByName(pismo), text, podtrzeni);
  // Holds the width of the latest text only, so read it before the next one is drawn.
  SirkaTextu = uint16_t(sirka);
}

void TextSpec(int x, int y, int barva, std::string_view text) {
  Text(x, y, barva, text, text.size() >= 6 ? "spec5" : "spec8");
}

uint8_t BarvaBodu(int x, int y) {
  if (!PaintBox1().Inside(x, y)) return 0;
  // Only the three colour bytes take part in the comparison.
  const plat::Rgb hodnota = PaintBox1().Pixel(x, y) & 0xFFFFFF;
  for (long i = 0; i <= 22; ++i)
    if (Paleta[i] == hodnota) return uint8_t(i);
  // Lies above 22, so passing the result back to a drawing call draws nothing.
  return 128;
}
