/*
 * Sizes an element to cover the visible canvas. OnStart measures the content ratio before Fit
 * overwrites the parent's size, and CoverSize picks which side to match.
 */
#include "presentation/AspectScaleRect.h"

#include "engine/Device.h"
#include "engine/World.h"
#include "engine/render/CanvasMapping.h"

namespace letterfall {

namespace {
constexpr float kOverflow = 2.0f;
}

engine::Vector2 AspectScaleRect::CoverSize(float contentRatio, engine::Vector2 screen) {
  engine::Vector2 visible =
      engine::CanvasMapping::Fit(static_cast<int>(screen.x), static_cast<int>(screen.y))
          .VisibleSize();
  float screenRatio = visible.x / visible.y;
  if (contentRatio <= 0) return visible;
  // On a visible area of 1080 x 1920, ratio 0.5 gives 1084 x 2168, while ratio 1 takes the height
  // branch and gives 1924 x 1924.
  if (screenRatio >= contentRatio) {
    float width = visible.x + kOverflow * 2;
    return {width, width / contentRatio};
  }
  float height = visible.y + kOverflow * 2;
  return {height * contentRatio, height};
}

void AspectScaleRect::Fit(engine::Node& element, float contentRatio) {
  engine::Vector2 screen{engine::World::kCanvasWidth, engine::World::kCanvasHeight};
  if (engine::Device* device = engine::Device::Current()) screen = device->ScreenSize();
  engine::Vector2 size = CoverSize(contentRatio, screen);
  element.pivot = engine::Vector2::Half();
  // With both anchors at one point, sizeDelta is the element's whole size, not an addition to a
  // stretched span.
  element.anchorMin = element.anchorMax = engine::Vector2::Half();
  element.anchoredPosition = {};
  element.sizeDelta = size;
}

float AspectScaleRect::ContentRatio() const {
  engine::Vector2 size = Parent() ? Parent()->Size() : engine::Vector2{};
  // Zero height yields 0, which makes OnStart leave the element alone.
  return size.y > 0 ? size.x / size.y : 0.0f;
}

void AspectScaleRect::OnStart() {
  float ratio = ContentRatio();
  if (Parent() && ratio > 0) Fit(*Parent(), ratio);
}

}  // namespace letterfall
