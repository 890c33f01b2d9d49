#pragma once
// ScaleControl: how far the 1080 x 1920 design must shrink to fit the
// screen, process-wide. currentRatio = (1080 / 1920) / (width / height),
// at most 1; currentADRatio the same with the height less a banner
// (182/192 of it); currentRatioReal without the cap. Each is computed from
// the device's screen on first use and kept for the run (ResetForTests()
// forgets them).
namespace letterfall {

class ScaleControl {
 public:
  static float currentRatio();
  static float currentADRatio();
  static float currentRatioReal();

  struct Ratios {
    float ratio, adRatio, real;
  };
  static Ratios For(float screenWidth, float screenHeight);
  static void ResetForTests();
};

}  // namespace letterfall
