/*
 * Turns the drawn node tree into a list of problem lines by comparing boxes in output pixels. The
 * items are used in draw order, so an item's index doubles as its depth: the last big touchable
 * node sets where checking starts, and a later index means in front. The touch areas and obstacles
 * collected from there are first compared with each other, then with the ink of each label. The
 * text half needs a loaded FontLibrary; without one only the touch overlaps are reported.
 */
#include "app/tools/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/DrawOrder.h"
#include "engine/Label.h"
#include "engine/TextMetrics.h"
#include "engine/render/FontLibrary.h"

namespace letterfall::app {

namespace {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y down
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
};

// Takes all four corners because a turned node can have its extremes at any of them, and because
// the y axis may flip on the way to pixels. The result is the upright box around the node, which
// is larger than the node itself when it is turned.
Box PixelBox(const engine::Node& node, const engine::Rect& local,
             const engine::CanvasMapping& mapping) {
  const engine::Vector2 corners[] = {local.Min(),
                                     local.Max(),
                                     {local.x, local.y + local.height},
                                     {local.x + local.width, local.y}};
  Box box;
  bool first = true;
  for (const engine::Vector2& corner : corners) {
    engine::Vector2 p = mapping.ToPixels(node.TransformPoint(corner));
    // The first corner seeds the box; starting from the zeros of Box would stretch every result to
    // the pixel origin.
    if (first) box = {p.x, p.y, p.x, p.y};
    first = false;
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

// How far two boxes lie over each other, the smaller of width and height.
float Overlap(const Box& a, const Box& b) {
  // Spans of 0 to 10 and 7 to 20 share 3 pixels. For boxes that lie apart the result is negative,
  // so callers can compare it with a threshold directly.
  float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
  float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return std::min(w, h);
}

// The same for two touch areas: round keys and buttons are hit as circles
// (the circle in their box), so boxes meeting at the corners do not count.
float TouchOverlap(const engine::Node& a, const Box& boxA, const engine::Node& b, const Box& boxB) {
  if (a.hitShape == engine::HitShape::Circle && b.hitShape == engine::HitShape::Circle) {
    // Half the difference of the summed edges is the distance between the centres. Two circles of
    // radius 20 with centres 35 pixels apart overlap by 20 + 20 - 35 = 5; a negative result means
    // a gap.
    const float dx = (boxA.x0 + boxA.x1 - boxB.x0 - boxB.x1) * 0.5f;
    const float dy = (boxA.y0 + boxA.y1 - boxB.y0 - boxB.y1) * 0.5f;
    const float ra = std::min(boxA.Width(), boxA.Height()) * 0.5f;
    const float rb = std::min(boxB.Width(), boxB.Height()) * 0.5f;
    return ra + rb - std::sqrt(dx * dx + dy * dy);
  }
  return Overlap(boxA, boxB);
}

// A node and its own ancestors or descendants are expected to share space, as a caption does with
// the button it sits in, so such pairs are left out of the comparisons.
bool Related(const engine::Node& a, const engine::Node& b) {
  return &a == &b || a.IsDescendantOf(&b) || b.IsDescendantOf(&a);
}

std::string Describe(const engine::Node& node) {
  std::string path = node.Name();
  if (const engine::Node* parent = node.Parent()) path = parent->Name() + "/" + path;
  return path;
}

// Cuts after 40 bytes and turns line breaks into spaces, so that each problem stays on one line.
std::string Quote(const std::string& text) {
  std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
  for (char& c : shown)
    if (c == '\n') c = ' ';
  return "\"" + shown + "\"";
}

std::string Pixels(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

}  // namespace

std::vector<std::string> LayoutCheck::Problems(const engine::Node& root,
                                               const engine::CanvasMapping& mapping,
                                               const std::vector<const engine::Node*>& obstacles) {
  std::vector<std::string> problems;
  // The cast gives null when the current metrics are not a FontLibrary; the text checks further
  // down depend on it.
  const auto* fonts = dynamic_cast<const engine::FontLibrary*>(&engine::TextMetrics::Current());
  std::vector<engine::DrawItem> items = engine::DrawOrder::Collect(root);
  const Box window = PixelBox(root, root.GetRect(), mapping);
  const engine::Vector2 seen = mapping.VisibleSize();
  // The visible size is in canvas units, so the scale goes in twice, once for each side, to give
  // an area in pixels.
  const float screenArea = seen.x * seen.y * mapping.scale * mapping.scale;
  // In front of the last touchable node that covers (nearly) the whole
  // screen: a popup's backdrop, an advert.
  size_t front = 0;
  // No break on a match: each later blocker overrides the earlier one, and i + 1 leaves the
  // blocker itself out of what is checked.
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::Node& node = *items[i].node;
    if (!node.touchable || items[i].opacity <= 0.01f) continue;
    Box box = PixelBox(node, node.GetRect(), mapping);
    if (box.Width() * box.Height() >= 0.8f * screenArea) front = i + 1;
  }
  struct Touch {
    const engine::Node* node;
    Box box;
  };
  std::vector<Touch> touches;
  for (size_t i = front; i < items.size(); ++i) {
    const engine::Node& node = *items[i].node;
    if (!node.touchable || node.IsDestroying() || items[i].opacity <= 0.01f) continue;
    Box box = PixelBox(node, node.GetRect(), mapping);
    if (box.Width() < 1 || box.Height() < 1) continue;
    touches.push_back({&node, box});
  }
  for (const engine::Node* node : obstacles) {
    if (!node || !node->ActiveInHierarchy()) continue;
    bool drawn = false;
    // An obstacle behind the blocker, or faded out, does not count; it must be found among the
    // items from front onwards.
    for (size_t i = front; i < items.size() && !drawn; ++i)
      drawn = items[i].node == node && items[i].opacity > 0.01f;
    if (drawn) touches.push_back({node, PixelBox(*node, node->GetRect(), mapping)});
  }
  for (size_t a = 0; a < touches.size(); ++a) {
    // Obstacles that cannot be touched share this list for the sake of the text check and are
    // passed over here.
    if (!touches[a].node->touchable) continue;
    for (size_t b = a + 1; b < touches.size(); ++b) {
      if (!touches[b].node->touchable || Related(*touches[a].node, *touches[b].node)) continue;
      const float overlap =
          TouchOverlap(*touches[a].node, touches[a].box, *touches[b].node, touches[b].box);
      if (overlap > kSlackPixels)
        problems.push_back("touch areas overlap by " + Pixels(overlap) + " px: " +
                           Describe(*touches[a].node) + " and " + Describe(*touches[b].node));
    }
  }
  // Text can be measured only with real fonts, but the touch overlaps found so far are still
  // returned.
  if (!fonts || !fonts->Loaded()) return problems;
  for (size_t i = front; i < items.size(); ++i) {
    const auto* label = dynamic_cast<const engine::Label*>(items[i].node);
    if (!label || label->text.empty() || items[i].opacity <= 0.05f) continue;
    if (label->style.face == engine::FontFace::Icons) continue;
    const engine::Rect rect = label->GetRect();
    if (rect.width <= 1 || rect.height <= 1) continue;
    const Box box = PixelBox(*label, rect, mapping);
    // Off the window (a list scrolled away, a slide-in waiting outside).
    if (Overlap(box, window) <= 0) continue;
    // Pixels per unit of the label's own rectangle, with the scales of its parents included: a
    // rectangle 100 units wide drawn 150 pixels wide gives 1.5.
    const float scale = box.Width() / rect.width;
    engine::TextLayout layout =
        fonts->Layout(label->style, label->text, scale, box.Width(), box.Height());
    const std::string what = Describe(*label) + " " + Quote(label->text);
    // Width and height are judged separately; passing the box by more than the slack in one of
    // them is enough.
    if (layout.width > box.Width() + kSlackPixels || layout.height > box.Height() + kSlackPixels) {
      problems.push_back("text overflows its box (" + Pixels(layout.width) + "x" +
                         Pixels(layout.height) + " in " + Pixels(box.Width()) + "x" +
                         Pixels(box.Height()) + "): " + what);
    }
    // Zero stands for no run with visible characters. Runs of blanks are skipped, as their size
    // cannot be seen.
    int smallest = 0;
    for (const engine::TextRun& run : layout.runs)
      if (run.text.find_first_not_of(" \t") != std::string::npos)
        smallest = smallest == 0 ? run.pixelSize : std::min(smallest, run.pixelSize);
    if (smallest > 0 && static_cast<float>(smallest) < kReadablePixels)
      problems.push_back("text drawn at " + std::to_string(smallest) + " px: " + what);
    // The ink, as aligned in the box, against the buttons it does not belong to.
    Box ink{box.x1, box.y1, box.x0, box.y0};
    // The ink box starts inside out, so the first visible run sets all four sides. A run 20 pixels
    // tall at y 100 counts as ink from 104 to 116.
    for (const engine::TextRun& run : layout.runs) {
      if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
      // The run's box is a full line tall; the letters fill its middle.
      ink = {std::min(ink.x0, box.x0 + run.x), std::min(ink.y0, box.y0 + run.y + run.height * 0.2f),
             std::max(ink.x1, box.x0 + run.x + run.width),
             std::max(ink.y1, box.y0 + run.y + run.height * 0.8f)};
    }
    // Still inside out means that no run had visible characters, so there is nothing a button
    // could cover. This also keeps the bounds of the clamp on x below in order.
    if (ink.x1 <= ink.x0) continue;
    for (const Touch& touch : touches) {
      if (Related(*label, *touch.node)) continue;
      // A text drawn in front of a button it is not part of is a caption
      // placed on purpose (a badge, a price); one behind it is covered.
      bool behind = false;
      // Looks only at items drawn after the label; finding the button there means that it lies
      // over the text.
      for (size_t j = i + 1; j < items.size() && !behind; ++j) behind = items[j].node == touch.node;
      float overlap = Overlap(ink, touch.box);
      if (touch.node->hitShape == engine::HitShape::Circle) {
        // How deep the ink reaches into the circle.
        const float cx = (touch.box.x0 + touch.box.x1) * 0.5f;
        const float cy = (touch.box.y0 + touch.box.y1) * 0.5f;
        // Clamping the centre to the ink box gives the ink's nearest point. With a radius of 30
        // and that point 25 pixels away the ink reaches in by 5; a centre inside the ink gives the
        // full radius.
        const float nx = std::clamp(cx, ink.x0, ink.x1), ny = std::clamp(cy, ink.y0, ink.y1);
        overlap = std::min(touch.box.Width(), touch.box.Height()) * 0.5f -
                  std::sqrt((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy));
      }
      if (behind && overlap > kSlackPixels)
        problems.push_back("text runs under " + Describe(*touch.node) + " by " + Pixels(overlap) +
                           " px: " + what);
    }
  }
  return problems;
}

}  // namespace letterfall::app
