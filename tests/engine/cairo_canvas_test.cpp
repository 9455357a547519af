/*
 * Draws small pictures through the Cairo canvas and judges them by reading their pixels back. Each
 * drawing test makes its own image and clears it to white first, because inkOf counts whatever is
 * not white as drawn. Fills are checked at chosen points, text by the bounds or rows of its ink,
 * since exact glyph shapes depend on the font. One test goes through Library and drawTree instead
 * of calling the canvas directly. The PNG tests write into a temporary folder of their own and
 * count what is left there.
 */
#include "cairo_canvas.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "library.h"

namespace drav {
namespace {

namespace fs = std::filesystem;

const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};

// Rows are stride() bytes apart, which can be more than width times 4. The four bytes are copied
// into a native integer, read as 0xAARRGGBB: opaque red is 0xFFFF0000.
uint32_t pixel(CairoImage& img, int x, int y) {
  const unsigned char* row = img.pixels() + y * img.stride();
  uint32_t v;
  std::memcpy(&v, row + x * 4, 4);
  return v;
}

// The bounds of every pixel that is not the white background.
Rect inkOf(CairoImage& img) {
  Rect ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (pixel(img, x, y) != 0xFFFFFFFFu) ink.include(Rect::of(x, y, 1, 1));
  return ink;
}

TEST(CairoCanvas, FillsThroughTheTransformWithBothAlphas) {
  CairoImage img(50, 40);
  img.canvas().clear(kWhite);
  // A quarter turn maps local (x, y) to (30 - y, 10 + x): the 20x10 rectangle lands on x 20..30, y 10..30.
  img.canvas().setTransform(Matrix::compose(30, 10, 1, 1, 90));
  img.canvas().fill(Path::rect(0, 0, 20, 10), Color{1, 0, 0, 1}, 1.0);
  EXPECT_EQ(pixel(img, 25, 20), 0xFFFF0000u);
  // A turn in the wrong direction would cover x 30..40 and y up to 10, and so colour this point.
  // The next point lies just left of the correct place.
  EXPECT_EQ(pixel(img, 35, 5), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(img, 15, 20), 0xFFFFFFFFu);

  // Colour alpha and object alpha multiply: a quarter of the red over white.
  img.canvas().setTransform(Matrix{});
  img.canvas().fill(Path::rect(0, 0, 10, 10), Color{1, 0, 0, 0.5}, 0.5);
  uint32_t p = pixel(img, 5, 5);
  EXPECT_EQ(p >> 16 & 0xFF, 0xFFu);
  // 0.5 times 0.5 leaves a quarter of red, so green keeps 255 * 0.75, about 191. With only one of
  // the alphas applied it would be near 128.
  EXPECT_NEAR(double(p >> 8 & 0xFF), 191, 2);
}

TEST(CairoCanvas, TextStaysInItsBoxAndFollowsItsAlignment) {
  struct Case {
    Align align;
    const char* value;
  };
  // The two-line case checks that the block of lines is centred in the box as a whole, not just
  // its first line.
  const Case cases[] = {
      {Align::Left, "H"}, {Align::Centre, "H"}, {Align::Right, "H"}, {Align::Centre, "H\nH"}};
  const Rect box = Rect::of(20, 60, 160, 80);
  const double size = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " align " + std::to_string(int(c.align)));
    CairoImage img(200, 200);
    img.canvas().clear(kWhite);
    img.canvas().setTransform(Matrix{});
    img.canvas().text(TextDef{"", size, kBlack, c.align, box}, c.value, 1.0);
    Rect ink = inkOf(img);
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.y, box.y);
    EXPECT_LE(ink.bottom(), box.bottom());
    // The ink of a letter does not fill its line height or its advance width, so the tolerances
    // scale with the size: 4.5 pixels here and 6 at the left and right edges.
    EXPECT_NEAR(ink.centre().y, box.centre().y, size * 0.15);
    switch (c.align) {
      case Align::Left:
        EXPECT_NEAR(ink.x, box.x, size * 0.2);
        break;
      case Align::Centre:
        EXPECT_NEAR(ink.centre().x, box.centre().x, 2);
        break;
      case Align::Right:
        EXPECT_NEAR(ink.right(), box.right(), size * 0.2);
        break;
    }
  }
}

