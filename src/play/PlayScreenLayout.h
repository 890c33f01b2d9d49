#pragma once
// Where the play screen puts its tray and board for a screen shape and a
// banner advert: the tray frame's position (from its bottom anchor) and
// scale, the board area's bottom inset (its top inset is fixed) and the
// scale of the board's content. Lengths are layout units of a 1080-wide
// screen; R is (1080 / 1920) / (screen width / height), capped at 1. Pure.
#include "engine/Vector2.h"

namespace letterfall {

struct PlayScreenLayout {
  static constexpr float kTrayDesignHeight = 858;
  static constexpr float kBoardTopInset = 140;
  static constexpr float kBoardDesignHeight = 920;
  static constexpr float kTrayShare = 0.5494506f;
  static constexpr float kDefaultOffset = 25;

  engine::Vector2 trayPosition;
  float trayScale = 1;
  float boardTop = kBoardTopInset;
  float boardBottom = 0;
  float boardContentScale = 1;

  // R for a screen of this pixel size.
  static float Ratio(float screenWidth, float screenHeight);
  // The normal layout: `bannerHeight` counts only when `bannerShown`.
  static PlayScreenLayout Normal(float ratio, float bannerHeight, bool bannerShown,
                                 float offset = kDefaultOffset);
  // The clue layout; `screenHeight` and `keyOffset` come from the banner layout.
  static PlayScreenLayout Clue(float bannerHeight, bool bannerShown, float screenHeight,
                               float keyOffset);
};

}  // namespace letterfall
