#pragma once
// The store's state: no switch presents it and back does nothing.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class IAPStateMachine : public UISceneStateMachine {
 public:
  explicit IAPStateMachine(std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::IAP, std::move(controller)) {}
  void OnBackBtnTap() override {}
};

}  // namespace letterfall
