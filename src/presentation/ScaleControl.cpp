/*
 * Compares the screen's shape with the design's and caches the three results, which the getters
 * read through Current().
 */
#include "presentation/ScaleControl.h"

#include <algorithm>
#include <optional>

#include "engine/Device.h"

namespace letterfall {

namespace {

constexpr float kDesignRatio = 1080.0f / 1920.0f;
std::optional<ScaleControl::Ratios> cached;

const ScaleControl::Ratios& Current() {
  // The first call settles the values; a later change of screen size has no effect until the
  // reset.
  if (!cached) {
    engine::Vector2 screen{1080, 1920};
    if (engine::Device* device = engine::Device::Current()) screen = device->ScreenSize();
    cached = ScaleControl::For(screen.x, screen.y);
  }
  return *cached;
}

}  // namespace

ScaleControl::Ratios ScaleControl::For(float width, float height) {
  if (width <= 0 || height <= 0) return {1, 1, 1};
  // A 1536 x 2048 screen gives 0.5625 / 0.75 = 0.75. A 1080 x 2400 one gives 1.25, which is capped
  // to 1 in ratio and kept in real.
  float real = kDesignRatio / (width / height);
  float ad = kDesignRatio / (width / (height * 182.0f / 192.0f));
  return {std::min(real, 1.0f), std::min(ad, 1.0f), real};
}

float ScaleControl::currentRatio() { return Current().ratio; }
float ScaleControl::currentADRatio() { return Current().adRatio; }
float ScaleControl::currentRatioReal() { return Current().real; }
void ScaleControl::ResetForTests() { cached.reset(); }

}  // namespace letterfall
