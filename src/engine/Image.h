#pragma once
// A picture from a PNG resource drawn into the node's rect, tinted by the
// node's colour; `fillAmount` shows only part of it (progress bars, radial
// timers).
#include <string>

#include "engine/DrawContext.h"
#include "engine/Node.h"

namespace engine {

class Image : public Node {
 public:
  explicit Image(std::string name = "Image", std::string sprite = {})
      : Node(std::move(name)), sprite(std::move(sprite)) {}

  std::string sprite;  // resource name without extension ("Textures/coin")
  std::string file;    // or a PNG file outside the resources (see ImageDraw)
  uint64_t fileVersion = 0;
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillFromEnd = false;
  bool preserveAspect = false;

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
