#pragma once
// The loading screen: a night-to-dawn backdrop with one of two waterfall
// pictures (the first hidden on screens wider than 9:16, else the second),
// the game's title and the loading bar that GameConfig fills. Drawn above
// the main screen set until that set takes over. Owned by the World's tree.
#include <array>

#include "engine/Label.h"
#include "engine/ParticleEmitter.h"
#include "engine/RoundedRect.h"

namespace letterfall {

class LoadingView : public engine::Node {
 public:
  // screenAspect: width / height of the screen.
  explicit LoadingView(float screenAspect);

  // Fill of the bar, 0 to 1.
  void SetProgress(float progress);
  engine::RoundedRect* progressBar() const { return fill_; }
  std::array<engine::Node*, 2> waterFall{};
  // Water falling down each strip, and the spray where it lands.
  std::array<engine::ParticleEmitter*, 2> waterDrops{};
  engine::ParticleEmitter* spray = nullptr;

 private:
  engine::RoundedRect* fill_ = nullptr;
};

}  // namespace letterfall
