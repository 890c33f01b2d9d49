#include "screens/HomeStateMachine.h"

#include "engine/Device.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

void HomeStateMachine::OnBackBtnTap() {
  if (scenes_.isChangingScene) return;
  engine::Device* device = engine::Device::Current();
  // A web page cannot quit: back on the home screen stays there.
  if (device && !device->CanQuit()) return;
  // A window closing at once on a key looks like a crash: ask first.
  if (views_.quitQuestion) {
    views_.quitQuestion->SetActive(true);
    return;
  }
  if (device) device->Quit();
}

}  // namespace letterfall
