/*
 * Fills the band between two concentric circles; a thickness at or beyond the outer radius gives a
 * full disc.
 */
#include "engine/Ring.h"

#include <algorithm>

#include "engine/DrawContext.h"

namespace engine {

void Ring::Draw(DrawContext& context) const {
  Rect rect = GetRect();
  float outer = std::min(rect.width, rect.height) * 0.5f;
  float inner = std::max(0.0f, outer - thickness);
  context.FillRing(LocalToWorldMatrix(), rect.Center(), inner, outer, paint.Tinted(color));
}

}  // namespace engine
