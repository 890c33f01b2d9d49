#include "screens/ApplicationController.h"

#include "engine/Device.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

ApplicationController::ApplicationController(Sources sources)
    : RegisteredInstance("ApplicationController"), sources_(std::move(sources)) {}

void ApplicationController::OnStart() {
  if (ApplicationSceneManager* scenes = ApplicationSceneManager::Instance) {
    connections_ += scenes->onPresentingSceneChange.Connect([this](SceneType, SceneType) {
      CancelInvoke("EnableEscape");
      SetDisableEscape(true);
      Invoke("EnableEscape", kEscapePauseAfterSwitch, [this] { EnableEscape(); });
    });
  }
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
  UIViewController* views = UIViewController::Instance;
  if (views && views->TryHidePresentingView()) return;
  ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
  if (!scenes || scenes->isLevelCompleted) return;
  if (UISceneStateMachine* fsm = scenes->PresentingSceneFSM()) fsm->OnBackBtnTap();
}

void ApplicationController::OnApplicationPause(bool paused) {
  if (paused) {
    onAppPauseAction.Raise();
    if (sources_.configReady && sources_.configReady() && sources_.rescheduleNotifications) {
      sources_.rescheduleNotifications();
    }
    return;
  }
  if (sources_.cancelNotifications) sources_.cancelNotifications();
  if (applicationPauseByAd) {
    applicationPauseByAd = false;
  } else if (pauseCnt > 0 && sources_.tryInterstitial) {
    sources_.tryInterstitial();
  }
  ++pauseCnt;
}

}  // namespace letterfall
