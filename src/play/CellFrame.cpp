/*
 * Samples four quarter arcs into one list of points, by rising angle, and strokes that list; the
 * straight sides come from joining one arc's end to the next arc's start.
 */
#include "play/CellFrame.h"

#include <cmath>
#include <vector>

#include "engine/DrawContext.h"

namespace letterfall {

void CellFrame::Draw(engine::DrawContext& context) const {
  const engine::Rect r = GetRect();
  const float inset = lineWidth * 0.5f;
  const float x0 = r.x + inset, y0 = r.y + inset, x1 = r.x + r.width - inset,
              y1 = r.y + r.height - inset;
  // Capped at half the shorter inset side so that arcs cannot overlap: a 40 by 40 rect with line
  // width 7 leaves 33, so the radius is 16.5, not 26.
  const float radius = std::fmin(cornerRadius, std::fmin(x1 - x0, y1 - y0) * 0.5f);
  constexpr int kArcSteps = 6;
  constexpr float kHalfPi = 1.5707963f;
  // The order must match the angles below: corner 0 sweeps 0 to 90 degrees, corner 1 goes on to
  // 180.
  const engine::Vector2 centers[4] = {{x1 - radius, y1 - radius},
                                      {x0 + radius, y1 - radius},
                                      {x0 + radius, y0 + radius},
                                      {x1 - radius, y0 + radius}};
  std::vector<engine::Vector2> points;
  points.reserve(4 * (kArcSteps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kArcSteps; ++i) {
      float angle = kHalfPi * (static_cast<float>(corner) + static_cast<float>(i) / kArcSteps);
      points.push_back({centers[corner].x + radius * std::cos(angle),
                        centers[corner].y + radius * std::sin(angle)});
    }
  }
  context.StrokePolyline(LocalToWorldMatrix(), points, lineWidth, lineColor * color, true);
}

}  // namespace letterfall
