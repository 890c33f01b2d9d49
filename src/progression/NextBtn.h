#pragma once
// The completion screen's three button groups: next ("ContinueButton" with
// a "VideoButton" when a rewarded video is ready), collect the series
// reward ("CollectButton", "CollectVideoButton") and daily ("CalendarButton"),
// plus the coin shower from a button. Visible and interactive while its view
// is active. Owned by the completion screen.
#include <array>

#include "engine/Node.h"
#include "progression/ProgressionContext.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class NextBtn : public engine::Node {
 public:
  // The coins of the shower fly to `coinTarget` (the coin counter).
  NextBtn(const ScreensContext& context, engine::Node& coinTarget);

  void SetViewAsNext();
  void SetViewAsLevelCompleted() { SetViewAsNext(); }
  void SetViewAsCollectBonusLevelCompleted();
  void SetViewAsDaily();
  void PlayCoinAnimation(int place);
  void SetInteractive(bool interactive);
  bool Interactive() const { return interactive_; }

  std::array<engine::Node*, 3> BtnGroups{};
  std::array<UIViewButton*, 2> RewardAdBtns{};
  std::array<engine::Node*, 3> coinGeneratePlaces{};
  UIViewButton* continueButton = nullptr;
  UIViewButton* collectButton = nullptr;
  UIViewButton* dailyButton = nullptr;
  double duration = 0.4;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  void ShowOnly(int group);
  const ScreensContext& context_;
  engine::Node& coinTarget_;
  bool interactive_ = true;
};

}  // namespace letterfall
