/*
 * Ties the calendar's view controller to the Calendar scene type through the base machine, and
 * overrides the back tap to request a switch from the scene manager.
 */
#pragma once
// The daily calendar's state: back goes home.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ApplicationSceneManager;

class CalendarStateMachine : public UISceneStateMachine {
 public:
  CalendarStateMachine(ApplicationSceneManager& scenes,
                       std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::Calendar, std::move(controller)), scenes_(scenes) {}
  void OnBackBtnTap() override;

 private:
  // Held by reference, so the manager must outlive this machine.
  ApplicationSceneManager& scenes_;
};

}  // namespace letterfall
