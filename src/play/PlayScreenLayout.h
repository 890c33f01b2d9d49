#pragma once
// Where the play screen puts its tray and board for a screen shape and a
// banner advert: the tray frame's position (from its bottom anchor) and
// scale, the board area's bottom inset (its top inset is fixed) and the
// scale of the board's content. Lengths are layout units of a 1080-wide
// screen; R is (1080 / 1920) / (screen width / height), capped at 1. Pure.
//
// Arrange() fits that phone layout to the canvas the screen shows (see
// PlayScreenArrangement): portrait phones use the whole canvas, tablets the
// wide layout on a 1080-wide frame scaled to the canvas width, squarish
// windows a 1080 x 1920 column, and windows wide enough that a board beside
// the column is larger than one inside it get the board on the left and the
// column with the tray on the right.
#include "engine/Vector2.h"

namespace letterfall {

struct PlayScreenLayout {
  static constexpr float kTrayDesignHeight = 858;
  static constexpr float kBoardTopInset = 140;
  static constexpr float kBoardDesignHeight = 920;
  static constexpr float kTrayShare = 0.5494506f;
  static constexpr float kDefaultOffset = 25;
  // The banner layout's key offset: how far a clue-mode tray rises at most
  // beyond the screen's extra height before the banner's own height counts.
  static constexpr float kBannerKeyOffset = 125;

  engine::Vector2 trayPosition;
  float trayScale = 1;
  float boardTop = kBoardTopInset;
  float boardBottom = 0;
  // Side insets of the board area in frame units (negative: beyond the frame).
  float boardLeft = 0;
  float boardRight = 0;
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

// The play screen on a canvas of some shape: the frame that stands for a
// phone screen (the tray, its buttons and the top bar live in it), where it
// stands and how it is scaled, and the layout inside it. Canvas units; the
// canvas is 1080 wide on portrait phones and 1920 high on wider screens.
struct PlayScreenArrangement {
  enum class Shape { Phone, Tablet, Column, Landscape };
  // Wider than this (width / height) a 9:16 phone frame is scaled to the width.
  static constexpr float kPhoneAspect = 1080.0f / 1920.0f;
  // Up to this aspect the tablet layout; beyond it a 1080 x 1920 column.
  static constexpr float kTabletAspect = 0.8f;
  // The board beside the column is never scaled beyond this.
  static constexpr float kMaxLandscapeBoardScale = 1.75f;

  Shape shape = Shape::Phone;
  engine::Vector2 frameSize{1080, 1920};  // in frame units
  float frameScale = 1;                   // canvas units per frame unit
  float frameCentreX = 0;                 // from the canvas centre, canvas units
  PlayScreenLayout layout;

  // `canvas`: the canvas size; the banner counts only when shown; `clue`:
  // the clue layout (kept in the column: its cards stand above the tray).
  static PlayScreenArrangement Arrange(engine::Vector2 canvas, float bannerHeight, bool bannerShown,
                                       bool clue, float offset = PlayScreenLayout::kDefaultOffset);
  // Board content scale in canvas units per design unit (frame scale included).
  float BoardScaleOnCanvas() const { return layout.boardContentScale * frameScale; }
};

}  // namespace letterfall
