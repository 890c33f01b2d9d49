/*
 * Checks the pure layout arithmetic, without nodes: the screen ratio, the normal layout with and
 * without a banner, and the clue layout. The expected values are written as formulas next to their
 * limits, so a case shows which limit applies.
 */
#include <gtest/gtest.h>

#include "play/PlayScreenLayout.h"

namespace letterfall {
namespace {

// The inputs are the ratio and the banner; the rest is expected output. A ratio of 1 stands for
// 9:16.
struct LayoutCase {
  const char* what;
  float ratio, banner;
  bool shown;
  float trayY, trayScale, boardBottom, boardScale;
};

TEST(PlayScreenLayout, BannerAndAspectCases) {
  const float s34 = (1440 - 140) * 0.5494506f;  // about 714.3 on a 3:4 tablet
  // At ratio 0.9 the screen is 1728 units high; less 140 at the top and 150 for the banner that
  // leaves 1438, of which the tray gets about 790.
  const float sBanner = (1920 * 0.9f - 140 - 150) * 0.5494506f;
  const LayoutCase cases[] = {
      {"9:16, no banner", 1, 150, false, 0, 0.975f, 858, std::min(1.0f, 922 / 920.0f) * 0.97f},
      {"9:16, banner", 1, 150, true, 125, 0.975f, 150 + 858 - 25,
       std::min(1.0f, (1920 - 140 - 983) / 920.0f) * 0.97f},
      {"R 0.9, banner", 0.9f, 150, true, 125, sBanner / 858 * 0.975f, 150 + sBanner - 25,
       (1728 - 140 - (125 + sBanner)) / 920 * 0.97f},
      {"3:4, no banner", 0.75f, 150, false, 0, std::max(0.8f, s34 / 858 * 0.975f), s34,
       std::min(0.9f, (1440 - 140 - s34) / 920 * 0.97f)},
      {"3:4, banner", 0.75f, 100, true, 120,
       std::max(0.8f, (1440 - 240) * 0.5494506f / 858 * 0.975f),
       100 + (1440 - 240) * 0.5494506f + 20,
       std::min(0.9f, (1440 - 140 - (120 + (1440 - 240) * 0.5494506f)) / 920 * 0.97f)},
  };
  // A banner height counts only when the banner is shown: the first case passes 150 and still
  // expects the tray at 0. In the last case the tray scale would be about 0.749, so the lower
  // limit of 0.8 applies.
  for (const LayoutCase& c : cases) {
    PlayScreenLayout layout = PlayScreenLayout::Normal(c.ratio, c.banner, c.shown);
    EXPECT_FLOAT_EQ(layout.trayPosition.x, 0) << c.what;
    EXPECT_NEAR(layout.trayPosition.y, c.trayY, 1e-3) << c.what;
    EXPECT_NEAR(layout.trayScale, c.trayScale, 1e-4) << c.what;
    EXPECT_NEAR(layout.boardBottom, c.boardBottom, 1e-2) << c.what;
    EXPECT_FLOAT_EQ(layout.boardTop, 140) << c.what;
    EXPECT_NEAR(layout.boardContentScale, c.boardScale, 1e-4) << c.what;
  }
  // 714.3 / 858 * 0.975 is about 0.812, just above the limit of 0.8.
  EXPECT_NEAR(PlayScreenLayout::Normal(0.75f, 0, false).trayScale, 0.8118f, 1e-3);
  EXPECT_LE(PlayScreenLayout::Normal(0.75f, 0, false).boardContentScale, 0.9f);
}

TEST(PlayScreenLayout, RatioOfAScreen) {
  EXPECT_FLOAT_EQ(PlayScreenLayout::Ratio(1080, 1920), 1);
  EXPECT_FLOAT_EQ(PlayScreenLayout::Ratio(1080, 2400), 1);  // taller screens cap at 1
  // 2048 / 1536 is 4:3, and 4:3 divided by 16:9 is 0.75.
  EXPECT_FLOAT_EQ(PlayScreenLayout::Ratio(1536, 2048), 0.75f);
}

TEST(PlayScreenLayout, ClueLayout) {
  PlayScreenLayout banner = PlayScreenLayout::Clue(150, true, 2000, 30);
  // The smaller of 150 and 40 + 30 is 70, plus 5 gives 75.
  EXPECT_FLOAT_EQ(banner.trayPosition.y, std::min(150.0f, 40 + 30.0f) + 5);
  PlayScreenLayout none = PlayScreenLayout::Clue(150, false, 2000, 30);
  EXPECT_FLOAT_EQ(none.trayPosition.y, 0);
  EXPECT_FLOAT_EQ(none.boardTop, 495);
  EXPECT_FLOAT_EQ(none.boardBottom, 845);
  EXPECT_FLOAT_EQ(none.trayScale, 1);
}

}  // namespace
}  // namespace letterfall
