#include "play/GameEventController.h"

#include <utility>

#include "play/BonusWordBtn.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"

namespace letterfall {

namespace {
// The progress store and the level holder may be created after the hub, so
// their handlers find them when the event is raised.
void ResetMatchedWord() {
  if (GameData::Instance) GameData::Instance->ResetMatchedWord();
}
void ResetDictionaryBonus() {
  if (GameData::Instance) GameData::Instance->ResetDictionaryBonus();
}
std::function<void()> OrNothing(std::function<void()> handler) {
  return handler ? std::move(handler) : [] {};
}
}  // namespace

GameEventController::GameEventController(StandingHandlers handlers)
    : SingleInstance("GameEventController"), handlers_(std::move(handlers)) {
  persistent = true;
}

void GameEventController::LevelCompleted() {
  auto step = GameData::Step();
  onLevelCompleted.Raise();
}

void GameEventController::OnCreate() {
  standing_ += onBeforeGotoNextLevel.Connect(ResetMatchedWord);
  standing_ += onBeforeGotoNextLevel.Connect(ResetDictionaryBonus);
  standing_ += onLevelCompleted.Connect([] {
    if (GameInfoHolder::Instance) GameInfoHolder::Instance->saveCompletedLevelInfo();
  });
  standing_ += onLevelCompleted.Connect(ResetMatchedWord);
  standing_ += onLevelCompleted.Connect(ResetDictionaryBonus);
  standing_ += onBonusWordReveal.Connect(OrNothing(handlers_.showBonusWordBtn));
  standing_ += OnFailToHint.Connect(OrNothing(handlers_.showIAPViewOnCoinNotEnough));
  standing_ += onBonusWordReveal.Connect([] {
    if (BonusWordBtn::Instance) BonusWordBtn::Instance->FoundNewBonusWord();
  });
  standing_ += onBonusWordReveal.Connect(OrNothing(handlers_.guideOnBonusWordReveal));
  standing_ += onWordCollectCompleted.Connect(OrNothing(handlers_.disableButtonOnGameComplete));
  standing_ += onPlayerUseHint.Connect([] {
    if (GameData::Instance) GameData::Instance->OnHintSuccess();
  });
  standing_ += onPlayerUseHint.Connect(OrNothing(handlers_.reportHintUse));
  standing_ += onWordCollectCompleted.Connect(OrNothing(handlers_.sceneOnLevelCompleted));
}

}  // namespace letterfall
