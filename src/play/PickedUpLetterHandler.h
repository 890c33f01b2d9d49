#pragma once
// PickedUpLetterHandler: judges the letters picked by a swipe when the finger
// leaves the screen: a board word found for the first time or again, a bonus
// word found for the first time or again, or nothing. Plays the matching
// sound, records the word through the owners of the word lists, raises its
// result signals and keeps the running combo that earns brilliance points
// (stored, so it survives leaving the level). Also holds the selection: the
// letters of the picked keys in order; the tray's selection side fills it
// (StrokeLetters) and hears LettersCleaned when the judge clears it. Lives with
// the play screen and is built with the progress store, the hub, the level
// holder, the level's word record and the bonus words (all outlive it);
// registered as
// PickedUpLetterHandler::Instance (for the tray's selection and the driver).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/PlaySound.h"
#include "play/StrokeLetters.h"

namespace letterfall {

class GameData;
class GameEventController;
class GameInfoHolder;
class MatchedWordHandler;

class PickedUpLetterHandler : public engine::SingleInstance<PickedUpLetterHandler>,
                              public StrokeLetters {
 public:
  static constexpr std::string_view tempPlayingBrilliancePointKey =
      "temp_Playing_BrilliancePointKey";

  PickedUpLetterHandler(GameData& data, GameEventController& hub, GameInfoHolder& holder,
                        MatchedWordHandler& record, BonusWords& bonusWords, PlaySound playSound);

  // StrokeLetters.
  void SetPickedLetters(std::vector<std::string> letters) override;
  void ClearPickedLetters() override { pickedUpWords.clear(); }
  engine::Sink<void()> LettersCleaned() override { return lettersCleaned_.AsSink(); }

  // The one word a first-play guide asks for; empty in normal play.
  std::string RequestMatchWord;
  // The picked keys' letters, first selected first.
  std::vector<std::string> pickedUpWords;
  engine::Signal<void(const std::string&)> onPickupWordChange;
  int tempBrillianceComboPoint = 0;

  engine::Signal<void()> onWordLengthWrong;
  engine::Signal<void()> onPickupCorrectWord;
  engine::Signal<void()> onPickupWrongWord;
  engine::Signal<void(const std::string&)> onPickupNewLevelWord;
  engine::Signal<void(const std::string&)> onPickupExistedLevelWord;
  engine::Signal<void(const std::string&)> onPickupNewDictionaryWord;
  engine::Signal<void(const std::string&)> onPickupExistedDictionaryWord;

  static inline int bonusIndex = 0;

  // The combo count, stored under tempPlayingBrilliancePointKey; a write also
  // goes to GameData.PlayingGameCombos, which earns the points.
  int tempPlayingBrilliancePoint() const;
  void SetTempPlayingBrilliancePoint(int value);

  // The judgement of the current selection (handler of onFingerLeftScreen).
  void CheckOnFingerLeftScreen();
  // Replaces the selection with these letters and judges it: a whole swipe
  // for automation and tests.
  void JudgePickedLetters(std::vector<std::string> letters);
  void Combo();
  void SyncTempBrilliancePointOnLevelCompleted();
  void cleanWords();
  // Raises onPickupWordChange with the selection, upper-cased.
  void pickupWordChange();

  void WordLengthWrong() { onWordLengthWrong.Raise(); }
  void PickupCorrectWord() { onPickupCorrectWord.Raise(); }
  void PickupWrongWord() { onPickupWrongWord.Raise(); }
  void PickupNewLevelWord(const std::string& word) { onPickupNewLevelWord.Raise(word); }
  void PickupExistedLevelWord(const std::string& word) { onPickupExistedLevelWord.Raise(word); }
  void PickupNewDictionaryWord(const std::string& word) { onPickupNewDictionaryWord.Raise(word); }
  void PickupExistedDictionaryWord(const std::string& word) {
    onPickupExistedDictionaryWord.Raise(word);
  }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ResetCombo() { SetTempPlayingBrilliancePoint(0); }
  bool AcceptsBonusWord(const std::string& word) const;
  void JudgeBonusCandidate(const std::string& word);
  void RecordNewLevelWord(const std::string& word);

  GameData& data_;
  GameEventController& hub_;
  GameInfoHolder& holder_;
  MatchedWordHandler& record_;
  BonusWords& bonusWords_;
  PlaySound playSound_;
  engine::Signal<void()> lettersCleaned_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
