#pragma once
// The level-completion screen's controller: fades the screen in and out,
// starts CompleteGameView's sequence when it appears, and lifts the bottom
// area when the cross-promotion strip is pushed. The dictionary button opens
// the main dictionary. Registered as Instance; owned by the screens layer.
#include <functional>

#include "engine/SingleInstance.h"
#include "progression/CompleteGameView.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class CompleteLevelViewController
    : public engine::SingleInstance<CompleteLevelViewController, ProgressionScreen> {
 public:
  struct Sources {
    CompleteGameView::Sources view;
    std::function<void()> showBackground;
    std::function<void(const std::string&)> analytics;       // "DailyChallengeDone"
    std::function<int()> pushCrossPromotion;                 // PushManager.Push
    std::function<void()> pullCrossPromotion;                // PushManager.Pull
    std::function<void(bool)> setBannerPM;                   // ADClient.SetBannerPM
    std::function<void()> setOriPos, upByPush, resetByPull;  // the bottom area
    std::function<void()> openMainDictionary;
  };

  explicit CompleteLevelViewController(Sources sources);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void OnDictionaryBtnTap() {
    if (sources_.openMainDictionary) sources_.openMainDictionary();
  }
  CompleteGameView* view() const { return view_; }
  bool liftedByPush() const { return lifted_; }

 protected:
  void OnCreate() override;

 private:
  Sources sources_;
  CompleteGameView* view_ = nullptr;
  bool lifted_ = false;
};

}  // namespace letterfall
