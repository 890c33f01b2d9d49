/*
 * Measures and draws text through the shared TextMetrics and the DrawContext, tinting a copy of
 * the style so the node's own stays unchanged.
 */
#include "engine/Label.h"

#include "engine/DrawContext.h"
#include "engine/TextMetrics.h"

namespace engine {

Vector2 Label::PreferredSize() const {
  return TextMetrics::Current().Measure(style, text, GetRect().width);
}

void Label::Draw(DrawContext& context) const {
  if (text.empty()) return;
  TextStyle tinted = style;
  tinted.color = style.color * color;
  context.DrawText(LocalToWorldMatrix(), GetRect(), tinted, text);
}

}  // namespace engine
