#pragma once
// A filled rectangle node: solid or gradient, square or rounded corners,
// optionally soft-edged (shadows, glows) and partly filled from the left
// (progress bars). Fills its own rect transform.
#include <string>

#include "engine/Node.h"
#include "engine/Paint.h"

namespace engine {

class RoundedRect : public Node {
 public:
  explicit RoundedRect(std::string name = "RoundedRect", Paint paint = {}, float radius = 0)
      : Node(std::move(name)), paint(paint), cornerRadius(radius) {}

  Paint paint;
  float cornerRadius = 0.0f;
  float softness = 0.0f;
  float fillAmount = 1.0f;  // 0..1 of the width, from the left

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
