/*
 * Fits the design canvas into an output with one uniform scale and centres it, and reports which
 * canvas area is then visible.
 */
#include "engine/render/CanvasMapping.h"

namespace engine {

CanvasMapping CanvasMapping::Fit(int outputWidth, int outputHeight) {
  CanvasMapping mapping;
  // Sizes of zero or less count as 1, which keeps scale above 0 for the methods that divide by it.
  float width = outputWidth > 0 ? static_cast<float>(outputWidth) : 1.0f;
  float height = outputHeight > 0 ? static_cast<float>(outputHeight) : 1.0f;
  // At 1080 x 2400 the ratio 0.45 is below 0.5625, so scale is 1 and origin (0, 240); VisibleMin
  // gives (0, -240) and VisibleSize 1080 x 2400.
  bool matchWidth = width / height <= kDesignWidth / kDesignHeight;
  mapping.scale = matchWidth ? width / kDesignWidth : height / kDesignHeight;
  mapping.outputHeight = height;
  mapping.origin = {(width - kDesignWidth * mapping.scale) * 0.5f,
                    (height - kDesignHeight * mapping.scale) * 0.5f};
  return mapping;
}

Vector2 CanvasMapping::VisibleMin() const { return {-origin.x / scale, -origin.y / scale}; }

Vector2 CanvasMapping::VisibleSize() const {
  float width = (origin.x * 2) / scale + kDesignWidth;
  float height = (origin.y * 2) / scale + kDesignHeight;
  return {width, height};
}

}  // namespace engine
