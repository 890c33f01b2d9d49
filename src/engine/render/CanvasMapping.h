#pragma once
// Where the design canvas lands in the output: canvas units (y up, origin at
// the bottom-left) to output pixels (y down, origin at the top-left), and
// back for pointer positions.
//
// Fitting follows the canvas scaler rule of the game: on screens narrower
// than 1080:1920 the canvas width matches the screen width, otherwise its
// height matches; the visible canvas then extends beyond 1080 x 1920 along
// the other axis (`visibleSize`), centred on the design area.
#include "engine/Vector2.h"

namespace engine {

struct CanvasMapping {
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;

  float scale = 1.0f;            // output pixels per canvas unit
  Vector2 origin{};              // output pixel of canvas point (0, 0) ...
  float outputHeight = 1920.0f;  // ... measured from the bottom of this height

  static CanvasMapping Fit(int outputWidth, int outputHeight);

  // The design canvas area seen through the output, in canvas units: its
  // lower-left corner (negative when the screen shows more than the design).
  Vector2 VisibleMin() const;
  Vector2 VisibleSize() const;

  Vector2 ToPixels(Vector2 canvas) const {
    return {origin.x + canvas.x * scale, outputHeight - (origin.y + canvas.y * scale)};
  }
  Vector2 ToCanvas(Vector2 pixels) const {
    return {(pixels.x - origin.x) / scale, (outputHeight - pixels.y - origin.y) / scale};
  }
};

}  // namespace engine
