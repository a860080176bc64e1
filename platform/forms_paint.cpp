/*
 * Draws clipped shapes and bitmap text into a canvas, and works out and paints scroll bars.
 * Painter calls take local coordinates; the origin is added and the result cut to the clip just
 * before the canvas is touched, and most shapes come down to Fill. Text measuring and text drawing
 * walk the glyph rows in the same way, so their results agree. The scroll bar derives its arrows,
 * track and thumb anew from its rectangle, position, maximum and page on each call, so hit
 * testing, dragging and painting share one geometry and there is nothing to keep up to date.
 */
#include "platform/forms_paint.h"

namespace plat {

// Cutting the clip to the canvas here lets the drawing methods test against the clip alone and
// still stay inside the picture.
Painter::Painter(Canvas& canvas, Rect clip, int originX, int originY)
    : canvas_(canvas),
      clip_(clip.Intersect({0, 0, canvas.Width(), canvas.Height()})),
      ox_(originX),
      oy_(originY) {}

// The new clip is an intersection, so a nested part can never draw outside the painter it came
// from, even when its rectangle reaches further.
Painter Painter::Part(int x, int y, int w, int h) const {
  const Rect part{ox_ + x, oy_ + y, ox_ + x + w, oy_ + y + h};
  return Painter(canvas_, clip_.Intersect(part), ox_ + x, oy_ + y);
}

void Painter::Pixel(int x, int y, Rgb c) {
  if (clip_.Contains(ox_ + x, oy_ + y)) canvas_.SetPixel(ox_ + x, oy_ + y, c);
}

void Painter::Fill(const Rect& r, Rgb c) {
  const Rect a = r.Offset(ox_, oy_).Intersect(clip_);
  if (!a.Empty()) canvas_.FillRect(a.left, a.top, a.right, a.bottom, c);
}

void Painter::HLine(int x1, int x2, int y, Rgb c) {
  if (x2 < x1) std::swap(x1, x2);
  // Both ends are inclusive but Fill's right and bottom are exclusive, hence the + 1.
  Fill({x1, y, x2 + 1, y + 1}, c);
}

void Painter::VLine(int x, int y1, int y2, Rgb c) {
  if (y2 < y1) std::swap(y1, y2);
  Fill({x, y1, x + 1, y2 + 1}, c);
}

void Painter::Frame(const Rect& r, Rgb c) { Edge(r, c, c); }

void Painter::Edge(const Rect& r, Rgb tl, Rgb br) {
  if (r.Empty()) return;
  HLine(r.left, r.right - 1, r.top, tl);
  VLine(r.left, r.top, r.bottom - 1, tl);
  // Bottom and right are drawn last, so the top right and bottom left corners take the second
  // colour.
  HLine(r.left, r.right - 1, r.bottom - 1, br);
  VLine(r.right - 1, r.top, r.bottom - 1, br);
}

void Painter::RaisedBevel(const Rect& r) {
  Edge(r, colors::kHighlight, colors::kDarkShadow);
  Edge(r.Inflate(-1), colors::kLight, colors::kShadow);
}

void Painter::SunkenBevel(const Rect& r) {
  Edge(r, colors::kShadow, colors::kHighlight);
  Edge(r.Inflate(-1), colors::kDarkShadow, colors::kLight);
}

void Painter::DottedFrame(const Rect& r, Rgb c) {
  for (int x = r.left; x < r.right; x += 2) {
    Pixel(x, r.top, c);
    Pixel(x, r.bottom - 1, c);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    Pixel(r.left, y, c);
    Pixel(r.right - 1, y, c);
  }
}

void Painter::Triangle(const Rect& r, Arrow dir, Rgb c) {
  // Four rows (or columns) of 1, 3, 5 and 7 pixels from the tip, which lies
  // on the side the arrow points to.
  const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
  for (int i = 0; i < 4; ++i) {
    switch (dir) {
      case Arrow::Up: HLine(cx - i, cx + i, cy - 2 + i, c); break;
      case Arrow::Down: HLine(cx - i, cx + i, cy + 2 - i, c); break;
      case Arrow::Left: VLine(cx - 2 + i, cy - i, cy + i, c); break;
      case Arrow::Right: VLine(cx + 2 - i, cy - i, cy + i, c); break;
    }
  }
}

void Painter::Blit(int x, int y, const Canvas& src) {
  const Rect a = Rect{ox_ + x, oy_ + y, ox_ + x + src.Width(), oy_ + y + src.Height()}.Intersect(clip_);
  if (a.Empty()) return;
  // The source start moves by as much as the clip cut off: a picture placed at 10 with a clip that
  // begins at 14 is copied from its column 4.
  canvas_.CopyRect(a.left, a.top, src, a.left - ox_ - x, a.top - oy_ - y, a.Width(), a.Height());
}

void Painter::Glyphs(int x, int y, std::string_view text, const Font& face, Rgb color) {
  int cx = ox_ + x;
  const int top = oy_ + y;
  // The unsigned type keeps characters above 127 from becoming negative indexes into the face's
  // rows.
  for (unsigned char ch : text) {
    // A glyph is at most 16 pixels wide, so one wholly left or right of the clip is skipped; its
    // advance below still counts, or the rest of the text would shift.
    if (cx + 16 > clip_.left && cx < clip_.right) {
      for (int row = 0; row < face.height && row < Font::kMaxRows; ++row) {
        const uint16_t bits = face.rows[ch][row];
        if (!bits) continue;
        // Bit 15 is the leftmost column of the row.
        for (int col = 0; col < 16; ++col)
          if (((bits >> (15 - col)) & 1) && clip_.Contains(cx + col, top + row))
            canvas_.SetPixel(cx + col, top + row, color);
      }
    }
    cx += face.Advance(ch);
  }
}

// Must follow what Text draws: the same advances, the second bold pass and the underline one row
// below the baseline.
Rect TextInk(std::string_view text, const FontSpec& font) {
  Rect ink;
  const Font& face = font.Face();
  int cx = 0;
  for (unsigned char ch : text) {
    for (int row = 0; row < face.height && row < Font::kMaxRows; ++row)
      for (int col = 0; col < 16; ++col)
        // A bold text is the glyphs twice, the second a pixel to the right.
        if ((face.rows[ch][row] >> (15 - col)) & 1)
          ink = ink.Union({cx + col, row, cx + col + (font.bold ? 2 : 1), row + 1});
    cx += face.Advance(ch);
  }
  const int w = font.TextWidth(text);
  if (font.underline && w > 0) ink = ink.Union({0, face.baseline + 1, w, face.baseline + 2});
  return ink;
}

int Painter::Text(int x, int y, std::string_view text, const FontSpec& font, Rgb color) {
  const Font& face = font.Face();
  Glyphs(x, y, text, face, color);
  if (font.bold) Glyphs(x + 1, y, text, face, color);
  const int w = font.TextWidth(text);
  if (font.underline && w > 0) HLine(x, x + w - 1, y + face.baseline + 1, color);
  return w;
}

int Painter::DisabledText(int x, int y, std::string_view text, const FontSpec& font) {
  // The highlight copy goes first, so that the grey text covers it where the two overlap.
  Text(x + 1, y + 1, text, font, colors::kHighlight);
  return Text(x, y, text, font, colors::kGrayText);
}

}  // namespace plat

