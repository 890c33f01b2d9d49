#pragma once
// A star polygon inscribed in the node's rect, first point straight up.
// `innerRatio` is the inner radius over the outer one (about 0.45 for a
// classic five-pointed star; 1 gives a regular polygon of 2 x points sides).
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Paint.h"

namespace engine {

class Star : public Node {
 public:
  explicit Star(std::string name = "Star", Paint paint = {}, int points = 5)
      : Node(std::move(name)), paint(paint), pointCount(points) {}

  Paint paint;
  int pointCount = 5;
  float innerRatio = 0.45f;

  // The outline in local space (2 x pointCount vertices).
  std::vector<Vector2> Outline() const;
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
