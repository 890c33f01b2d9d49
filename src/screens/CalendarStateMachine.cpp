/*
 * Hands a back tap to the scene manager; without a manager instance the tap does nothing.
 */
#include "screens/CalendarStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void CalendarStateMachine::OnBackBtnTap() {
  if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance)
    manager->SwitchToHomeScene();
}

}  // namespace letterfall
