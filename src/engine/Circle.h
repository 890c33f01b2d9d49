#pragma once
// A filled circle (an ellipse when its rect is not square), solid or
// gradient (radial gradients give round keys and buttons their depth).
#include <string>

#include "engine/Node.h"
#include "engine/Paint.h"

namespace engine {

class Circle : public Node {
 public:
  explicit Circle(std::string name = "Circle", Paint paint = {})
      : Node(std::move(name)), paint(paint) {
    hitShape = HitShape::Circle;
  }

  Paint paint;
  float softness = 0.0f;

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
