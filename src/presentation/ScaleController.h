#pragma once
// ScaleController: sets the element it is placed under to a fixed local
// scale when it starts (a layout-time size correction).
#include "engine/Node.h"

namespace letterfall {

class ScaleController : public engine::Node {
 public:
  ScaleController() : engine::Node("ScaleController") {}
  engine::Vector2 Scale{1, 1};  // x, y (z is always 1 in 2D)

 protected:
  void OnStart() override {
    if (Parent()) Parent()->localScale = Scale;
  }
};

}  // namespace letterfall
