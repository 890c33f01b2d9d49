#pragma once
// DynamicBirdController: now and then, sends one of its bird effects across
// an animated background: about every 33 s (give or take a tenth), a bird
// effect picked at random is restarted. Owned by its background; the bird
// effects are its children or siblings, listed in `crowd`.
#include <vector>

#include "engine/Node.h"
#include "presentation/BirdFlock.h"

namespace letterfall {

class DynamicBirdController : public engine::Node {
 public:
  static constexpr double playInterval = 33.0;
  static constexpr double randomIntervalBiasWeight = 0.1;

  DynamicBirdController() : Node("DynamicBirdController") {}

  std::vector<BirdFlock*> crowd;
  double nextPlayTime = 0.0;

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;
};

}  // namespace letterfall
