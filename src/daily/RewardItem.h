#pragma once
// The look of one month milestone box: a gift box with its star count, a
// glow while it can be collected, a tick once it was. Only a collectable
// box takes taps. Owned by the milestone panel.
#include <array>

#include "engine/Label.h"
#include "engine/Node.h"
#include "screens/UIViewButton.h"

namespace letterfall {

// Gives a button's face, shadow and pressed look the same corner radius.
void SetButtonCorners(UIViewButton& button, float radius);

enum class RewardState { CantReceive = 0, CanReceive = 1, Received = 2 };

class RewardItem : public engine::Node {
 public:
  RewardItem(int index, int coins);

  int Index = 0;
  engine::Node* rt = nullptr;           // the box picture
  std::array<engine::Node*, 2> Flag{};  // [0] received tick, [1] collectable glow
  UIViewButton* RewardBtn = nullptr;
  engine::Label* starsText = nullptr;  // the milestone's star count
  RewardState State = RewardState::CantReceive;

  void SetReceived();
  void SetCanReceive();
  void SetCantReceive();
  // A collectable box turns received.
  void OnDailyRewardClick();

 private:
  void Show(RewardState state, bool tick, bool glow);
};

}  // namespace letterfall
