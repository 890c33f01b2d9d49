#pragma once
// The order nodes are drawn in, shared by the renderer (back to front) and
// input hit-testing (front to back). A subtree with `overrideSorting` forms
// its own layer, placed among the layers by `sortingOrder` (the rest of the
// tree is layer 0; equal orders keep tree order); inside a layer nodes are in
// tree order, parents before children, except children marked
// `drawBeneathParent` (shadows), which come just before their parent. Inactive or invisible nodes and their
// subtrees are left out. Each entry carries the product of the opacities of
// the node and its ancestors (opacity groups).
#include <vector>

#include "engine/Node.h"

namespace engine {

struct DrawItem {
  const Node* node = nullptr;
  float opacity = 1.0f;
};

class DrawOrder {
 public:
  // Back to front.
  static std::vector<DrawItem> Collect(const Node& root);
  // Draws the tree back to front, each node with its group opacity.
  static void DrawTree(const Node& root, DrawContext& context);
};

}  // namespace engine
