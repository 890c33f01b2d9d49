/*
 * Widens the parent node to the larger of the world root and its own parent, again on every
 * update, so a resized window is followed.
 */
#include "presentation/CanvasCover.h"

#include <algorithm>

#include "engine/World.h"

namespace letterfall {

void CanvasCover::Cover() {
  engine::Node* backdrop = Parent();
  engine::World* world = GetWorld();
  if (!backdrop || !world || !backdrop->Parent()) return;
  const float width = std::max(world->Root().Size().x, backdrop->Parent()->Size().x);
  backdrop->SetAnchors({0.5f, 0}, {0.5f, 1});
  backdrop->pivot = engine::Vector2::Half();
  backdrop->anchoredPosition.x = 0;
  backdrop->sizeDelta.x = width;
}

}  // namespace letterfall
