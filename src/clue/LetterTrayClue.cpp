/*
 * Follows the hub's selection signals and keeps the tray's keys matched to one board word.
 * OnSelectIndexChange sends the first selection to CreatKeyLayout, which places the keys at once,
 * and later ones to the CreatKeyLayoutWithAnim coroutine. Both hand the old keys back through
 * ReturnKeys before CreatKey takes new ones and works out their places, which the caller then
 * applies. A new layout stops a swap that is still waiting.
 */
#include "clue/LetterTrayClue.h"

#include "clue/ClueGameModeStrategy.h"
#include "content/Utf8Text.h"
#include "engine/DrawLayers.h"
#include "engine/Random.h"
#include "engine/RoundPositionCalculator.h"
#include "engine/World.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/MatchedWordHandler.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

LetterTrayClue::LetterTrayClue(Sources sources, Play play)
    : LetterTray(std::move(sources)), play_(play) {}

bool LetterTrayClue::IsClueMode() { return ClueGameModeStrategy::IsShowClueGameMode(); }

void LetterTrayClue::OnStart() {
  LetterTray::OnStart();
  // Both signals share one handler, and a repeat of the shown index returns early there, so a card
  // tap that also moves the selection lays the keys out once.
  clueConnections_ += play_.hub.onSelectIndexChange.Connect([this](int index) {
    if (IsClueMode()) OnSelectIndexChange(index);
  });
  clueConnections_ += play_.hub.onTapClueCard.Connect([this](int index) {
    if (IsClueMode()) OnSelectIndexChange(index);
  });
  clueConnections_ += play_.view.onViewWillDisAppear.Connect([this] { Revert(); });
}

void LetterTrayClue::OnDisable() {
  swapping_ = false;
  swap_ = {};
}

void LetterTrayClue::LayoutLetterAtTray() {
  if (!IsClueMode()) {
    letterKeyList.clear();
    LetterTray::LayoutLetterAtTray();
    return;
  }
  InitWordClueList();
}

void LetterTrayClue::InitWordClueList() {
  play_.record.wordClueList.clear();
  if (!play_.holder.currentLevel()) return;
  for (const auto& item : play_.holder.currentLevel()->PuzzleItems)
    play_.record.wordClueList.push_back(item.wordclue);
}

void LetterTrayClue::Revert() {
  // With the index back at -1 the next selection counts as the first and is laid out without the
  // swap animation.
  selectWordIndex = -1;
  letterKeyList.clear();
}

void LetterTrayClue::OnSelectIndexChange(int index) {
  if (index == selectWordIndex) return;
  const bool first = selectWordIndex < 0;
  selectWordIndex = index;
  if (first || !GetWorld() || !ActiveInHierarchy()) {
    CreatKeyLayout();
    return;
  }
  // A swap stopped during its wait has not returned the old keys yet; they are still in
  // letterKeyList, so the new swap sends them off and returns them.
  if (swap_) StopCoroutine(swap_);
  swap_ = StartCoroutine(CreatKeyLayoutWithAnim());
}

void LetterTrayClue::ReturnKeys() {
  for (engine::Tween& tween : tweenList) tween.Kill();
  tweenList.clear();
  ReturnAllCell();
  letterKeyList.clear();
}

void LetterTrayClue::CreatKey() {
  const MatchedWordHandler& record = play_.record;
  // An index outside the level's words leaves the tray empty, as both callers have returned the
  // old keys by now.
  if (selectWordIndex < 0 || selectWordIndex >= static_cast<int>(record.levelWord.size())) return;
  const std::vector<std::string> letters =
      SplitCharacters(record.levelWord[static_cast<size_t>(selectWordIndex)]);
  const int n = static_cast<int>(letters.size());
  const std::vector<engine::Vector2> units =
      engine::RoundPositionCalculator::positionForItemCount(n);
  const float radius = Radius();
  const PlayLook look = PlayLook::Current();
  letterAnchorPositions.assign(static_cast<size_t>(n), {});
  letterObjectRects.assign(static_cast<size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    WordGestureReceiver* key = TakeKey(letters[static_cast<size_t>(i)], look);
    key->overrideSorting = keysLifted;
    key->sortingOrder = keysLifted ? engine::layers::kGuideLiftedTop : engine::layers::kBase;
    letterAnchorPositions[static_cast<size_t>(i)] = units[static_cast<size_t>(i)] * radius;
    letterObjectRects[static_cast<size_t>(i)] = key;
    letterKeyList.push_back(key);
  }
  // The first level teaches the game: its word reads in order.
  const bool firstLevel = play_.holder.currentLevel() && play_.holder.currentLevel()->order == 1;
  if (!firstLevel && n > 1) {
    engine::Random& random = engine::Random::Current();
    // Swaps places, not keys, so letterKeyList stays in word order. Range leaves out its upper
    // bound: for four letters j comes from 0..3, then 0..2, then 0..1. A place may be swapped with
    // itself, so the word can still come out in order.
    for (size_t k = static_cast<size_t>(n); k >= 2; --k) {
      const size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(k)));
      std::swap(letterAnchorPositions[k - 1], letterAnchorPositions[j]);
    }
  }
}

void LetterTrayClue::CreatKeyLayout() {
  if (selectWordIndex < 0) return;
  if (swap_) StopCoroutine(swap_);
  swap_ = {};
  swapping_ = false;
  ReturnKeys();
  CreatKey();
  for (size_t i = 0; i < letterKeyList.size(); ++i)
    letterKeyList[i]->SetLocalPosition(letterAnchorPositions[i]);
}

engine::Co LetterTrayClue::CreatKeyLayoutWithAnim() {
  swapping_ = true;
  for (WordGestureReceiver* key : letterKeyList) key->ShowKeyDisappearAnime();
  co_await engine::Wait(kSwapWait);
  ReturnKeys();
  CreatKey();
  for (size_t i = 0; i < letterKeyList.size(); ++i) {
    WordGestureReceiver* key = letterKeyList[i];
    key->opacity = 0;
    key->localScale = {0.5f, 0.5f};
    key->ShowKeyAppearAnime(letterAnchorPositions[i]);
  }
  swapping_ = false;
  swap_ = {};
}

}  // namespace letterfall
