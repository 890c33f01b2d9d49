#pragma once
// AspectScaleRect: makes the element it is placed under cover the whole
// screen without distortion, when it starts. The content ratio is the
// element's own width / height (AspectRatioFillView uses its picture's).
// When the screen is at least as wide as the content, the element spans
// the full screen width and its height follows; otherwise the full height
// and its width follows; 2 units of overflow on every side. The element is
// centred on the screen (the visible canvas, which on screens of another
// shape is larger than the 1080 x 1920 design).
#include "engine/Node.h"

namespace letterfall {

class AspectScaleRect : public engine::Node {
 public:
  explicit AspectScaleRect(std::string name = "AspectScaleRect") : engine::Node(std::move(name)) {}

  // The rectangle of the given content ratio that covers the screen, in canvas units.
  static engine::Vector2 CoverSize(float contentRatio, engine::Vector2 screenPixels);
  // Applies the cover size to `element` (the screen size from the device).
  static void Fit(engine::Node& element, float contentRatio);

 protected:
  void OnStart() override;
  virtual float ContentRatio() const;
};

}  // namespace letterfall
