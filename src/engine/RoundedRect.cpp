#include "engine/RoundedRect.h"

#include <algorithm>

#include "engine/DrawContext.h"

namespace engine {

void RoundedRect::Draw(DrawContext& context) const {
  Rect rect = GetRect();
  float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  float radius = std::min(cornerRadius, std::min(rect.width, rect.height) * 0.5f);
  // A partial bar keeps its rounded ends: it never gets narrower than its corners.
  rect.width = std::max(rect.width * fill, fill < 1.0f ? radius * 2 : 0.0f);
  context.FillRoundedRect(LocalToWorldMatrix(), rect, radius, paint.Tinted(color), softness);
}

}  // namespace engine
