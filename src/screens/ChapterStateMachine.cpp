/*
 * Requests home on back and, in Next, calls the view controller's appearance directly; a machine
 * without a controller skips it.
 */
#include "screens/ChapterStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void ChapterStateMachine::OnBackBtnTap() { scenes_.SwitchToHomeScene(); }

void ChapterStateMachine::Next() {
  if (IViewControllerDelegate* controller = viewController()) controller->ViewWillAppear();
}

}  // namespace letterfall
