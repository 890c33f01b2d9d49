#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

PixelBounds Union(const PixelBounds& a, const PixelBounds& b) {
  PixelBounds u = a;
  u.Add(b);
  return u;
}

// Marks the members of one longest increasing run of `values` (skipping -1),
// the items that kept their order among themselves; the rest moved.
std::vector<bool> KeptOrder(const std::vector<long>& values) {
  std::vector<bool> kept(values.size(), false);
  std::vector<size_t> tails;                    // index into values of each run's last
  std::vector<long> parent(values.size(), -1);  // the run's previous member
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 0) continue;
    auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                               [&](size_t t, long v) { return values[t] < v; });
    if (at != tails.begin()) parent[i] = static_cast<long>(*(at - 1));
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  for (long i = tails.empty() ? -1 : static_cast<long>(tails.back()); i >= 0; i = parent[i])
    kept[static_cast<size_t>(i)] = true;
  return kept;
}

}  // namespace

FrameDamage::FrameDamage(std::span<const CanvasItem> before, std::span<CanvasItem> after)
    : before_(before), after_(after), previous_(after.size(), -1) {
  std::unordered_map<const Node*, size_t> index;
  index.reserve(before.size());
  for (size_t i = 0; i < before.size(); ++i) index.emplace(before[i].node, i);
  std::vector<bool> matched(before.size(), false);
  for (size_t i = 0; i < after.size(); ++i) {
    auto found = index.find(after[i].node);
    if (found == index.end() || matched[found->second]) continue;
    previous_[i] = static_cast<long>(found->second);
    matched[found->second] = true;
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!matched[i]) gone_.push_back(i);
  // An item drawn at another place in the order covers, or is covered by,
  // other items differently: it is drawn again like a changed one.
  std::vector<bool> kept = KeptOrder(previous_);
  for (size_t i = 0; i < after.size(); ++i) {
    const long was = previous_[i];
    if (was >= 0 && kept[i] && before[static_cast<size_t>(was)].signature == after[i].signature) {
      after[i].bounds = before[static_cast<size_t>(was)].bounds;
    } else {
      stale_.push_back(i);
    }
  }
}

std::vector<PixelBounds> FrameDamage::Boxes(int width, int height, size_t mostBoxes) const {
  std::vector<PixelBounds> boxes;
  auto add = [&](PixelBounds box) {
    if (box.empty) return;
    box.Snap();
    box.left = std::max(box.left, 0.0f);
    box.top = std::max(box.top, 0.0f);
    box.right = std::min(box.right, static_cast<float>(width));
    box.bottom = std::min(box.bottom, static_cast<float>(height));
    if (box.right > box.left && box.bottom > box.top) boxes.push_back(box);
  };
  // Old and new places apart (a jump) stay two boxes; overlapping ones join.
  for (size_t i : stale_) {
    add(after_[i].bounds);
    if (previous_[i] >= 0) add(before_[static_cast<size_t>(previous_[i])].bounds);
  }
  for (size_t i : gone_) add(before_[i].bounds);
  Merge(boxes, mostBoxes);
  return boxes;
}

void FrameDamage::Merge(std::vector<PixelBounds>& boxes, size_t mostBoxes) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        if (!boxes[i].Intersects(boxes[j])) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
  if (mostBoxes == 0 || boxes.size() <= mostBoxes) return;
  while (boxes.size() > mostBoxes) {
    size_t bestI = 0, bestJ = 1;
    float bestGrowth = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        float growth = Union(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
        if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
      }
    }
    boxes[bestI] = Union(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<long>(bestJ));
  }
  Merge(boxes, mostBoxes);  // a grown box may now overlap others
}

}  // namespace engine
