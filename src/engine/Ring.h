#pragma once
// A ring inscribed in the node's rect: outer radius half the shorter side,
// `thickness` canvas units wide (selection outlines, the tray's rim).
#include <string>

#include "engine/Node.h"
#include "engine/Paint.h"

namespace engine {

class Ring : public Node {
 public:
  explicit Ring(std::string name = "Ring", Paint paint = {}, float thickness = 8.0f)
      : Node(std::move(name)), paint(paint), thickness(thickness) {
    hitShape = HitShape::Circle;
  }

  Paint paint;
  float thickness = 8.0f;

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
