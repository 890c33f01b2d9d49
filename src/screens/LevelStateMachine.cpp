/*
 * Sends back to the chapter selection through the scene manager; without a manager the tap is
 * dropped.
 */
#include "screens/LevelStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void LevelStateMachine::OnBackBtnTap() {
  if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance)
    manager->SwitchToSelectChapterScene();
}

}  // namespace letterfall
