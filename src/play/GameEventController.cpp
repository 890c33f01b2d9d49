/*
 * Wires the hub's standing handlers and groups the writes of a level's completion. Because
 * handlers run in the order they were connected, the sequence of Connect calls in OnCreate is
 * itself a rule of the game flow. Singletons are looked up at each event and skipped when absent.
 */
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
}  // namespace

GameEventController::GameEventController(StandingReactions& reactions)
    : SingleInstance("GameEventController"), reactions_(reactions) {
  persistent = true;
}

void GameEventController::LevelCompleted() {
  // Handlers run synchronously, so `step` is still held while they write.
  auto step = GameData::Step();
  onLevelCompleted.Raise();
}

void GameEventController::OnCreate() {
  standing_ += onBeforeGotoNextLevel.Connect(ResetMatchedWord);
  standing_ += onBeforeGotoNextLevel.Connect(ResetDictionaryBonus);
  // Connected before the two resets below, so the completed level is recorded before the found
  // words and bonus entries are cleared.
  standing_ += onLevelCompleted.Connect([] {
    if (GameInfoHolder::Instance) GameInfoHolder::Instance->saveCompletedLevelInfo();
  });
  standing_ += onLevelCompleted.Connect(ResetMatchedWord);
  standing_ += onLevelCompleted.Connect(ResetDictionaryBonus);
  standing_ += onBonusWordReveal.Connect([this] { reactions_.ShowBonusWordButton(); });
  standing_ += OnFailToHint.Connect([this] { reactions_.OfferCoinsForHint(); });
  // Sits between showing the button and the guide, so the count is up to date when the guide
  // appears.
  standing_ += onBonusWordReveal.Connect([] {
    if (BonusWordBtn::Instance) BonusWordBtn::Instance->FoundNewBonusWord();
  });
  standing_ += onBonusWordReveal.Connect([this] { reactions_.GuideBonusWordReveal(); });
  standing_ +=
      onWordCollectCompleted.Connect([this] { reactions_.DisableButtonsOnGameComplete(); });
  standing_ += onPlayerUseHint.Connect([] {
    if (GameData::Instance) GameData::Instance->OnHintSuccess();
  });
  standing_ += onPlayerUseHint.Connect([this] { reactions_.ReportHintUse(); });
  standing_ += onWordCollectCompleted.Connect([this] { reactions_.SceneOnLevelCompleted(); });
}

}  // namespace letterfall
