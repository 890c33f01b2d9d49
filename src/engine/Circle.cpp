/*
 * Draws the circle as an ellipse over the node's rect, with its paint tinted by the node's colour.
 */
#include "engine/Circle.h"

#include "engine/DrawContext.h"

namespace engine {

void Circle::Draw(DrawContext& context) const {
  context.FillEllipse(LocalToWorldMatrix(), GetRect(), paint.Tinted(color), softness);
}

}  // namespace engine
