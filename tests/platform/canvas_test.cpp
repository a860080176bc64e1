#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(Canvas, LineLeavesOutItsLastPixel) {
  plat::Canvas c(10, 10);
  c.LineTo(1, 1, 4, 1, 7);
  EXPECT_EQ(c.Pixel(1, 1), 7u);
  EXPECT_EQ(c.Pixel(3, 1), 7u);
  EXPECT_EQ(c.Pixel(4, 1), 0u);
  c.LineTo(5, 5, 5, 5, 7);
  EXPECT_EQ(c.Pixel(5, 5), 0u);
}

TEST(Canvas, FillLeavesOutRightAndBottomEdgesAndClips) {
  plat::Canvas c(10, 10);
  c.FillRect(-5, 8, 2, 20, 9);
  EXPECT_EQ(c.Pixel(0, 9), 9u);
  EXPECT_EQ(c.Pixel(1, 8), 9u);
  EXPECT_EQ(c.Pixel(2, 8), 0u);
  EXPECT_EQ(c.Pixel(-1, 9), 0u);  // outside reads black
}

TEST(Canvas, OverlappingCopyReadsTheSourceFirst) {
  plat::Canvas c(4, 4);
  for (int y = 0; y < 4; ++y) c.SetPixel(0, y, plat::Rgb(y + 1));
  c.CopyRect(0, 0, c, 0, 1, 1, 4);  // up by one; the last source row is outside
  EXPECT_EQ(c.Pixel(0, 0), 2u);
  EXPECT_EQ(c.Pixel(0, 2), 4u);
  EXPECT_EQ(c.Pixel(0, 3), 4u);  // its source lay outside: unchanged
}

}  // namespace
