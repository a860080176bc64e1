// Drawing of the controls: a clipped painter over the composed picture, the
// control fonts and the colours of the classic look.
//
// Controls are drawn only into the copy that the window composes (never into
// the panel's canvas), each clipped to its own rectangle and its parent's.
// Text is laid out by the face's advance and height alone.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/font.h"

namespace plat {

// The colours of the classic look.
namespace colors {
constexpr Rgb kFace = RgbOf(192, 192, 192);
constexpr Rgb kHighlight = RgbOf(255, 255, 255);
constexpr Rgb kLight = RgbOf(223, 223, 223);
constexpr Rgb kShadow = RgbOf(128, 128, 128);
constexpr Rgb kDarkShadow = RgbOf(0, 0, 0);
constexpr Rgb kWindow = RgbOf(255, 255, 255);
constexpr Rgb kWindowText = RgbOf(0, 0, 0);
constexpr Rgb kGrayText = RgbOf(128, 128, 128);
constexpr Rgb kSelection = RgbOf(0, 0, 128);
constexpr Rgb kSelectionText = RgbOf(255, 255, 255);
constexpr Rgb kCaption = RgbOf(0, 0, 128);
}  // namespace colors

// A control's font as the designer gives it. The glyphs come from the face
// that FontByName gives for the name; the height is kept as a property, but
// the face decides the pixels.
struct FontSpec {
  std::string name = "MS Sans Serif";
  int height = 11;
  Rgb color = colors::kWindowText;
  bool bold = false;
  bool underline = false;

  const Font& Face() const { return FontByName(name); }
  int LineHeight() const { return Face().height; }
  int TextWidth(std::string_view text) const {
    return text.empty() ? 0 : Face().TextWidth(text) + (bold ? 1 : 0);
  }
  bool operator==(const FontSpec&) const = default;
};

// The smallest rectangle that holds every pixel a text of the font inks,
// relative to where the text is drawn; empty for a text without ink.
Rect TextInk(std::string_view text, const FontSpec& font);

// Draws into a canvas through an origin and a clip rectangle (both in the
// canvas's coordinates); everything outside the clip is left untouched.
class Painter {
 public:
  Painter(Canvas& canvas, Rect clip, int originX = 0, int originY = 0);

  // A painter for a part of this one: the origin moves to (x, y) of this
  // painter, the clip shrinks to that part's w x h.
  Painter Part(int x, int y, int w, int h) const;
  Painter Part(const Rect& r) const { return Part(r.left, r.top, r.Width(), r.Height()); }
  bool Clipped() const { return clip_.Empty(); }

  void Pixel(int x, int y, Rgb c);
  void Fill(const Rect& r, Rgb c);  // local coordinates, right and bottom exclusive
  void HLine(int x1, int x2, int y, Rgb c);  // x1..x2 inclusive
  void VLine(int x, int y1, int y2, Rgb c);  // y1..y2 inclusive
  void Frame(const Rect& r, Rgb c);          // outline of r
  // Two-colour edge: top and left in tl, bottom and right in br.
  void Edge(const Rect& r, Rgb tl, Rgb br);
  void RaisedBevel(const Rect& r);  // a button face's edge, two pixels
  void SunkenBevel(const Rect& r);  // a field's edge, two pixels
  void DottedFrame(const Rect& r, Rgb c);
  // A small solid triangle pointing up, down, left or right, centred in r.
  enum class Arrow { Up, Down, Left, Right };
  void Triangle(const Rect& r, Arrow dir, Rgb c);
  // Copies src with its top left corner at (x, y).
  void Blit(int x, int y, const Canvas& src);
  // Text with a transparent background; returns its width. Disabled text is
  // drawn embossed in grey.
  int Text(int x, int y, std::string_view text, const FontSpec& font, Rgb color);
  int DisabledText(int x, int y, std::string_view text, const FontSpec& font);

 private:
  void Glyphs(int x, int y, std::string_view text, const Font& face, Rgb color);

  Canvas& canvas_;
  Rect clip_;
  int ox_, oy_;
};

// A scroll bar's geometry and picture: arrow buttons at both ends, a track
// and a thumb whose size shows the page. Positions run from 0 to maximum.
struct ScrollBar {
  enum class Part { None, LineBack, LineForward, PageBack, PageForward, Thumb };

  bool vertical = true;
  Rect rect;  // in the painter's coordinates
  int position = 0;
  int maximum = 0;
  int page = 1;

  Part HitTest(int x, int y) const;
  // The position after a press on a part, clamped to 0..maximum.
  int After(Part part, int line = 1) const;
  // Dragging the thumb: where along the thumb the press at (x, y) took it,
  // and the position that puts the thumb under a pointer at (x, y) held at
  // that place, clamped to 0..maximum (the thumb follows the pointer and
  // stops at the ends of the track).
  int ThumbGrab(int x, int y) const;
  int Dragged(int grab, int x, int y) const;
  void Paint(Painter& p) const;

 private:
  int ArrowSize() const;
  int TrackLength() const;
  int ThumbLength() const;
  Rect ThumbRect() const;
};

constexpr int kScrollBarSize = 16;
// The lines a notch of the wheel scrolls.
constexpr int kWheelLines = 3;

}  // namespace plat
