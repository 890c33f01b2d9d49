#pragma once
// ScreenColumn: where a layer of screens stands on a canvas of any shape.
// Screens are laid out for a phone: on a canvas wider than 1080 units (tablets,
// desktop windows) a layer is a 1080-wide column down the middle, on a
// taller one it takes the whole height. A screen that arranges itself for
// the shape (the play screen) may give the layer another frame while it
// shows. Stateless; it sets the node's rectangle only.
#include "engine/Node.h"

namespace letterfall {

struct ScreenColumn {
  static constexpr float kWidth = 1080;

  // The node becomes the middle column, as high as its parent.
  static void Column(engine::Node& node);
  // The node becomes a frame of `size` frame units, `scale` canvas units per
  // frame unit, its centre `centreX` to the right of its parent's centre.
  static void Frame(engine::Node& node, engine::Vector2 size, float scale, float centreX);
};

}  // namespace letterfall
