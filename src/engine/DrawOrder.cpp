/*
 * Flattens a node tree into a back-to-front list and draws it. Collect starts a base layer that
 * Walk fills recursively, opening a further layer at each overrideSorting node; the layers are
 * then sorted by order and joined. DrawTree runs the joined list through a DrawContext.
 */
#include "engine/DrawOrder.h"

#include <algorithm>

#include "engine/DrawContext.h"

namespace engine {

namespace {

struct Layer {
  int order = 0;
  std::vector<DrawItem> items;
};

void Walk(const Node& node, float opacity, Layer& layer, std::vector<Layer>& layers,
          bool isLayerRoot) {
  if (!node.ActiveInHierarchy() || !node.visible) return;
  if (node.overrideSorting && !isLayerRoot) {
    // Indexes, not references: pushing may move the vector.
    layers.push_back({node.sortingOrder, {}});
    // The slot just pushed holds this layer's place ahead of any layers nested in it, so the
    // stable sort keeps equal orders in tree order.
    size_t index = layers.size() - 1;
    Layer own;
    own.order = node.sortingOrder;
    Walk(node, opacity, own, layers, true);
    layers[index] = std::move(own);
    return;
  }
  // A node at 0.5 under a parent at 0.5 gets 0.25.
  float mine = opacity * std::clamp(node.opacity, 0.0f, 1.0f);
  for (const Node* child : node.Children())
    if (child->drawBeneathParent) Walk(*child, mine, layer, layers, false);
  layer.items.push_back({&node, mine});
  for (const Node* child : node.Children())
    if (!child->drawBeneathParent) Walk(*child, mine, layer, layers, false);
}

}  // namespace

std::vector<DrawItem> DrawOrder::Collect(const Node& root) {
  std::vector<Layer> layers;
  layers.push_back({root.overrideSorting ? root.sortingOrder : 0, {}});
  Layer base;
  base.order = layers[0].order;
  // Passing true stops a root with overrideSorting from opening a second layer for itself.
  Walk(root, 1.0f, base, layers, true);
  layers[0] = std::move(base);
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::vector<DrawItem> items;
  for (Layer& layer : layers) items.insert(items.end(), layer.items.begin(), layer.items.end());
  return items;
}

void DrawOrder::DrawTree(const Node& root, DrawContext& context) {
  for (const DrawItem& item : Collect(root)) {
    // Fully faded nodes stay in Collect's list; only drawing skips them.
    if (item.opacity <= 0.0f) continue;
    context.SetOpacity(item.opacity);
    item.node->Draw(context);
  }
  context.SetOpacity(1.0f);
}

}  // namespace engine
