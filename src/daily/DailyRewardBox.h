#pragma once
// One closed gift box of the daily gift: it pulses gently until the player
// taps it, then flashes, bounces, slides to the middle, starts to wobble
// and says it is open. The boxes not picked fade away. Owned by the gift
// popup, which gives every box the same drawn reward.
#include <string>

#include "engine/RoundedRect.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "screens/UIViewButton.h"
#include "services/ConfigClass.h"

namespace letterfall {

class DailyRewardBox : public engine::Node {
 public:
  static constexpr double kSlideDelay = 0.15;
  static constexpr double kSlide = 0.5;

  explicit DailyRewardBox(int index);

  engine::Signal<void(DailyRewardBox*)> onSelectSelfAsDailyReward;
  engine::Signal<void()> onOpenGiftBox;

  DailyRewardItem reward;
  UIViewButton* btn = nullptr;
  engine::Node* giftBoxMask = nullptr;  // the white flash
  engine::Tween rotateAnimation;
  engine::Tween scaleAnimation;  // the idle pulse

  void Select();
  void Abandon();
  void FadeOut();
  bool Picked() const { return picked_; }

 protected:
  void OnEnable() override;

 private:
  bool picked_ = false;
};

}  // namespace letterfall
