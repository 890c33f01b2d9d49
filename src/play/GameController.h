#pragma once
// GameController: turns "every level word found" into the completion of the
// level once the last found word has landed on the board: plays "win", raises
// onLevelCompleted and switches to the completion screen shortly after. One
// instance for the whole run, built with the hub and the level's end (which
// outlive it); it
// judges the word record of the play screen in use (MatchedWordHandler's
// Instance, which the active screen claims). Registered as
// GameController::Instance.
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/PlaySound.h"

namespace letterfall {

class GameEventController;

// Where a completed level goes: the completion screen, later in the clue
// mode (its cards finish first).
class LevelEnd {
 public:
  virtual ~LevelEnd() = default;
  virtual bool ClueMode() const = 0;
  virtual void SwitchToCompleteScene() = 0;
};

class GameController : public engine::SingleInstance<GameController> {
 public:
  static constexpr double kCompleteSceneDelay = 0.5;
  static constexpr double kClueCompleteSceneDelay = 1.8;

  // `hub` and `end` outlive the controller.
  GameController(GameEventController& hub, LevelEnd& end, PlaySound playSound);

  // Handler of afterAddWordAnimation; also run for a level that was already
  // complete when it was entered.
  void checkCompletedWord();

 protected:
  void OnStart() override;

 private:
  GameEventController& hub_;
  LevelEnd& end_;
  PlaySound playSound_;
  engine::Connection afterAddWord_;
};

}  // namespace letterfall