TEST(CairoCanvas, TwoLinesStandOneLineHeightApart) {
  CairoImage img(200, 200);
  img.canvas().clear(kWhite);
  img.canvas().setTransform(Matrix{});
  img.canvas().text(TextDef{"", 40, kBlack, Align::Centre, Rect::of(0, 0, 200, 200)}, "H\nH", 1.0);
  auto rowHasInk = [&](int y) {
    for (int x = 0; x < img.width(); ++x)
      if (pixel(img, x, y) != 0xFFFFFFFFu) return true;
    return false;
  };
  // Scans down for the top of the first line, the blank row under it, then the top of the second.
  // H suits this because its upright strokes leave no blank row within the letter.
  int firstTop = 0;
  while (!rowHasInk(firstTop)) ++firstTop;
  int gap = firstTop;
  while (rowHasInk(gap)) ++gap;
  int secondTop = gap;
  while (!rowHasInk(secondTop)) ++secondTop;
  // The expected distance is 46 pixels; the tolerance allows for tops being found in whole rows.
  EXPECT_NEAR(secondTop - firstTop, 1.15 * 40, 1.5);
}

TEST(CairoCanvas, EmptyTextDrawsNothing) {
  CairoImage img(40, 40);
  img.canvas().clear(kWhite);
  img.canvas().text(TextDef{"", 30, kBlack, Align::Centre, Rect::of(0, 0, 40, 40)}, "", 1.0);
  EXPECT_TRUE(inkOf(img).empty);
}

// An object scaled to nothing draws nothing, and what is drawn after it still shows: drawn, its
// transform could not be inverted, and Cairo would draw nothing more on that picture.
TEST(CairoCanvas, AnObjectScaledToNothingLeavesTheRestDrawn) {
  Library lib;
  lib.loadText(R"({"palette": {"white": "#ffffff", "dark": "#000000"}, "symbols": {"pair": {"children": [
      {"shape": {"rect": [0, 0, 10, 10], "fill": "dark"}, "scale": 0},
      {"shape": {"rect": [20, 0, 10, 10], "fill": "dark"}}]}}})",
               "pair.json");
  lib.link();
  auto pair = lib.instantiate("pair");
  CairoImage img(40, 20);
  drawTree(*pair, img.canvas(), kWhite);
  // This point lies inside the second rectangle, which is drawn after the one scaled to 0. The
  // point below would be dark if the first were drawn at full size.
  EXPECT_EQ(pixel(img, 25, 5), 0xFF000000u);
  EXPECT_EQ(pixel(img, 2, 2), 0xFFFFFFFFu);
}

class CairoImagePng : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
    // folder's real name is read from that string afterwards.
    std::string pattern = (fs::temp_directory_path() / "drav-png-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports a failed removal without throwing, so cleaning up does
    // not change the test's result.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Counts folders as well as files, but only at the top level.
  size_t filesInDir() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }
  fs::path dir_;
};

TEST_F(CairoImagePng, WritesAPngAndNoTemporaryFile) {
  CairoImage img(8, 8);
  img.canvas().clear(kBlack);
  fs::path target = dir_ / "shot.png";
  ASSERT_TRUE(img.writePng(target.string()));
  std::ifstream in(target, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  // Both strings are given their length because head has no terminating zero.
  EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(CairoImagePng, FailsWithoutLeavingAFile) {
  CairoImage img(8, 8);
  EXPECT_FALSE(img.writePng((dir_ / "missing" / "shot.png").string()));
  // A target that is a folder cannot be replaced by the picture; the temporary file must go.
  fs::create_directory(dir_ / "taken.png");
  EXPECT_FALSE(img.writePng((dir_ / "taken.png").string()));
  // The one entry is the folder taken.png itself, so neither a temporary file nor the missing
  // folder was left behind.
  EXPECT_EQ(filesInDir(), 1u);
}

}  // namespace
}  // namespace drav
