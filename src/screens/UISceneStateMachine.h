#pragma once
// The state of one screen in the scene flow: bound to the screen's view
// controller, it enters (the controller appears 0.1 s later) and leaves (the
// controller disappears at once, then the next state enters). Every state
// machine answers the back button. Created on first use by the scene
// manager and kept for the whole run; owns its view-controller adapter.
#include <memory>

#include "screens/IViewControllerDelegate.h"
#include "screens/SceneButtonHandlers.h"
#include "screens/SceneType.h"

namespace letterfall {

class UISceneStateMachine : public IBack {
 public:
  static constexpr double kAppearDelay = 0.1;

  UISceneStateMachine(SceneType type, std::unique_ptr<IViewControllerDelegate> viewController);
  ~UISceneStateMachine() override = default;

  SceneType type;
  IViewControllerDelegate* viewController() const { return viewController_.get(); }
  void SetViewController(std::unique_ptr<IViewControllerDelegate> controller) {
    viewController_ = std::move(controller);
  }
  UISceneStateMachine* FromState = nullptr;
  UISceneStateMachine* ToState = nullptr;

  virtual void EnterFrom(UISceneStateMachine* fromState);
  virtual void Next();
  virtual void LeaveTo(UISceneStateMachine* toState);

  // A screen without its own back rule ignores the back button.
  void OnBackBtnTap() override {}

 private:
  std::unique_ptr<IViewControllerDelegate> viewController_;
};

}  // namespace letterfall
