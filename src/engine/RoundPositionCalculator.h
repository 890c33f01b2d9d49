#pragma once
// Evenly spaced unit vectors on a circle: slot 0 straight above the centre,
// the others following counter-clockwise (the letter tray's key slots).
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class RoundPositionCalculator {
 public:
  // itemCnt unit vectors; slot i at angle i * 360 / itemCnt degrees.
  static std::vector<Vector2> positionForItemCount(int itemCnt);
};

}  // namespace engine
