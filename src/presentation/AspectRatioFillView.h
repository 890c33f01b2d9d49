#pragma once
// AspectRatioFillView: AspectScaleRect for a picture, with the picture's
// own proportions (its pixel size, set by the layout); does nothing for an
// element without a picture.
#include "presentation/AspectScaleRect.h"

namespace letterfall {

class AspectRatioFillView : public AspectScaleRect {
 public:
  AspectRatioFillView() : AspectScaleRect("AspectRatioFillView") {}
  engine::Vector2 pictureSize{};  // pixels; zero: no picture

 protected:
  float ContentRatio() const override {
    return pictureSize.x > 0 && pictureSize.y > 0 ? pictureSize.x / pictureSize.y : 0.0f;
  }
};

}  // namespace letterfall
