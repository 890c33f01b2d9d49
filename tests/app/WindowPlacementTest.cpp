#include <gtest/gtest.h>

#include "app/hosts/WindowPlacement.h"

namespace letterfall::app {
namespace {

TEST(WindowPlacementTest, FirstStartIsPortraitInsideTheUsableArea) {
  struct Case {
    const char* screen;
    ScreenBox usable;
    ScreenBox expected;
  };
  const Case cases[] = {
      // A laptop with a 32-point panel at the bottom: the old 540 x 960 window
      // ran off the top and the bottom of it.
      {"1366x768", {0, 0, 1366, 736}, {503, 55, 360, 626}},
      {"1920x1080 with a top bar", {0, 27, 1920, 1053}, {708, 106, 503, 895}},
      {"2560x1440", {0, 0, 2560, 1440}, {935, 108, 689, 1224}},
      // Portrait monitor: still 85 % of its height, far narrower than it.
      {"1080x1920", {0, 0, 1080, 1920}, {81, 144, 918, 1632}},
      // Smaller than the readable minimum: the whole area.
      {"800x500", {0, 0, 800, 500}, {220, 0, 360, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const ScreenBox got = WindowPlacement::FirstStart(c.usable);
    EXPECT_EQ(got.w, c.expected.w);
    EXPECT_EQ(got.h, c.expected.h);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_GE(got.y, c.usable.y);
    EXPECT_LE(got.y + got.h, c.usable.y + c.usable.h);
    EXPECT_LE(got.w, got.h);
  }
}

TEST(WindowPlacementTest, RememberedWindowStaysExactlyWhileItsTitleBarIsReachable) {
  const std::vector<ScreenBox> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  const WindowFrame frame{28, 1, 1, 1};
  // Partly off to the right and below, on the second monitor: kept as it was.
  for (const ScreenBox saved : {ScreenBox{100, 28, 540, 960}, ScreenBox{3000, 700, 540, 960},
                                ScreenBox{-300, 60, 540, 960}})
    EXPECT_EQ(WindowPlacement::BringBack(saved, displays, frame), saved);
}

TEST(WindowPlacementTest, OffScreenWindowIsBroughtBackOntoTheDisplayItOverlapsMost) {
  const std::vector<ScreenBox> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  const WindowFrame frame{28, 1, 1, 1};
  struct Case {
    const char* what;
    ScreenBox saved;
    ScreenBox expected;
  };
  const Case cases[] = {
      // Title bar above the top edge (the old laptop start at y = -56).
      {"above the top", {400, -56, 540, 960}, {400, 28, 540, 960}},
      // Where a third monitor was: onto the nearest, inside its edges.
      {"right of every monitor", {3500, 200, 540, 960}, {2659, 63, 540, 960}},
      {"far below", {2000, 5000, 540, 960}, {2000, 63, 540, 960}},
      // Taller than the display it lands on: shrunk to fit it.
      {"too tall", {100, -500, 600, 1400}, {100, 28, 600, 1021}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WindowPlacement::BringBack(c.saved, displays, frame), c.expected);
  }
}

TEST(WindowPlacementTest, StoredTextRoundTripsAndRejectsNonsense) {
  const ScreenBox box{-12, 40, 540, 960};
  EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(box)), box);
  for (const char* bad : {"", "1,2,3", "10,10,50,900", "0,0,540,960,7", "a,b,c,d", "0,0,99999,960"})
    EXPECT_FALSE(WindowPlacement::Parse(bad).has_value()) << bad;
}

TEST(WindowPlacementTest, MinimumKeepsTextsReadableButNeverExceedsTheScreen) {
  EXPECT_EQ(WindowPlacement::MinimumSize({0, 0, 1920, 1080}), (ScreenBox{0, 0, 360, 600}));
  EXPECT_EQ(WindowPlacement::MinimumSize({0, 0, 320, 480}), (ScreenBox{0, 0, 320, 480}));
}

}  // namespace
}  // namespace letterfall::app
