/*
 * Turns a slot count into unit vectors, or an empty list for zero or less.
 */
#include "engine/RoundPositionCalculator.h"

#include <cmath>

namespace engine {

std::vector<Vector2> RoundPositionCalculator::positionForItemCount(int itemCnt) {
  constexpr float kDegToRad = 0.017453292f;
  std::vector<Vector2> positions;
  if (itemCnt <= 0) return positions;
  positions.reserve(static_cast<size_t>(itemCnt));
  const float step = 360.0f / static_cast<float>(itemCnt);
  for (int i = 0; i < itemCnt; ++i) {
    float theta = static_cast<float>(i) * step * kDegToRad;
    // With y up, the negated sine runs counter-clockwise: of four slots, slot 1 is about (-1, 0).
    positions.push_back({-std::sin(theta), std::cos(theta)});
  }
  return positions;
}

}  // namespace engine
