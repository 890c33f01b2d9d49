#pragma once
// Looks at the screen as drawn and lists what a player would see as broken:
// a text that does not fit its box even after the engine shrank or wrapped
// it, a text set below a readable pixel size, a text running under a button
// or the coin counter it does not belong to, and two touchable rectangles
// lying over each other. Only what is in front of the front-most full-screen
// blocker (a popup's backdrop) counts, as only that can be seen and touched.
// Used by the script driver's `check layout`; holds nothing between calls.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/render/CanvasMapping.h"

namespace letterfall::app {

class LayoutCheck {
 public:
  // Smallest pixel size a text may be drawn at.
  static constexpr float kReadablePixels = 8.0f;
  // Overlaps smaller than this many pixels either way are rounding and shadows.
  static constexpr float kSlackPixels = 2.0f;

  // `obstacles`: nodes a text must not run under besides touchable ones
  // (the coin counter). One line per problem; empty when all is well.
  static std::vector<std::string> Problems(const engine::Node& root,
                                           const engine::CanvasMapping& mapping,
                                           const std::vector<const engine::Node*>& obstacles);
};

}  // namespace letterfall::app
