/*
 * Keeps the keys of the current stroke in order and mirrors their characters into the judge's
 * list. Hub signals add and remove keys, and each such change rebuilds the judge's list and
 * announces the word. Clearing is silent and can start here or at the judge, with a separate entry
 * point for each.
 */
#include "play/PickupedLetterSelection.h"

#include "play/GameEventController.h"
#include "play/PickupedLetterHandler.h"
#include "play/PlayGameViewController.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

PickupedLetterSelection::PickupedLetterSelection(PlayOverlaySignals overlay)
    : RegisteredInstance("PickupedLetterSelection"), overlay_(overlay) {}

void PickupedLetterSelection::OnStart() {
  if (GameEventController* hub = GameEventController::Instance) {
    standing_ += hub->onAddWord.Connect([this](WordGestureReceiver* key) { AddWord(key); });
    standing_ += hub->onRemoveSelectWordAtIndex.Connect([this](int index) { removeWord(index); });
  }
  if (PlayGameViewController* view = PlayGameViewController::Instance) {
    standing_ += view->onViewWillDisAppear.Connect([this] { cleanWords(); });
  }
}

void PickupedLetterSelection::OnEnable() {
  // Takes Instance back on every enable, in case another selection was registered meanwhile.
  Instance = this;
  if (overlay_.popupViewOnScreen) {
    whileEnabled_ += overlay_.popupViewOnScreen->Connect([this] { onSwipeInterrupt(); });
  }
  if (overlay_.guideViewPresent) {
    whileEnabled_ += overlay_.guideViewPresent->Connect([this](const std::string& type) {
      // A first-play guide leaves the stroke alone; any other guide type drops it.
      if (!keys_.empty() && !PlayOverlaySignals::IsFirstPlayGuide(type)) cleanWords();
    });
  }
}

void PickupedLetterSelection::OnDisable() { whileEnabled_.Clear(); }

void PickupedLetterSelection::Announce() {
  PickupedLetterHandler* judge = PickupedLetterHandler::Instance;
  if (!judge) return;
  // Rebuilt whole from keys_ rather than patched, so the two lists agree after each call whatever
  // the judge held before.
  judge->pickupedWords.clear();
  for (WordGestureReceiver* key : keys_) judge->pickupedWords.push_back(key->character);
  judge->pickupWordChange();
}

void PickupedLetterSelection::AddWord(WordGestureReceiver* key) {
  if (!key) return;
  keys_.push_back(key);
  key->Select();
  Announce();
}

// The index is a position in the stroke: with C, A, T picked, removing 1 leaves C, T. An index out
// of range is ignored.
void PickupedLetterSelection::removeWord(int index) {
  if (index < 0 || static_cast<size_t>(index) >= keys_.size()) return;
  WordGestureReceiver* key = keys_[static_cast<size_t>(index)];
  key->didAddToList = false;
  key->Cancel();
  keys_.erase(keys_.begin() + index);
  Announce();
}

void PickupedLetterSelection::UnselectAll() {
  for (WordGestureReceiver* key : keys_) {
    key->didAddToList = false;
    key->Cancel();
  }
  keys_.clear();
}

void PickupedLetterSelection::cleanWords() {
  UnselectAll();
  // Clears the judge's list directly, since going through its cleanWords would call back to the
  // selection side.
  if (PickupedLetterHandler* judge = PickupedLetterHandler::Instance) judge->pickupedWords.clear();
}

void PickupedLetterSelection::OnJudgeCleaned() { UnselectAll(); }

void PickupedLetterSelection::onSwipeInterrupt() {
  if (!keys_.empty()) cleanWords();
}

}  // namespace letterfall
