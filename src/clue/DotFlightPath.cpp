/*
 * Computes the points of each flight leg from its arguments alone and keeps no state. The legs
 * join up only when the caller hands the last point of one to the next.
 */
#include "clue/DotFlightPath.h"

#include <algorithm>
#include <cmath>

#include "engine/GUIBezierPathTool.h"

namespace letterfall {

engine::Vector2 DotFlightPath::BowPoint(engine::Vector2 start, engine::Vector2 end, float d) {
  const engine::Vector2 mid = (start + end) * 0.5f;
  const engine::Vector2 along = end - start;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  // Coinciding points give no direction and would divide by zero, so the bow simply goes sideways
  // by d.
  if (length < 1e-6f) return {mid.x + d, mid.y};
  // From (0, 0) to (0, 10) with d = 2 the normal is (-1, 0), gets flipped to (1, 0), and the bow
  // lands on (2, 5).
  engine::Vector2 normal{-along.y / length, along.x / length};
  // The side the bow takes for a positive d: rightwards, or up for a level leg.
  if (normal.x < 0 || (normal.x == 0 && normal.y < 0)) normal = normal * -1.0f;
  return mid + normal * d;
}

std::vector<engine::Vector2> DotFlightPath::Stage1(engine::Vector2 start, engine::Vector2 bow,
                                                   engine::Vector2 end) {
  std::vector<engine::Vector2> path =
      engine::GUIBezierPathTool::bezierPathForPoints({start, bow, end}, 5);
  // Drops samples 7 and 8 of 0 to 9 and keeps the end point. The size check keeps the erase within
  // range.
  if (path.size() == 10) path.erase(path.begin() + 7, path.begin() + 9);
  return path;
}

std::vector<engine::Vector2> DotFlightPath::Stage2(engine::Vector2 end, float r, int dotAnimType) {
  const bool right = dotAnimType == 0 || dotAnimType == 3;
  std::vector<engine::Vector2> points;
  for (int k = 1; k <= 6; ++k) {
    // Steps of 30 degrees, in radians. For r = 60, k = 3 lies 60 aside and 60 up, and k = 6 lies
    // 120 straight above `end`; `end` itself is not in the list.
    const float a = static_cast<float>(k) * 0.5235988f;
    const float dx = r * std::sin(a);
    points.push_back({right ? end.x + dx : end.x - dx, end.y + r - r * std::cos(a)});
  }
  return points;
}

std::vector<engine::Vector2> DotFlightPath::Stage3(engine::Vector2 last, engine::Vector2 p1,
                                                   engine::Vector2 p2, engine::Vector2 p3) {
  std::vector<engine::Vector2> path =
      engine::GUIBezierPathTool::bezierPathForPoints({last, p1, p2, p3}, 5);
  if (path.size() == 15) path.erase(path.begin() + 11, path.begin() + 14);
  return path;
}

double DotFlightPath::StartInterval(int dots) {
  if (dots <= 0) return 0;
  // The cap rules for small counts: 100 dots would give 0.002 and get 0.0015. With 200 dots the
  // interval is 0.001, so the whole start takes about 0.2.
  return std::clamp(0.2 / dots, 0.0, 0.0015);
}

}  // namespace letterfall
