#pragma once
// A text node: UTF-8 text set in a TextStyle inside the node's rect. The
// node's colour tints the text colour. PreferredSize() measures the text
// with the installed TextMetrics, for layouts that size to their labels.
#include <string>

#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace engine {

class Label : public Node {
 public:
  explicit Label(std::string name = "Label", std::string text = {}, TextStyle style = {})
      : Node(std::move(name)), text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;

  // Width and height of the text; wrapped to the rect's width when style.wrap.
  Vector2 PreferredSize() const;
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
