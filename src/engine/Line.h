#pragma once
// A polyline of straight segments through points in the node's local space,
// `width` canvas units wide with round joins (the swipe stroke).
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Line : public Node {
 public:
  explicit Line(std::string name = "Line") : Node(std::move(name)) {}

  std::vector<Vector2> points;
  float width = 16.0f;
  Color lineColor = Color::White();
  bool closed = false;

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
