/*
 * Computes the positions and scales of tray and board from the screen shape and banner height.
 * Normal places the tray first, then scales the board to the height left between tray and top
 * inset; Clue keeps the board fixed and moves only the tray.
 */
#include "play/PlayScreenLayout.h"

#include <algorithm>

namespace letterfall {

float PlayScreenLayout::Ratio(float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  // A 1536 x 2048 screen gives 0.5625 / 0.75 = 0.75; a 1080 x 2400 one gives 1.25, capped to 1.
  return std::min(1.0f, (1080.0f / 1920.0f) / (screenWidth / screenHeight));
}

PlayScreenLayout PlayScreenLayout::Normal(float r, float a, bool b, float offset) {
  PlayScreenLayout layout;
  const float banner = b ? a : 0;
  // For r = 0.75 without a banner: (1440 - 140) * 0.5494506 is about 714, so c is about 0.83.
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
  // For r = 1 without a banner: 1920 - 140 - 858 = 922.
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
  layout.trayPosition =
      b ? engine::Vector2{0, std::min(a, (screenHeight - 1920) * 0.5f + keyOffset) + 5}
        : engine::Vector2{0, 0};
  layout.trayScale = 1;
  layout.boardTop = 495;
  layout.boardBottom = 845;
  layout.boardContentScale = 1;
  return layout;
}

}  // namespace letterfall
