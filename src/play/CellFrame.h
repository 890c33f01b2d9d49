#pragma once
// CellFrame: the outline of a board cell (the attention and clue-select
// frame): a rounded rectangle stroked just inside the node's rect.
#include <string>

#include "engine/Node.h"

namespace letterfall {

class CellFrame : public engine::Node {
 public:
  explicit CellFrame(std::string name = "CellFrame") : Node(std::move(name)) {}

  float cornerRadius = 26.0f;
  float lineWidth = 7.0f;
  engine::Color lineColor = engine::Color::White();

  void Draw(engine::DrawContext& context) const override;
};

}  // namespace letterfall
