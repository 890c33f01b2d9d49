#pragma once
// The home screen's state: back asks whether to quit (or quits, when no
// quit question is built), unless a switch is still settling or the device
// cannot quit (a web page). The invite
// button does nothing here.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ApplicationSceneManager;
class UIViewController;

class HomeStateMachine : public UISceneStateMachine, public IInvite {
 public:
  HomeStateMachine(ApplicationSceneManager& scenes, UIViewController& views,
                   std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::Home, std::move(controller)),
        scenes_(scenes),
        views_(views) {}
  void OnBackBtnTap() override;
  void OnInviteBtnTap() override {}

 private:
  ApplicationSceneManager& scenes_;
  UIViewController& views_;
};

}  // namespace letterfall
