/*
 * Turns a canvas size and a banner height into positions and scales by plain arithmetic, keeping
 * no state between calls. Arrange tests for a phone, then landscape, then a tablet, leaves the
 * rest to a centred column, and asks Normal or Clue for the tray and board inside the chosen
 * frame. Ratio feeds Normal only for tablets; the other shapes pass 1.
 */
#include "play/PlayScreenLayout.h"

#include <algorithm>

namespace letterfall {

// A 1536 x 2048 screen gives 0.5625 / 0.75 = 0.75. Screens of 9:16 or narrower give 1, as does a
// size that is not positive, which keeps the division defined.
float PlayScreenLayout::Ratio(float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  return std::min(1.0f, (1080.0f / 1920.0f) / (screenWidth / screenHeight));
}

// At ratio 1 with a 150 banner and offset 25, the board's bottom inset is 150 + 858 - 25 = 983,
// which leaves 1920 - 140 - 983 = 797 for a 920 design: a content scale of about 0.84.
PlayScreenLayout PlayScreenLayout::Normal(float r, float a, bool b, float offset) {
  PlayScreenLayout layout;
  const float banner = b ? a : 0;
  // The tray's share of the height left by the top inset and the banner. Ratio 0.75 without a
  // banner gives 1300 * 0.5494506, about 714, so c is about 0.83; exactly 0.75 takes the last
  // branch.
  const float s = (r * 1920 - kBoardTopInset - banner) * kTrayShare;
  const float c = s / kTrayDesignHeight;
  const float screenHeight = r * 1920;
  if (r >= 1) {
    layout.trayPosition = b ? engine::Vector2{0, a - offset} : engine::Vector2{0, 0};
    layout.trayScale = 0.975f;
    layout.boardBottom = b ? a + kTrayDesignHeight - offset : kTrayDesignHeight;
  } else if (r > 0.75f) {
    layout.trayPosition = b ? engine::Vector2{0, a - offset} : engine::Vector2{0, 0};
    layout.trayScale = c * 0.975f;
    layout.boardBottom = b ? a + s - offset : s;
  } else {
    layout.trayPosition = b ? engine::Vector2{0, a + 20} : engine::Vector2{0, 0};
    layout.trayScale = std::max(0.8f, c * 0.975f);
    layout.boardBottom = b ? a + s + 20 : s;
  }
  const float h = screenHeight - kBoardTopInset - layout.boardBottom;
  if (r >= 1) {
    layout.boardContentScale = std::min(1.0f, h / kBoardDesignHeight) * 0.97f;
  } else if (r > 0.75f) {
    layout.boardContentScale = h / kBoardDesignHeight * 0.97f;
  } else {
    layout.boardContentScale = std::min(0.9f, h / kBoardDesignHeight * 0.97f);
  }
  return layout;
}

PlayScreenLayout PlayScreenLayout::Clue(float a, bool b, float screenHeight, float keyOffset) {
  PlayScreenLayout layout;
  // On a 1920-high frame a 150 banner gives min(150, 125) + 5 = 130; at 2340 the cap rises to 335,
  // so the banner decides and the result is 155.
  layout.trayPosition =
      b ? engine::Vector2{0, std::min(a, (screenHeight - 1920) * 0.5f + keyOffset) + 5}
        : engine::Vector2{0, 0};
  layout.trayScale = 1;
  layout.boardTop = 495;
  layout.boardBottom = 845;
  layout.boardContentScale = 1;
  return layout;
}

PlayScreenArrangement PlayScreenArrangement::Arrange(engine::Vector2 canvas, float a, bool b,
                                                     bool clue, float offset) {
  PlayScreenArrangement out;
  if (canvas.x <= 0 || canvas.y <= 0) canvas = {1080, 1920};
  const float aspect = canvas.x / canvas.y;
  const float banner = b ? a : 0;
  auto clueIn = [&](engine::Vector2 frame) {
    return PlayScreenLayout::Clue(a, b, frame.y, PlayScreenLayout::kBannerKeyOffset);
  };
  // The 0.1 % margin keeps a 9:16 canvas with a rounding error a phone.
  if (aspect <= kPhoneAspect * 1.001f) {
    // A phone: the frame is the canvas, 1080 wide and as tall as the screen.
    out.shape = Shape::Phone;
    out.frameSize = canvas;
    out.layout = clue ? clueIn(canvas) : PlayScreenLayout::Normal(1, a, b, offset);
    return out;
  }
  // Wider screens: the canvas is 1920 high.
  const float columnBoard = PlayScreenLayout::Normal(1, a, b, offset).boardContentScale;
  const float sideWidth = canvas.x - 1080;
  const float sideHeight = canvas.y - PlayScreenLayout::kBoardTopInset - banner - 20;
  // A 2560 x 1920 canvas leaves 1480 beside the column: 1480 / 1080 * 0.97 is about 1.33, above
  // the column's 0.97, so the board moves out.
  const float sideBoard = std::min(
      kMaxLandscapeBoardScale,
      std::min(sideWidth / 1080, sideHeight / PlayScreenLayout::kBoardDesignHeight) * 0.97f);
  if (!clue && sideBoard >= columnBoard) {
    // Landscape: the column with the tray at the right edge, the board beside it.
    out.shape = Shape::Landscape;
    out.frameSize = {1080, canvas.y};
    out.frameCentreX = sideWidth * 0.5f;
    out.layout = PlayScreenLayout::Normal(1, a, b, offset);
    // The insets count from the 1080-wide frame: the area reaches left to the canvas edge and ends
    // where the column begins, so it is sideWidth wide.
    out.layout.boardLeft = -sideWidth;
    out.layout.boardRight = 1080;
    out.layout.boardBottom = banner + 20;
    out.layout.boardContentScale = sideBoard;
    return out;
  }
  if (aspect <= kTabletAspect && !clue) {
    // A tablet: the phone layout for its ratio on a 1080-wide frame.
    out.shape = Shape::Tablet;
    out.frameSize = {1080, 1080 / aspect};
    out.frameScale = canvas.x / 1080;
    // The banner's height is given in canvas units.
    out.layout = PlayScreenLayout::Normal(PlayScreenLayout::Ratio(canvas.x, canvas.y),
                                          a / out.frameScale, b, offset);
    return out;
  }
  // Squarish windows (and the clue cards on wide ones): a phone column.
  out.shape = Shape::Column;
  out.frameSize = {1080, canvas.y};
  out.layout = clue ? clueIn(out.frameSize) : PlayScreenLayout::Normal(1, a, b, offset);
  return out;
}

}  // namespace letterfall
