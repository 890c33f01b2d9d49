#include "screens/HomeStateMachine.h"

#include "engine/Device.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

void HomeStateMachine::OnBackBtnTap() {
  ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
  if (manager && manager->isChangingScene) return;
  // A window closing at once on a key looks like a crash: ask first.
  if (UIViewController* views = UIViewController::Instance; views && views->quitQuestion) {
    views->quitQuestion->SetActive(true);
    return;
  }
  if (engine::Device* device = engine::Device::Current()) device->Quit();
}

}  // namespace letterfall
