// The memo: lines from a file as they are, and scrolling within its limits.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/forms_fixture.h"

namespace formstest {
namespace {

class MemoTest : public FormsTest {
 protected:
  MemoTest() {
    std::filesystem::create_directories(kFolder);
    memo.SetScrollBars(plat::ScrollStyle::Both);
    lh = memo.Font().LineHeight();
    // Room for three lines between the edges and the horizontal bar.
    memo.SetBounds(100, 100, 200, 4 + plat::kScrollBarSize + 3 * lh);
  }
  ~MemoTest() override { std::filesystem::remove_all(kFolder); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = std::string(kFolder) + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return path;
  }

  static constexpr const char* kFolder = "forms_memo_test_tmp";
  plat::Memo memo{&form};
  int lh = 0;
};

TEST_F(MemoTest, LoadsCodePage1250LinesAsTheyAre) {
  const std::string path = Write("seznam00B.txt", "Seznam vlaků\r\n Os 4711  7.15\nPřerov\r\rlast\r\n");
  ASSERT_TRUE(memo.LoadFromFile(path));
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"Seznam vlaků", " Os 4711  7.15", "Přerov", "", "last"}));
  EXPECT_EQ(memo.Lines()[0][11], '\xF9');  // 'ů' stays one code page 1250 byte

  // A file that cannot be read leaves the lines as they were.
  EXPECT_FALSE(memo.LoadFromFile(std::string(kFolder) + "/missing.txt"));
  EXPECT_EQ(memo.LineCount(), 5);

  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.Lines(), c.lines) << c.text;
  }
}

TEST_F(MemoTest, ScrollsLineByLineNoFurtherThanTheLastPage) {
  for (int i = 0; i < 10; ++i) memo.Add("line " + std::to_string(i));
  ASSERT_EQ(memo.VisibleLines(), 3);
  EXPECT_EQ(memo.MaxTopLine(), 7);
  for (int i = 0; i < 5; ++i) memo.ScrollLineDown();
  EXPECT_EQ(memo.TopLine(), 5);
  for (int i = 0; i < 5; ++i) memo.ScrollLineDown();
  EXPECT_EQ(memo.TopLine(), 7);

  // The vertical bar's arrows, then the keys of the focused memo.
  const plat::Rect r = memo.WindowRect();
  const int barX = r.right - 2 - plat::kScrollBarSize / 2;
  Click(barX, r.top + 4);
  EXPECT_EQ(memo.TopLine(), 6);
  Click(barX, r.bottom - 2 - plat::kScrollBarSize - 4);
  EXPECT_EQ(memo.TopLine(), 7);
  EXPECT_TRUE(memo.Focused());
  Key(plat::vk::kPrior);
  EXPECT_EQ(memo.TopLine(), 4);
  Key(plat::vk::kUp);
  EXPECT_EQ(memo.TopLine(), 3);

  // A taller memo shows more and so scrolls less.
  memo.SetHeight(memo.Height() + 5 * lh);
  EXPECT_EQ(memo.TopLine(), 2);
  memo.Clear();
  EXPECT_EQ(memo.TopLine(), 0);
  memo.ScrollLineDown();
  EXPECT_EQ(memo.TopLine(), 0);

  // Long lines scroll sideways by columns.
  memo.Add(std::string(200, 'x'));
  memo.SetLeftColumn(1000);
  EXPECT_EQ(memo.LeftColumn(), memo.MaxLeftColumn());
  EXPECT_GT(memo.LeftColumn(), 0);
}

// The text window's scroll bar as the form's: its thumb follows a drag to
// the last page and back to the first, the wheel scrolls three lines a
// notch.
TEST_F(MemoTest, TheThumbDragsAndTheWheelScrollsByLines) {
  for (int i = 0; i < 30; ++i) memo.Add("line " + std::to_string(i));
  memo.SetHeight(4 + plat::kScrollBarSize + 6 * lh);
  ASSERT_EQ(memo.MaxTopLine(), 24);
  const plat::Rect r = memo.WindowRect();
  const int barX = r.right - 2 - plat::kScrollBarSize / 2;
  const int trackTop = r.top + 2 + plat::kScrollBarSize;
  Press(barX, trackTop + 2);  // the thumb stands at the top of its track
  window.Sink().MouseMove(barX, r.bottom + 100, plat::kLeftButton);
  EXPECT_EQ(memo.TopLine(), 24);
  window.Sink().MouseMove(barX - 50, trackTop + 2, plat::kLeftButton);
  EXPECT_EQ(memo.TopLine(), 0);
  window.Sink().MouseMove(barX, trackTop + 30, plat::kLeftButton);
  const int dragged = memo.TopLine();
  EXPECT_GT(dragged, 0);
  EXPECT_LT(dragged, 24);
  Release(barX, trackTop + 30);
  window.Sink().MouseMove(barX, r.bottom + 100, 0);
  EXPECT_EQ(memo.TopLine(), dragged);

  const struct {
    int notches, top;
  } turns[] = {{-1, dragged - 3}, {1, dragged}, {100, 24}, {-2, 18}, {-100, 0}};
  for (const auto& t : turns) {
    window.Sink().MouseWheel(r.left + 20, r.top + 20, t.notches, 0);
    EXPECT_EQ(memo.TopLine(), t.top) << t.notches;
  }
  // Beside the memo the wheel meets the paint box and the main form, which
  // do not scroll.
  window.Sink().MouseWheel(10, 10, 5, 0);
  EXPECT_EQ(memo.TopLine(), 0);
}

}  // namespace
}  // namespace formstest
