/*
 * Hands the context one picture for the node's rect, or nothing without a sprite or file or at
 * zero fill.
 */
#include "engine/Image.h"

namespace engine {

void Image::Draw(DrawContext& context) const {
  if ((sprite.empty() && file.empty()) || fillAmount <= 0.0f) return;
  ImageDraw draw{sprite,     file,       fileVersion, color,
                 fillAmount, fillMethod, fillFromEnd, preserveAspect};
  context.DrawImage(LocalToWorldMatrix(), GetRect(), draw);
}

}  // namespace engine
