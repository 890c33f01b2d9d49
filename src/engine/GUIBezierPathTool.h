#pragma once
// Smooth path through anchor points: a cubic Bezier per pair of neighbours,
// its control points derived from the neighbours on both sides. Used by every
// curved flight (tray shuffle, words, stars, coins, clue dots).
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class GUIBezierPathTool {
 public:
  // For m >= 2 anchors returns (m - 1) * segments points: `segments` samples
  // per span, the first anchor excluded, the last sample exactly the last
  // anchor. The first span starts straight out of the first anchor and the
  // last ends straight into the last one. Fewer than two anchors, or
  // segments < 1, give no points. Pure and re-entrant.
  static std::vector<Vector2> bezierPathForPoints(const std::vector<Vector2>& points, int segments);
};

}  // namespace engine
