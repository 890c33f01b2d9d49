#pragma once
// GameEventController: the event hub through which the board, tray, swipe
// handling, dictionary and screens tell each other what happened in the level
// being played. One typed signal per event; handlers run synchronously in the
// order they subscribed. The hub wires its own standing handlers when it is
// created (progress resets, completion record, and the reactions of the
// objects around the puzzle core, StandingReactions), before anything else can
// subscribe. One instance for the whole run, registered as
// GameEventController::Instance.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"

namespace letterfall {

class WordGestureReceiver;  // a tray key

// What the objects around the puzzle core do first on some of the hub's
// events, in their standing places (the views, guides, analytics and scene
// manager are built after the hub, so the composition root answers for them).
class StandingReactions {
 public:
  virtual ~StandingReactions() = default;
  virtual void ShowBonusWordButton() = 0;           // a bonus word was found
  virtual void GuideBonusWordReveal() = 0;          // after the bonus button counted it
  virtual void OfferCoinsForHint() = 0;             // a hint failed for want of coins
  virtual void DisableButtonsOnGameComplete() = 0;  // every word of the level is found
  virtual void ReportHintUse() = 0;                 // a hint was used
  virtual void SceneOnLevelCompleted() = 0;         // last, once every word is found
};

class GameEventController : public engine::SingleInstance<GameEventController> {
 public:
  explicit GameEventController(StandingReactions& reactions);

  // ---- Events ----
  engine::Signal<void()> onWordCollectCompleted;
  engine::Signal<void()> onWordReveal;
  engine::Signal<void()> onBonusWordReveal;
  engine::Signal<void()> onLevelCompleted;
  engine::Signal<void()> onBeforeGotoNextLevel;
  engine::Signal<void()> afterAddWordAnimation;
  engine::Signal<void(WordGestureReceiver*)> onAddWord;
  engine::Signal<void()> onFingerLeftScreen;
  engine::Signal<void()> onCleanAllSelectWord;
  engine::Signal<void(int)> onRemoveSelectWordAtIndex;
  engine::Signal<void(engine::Vector2, bool isMousePosition)> onAddAnchorPoint;
  engine::Signal<void(engine::Vector2)> onUpdateLastAnchorPoint;
  engine::Signal<void(bool atLastIndex)> onRemoveAnchorPoint;
  engine::Signal<void()> OnFailToHint;
  engine::Signal<void()> onPlayerUseHint;
  engine::Signal<void()> onOneWordToGo;
  engine::Signal<void(int)> onSelectIndexChange;
  engine::Signal<void(int)> onTapClueCard;

  // ---- Raise operations ----
  void WordCollectCompleted() { onWordCollectCompleted.Raise(); }
  void WordReveal() { onWordReveal.Raise(); }
  void BonusWordReveal() { onBonusWordReveal.Raise(); }
  // Every handler's writes (the record, the advance, the resets, the payouts)
  // are one commit: a quit leaves the level either open or completed and paid.
  void LevelCompleted();
  void BeforeGoToNextLevel() { onBeforeGotoNextLevel.Raise(); }
  // Both raise afterAddWordAnimation at once; the delay is not used.
  void OnAddWordAnimationComplete(float delay) { afterAddWordAnimation.Raise(); }
  void InvokeAfterAddWordAnimation() { afterAddWordAnimation.Raise(); }
  void AddWord(WordGestureReceiver* wordReceiver) { onAddWord.Raise(wordReceiver); }
  // The judge runs on the first event, the stroke line clears on the second.
  void FingerLeftScreen() {
    onFingerLeftScreen.Raise();
    onCleanAllSelectWord.Raise();
  }
  void CleanAllAnchorPoints() { onCleanAllSelectWord.Raise(); }
  void RemoveAnchorPointAtIndex(int idx) { onRemoveSelectWordAtIndex.Raise(idx); }
  void AddAnchorPoint(engine::Vector2 anchorPoint, bool isMousePosition) {
    onAddAnchorPoint.Raise(anchorPoint, isMousePosition);
  }
  void UpdateLastAnchorPoint(engine::Vector2 newPoint) { onUpdateLastAnchorPoint.Raise(newPoint); }
  void RemoveAnchorPoint(bool atLastIndex) { onRemoveAnchorPoint.Raise(atLastIndex); }
  void FailToHint() { OnFailToHint.Raise(); }
  void PlayerUseHint() { onPlayerUseHint.Raise(); }
  void OneWordToGo() { onOneWordToGo.Raise(); }
  void OnSelectIndexChange(int index) { onSelectIndexChange.Raise(index); }
  void OnTapClueCard(int index) { onTapClueCard.Raise(index); }

 protected:
  void OnCreate() override;

 private:
  StandingReactions& reactions_;
  engine::ScopedConnections standing_;
};

}  // namespace letterfall
