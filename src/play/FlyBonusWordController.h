#pragma once
// FlyBonusWordController: a found bonus word flies from above the tray into
// the bonus-word button along a curve (16 steps of 0.025 s), shrinking on
// the way; the button's badge updates when it arrives. The scene manager
// counts it as a flying word for 0.4 s. Lives with the play screen;
// registered as Instance.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

namespace letterfall {

class FlyBonusWordController : public engine::SingleInstance<FlyBonusWordController> {
 public:
  static constexpr int kSegments = 8;
  static constexpr double kShrinkDelay = 0.15;

  struct Sources {
    std::function<void()> onWordFlying;
    std::function<void()> onWordStopFlying;
  };

  explicit FlyBonusWordController(Sources sources = {});

  engine::Label* bonusWordText = nullptr;
  double eachDuration = 0.025;

  void OnFoundNewBonusWord(const std::string& word, engine::Node* target,
                           std::function<void()> callback);

 private:
  Sources sources_;
  engine::Sequence flight_;
};

}  // namespace letterfall
