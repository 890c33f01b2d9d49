/*
 * Computes a star's corners, centred in its rectangle, and fills them as one polygon with the
 * tinted paint.
 */
#include "engine/Star.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/DrawContext.h"

namespace engine {

std::vector<Vector2> Star::Outline() const {
  Rect rect = GetRect();
  Vector2 center = rect.Center();
  float outer = std::min(rect.width, rect.height) * 0.5f;
  int count = std::max(2, pointCount);
  std::vector<Vector2> outline;
  outline.reserve(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count * 2; ++i) {
    float radius = i % 2 == 0 ? outer : outer * innerRatio;
    // Starts at a quarter turn and advances pi / count per corner: with 5 points that is 36
    // degrees, so outer corners lie 72 degrees apart.
    float angle = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / count;
    outline.push_back(center + Vector2{std::cos(angle), std::sin(angle)} * radius);
  }
  return outline;
}

void Star::Draw(DrawContext& context) const {
  std::vector<Vector2> outline = Outline();
  context.FillPolygon(LocalToWorldMatrix(), outline, paint.Tinted(color));
}

}  // namespace engine
