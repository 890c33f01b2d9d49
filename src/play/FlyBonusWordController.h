#pragma once
// FlyBonusWordController: a found bonus word flies from above the tray into
// the bonus-word button along a curve (16 steps of 0.025 s), shrinking on
// the way; the button's badge updates when it arrives. It counts as a
// flying word (WordFlying, then WordStopFlying) for 0.4 s. Lives with the play screen;
// registered as Instance.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

namespace letterfall {

class FlyBonusWordController : public engine::SingleInstance<FlyBonusWordController> {
 public:
  static constexpr int kSegments = 8;
  static constexpr double kShrinkDelay = 0.15;

  FlyBonusWordController();

  // A word takes off, and has landed (the scene manager counts flying words).
  engine::Sink<void()> WordFlying() { return wordFlying_.AsSink(); }
  engine::Sink<void()> WordStopFlying() { return wordStopFlying_.AsSink(); }

  engine::Label* bonusWordText = nullptr;
  double eachDuration = 0.025;

  void OnFoundNewBonusWord(const std::string& word, engine::Node* target,
                           std::function<void()> callback);

 private:
  engine::Signal<void()> wordFlying_;
  engine::Signal<void()> wordStopFlying_;
  engine::Sequence flight_;
};

}  // namespace letterfall
