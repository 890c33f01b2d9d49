#pragma once
// The daily calendar's state: back goes home.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class CalendarStateMachine : public UISceneStateMachine {
 public:
  explicit CalendarStateMachine(std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::Calendar, std::move(controller)) {}
  void OnBackBtnTap() override;
};

}  // namespace letterfall
