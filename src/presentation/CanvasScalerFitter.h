#pragma once
// CanvasScalerFitter: which way the interface canvas scales: matching the
// width on screens at most as wide as 1080:1920, else the height. The
// hosts' canvas fitting applies the same rule; this answers it for layouts.
namespace letterfall {

class CanvasScalerFitter {
 public:
  // 0 = match width, 1 = match height.
  static float MatchWidthOrHeight(float screenWidth, float screenHeight) {
    return screenHeight > 0 && screenWidth / screenHeight <= 0.5625f ? 0.0f : 1.0f;
  }
};

}  // namespace letterfall
