/*
 * Writes a node's anchors, pivot, size, position and scale outright, so either call fully replaces
 * the frame the other left.
 */
#include "presentation/ScreenColumn.h"

namespace letterfall {

void ScreenColumn::Column(engine::Node& node) {
  node.SetAnchors({0.5f, 0}, {0.5f, 1});
  node.pivot = engine::Vector2::Half();
  // The y anchors span the parent, so 0 adds nothing to its height.
  node.sizeDelta = {kWidth, 0};
  node.anchoredPosition = {};
  node.localScale = {1, 1};
}

void ScreenColumn::Frame(engine::Node& node, engine::Vector2 size, float scale, float centreX) {
  node.SetAnchors(engine::Vector2::Half(), engine::Vector2::Half());
  node.pivot = engine::Vector2::Half();
  node.sizeDelta = size;
  node.anchoredPosition = {centreX, 0};
  node.localScale = {scale, scale};
}

}  // namespace letterfall
