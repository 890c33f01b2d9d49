#pragma once
// The home screen's state: back asks whether to quit (or quits, when no
// quit question is built), unless a switch is still settling. The invite
// button does nothing here.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class HomeStateMachine : public UISceneStateMachine, public IInvite {
 public:
  explicit HomeStateMachine(std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::Home, std::move(controller)) {}
  void OnBackBtnTap() override;
  void OnInviteBtnTap() override {}
};

}  // namespace letterfall
