/*
 * Turns the picked letters into a single verdict: they are joined, upper-cased and compared with
 * the requested word, the level words or the bonus words. The combo grows indirectly, as recording
 * a word makes its owner raise a reveal signal on the hub that calls Combo. The connections from
 * OnCreate must therefore exist before a word is judged. Signals that carry the judged word go out
 * before the selection is cleared.
 */
#include "play/PickedUpLetterHandler.h"

#include <utility>

#include "content/Utf8Text.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/MatchedWordHandler.h"
#include "progress/GameData.h"

namespace letterfall {

PickedUpLetterHandler::PickedUpLetterHandler(GameData& data, GameEventController& hub,
                                             GameInfoHolder& holder, MatchedWordHandler& record,
                                             BonusWords& bonusWords, PlaySound playSound)
    : SingleInstance("PickedUpLetterHandler"),
      data_(data),
      hub_(hub),
      holder_(holder),
      record_(record),
      bonusWords_(bonusWords),
      playSound_(std::move(playSound)) {}

void PickedUpLetterHandler::OnCreate() {
  GameEventController& hub = hub_;
  connections_ += hub.onFingerLeftScreen.Connect([this] { CheckOnFingerLeftScreen(); });
  connections_ += hub.onWordReveal.Connect([this] { Combo(); });
  connections_ += hub.onBonusWordReveal.Connect([this] { Combo(); });
  connections_ +=
      hub.onLevelCompleted.Connect([this] { SyncTempBrilliancePointOnLevelCompleted(); });
}

void PickedUpLetterHandler::OnEnable() { ReclaimInstance(); }

int PickedUpLetterHandler::tempPlayingBrilliancePoint() const {
  return data_.Store().GetInt(tempPlayingBrilliancePointKey, 0);
}

// Keeps the stored count, the member copy and GameData at the same value; change the count only
// through here.
void PickedUpLetterHandler::SetTempPlayingBrilliancePoint(int value) {
  GameData& data = data_;
  data.Store().SetInt(tempPlayingBrilliancePointKey, value);
  tempBrillianceComboPoint = value;
  data.SetPlayingGameCombos(value);
}

void PickedUpLetterHandler::Combo() {
  // Adds to the stored count, not the member copy, so a stored 2 becomes 3 even in a newly built
  // handler.
  SetTempPlayingBrilliancePoint(tempPlayingBrilliancePoint() + 1);
}

void PickedUpLetterHandler::SyncTempBrilliancePointOnLevelCompleted() {
  ResetCombo();
  bonusIndex = 0;
}

// Empties the list before raising the signal, so listeners already find no letters. The key
// selection uses the signal to unselect its keys.
void PickedUpLetterHandler::cleanWords() {
  pickedUpWords.clear();
  lettersCleaned_.Raise();
}

void PickedUpLetterHandler::SetPickedLetters(std::vector<std::string> letters) {
  pickedUpWords = std::move(letters);
  pickupWordChange();
}

void PickedUpLetterHandler::pickupWordChange() {
  std::string word;
  for (const std::string& letter : pickedUpWords) word += letter;
  onPickupWordChange.Raise(ToUpperUtf8(word));
}

// Skips pickupWordChange, so the new letters are judged without being announced as a changed word.
void PickedUpLetterHandler::JudgePickedLetters(std::vector<std::string> letters) {
  pickedUpWords = std::move(letters);
  CheckOnFingerLeftScreen();
}

bool PickedUpLetterHandler::AcceptsBonusWord(const std::string& word) const {
  // Only on the newest level, and never once every level is complete.
  const GameData& data = data_;
  if (!holder_.currentLevel()) return false;
  // IsAllLevelComplete supplies a key name here; the key's presence in the store counts, not its
  // value.
  return bonusWords_.Match(word) && holder_.currentLevel()->order == data.UnlockLevel() &&
         !data.Store().HasKey(data.IsAllLevelComplete());
}

// A bonus word found before still raises the correct-word signal, but it ends the combo just as a
// wrong word does. All three outcomes clear the selection.
void PickedUpLetterHandler::JudgeBonusCandidate(const std::string& word) {
  if (!AcceptsBonusWord(word)) {
    ResetCombo();
    Play(playSound_, "word_wrong");
    PickupWrongWord();
  } else if (bonusWords_.isNewMatchWord(word)) {
    PickupCorrectWord();
    Play(playSound_, "word_bonus");
    bonusWords_.AddWord(word);  // raises onBonusWordReveal: combo + 1
    PickupNewDictionaryWord(word);
  } else {
    PickupCorrectWord();
    Play(playSound_, "word_already");
    PickupExistedDictionaryWord(word);
    ResetCombo();
  }
  cleanWords();
}

// AddWord comes first, so listeners of the new-word signal see the updated lists and combo.
void PickedUpLetterHandler::RecordNewLevelWord(const std::string& word) {
  record_.AddWord(word);  // raises onWordReveal: combo + 1
  PickupNewLevelWord(word);
  cleanWords();
}

void PickedUpLetterHandler::CheckOnFingerLeftScreen() {
  // A found word, its combo points and its star coins are one commit.
  auto step = GameData::Step();
  const size_t k = pickedUpWords.size();
  const bool requested = !RequestMatchWord.empty();
  MatchedWordHandler& record = record_;

  if (k == 0) {
    if (!requested) return;  // a tap keeps the combo
    Play(playSound_, "word_wrong");
    PickupWrongWord();
    ResetCombo();
    return;
  }
  // Only a notice: judging goes on, so a bonus word of a length no level word has can still be
  // found.
  if (record.isWordLengthWrong(static_cast<int>(k))) WordLengthWrong();
  // A single letter is never looked up as a word. It clears the selection, announces an empty word
  // and ends the combo, and it sounds wrong only when a word is requested.
  if (k == 1) {
    if (requested) {
      Play(playSound_, "word_wrong");
      PickupWrongWord();
    }
    cleanWords();
    onPickupWordChange.Raise(std::string());
    ResetCombo();
    return;
  }

  std::string joined;
  for (const std::string& letter : pickedUpWords) joined += letter;
  const std::string word = ToUpperUtf8(joined);

  if (!requested) {
    // Level words are tested first, so a word that is also in the bonus list counts as a level
    // word.
    if (!record.Match(word)) {
      JudgeBonusCandidate(word);
      return;
    }
    PickupCorrectWord();
    if (!record.isNewMatchWord(word)) {
      Play(playSound_, "word_already");
      PickupExistedLevelWord(word);
      ResetCombo();
      cleanWords();
      return;
    }
    Play(playSound_, "word_right");
    RecordNewLevelWord(word);
    return;
  }

  // While a word is requested, every other word is wrong, even one that belongs to the level. Both
  // sides are upper-cased, so the request may be in any case.
  if (word != ToUpperUtf8(RequestMatchWord)) {
    Play(playSound_, "word_wrong");
    PickupWrongWord();
    ResetCombo();
    cleanWords();
    return;
  }
  Play(playSound_, "word_right");
  PickupCorrectWord();
  if (!record.isNewMatchWord(word)) {
    PickupExistedLevelWord(word);
    ResetCombo();
    cleanWords();
    return;
  }
  // Match isn't asked on this path, so RequestMatchWord must name a word of the current level;
  // AddWord would record it regardless.
  RecordNewLevelWord(word);
}

}  // namespace letterfall
