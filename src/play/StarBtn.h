#pragma once
// StarBtn: the star badge of the home screen, with the player's points total
// counted up by its BrilliancePointText. The badge pops in each time the home
// screen shows (a keyframe scale played on activation) and shrinks away as
// the home view starts to disappear. Placed on the badge it animates, which
// the home screen's canvas owns.
#include <functional>

#include "engine/Label.h"
#include "engine/Node.h"

namespace letterfall {

class BrilliancePointText;
class GameData;

class StarBtn : public engine::Node {
 public:
  static constexpr double kShrinkDuration = 0.15;

  // `rt`: the badge; `pointText`: its label for the total; `data` outlives it.
  StarBtn(GameData& data, engine::Node* rt, engine::Label* pointText,
          std::function<bool()> configReady = {});

  engine::Node* rt;
  BrilliancePointText* points = nullptr;

  // The home view starts to disappear.
  void OnHomeDisappear();

 protected:
  void OnCreate() override;

 private:
  GameData& data_;
  engine::Label* pointText_;
  std::function<bool()> configReady_;
};

}  // namespace letterfall
