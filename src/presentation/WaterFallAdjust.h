#pragma once
// WaterFallAdjust: when it starts, on screens at least as wide as 9:16
// (width / height >= 0.5625), stretches the spray and every waterfall strip
// by 1080 / screen width in height, and lets each strip's particles live
// (1920 - the waterfall canvas's height) * 0.1 / 100 seconds longer, so the
// water still reaches the pool on a wide screen. Narrower screens keep the
// designed sizes.
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleEmitter.h"

namespace letterfall {

class WaterFallAdjust : public engine::Node {
 public:
  WaterFallAdjust() : engine::Node("WaterFallAdjust") {}

  engine::NodeRef<engine::Node> sprayTrans;
  std::vector<engine::NodeRef<engine::ParticleEmitter>> waterfallTrans;
  engine::NodeRef<engine::Node> waterfallCanvas;

  // Applies the adjustment for a screen of that size (OnStart asks the device).
  void Adjust(engine::Vector2 screen);

 protected:
  void OnStart() override;
};

}  // namespace letterfall
