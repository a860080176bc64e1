// The drawing layer of the panel: the palette and the primitives that draw
// in its colours on PaintBox1, the canvas of the main window.
//
// There is no off-screen image: what stands on the canvas is the state of the
// panel, and BarvaBodu reads it back. Read-back points that the logic relies
// on (each must keep reading what was drawn there):
//   - a post reads its position before drawing and draws its frame only when
//     the colour changed;
//   - the turnout-tongue inversion reads a small patch near the tongue;
//   - a consent box reads (x+42, y+2) to tell whether its "?" is lit;
//   - a level crossing reads (x+1, t+11) and (x+1, t-1), black or not;
//   - the full redraw tests every main signal's position for black;
//   - the message log tests (layout width - 1, 566) for its background;
//   - the via-point display tests its first point for colour 3;
//   - track, detail-lamp, data-check and post-gauge tests of other parts.
// Colours are palette indices; an index above 22 draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/pole.h"
#include "platform/canvas.h"

// The palette as the program starts.
constexpr PevnePole<plat::Rgb, 0, 22> VychoziPaleta() {
  PevnePole<plat::Rgb, 0, 22> p{};
  const plat::Rgb hodnoty[23] = {
      plat::RgbOf(0x00, 0x00, 0x00), plat::RgbOf(0x08, 0x08, 0x40), plat::RgbOf(0x00, 0xA0, 0x10),
      plat::RgbOf(0x00, 0xA8, 0xA8), plat::RgbOf(0x98, 0x00, 0x00), plat::RgbOf(0xA0, 0x94, 0x88),
      plat::RgbOf(0xB8, 0x60, 0x00), plat::RgbOf(0x54, 0x54, 0x58), plat::RgbOf(0x78, 0x78, 0x7B),
      plat::RgbOf(0x48, 0x48, 0xF0), plat::RgbOf(0x00, 0xC0, 0x00), plat::RgbOf(0x00, 0xC0, 0xC0),
      plat::RgbOf(0xFF, 0x05, 0x05), plat::RgbOf(0xAA, 0x3A, 0xAA), plat::RgbOf(0xF0, 0xC0, 0x00),
      plat::RgbOf(0xE0, 0xE0, 0xE2), plat::RgbOf(0x20, 0x20, 0x80), plat::RgbOf(0xFF, 0x50, 0x40),
      plat::RgbOf(0x00, 0x40, 0xEF), plat::RgbOf(0xD0, 0x30, 0x28), plat::RgbOf(0xA0, 0xA0, 0xA0),
      plat::RgbOf(0x30, 0x30, 0x30), plat::RgbOf(0x26, 0x26, 0x22)};
  for (int i = 0; i < 23; ++i) p.data[i] = hodnoty[i];
  return p;
}

// The drawing surface of the panel.
plat::Canvas& PaintBox1();

// Splits a colour value into its red, green and blue bytes.
void RozlozBarvu(plat::Rgb barva, uint8_t& r, uint8_t& g, uint8_t& b);
// Passes every palette entry through RozlozBarvu and joins it again.
void PripravPaletu();

void Bod(int x, int y, int barva);
// Sets a pixel to an explicit colour value, not a palette index.
void BodBarvou(int x, int y, plat::Rgb hodnota);
// A line with both end pixels.
void Cara(int x1, int y1, int x2, int y2, int barva);
// The rectangle outline x1..x2 by y1..y2.
void Obrys(int x1, int y1, int x2, int y2, int barva);
// The filled rectangle x1..x2 by y1..y2, all four edges included.
void Obdelnik(int x1, int y1, int x2, int y2, int barva);
// Filled in an explicit colour value, x1..x2-1 by y1..y2-1.
void ObdelnikRGB(int x1, int y1, int x2, int y2, plat::Rgb hodnota);
// Text with the top left of its cell at (x, y), transparent, in the named
// face at 8 points whatever the style and size say. Sets SirkaTextu.
void Text(int x, int y, int barva, std::string_view text, std::string_view pismo, uint8_t styl = 0,
          int velikost = 8, bool podtrzeni = false);
// Text in "spec5" when it has 6 or more characters, else in "spec8".
void TextSpec(int x, int y, int barva, std::string_view text);
// The palette index of the pixel, the lowest when two entries are equal;
// 128 for a colour not in the palette; a point outside reads as black.
uint8_t BarvaBodu(int x, int y);
