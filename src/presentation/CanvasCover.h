#pragma once
// CanvasCover: placed under a screen's backdrop (a sky, a dimming shade), it
// keeps the backdrop as wide as the whole canvas, so that a screen laid out
// in the middle column of a wide window paints the window edge to edge.
// The backdrop's parent is taken to stand at the canvas centre, unscaled (a
// screen of a column layer). Its height still follows that parent.
#include "engine/Node.h"

namespace letterfall {

class CanvasCover : public engine::Node {
 public:
  CanvasCover() : engine::Node("CanvasCover") {}

 protected:
  void OnEnable() override { Cover(); }
  void OnUpdate(float) override { Cover(); }

 private:
  void Cover();
};

}  // namespace letterfall
