#pragma once
// MaskScale: when it starts, stretches mask1's height by the screen factor
// k (1080 / screen width on screens wider than 1080:1920, else screen
// height / 1920) and moves mask2 up to that new height.
#include "engine/Node.h"

namespace letterfall {

class MaskScale : public engine::Node {
 public:
  MaskScale() : engine::Node("MaskScale") {}

  engine::NodeRef<engine::Node> mask1;
  engine::NodeRef<engine::Node> mask2;

  static float Factor(float screenWidth, float screenHeight);

 protected:
  void OnStart() override;
};

}  // namespace letterfall
