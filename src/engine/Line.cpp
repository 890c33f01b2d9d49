/*
 * Strokes the stored points as one polyline; fewer than two draw nothing.
 */
#include "engine/Line.h"

#include "engine/DrawContext.h"

namespace engine {

void Line::Draw(DrawContext& context) const {
  if (points.size() < 2) return;
  context.StrokePolyline(LocalToWorldMatrix(), points, width, lineColor * color, closed);
}

}  // namespace engine