namespace plat {

int ScrollBar::ArrowSize() const {
  const int length = vertical ? rect.Height() : rect.Width();
  // On a short bar the two arrows share the length: 20 pixels give two arrows of 10 and no track.
  return std::min(kScrollBarSize, length / 2);
}

int ScrollBar::TrackLength() const { return (vertical ? rect.Height() : rect.Width()) - 2 * ArrowSize(); }

// 0 when the bar has no thumb.
int ScrollBar::ThumbLength() const {
  const int length = TrackLength();
  if (maximum <= 0 || length < 8) return 0;
  const int total = maximum + std::max(1, page);
  // The thumb takes the page's share of maximum plus page, but at least 8 pixels so that it can
  // still be grabbed. A bar 100 long has a track of 68; with maximum 90 and page 10 the share is
  // 6, so the thumb gets 8.
  return std::clamp(int(int64_t(length) * std::max(1, page) / total), 8, length);
}

Rect ScrollBar::ThumbRect() const {
  const int arrow = ArrowSize();
  const int length = TrackLength();
  const int thumb = ThumbLength();
  if (thumb == 0) return {};
  // ThumbLength returned non-zero, so maximum is above 0 and the division is sound. In the example
  // above, position 45 gives 60 * 45 / 90 = 30 pixels from the start of the track.
  const int offset = int(int64_t(length - thumb) * std::clamp(position, 0, maximum) / maximum);
  if (vertical) return {rect.left, rect.top + arrow + offset, rect.right, rect.top + arrow + offset + thumb};
  return {rect.left + arrow + offset, rect.top, rect.left + arrow + offset + thumb, rect.bottom};
}

ScrollBar::Part ScrollBar::HitTest(int x, int y) const {
  if (!rect.Contains(x, y)) return Part::None;
  const int arrow = ArrowSize();
  const int along = vertical ? y - rect.top : x - rect.left;
  const int length = vertical ? rect.Height() : rect.Width();
  if (along < arrow) return Part::LineBack;
  if (along >= length - arrow) return Part::LineForward;
  const Rect thumb = ThumbRect();
  // Without a thumb, a press on the track does nothing; the arrows were tested before and still
  // answer.
  if (thumb.Empty()) return Part::None;
  if (thumb.Contains(x, y)) return Part::Thumb;
  const bool before = vertical ? y < thumb.top : x < thumb.left;
  return before ? Part::PageBack : Part::PageForward;
}

int ScrollBar::After(Part part, int line) const {
  int p = position;
  switch (part) {
    case Part::LineBack: p -= line; break;
    case Part::LineForward: p += line; break;
    case Part::PageBack: p -= std::max(1, page); break;
    case Part::PageForward: p += std::max(1, page); break;
    // The thumb and None leave the position as it is, apart from the clamp below.
    default: break;
  }
  return std::clamp(p, 0, std::max(0, maximum));
}

int ScrollBar::ThumbGrab(int x, int y) const {
  const Rect thumb = ThumbRect();
  return vertical ? y - thumb.top : x - thumb.left;
}

int ScrollBar::Dragged(int grab, int x, int y) const {
  // The pixels the thumb can travel; at 0 there is no scale to convert by, so the current position
  // is kept.
  const int free = TrackLength() - ThumbLength();
  if (ThumbLength() == 0 || free <= 0) return std::clamp(position, 0, std::max(0, maximum));
  // Taking off the grab keeps the same spot of the thumb under the pointer. With the bar at 0, the
  // thumb at 46 and a press at 50, the grab is 4; a pointer at 80 then gives 80 - 16 - 4 = 60, the
  // end of the travel, and so position 90.
  const int along = (vertical ? y - rect.top : x - rect.left) - ArrowSize() - grab;
  const int offset = std::clamp(along, 0, free);
  // The nearest position to the thumb's place: the ends of the track give
  // 0 and maximum exactly.
  return int((int64_t(offset) * maximum + free / 2) / free);
}

void ScrollBar::Paint(Painter& p) const {
  if (rect.Empty()) return;
  p.Fill(rect, colors::kLight);
  const int arrow = ArrowSize();
  // With nothing to scroll, the bar keeps its place but shows grey arrows and no thumb.
  const bool active = maximum > 0;
  const Rgb arrowColor = active ? colors::kWindowText : colors::kGrayText;
  Rect back, forward;
  if (vertical) {
    back = {rect.left, rect.top, rect.right, rect.top + arrow};
    forward = {rect.left, rect.bottom - arrow, rect.right, rect.bottom};
  } else {
    back = {rect.left, rect.top, rect.left + arrow, rect.bottom};
    forward = {rect.right - arrow, rect.top, rect.right, rect.bottom};
  }
  for (const Rect& r : {back, forward}) {
    p.Fill(r, colors::kFace);
    p.RaisedBevel(r);
  }
  p.Triangle(back, vertical ? Painter::Arrow::Up : Painter::Arrow::Left, arrowColor);
  p.Triangle(forward, vertical ? Painter::Arrow::Down : Painter::Arrow::Right, arrowColor);
  const Rect thumb = ThumbRect();
  if (active && !thumb.Empty()) {
    p.Fill(thumb, colors::kFace);
    p.RaisedBevel(thumb);
  }
}

}  // namespace plat
