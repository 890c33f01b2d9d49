#include "play/GameController.h"

#include <utility>

#include "play/GameEventController.h"
#include "play/MatchedWordHandler.h"

namespace letterfall {

GameController::GameController(GameEventController& hub, LevelEnd& end, PlaySound playSound)
    : SingleInstance("GameController"), hub_(hub), end_(end), playSound_(std::move(playSound)) {
  persistent = true;
}

void GameController::OnStart() {
  afterAddWord_ = hub_.afterAddWordAnimation.Connect([this] { checkCompletedWord(); });
}

void GameController::checkCompletedWord() {
  MatchedWordHandler* record = MatchedWordHandler::Instance;
  // Two flights can land after the last word was found; the level is
  // completed (and the progress advanced) only once.
  if (!record || !record->levelCompleted() || record->completionRaised) return;
  record->completionRaised = true;
  Play(playSound_, "win");
  hub_.LevelCompleted();
  Invoke("SwitchToCompleteGameScene",
         end_.ClueMode() ? kClueCompleteSceneDelay : kCompleteSceneDelay,
         [this] { end_.SwitchToCompleteScene(); });
}

}  // namespace letterfall
