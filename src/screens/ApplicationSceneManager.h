#pragma once
// ApplicationSceneManager: decides which screen is presented, through one
// state machine per screen. Screens register their root node and how to
// make their state machine (at start-up or later, as new screens are
// added); a machine is made on first use and kept. A switch is refused
// while a found word flies to the board and for 0.6 s after the previous
// switch, and a screen that is not built is never entered; presenting the
// screen already presented re-runs its appearance.
// One instance for the whole run, registered as Instance; owns the state
// machines, not the screen roots.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "screens/PlayModes.h"
#include "screens/SceneType.h"
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ApplicationSceneManager : public engine::SingleInstance<ApplicationSceneManager> {
 public:
  static constexpr double kChangingSceneGuard = 0.6;
  static constexpr double kBackgroundFade = 0.5;

  using MachineFactory = std::function<std::unique_ptr<UISceneStateMachine>()>;

  // With the clue mode on, the play machine has type ClueGamePlay.
  explicit ApplicationSceneManager(const PlayModes& modes);

  // The name of the view asked for ("HomeView", "GamePlayView", ...), before
  // each switch is attempted (also when it is then refused).
  engine::Sink<void(const std::string&)> ViewNameChange() { return viewNameChange_.AsSink(); }

  // A screen: its root (activated when the screen is entered) and the
  // factory of its state machine. A later registration of the same type
  // replaces an earlier one and drops a machine made from it, unless that
  // machine is presented now.
  void RegisterScene(SceneType type, engine::Node* root, MachineFactory factory);
  engine::Node* SceneRoot(SceneType type) const;
  bool HasScene(SceneType type) const;

  // The shared background layer behind the play, completion and level screens.
  engine::Node* backgroundCanvas = nullptr;

  // ---- Switching ----
  // Each answers whether the switch happened: it is refused while a word
  // flies, during the rest after a switch, and for a screen that is not
  // built (a scene with no screen is never entered).
  bool SwitchToHomeScene();
  bool SwitchToPlayGameScene();
  bool SwitchToCompleteGameScene();
  bool SwitchToSelectChapterScene();
  bool SwitchToSelectLevelScene();
  bool SwitchToCalendarScene();

  UISceneStateMachine* PresentingSceneFSM() const { return currentFSM_; }
  bool SetPresentingSceneFSM(UISceneStateMachine* target);
  SceneType PresentingSceneType() const {
    return currentFSM_ ? currentFSM_->type : SceneType::Undefined;
  }

  // The state machine of a screen, made on first use. A type that no screen
  // registered gets a machine without a view controller, so the flow can be
  // followed before that screen exists.
  UISceneStateMachine* GetStateMachine(SceneType type);
  UISceneStateMachine* PlayFSM();

  // ---- Guards ----
  void OnWordFlying() { isWordFlying = true; }
  void OnWordStopFlying() { isWordFlying = false; }
  void OnLevelCompleted() { isLevelCompleted = true; }
  void IsLevelCompletedSetToFalse() { isLevelCompleted = false; }
  bool isWordFlying = false;
  bool isLevelCompleted = false;
  bool isChangingScene = false;

  void ShowBackgroundCanvas();
  void HideBackgroundCanvas();

  // (source, destination), after every successful switch.
  engine::Signal<void(SceneType, SceneType)> onPresentingSceneChange;

 private:
  struct SceneEntry {
    engine::NodeRef<engine::Node> root;
    MachineFactory factory;
    std::unique_ptr<UISceneStateMachine> machine;
  };
  bool Switch(const std::string& viewName, UISceneStateMachine* target);
  void ActivateRoot(SceneType type);

  const PlayModes& modes_;
  engine::Signal<void(const std::string&)> viewNameChange_;
  std::array<SceneEntry, kSceneTypeCount> scenes_;
  UISceneStateMachine* currentFSM_ = nullptr;
};

}  // namespace letterfall
