#include "engine/GUIBezierPathTool.h"

#include <algorithm>

namespace engine {
namespace {

Vector2 Midpoint(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }

// Where the curve turns at anchor i, weighted by the lengths of its two spans.
Vector2 PivotPoint(const std::vector<Vector2>& p, size_t i) {
  const size_t m = p.size();
  Vector2 next = p[(i + 1) % m];
  Vector2 previous = p[(i - 1 + m) % m];
  Vector2 m1 = Midpoint(p[i], next);
  Vector2 m2 = Midpoint(p[i], previous);
  float toNext = Vector2::Distance(p[i], next);
  float toPrevious = Vector2::Distance(p[i], previous);
  // Coincident neighbours would divide zero by zero; take the midway pivot.
  float t = toNext + toPrevious > 0 ? std::clamp(toNext / (toNext + toPrevious), 0.0f, 1.0f) : 0.5f;
  return m1 + (m2 - m1) * t;
}

}  // namespace

std::vector<Vector2> GUIBezierPathTool::bezierPathForPoints(const std::vector<Vector2>& points,
                                                            int segments) {
  std::vector<Vector2> out;
  const size_t m = points.size();
  if (m < 2 || segments < 1) return out;
  std::vector<Vector2> pivots(m);
  for (size_t i = 0; i < m; ++i) pivots[i] = PivotPoint(points, i);

  out.reserve((m - 1) * static_cast<size_t>(segments));
  for (size_t i = 0; i + 1 < m; ++i) {
    Vector2 p0 = points[i];
    Vector2 p1 = points[i + 1];
    Vector2 mid = Midpoint(p0, p1);
    Vector2 c0 = i == 0 ? p0 : p0 - pivots[i] + mid;
    Vector2 c1 = i + 2 == m ? p1 : p1 - pivots[i + 1] + mid;
    for (int j = 1; j <= segments; ++j) {
      if (i + 2 == m && j == segments) {
        out.push_back(p1);  // exact, not a sum with rounding
        break;
      }
      float t = static_cast<float>(j) / static_cast<float>(segments);
      float u = 1.0f - t;
      out.push_back(p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) +
                    p1 * (t * t * t));
    }
  }
  return out;
}

}  // namespace engine
