#pragma once
// What to draw again between two frames of a kept canvas. Each frame is the
// list of draw items in draw order, each with the fingerprint of its
// drawing (FrameSignature) and the pixels it covers. Items are matched by
// node: an item drawn differently, new, gone or moved in the draw order
// damages the pixels it covered and the ones it covers now; everything else
// stays as it is on the canvas. Plain data, so the rules are tested without
// a renderer; FrameCanvas measures and draws.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Node.h"
#include "engine/render/PixelBounds.h"

namespace engine {

struct CanvasItem {
  const Node* node = nullptr;
  uint64_t signature = 0;
  float opacity = 1;
  PixelBounds bounds;  // output pixels it touched when last drawn
};

class FrameDamage {
 public:
  // Compares the items of the next frame with those on the canvas. Items
  // that draw as before take their old bounds; the others are listed by
  // Stale() and must be measured (their new bounds set) before Boxes().
  FrameDamage(std::span<const CanvasItem> before, std::span<CanvasItem> after);

  // Indices into `after` of the items whose bounds are unknown.
  const std::vector<size_t>& Stale() const { return stale_; }
  // The boxes to draw again: old and new bounds of every stale item and the
  // old bounds of every item gone (a box of each; old and new bounds of an
  // item that jumped stay apart), snapped to whole pixels, clipped to the
  // output, overlapping ones joined, at most `mostBoxes`. Empty: nothing
  // changed on screen.
  std::vector<PixelBounds> Boxes(int width, int height, size_t mostBoxes = 6) const;

  // Joins overlapping boxes, then the pairs whose union grows least until
  // at most `mostBoxes` remain.
  static void Merge(std::vector<PixelBounds>& boxes, size_t mostBoxes);

 private:
  std::span<const CanvasItem> before_;
  std::span<CanvasItem> after_;
  std::vector<size_t> stale_;
  std::vector<long> previous_;  // per item of `after`: its index in `before`, or -1
  std::vector<size_t> gone_;    // indices into `before`
};

}  // namespace engine
