/*
 * Turns a back tap into a switch to the home screen and lets Next start the view's appearance
 * directly, each only if its receiver exists.
 */
#include "screens/ChapterStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void ChapterStateMachine::OnBackBtnTap() {
  if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance)
    manager->SwitchToHomeScene();
}

void ChapterStateMachine::Next() {
  if (IViewControllerDelegate* controller = viewController()) controller->ViewWillAppear();
}

}  // namespace letterfall
