/*
 * Keeps a table of screens indexed by scene type and moves the presented state machine from one to
 * another. The SwitchTo methods obtain a machine, announce the view name through Switch and end in
 * SetPresentingSceneFSM, which applies the guards and raises the change signal. currentFSM_ points
 * into the table's machines, so replacing an entry must not destroy the presented one. The
 * background layer is faded separately from switching.
 */
#include "screens/ApplicationSceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace letterfall {

namespace {
size_t Index(SceneType type) { return static_cast<size_t>(type); }
}  // namespace

ApplicationSceneManager::ApplicationSceneManager(const PlayModes& modes)
    : SingleInstance("ApplicationSceneManager"), modes_(modes) {
  persistent = true;
}

void ApplicationSceneManager::RegisterScene(SceneType type, engine::Node* root,
                                            MachineFactory factory) {
  SceneEntry& entry = scenes_[Index(type)];
  entry.root = root;
  entry.factory = std::move(factory);
  // currentFSM_ is a raw pointer to the presented machine, so resetting that one would leave it
  // dangling. Others are dropped, and the next GetStateMachine call uses the new factory.
  if (entry.machine && entry.machine.get() != currentFSM_) entry.machine.reset();
}

engine::Node* ApplicationSceneManager::SceneRoot(SceneType type) const {
  return scenes_[Index(type)].root.Get();
}

bool ApplicationSceneManager::HasScene(SceneType type) const {
  return static_cast<bool>(scenes_[Index(type)].factory);
}

void ApplicationSceneManager::ActivateRoot(SceneType type) {
  if (engine::Node* root = SceneRoot(type)) root->SetActive(true);
}

UISceneStateMachine* ApplicationSceneManager::GetStateMachine(SceneType type) {
  SceneEntry& entry = scenes_[Index(type)];
  if (!entry.machine) {
    // The controller of a screen whose root never ran does not exist yet.
    ActivateRoot(type);
    if (entry.factory) entry.machine = entry.factory();
    if (!entry.machine) {
      engine::LogWarning("scene " + SceneTypeName(type) + " has no screen yet");
      entry.machine = std::make_unique<UISceneStateMachine>(type, nullptr);
    }
  }
  return entry.machine.get();
}

UISceneStateMachine* ApplicationSceneManager::PlayFSM() {
  // Clue mode alone is not enough: without a registered clue screen, play falls back to the normal
  // GamePlay machine.
  bool clue = modes_.ClueMode() && HasScene(SceneType::ClueGamePlay);
  SceneType type = clue ? SceneType::ClueGamePlay : SceneType::GamePlay;
  UISceneStateMachine* machine = GetStateMachine(type);
  ActivateRoot(type);
  return machine;
}

bool ApplicationSceneManager::Switch(const std::string& viewName, UISceneStateMachine* target) {
  // A target without a factory goes straight to the refusal, so no view name is announced for a
  // screen that cannot be shown.
  if (target && !HasScene(target->type)) return SetPresentingSceneFSM(target);  // refused, logged
  // Stored before the switch is attempted, also when it is then refused.
  viewNameChange_.Raise(viewName);
  return SetPresentingSceneFSM(target);
}

bool ApplicationSceneManager::SwitchToHomeScene() {
  return Switch("HomeView", GetStateMachine(SceneType::Home));
}
bool ApplicationSceneManager::SwitchToPlayGameScene() { return Switch("GamePlayView", PlayFSM()); }
bool ApplicationSceneManager::SwitchToCompleteGameScene() {
  return Switch("GameCompleteView", GetStateMachine(SceneType::GameComplete));
}
bool ApplicationSceneManager::SwitchToSelectChapterScene() {
  return Switch("SelectChapterView", GetStateMachine(SceneType::ChapterSelect));
}
bool ApplicationSceneManager::SwitchToSelectLevelScene() {
  return Switch("SelectLevelView", GetStateMachine(SceneType::LevelSelect));
}
bool ApplicationSceneManager::SwitchToCalendarScene() {
  return Switch("Calendar", GetStateMachine(SceneType::Calendar));
}

bool ApplicationSceneManager::SetPresentingSceneFSM(UISceneStateMachine* target) {
  if (!target) return false;
  // Tested ahead of the guards, so the presented screen can be re-entered while a word flies or a
  // switch rests. This path answers true but raises no change signal and starts no new rest.
  if (target == currentFSM_) {
    engine::LogError("you're attempt getting into the same scene twice");
    target->EnterFrom(nullptr);
    return true;
  }
  if (!HasScene(target->type)) {
    engine::LogWarning("scenes: " + std::string(SceneTypeName(target->type)) +
                       " has no screen in this build; staying where we are");
    return false;
  }
  if (isWordFlying || isChangingScene) return false;
  isChangingScene = true;
  // The flag is public and may be cleared before its timer fires; a leftover timer would then end
  // the new 0.6 s rest early.
  CancelInvoke("ResetIsChangingScene");
  Invoke("ResetIsChangingScene", kChangingSceneGuard, [this] { isChangingScene = false; });

  UISceneStateMachine* previous = currentFSM_;
  // Set before LeaveTo, so code run during the handover already sees the target as presented.
  currentFSM_ = target;
  SceneType source = SceneType::Undefined;
  if (previous) {
    ActivateRoot(target->type);
    source = previous->type;
    // With a previous machine, the handover to the target is left to LeaveTo; the first screen of
    // the run has nothing to leave and is entered directly, with Undefined as its source.
    previous->LeaveTo(target);
  } else {
    target->EnterFrom(nullptr);
  }
  onPresentingSceneChange.Raise(source, target->type);
  return true;
}

void ApplicationSceneManager::ShowBackgroundCanvas() {
  engine::Node* canvas = backgroundCanvas;
  if (!canvas || canvas->ActiveSelf()) return;
  canvas->SetActive(true);
  // Starts transparent, so the layer does not flash at full opacity before the fade.
  canvas->opacity = 0;
  if (engine::World* world = GetWorld()) world->Tweens().Fade(canvas, 1.0f, kBackgroundFade);
}

void ApplicationSceneManager::HideBackgroundCanvas() {
  engine::Node* canvas = backgroundCanvas;
  if (!canvas || !canvas->ActiveSelf()) return;
  engine::World* world = GetWorld();
  if (!world) {
    // Without a world there are no tweens, so the layer is switched off at once instead of after
    // the 0.5 s fade.
    canvas->SetActive(false);
    return;
  }
  world->Tweens().Fade(canvas, 0.0f, kBackgroundFade).OnComplete([canvas] {
    canvas->SetActive(false);
  });
}

}  // namespace letterfall
