#include "play/PickedUpLetterSelection.h"

#include "play/GameEventController.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameViewController.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

PickedUpLetterSelection::PickedUpLetterSelection(PlayOverlaySignals overlay)
    : SingleInstance("PickedUpLetterSelection"), overlay_(overlay) {}

void PickedUpLetterSelection::OnStart() {
  if (GameEventController* hub = GameEventController::Instance) {
    standing_ += hub->onAddWord.Connect([this](WordGestureReceiver* key) { AddWord(key); });
    standing_ += hub->onRemoveSelectWordAtIndex.Connect([this](int index) { removeWord(index); });
  }
  if (PlayGameViewController* view = PlayGameViewController::Instance) {
    standing_ += view->onViewWillDisAppear.Connect([this] { cleanWords(); });
  }
}

void PickedUpLetterSelection::OnEnable() {
  Instance = this;
  if (overlay_.popupViewOnScreen) {
    whileEnabled_ += overlay_.popupViewOnScreen->Connect([this] { onSwipeInterrupt(); });
  }
  if (overlay_.guideViewPresent) {
    whileEnabled_ += overlay_.guideViewPresent->Connect([this](const std::string& type) {
      if (!keys_.empty() && !PlayOverlaySignals::IsFirstPlayGuide(type)) cleanWords();
    });
  }
}

void PickedUpLetterSelection::OnDisable() { whileEnabled_.Clear(); }

void PickedUpLetterSelection::Announce() {
  PickedUpLetterHandler* judge = PickedUpLetterHandler::Instance;
  if (!judge) return;
  judge->pickedUpWords.clear();
  for (WordGestureReceiver* key : keys_) judge->pickedUpWords.push_back(key->character);
  judge->pickupWordChange();
}

void PickedUpLetterSelection::AddWord(WordGestureReceiver* key) {
  if (!key) return;
  keys_.push_back(key);
  key->Select();
  Announce();
}

void PickedUpLetterSelection::removeWord(int index) {
  if (index < 0 || static_cast<size_t>(index) >= keys_.size()) return;
  WordGestureReceiver* key = keys_[static_cast<size_t>(index)];
  key->didAddToList = false;
  key->Cancel();
  keys_.erase(keys_.begin() + index);
  Announce();
}

void PickedUpLetterSelection::UnselectAll() {
  for (WordGestureReceiver* key : keys_) {
    key->didAddToList = false;
    key->Cancel();
  }
  keys_.clear();
}

void PickedUpLetterSelection::cleanWords() {
  UnselectAll();
  if (PickedUpLetterHandler* judge = PickedUpLetterHandler::Instance) judge->pickedUpWords.clear();
}

void PickedUpLetterSelection::OnJudgeCleaned() { UnselectAll(); }

void PickedUpLetterSelection::onSwipeInterrupt() {
  if (!keys_.empty()) cleanWords();
}

}  // namespace letterfall
