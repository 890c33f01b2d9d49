#pragma once
// The video button of the play screen ("VideoButton", "+ 25"): shown while a
// rewarded video is loaded and the configuration is ready, hidden when a
// video starts or the button is tapped; a video it started sends its coins
// flying to the counter. Owned by the play screen; the advert policy, the
// event hub and the store's context outlive it.

#include "engine/Label.h"
#include "engine/Signal.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;
class StoreContext;

class RewardVideoBtn : public UIViewButton {
 public:
  // The coins fly to `coinTarget` (the counter).
  RewardVideoBtn(ADClient& ads, GUIEventHandler& events, StoreContext& store,
                 engine::Node* coinTarget);

  engine::Label* rewardText = nullptr;
  engine::Node* coinRect = nullptr;
  bool Shown() const { return shown_; }

  void OnRewardBtnClick();
  void EnableRewardBtn();
  void DisableRewardBtn();
  void PlayAddCoinAnim_RewardBtn();

 protected:
  void OnStart() override;

 private:
  void SetShown(bool shown);

  ADClient& ads_;
  GUIEventHandler& hub_;
  StoreContext& store_;
  engine::Node* coinTarget_;
  bool shown_ = false;
  engine::ScopedConnections events_;
};

}  // namespace letterfall
