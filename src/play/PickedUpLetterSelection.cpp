/*
 * Holds the picked keys in order and mirrors their letters into the judge. Hub signals add or
 * remove a key, and the full letter list is sent again after each change. Clearing can start on
 * either side: the judge's signal only unselects the keys here, while cleanWords also empties the
 * judge's list.
 */
#include "play/PickedUpLetterSelection.h"

#include "play/GameEventController.h"
#include "play/PlayGameViewController.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

PickedUpLetterSelection::PickedUpLetterSelection(GameEventController& hub,
                                                 PlayGameViewController& view, StrokeLetters& judge,
                                                 PlayOverlaySignals overlay)
    : SingleInstance("PickedUpLetterSelection"),
      hub_(hub),
      view_(view),
      judge_(judge),
      overlay_(overlay) {
  standing_ += judge_.LettersCleaned().Connect([this] { OnJudgeCleaned(); });
}

void PickedUpLetterSelection::OnStart() {
  standing_ += hub_.onAddWord.Connect([this](WordGestureReceiver* key) { AddWord(key); });
  standing_ += hub_.onRemoveSelectWordAtIndex.Connect([this](int index) { removeWord(index); });
  standing_ += view_.onViewWillDisAppear.Connect([this] { cleanWords(); });
}

void PickedUpLetterSelection::OnEnable() {
  Instance = this;
  // Both overlay signals are optional pointers, connected on enabling and dropped on disabling.
  if (overlay_.popupViewOnScreen) {
    whileEnabled_ += overlay_.popupViewOnScreen->Connect([this] { onSwipeInterrupt(); });
  }
  if (overlay_.guideViewPresent) {
    whileEnabled_ += overlay_.guideViewPresent->Connect([this](const std::string& type) {
      // A first-play guide keeps the selection; any other guide clears it.
      if (!keys_.empty() && !PlayOverlaySignals::IsFirstPlayGuide(type)) cleanWords();
    });
  }
}

void PickedUpLetterSelection::OnDisable() { whileEnabled_.Clear(); }

void PickedUpLetterSelection::Announce() {
  std::vector<std::string> letters;
  letters.reserve(keys_.size());
  for (WordGestureReceiver* key : keys_) letters.push_back(key->character);
  judge_.SetPickedLetters(std::move(letters));
}

void PickedUpLetterSelection::AddWord(WordGestureReceiver* key) {
  if (!key) return;
  keys_.push_back(key);
  key->Select();
  Announce();
}

void PickedUpLetterSelection::removeWord(int index) {
  // Ignores an index outside the list: with 3 keys, 0 to 2 are valid. The negative test must
  // precede the cast, which would turn -1 into a huge number.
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

// ClearPickedLetters raises no LettersCleaned in the judge, so this doesn't come back through
// OnJudgeCleaned.
void PickedUpLetterSelection::cleanWords() {
  UnselectAll();
  judge_.ClearPickedLetters();
}

void PickedUpLetterSelection::OnJudgeCleaned() { UnselectAll(); }

void PickedUpLetterSelection::onSwipeInterrupt() {
  if (!keys_.empty()) cleanWords();
}

}  // namespace letterfall
