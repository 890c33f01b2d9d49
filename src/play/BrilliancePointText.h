#pragma once
// BrilliancePointText: the player's points total. Once the configuration is
// ready it shows the total, then counts up to each new total one step per
// frame: by 1 when the rise is at most 9, otherwise in 10 equal whole steps
// and a last step for the remainder. Registered as Instance.
#include <functional>

#include "engine/Label.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameData;

class BrilliancePointText : public engine::SingleInstance<BrilliancePointText> {
 public:
  // `data` outlives the counter.
  BrilliancePointText(GameData& data, engine::Label* pointText,
                      std::function<bool()> configReady = {});

  engine::Label* pointText;
  int Shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  void CountTo(int total);

  GameData& data_;
  std::function<bool()> configReady_;
  bool following_ = false;
  int shown_ = 0;
  int target_ = 0;
  int step_ = 0;      // size of the equal steps
  int bigSteps_ = 0;  // equal steps left
  engine::Connection change_;
};

}  // namespace letterfall
