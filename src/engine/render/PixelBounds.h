#pragma once
// An axis-aligned box in output pixels that grows to cover what is added:
// what one node's drawing touched, or the part of a frame to draw again.
#include <algorithm>
#include <cmath>

namespace engine {

struct PixelBounds {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;

  void Add(float x, float y) {
    if (empty) {
      left = right = x;
      top = bottom = y;
      empty = false;
      return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  void Add(const PixelBounds& other) {
    if (other.empty) return;
    Add(other.left, other.top);
    Add(other.right, other.bottom);
  }
  bool Intersects(const PixelBounds& other) const {
    return !empty && !other.empty && left < other.right && other.left < right &&
           top < other.bottom && other.top < bottom;
  }
  float Area() const { return empty ? 0.0f : (right - left) * (bottom - top); }
  // Whole pixels covering the box, one more on every side for filtering.
  void Snap() {
    if (empty) return;
    left = std::floor(left) - 1;
    top = std::floor(top) - 1;
    right = std::ceil(right) + 1;
    bottom = std::ceil(bottom) + 1;
  }
};

}  // namespace engine
