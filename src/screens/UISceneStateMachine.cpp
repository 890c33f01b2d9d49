/*
 * Passes control from one screen state to the next: LeaveTo makes the old controller disappear,
 * records the target and calls its EnterFrom, which schedules the new controller's appearance. A
 * null target just ends the old screen.
 */
#include "screens/UISceneStateMachine.h"

#include "engine/Log.h"

namespace letterfall {

UISceneStateMachine::UISceneStateMachine(SceneType sceneType,
                                         std::unique_ptr<IViewControllerDelegate> controller)
    : type(sceneType), viewController_(std::move(controller)) {}

void UISceneStateMachine::EnterFrom(UISceneStateMachine* fromState) {
  FromState = fromState;
  Next();
}

void UISceneStateMachine::Next() {
  IViewControllerDelegate* controller = viewController_.get();
  if (!controller) return;
  engine::Node* node = controller->ControllerNode();
  if (!node || !node->ActiveInHierarchy()) {
    // Without a live node there is nothing to wait on; appear at once.
    controller->ViewWillAppear();
    return;
  }
  // Cancelling first leaves one pending appearance when Next runs again within the delay. The call
  // holds the raw controller pointer, so the controller must live until then.
  node->CancelInvoke("ViewWillAppear");
  node->Invoke("ViewWillAppear", kAppearDelay, [controller] { controller->ViewWillAppear(); });
}

void UISceneStateMachine::LeaveTo(UISceneStateMachine* toState) {
  if (viewController_) viewController_->ViewWillDisappear();
  ToState = toState;
  if (toState) toState->EnterFrom(this);
}

}  // namespace letterfall
