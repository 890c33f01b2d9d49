#include "play/GameController.h"

#include <utility>

#include "play/GameEventController.h"
#include "play/MatchedWordHandler.h"

namespace letterfall {

GameController::GameController(GameEventController& hub, Sources sources)
    : SingleInstance("GameController"), hub_(hub), sources_(std::move(sources)) {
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
  Play(sources_.playSound, "win");
  hub_.LevelCompleted();
  const bool clue = sources_.isClueMode && sources_.isClueMode();
  Invoke("SwitchToCompleteGameScene", clue ? kClueCompleteSceneDelay : kCompleteSceneDelay, [this] {
    if (sources_.switchToCompleteScene) sources_.switchToCompleteScene();
  });
}

}  // namespace letterfall
