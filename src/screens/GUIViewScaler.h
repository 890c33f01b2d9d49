#pragma once
// Scales a view to the width it was designed for: when the view starts,
// its x and y scale are multiplied by its current width / designedWidth.
#include "engine/Node.h"

namespace letterfall {

class GUIViewScaler : public engine::Node {
 public:
  explicit GUIViewScaler(std::string name = "GUIViewScaler") : Node(std::move(name)) {}
  float designedWidth = 1080;
  float scaleFactor = 1;

 protected:
  void OnStart() override {
    if (designedWidth <= 0) return;
    scaleFactor = Size().x / designedWidth;
    localScale = {localScale.x * scaleFactor, localScale.y * scaleFactor};
  }
};

}  // namespace letterfall
