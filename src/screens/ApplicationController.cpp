/*
 * Gathers platform pause, quit and back-key input and passes it on as signals or screen actions.
 * OnStart makes the subscriptions, OnUpdate polls the back key, and scene switches drive the
 * escape switch that HandleBackKey checks first.
 */
#include "screens/ApplicationController.h"

#include "engine/Device.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

ApplicationController::ApplicationController(ApplicationSceneManager& scenes,
                                             UIViewController& views)
    : SingleInstance("ApplicationController"), scenes_(scenes), views_(views) {}

void ApplicationController::OnStart() {
  connections_ += scenes_.onPresentingSceneChange.Connect([this](SceneType, SceneType) {
    // Dropping the pending call makes the 0.7 s run from the latest switch; otherwise an earlier
    // timer would re-enable the key too soon.
    CancelInvoke("EnableEscape");
    SetDisableEscape(true);
    Invoke("EnableEscape", kEscapePauseAfterSwitch, [this] { EnableEscape(); });
  });
  if (engine::Device* device = engine::Device::Current()) {
    connections_ +=
        device->onApplicationPause.Connect([this](bool paused) { OnApplicationPause(paused); });
  }
  if (engine::World* world = GetWorld()) {
    connections_ += world->onApplicationQuit.Connect([] { AboutToQuit = true; });
  }
}

void ApplicationController::OnDestroy() { onAppQuitAction.Raise(); }

void ApplicationController::SetDisableEscape(bool value) {
  // Stored before the signal is raised, so a listener that sets it again, as
  // DisableApplicationEscape does, has its value kept.
  disableEscape_ = value;
  onDisableEscapeValueChanged.Raise(value);
}

void ApplicationController::Close() {
  if (engine::Device* device = engine::Device::Current()) device->Quit();
}

void ApplicationController::Cancel() {
  if (engine::World* world = GetWorld()) world->GetClock().SetTimeScale(1.0);
}

void ApplicationController::OnUpdate(float) {
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  if (input && input->BackWentDown()) HandleBackKey();
}

void ApplicationController::HandleBackKey() {
  if (disableEscape_) return;
  // Popups come before the completion check, so back still closes one after the last word is
  // found.
  if (views_.TryHidePresentingView()) return;
  if (scenes_.isLevelCompleted) return;
  if (UISceneStateMachine* fsm = scenes_.PresentingSceneFSM()) fsm->OnBackBtnTap();
}

void ApplicationController::OnApplicationPause(bool paused) {
  if (paused) {
    onAppPauseAction.Raise();
    wentToBackground_.Raise();
    return;
  }
  cameBack_.Raise();
  // The advert flag covers one return and is then cleared. With no advert, the first return finds
  // pauseCnt at 0 and stays silent, and the second finds 1 and raises playerReturned_; advert
  // returns count too.
  if (applicationPauseByAd) {
    applicationPauseByAd = false;
  } else if (pauseCnt > 0) {
    playerReturned_.Raise();
  }
  ++pauseCnt;
}

}  // namespace letterfall
