#include <gtest/gtest.h>

#include "engine/render/CanvasMapping.h"
#include "play/PlayScreenLayout.h"

namespace letterfall {
namespace {

using Shape = PlayScreenArrangement::Shape;

// The play screen of a window, as the host fits the canvas to it.
struct Window {
  int width, height;
  engine::CanvasMapping mapping;
  engine::Vector2 canvas;
  PlayScreenArrangement arranged;
  Window(int w, int h, float banner = 0, bool shown = false, bool clue = false)
      : width(w),
        height(h),
        mapping(engine::CanvasMapping::Fit(w, h)),
        canvas(mapping.VisibleSize()),
        arranged(PlayScreenArrangement::Arrange(canvas, banner, shown, clue)) {}
  // Window pixels per unit of the board's design (its cells scale with it).
  float BoardPixels() const { return arranged.BoardScaleOnCanvas() * mapping.scale; }
  // The board area's and the tray's left and right edges, canvas units from the centre.
  float FrameLeft() const {
    return arranged.frameCentreX - arranged.frameSize.x * arranged.frameScale * 0.5f;
  }
  float BoardLeft() const { return FrameLeft() + arranged.layout.boardLeft * arranged.frameScale; }
  float BoardRight() const {
    return FrameLeft() + (arranged.frameSize.x - arranged.layout.boardRight) * arranged.frameScale;
  }
  float TrayHalfWidth() const { return 540 * arranged.layout.trayScale * arranged.frameScale; }
};

TEST(PlayScreenArrangement, EveryWindowShapeKeepsTheBoardAtLeastAsLargeAsAPortraitWindow) {
  struct Case {
    int width, height;
    Shape shape;
  };
  const Case cases[] = {
      {540, 960, Shape::Phone},       {1080, 1920, Shape::Phone},     {1080, 2340, Shape::Phone},
      {1080, 2520, Shape::Phone},     {768, 1024, Shape::Tablet},     {1000, 1000, Shape::Column},
      {1024, 768, Shape::Landscape},  {1280, 720, Shape::Landscape},  {1366, 768, Shape::Landscape},
      {1920, 1080, Shape::Landscape}, {2560, 1080, Shape::Landscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Window window(c.width, c.height);
    EXPECT_EQ(window.arranged.shape, c.shape);
    // The board and the tray stay on the canvas and side by side, never over each other.
    const float half = window.canvas.x * 0.5f;
    EXPECT_GE(window.BoardLeft(), -half - 0.5f);
    EXPECT_LE(window.BoardRight(), half + 0.5f);
    EXPECT_LE(window.arranged.frameCentreX + window.TrayHalfWidth(), half + 0.5f);
    if (c.shape == Shape::Landscape) {
      EXPECT_LE(window.BoardRight(), window.arranged.frameCentreX - window.TrayHalfWidth() + 30);
    }
    // Phones are the portrait windows; tablets take the wide layout of their
    // ratio instead (a smaller board, a larger tray).
    if (c.shape == Shape::Tablet || c.shape == Shape::Phone) continue;
    const Window portrait(c.height * 9 / 16, c.height);
    EXPECT_GE(window.BoardPixels(), portrait.BoardPixels() * 0.999f);
  }
  // Landscape boards grow well beyond the portrait one's on a 16:9 monitor.
  EXPECT_GT(Window(1920, 1080).BoardPixels(), 1.5f * Window(608, 1080).BoardPixels());
}

TEST(PlayScreenArrangement, TabletsAndBannersFollowThePhoneLayoutInTheirFrame) {
  // A 3:4 tablet: the 3:4 layout on a 1080 x 1440 frame scaled to the canvas width.
  const Window tablet(768, 1024);
  EXPECT_NEAR(tablet.arranged.frameSize.y, 1440, 0.5f);
  EXPECT_NEAR(tablet.arranged.frameScale * 1080, tablet.canvas.x, 0.5f);
  const PlayScreenLayout wide = PlayScreenLayout::Normal(0.75f, 0, false);
  EXPECT_NEAR(tablet.arranged.layout.trayScale, wide.trayScale, 1e-4);
  EXPECT_NEAR(tablet.arranged.layout.boardContentScale, wide.boardContentScale, 1e-4);
  // A landscape board stands clear of a banner; a tall phone's tray rises over it.
  const Window landscape(1280, 720, 150, true);
  EXPECT_GE(landscape.arranged.layout.boardBottom, 150);
  EXPECT_GT(landscape.arranged.layout.trayPosition.y, 100);
  // Clue cards stay in the column, their tray lifted clear of the banner.
  const Window clue(1280, 720, 150, true, true);
  EXPECT_EQ(clue.arranged.shape, Shape::Column);
  EXPECT_GE(clue.arranged.layout.trayPosition.y, 125);
  const Window tallClue(1080, 2340, 150, true, true);
  EXPECT_GE(tallClue.arranged.layout.trayPosition.y, 150);
}

}  // namespace
}  // namespace letterfall
