/*
 * Quits through the current device on back, but drops the tap while the scene manager reports a
 * scene change.
 */
#include "screens/HomeStateMachine.h"

#include "engine/Device.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void HomeStateMachine::OnBackBtnTap() {
  ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
  if (manager && manager->isChangingScene) return;
  if (engine::Device* device = engine::Device::Current()) device->Quit();
}

}  // namespace letterfall
