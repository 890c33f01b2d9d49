#pragma once
// The level-completion screen's controller: fades the screen in and out,
// starts CompleteGameView's sequence when it appears, and lifts the bottom
// area when the cross-promotion strip is pushed. The dictionary button opens
// the main dictionary. Registered as Instance; owned by the screens layer.
#include "engine/SingleInstance.h"
#include "progression/CompleteGameView.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class CompleteLevelViewController
    : public engine::SingleInstance<CompleteLevelViewController, ProgressionScreen> {
 public:
  struct Needs {
    const ScreensContext& context;
    ScreensDaily& daily;
    ScreensAnalytics& analytics;
    ScreensPromotion& promotion;  // the strip and the bottom area around it
    engine::Node& coinTarget;     // the coin counter
  };

  explicit CompleteLevelViewController(const Needs& needs);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void OnDictionaryBtnTap();
  CompleteGameView* view() const { return view_; }
  bool liftedByPush() const { return lifted_; }

 protected:
  void OnCreate() override;

 private:
  Needs needs_;
  CompleteGameView* view_ = nullptr;
  bool lifted_ = false;
};

}  // namespace letterfall
