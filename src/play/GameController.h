#pragma once
// GameController: turns "every level word found" into the completion of the
// level once the last found word has landed on the board: plays "win", raises
// onLevelCompleted and switches to the completion screen shortly after. One
// instance for the whole run, built with the hub (which outlives it); it
// judges the word record of the play screen in use (MatchedWordHandler's
// Instance, which the active screen claims). Registered as
// GameController::Instance.
#include <functional>

#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/PlaySound.h"

namespace letterfall {

class GameEventController;

class GameController : public engine::SingleInstance<GameController> {
 public:
  static constexpr double kCompleteSceneDelay = 0.5;
  static constexpr double kClueCompleteSceneDelay = 1.8;

  struct Sources {
    PlaySound playSound;
    std::function<bool()> isClueMode;             // empty: never clue
    std::function<void()> switchToCompleteScene;  // SwitchToCompleteGameScene
  };

  GameController(GameEventController& hub, Sources sources);

  // Handler of afterAddWordAnimation; also run for a level that was already
  // complete when it was entered.
  void checkCompletedWord();

 protected:
  void OnStart() override;

 private:
  GameEventController& hub_;
  Sources sources_;
  engine::Connection afterAddWord_;
};

}  // namespace letterfall
