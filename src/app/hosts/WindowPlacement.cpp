/*
 * Works out window rectangles from plain boxes, without asking the window system for anything.
 * MinimumSize gives the floor to which both the first placement and a restored one are clamped,
 * and Overlap decides which display a remembered window belongs to. Parse and Format carry a box
 * from and to text.
 */
#include "app/hosts/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace letterfall::app {

namespace {

// The area is a long long because two int sides can multiply past int. Both sides are tested,
// since two negative ones would give a positive product.
long long Overlap(const ScreenBox& a, const ScreenBox& b) {
  long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

// Only the size counts; the position is left at zero. The floor of 1 keeps the size positive even
// for an empty usable area.
ScreenBox WindowPlacement::MinimumSize(const ScreenBox& usable) {
  return {0, 0, std::max(1, std::min(kMinWidth, usable.w)),
          std::max(1, std::min(kMinHeight, usable.h))};
}

ScreenBox WindowPlacement::FirstStart(const ScreenBox& usable) {
  const ScreenBox least = MinimumSize(usable);
  // A usable area of 1920 by 1040 gives a height of 884 and a width of 497, placed at 711, 78.
  int height = static_cast<int>(std::lround(usable.h * kFirstHeightShare));
  int width = static_cast<int>(std::lround(height * 9.0 / 16.0));
  // A narrow, tall display: the width decides.
  const int widest = static_cast<int>(usable.w * 0.9);
  // With 600 by 1200 the width would be 574, over the limit of 540, so the window becomes 540 by
  // 960.
  if (width > widest) {
    width = widest;
    height = static_cast<int>(std::lround(width * 16.0 / 9.0));
  }
  width = std::clamp(width, least.w, std::max(least.w, usable.w));
  height = std::clamp(height, least.h, std::max(least.h, usable.h));
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

ScreenBox WindowPlacement::BringBack(const ScreenBox& saved, const std::vector<ScreenBox>& usables,
                                     const WindowFrame& frame) {
  if (usables.empty()) return saved;
  // The title bar (or, without one, the top edge) is what a player grabs:
  // enough of it on a display, and the window stays as it was.
  const int bar = std::max(frame.top, 24);
  const ScreenBox title{saved.x, saved.y - frame.top, saved.w, bar};
  for (const ScreenBox& usable : usables) {
    ScreenBox top{usable.x, usable.y, usable.w, usable.h};
    // The visible part must be worth 120 points of width at the bar's full height, 2880 square
    // points for a bar of 24, and the bar's top may not lie above the area. A narrower window
    // needs its whole bar visible.
    if (title.y >= top.y && Overlap(title, top) >= std::min<long long>(120, saved.w) * bar)
      return saved;
  }
  const ScreenBox outer{saved.x - frame.left, saved.y - frame.top,
                        saved.w + frame.left + frame.right, saved.h + frame.top + frame.bottom};
  // The display it overlaps most, or, off them all, the nearest.
  auto distance = [&outer](const ScreenBox& b) {
    long long dx = (outer.x + outer.w / 2) - (b.x + b.w / 2);
    long long dy = (outer.y + outer.h / 2) - (b.y + b.h / 2);
    return dx * dx + dy * dy;
  };
  const ScreenBox* best = &usables.front();
  for (const ScreenBox& usable : usables) {
    long long a = Overlap(outer, usable), b = Overlap(outer, *best);
    // Distance counts only while neither display overlaps the window; on a tie the earlier one
    // stays.
    if (a > b || (a == 0 && b == 0 && distance(usable) < distance(*best))) best = &usable;
  }
  const ScreenBox least = MinimumSize(*best);
  ScreenBox placed = saved;
  // The size is settled before the position, whose limits depend on it. The frame is taken off
  // because the box is the inner area.
  placed.w = std::clamp(saved.w, least.w, std::max(least.w, best->w - frame.left - frame.right));
  placed.h = std::clamp(saved.h, least.h, std::max(least.h, best->h - frame.top - frame.bottom));
  const int left = best->x + frame.left, top = best->y + frame.top;
  // On a 1920-wide display at 0 without side borders, a 500-wide window saved at 1900 moves to
  // 1420. If it is too wide to fit, the left limit wins.
  placed.x = std::clamp(saved.x, left, std::max(left, best->x + best->w - frame.right - placed.w));
  placed.y = std::clamp(saved.y, top, std::max(top, best->y + best->h - frame.bottom - placed.h));
  return placed;
}

std::optional<ScreenBox> WindowPlacement::Parse(const std::string& text) {
  ScreenBox box;
  char tail = 0;
  // A fifth conversion means text after the height, so "10,20,400,700x" is refused.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &box.x, &box.y, &box.w, &box.h, &tail) != 4)
    return std::nullopt;
  // These limits also keep later sums such as x + w well inside int.
  if (box.w < 100 || box.h < 100 || box.w > 16384 || box.h > 16384) return std::nullopt;
  if (std::abs(box.x) > 100000 || std::abs(box.y) > 100000) return std::nullopt;
  return box;
}

std::string WindowPlacement::Format(const ScreenBox& box) {
  return std::to_string(box.x) + "," + std::to_string(box.y) + "," + std::to_string(box.w) + "," +
         std::to_string(box.h);
}

}  // namespace letterfall::app
