#pragma once
// StarBtn: the star badge of the home screen, with the player's points total
// counted up by its BrilliancePointText. It pops in each time the home screen
// shows (its keyframe scale plays on activation) and shrinks away as the home
// view starts to disappear. Lives on the home screen's canvas, which owns it.
#include <functional>

#include "engine/Node.h"

namespace letterfall {

class BrilliancePointText;

class StarBtn : public engine::Node {
 public:
  static constexpr double kShrinkDuration = 0.15;

  explicit StarBtn(std::function<bool()> configReady = {});

  engine::Node* rt = nullptr;  // the badge that shrinks
  BrilliancePointText* points = nullptr;

  // The home view starts to disappear.
  void OnHomeDisappear();

 protected:
  void OnCreate() override;

 private:
  std::function<bool()> configReady_;
};

}  // namespace letterfall
