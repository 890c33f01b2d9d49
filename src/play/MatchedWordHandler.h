#pragma once
// MatchedWordHandler: the record of the level being played: its level words,
// the ones found (in the order found) and the ones still missing, and the
// lengths a level word can have. Rebuilt from the store each time the play
// screen becomes active, stored after every found word; decides when the
// level is complete and schedules onOneWordToGo, after which it raises
// LastWordDue (the board points at the last missing word). Lives with the play screen and is built
// with the progress store, the hub, the level holder and the completion controller (all outlive
// it); registered as MatchedWordHandler::Instance when created and each time it becomes active (for
// the dump and the driver). Its scheduled steps stop when it becomes inactive.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class BoardClue;
class BoardFill;
class GameController;
class GameData;
class GameEventController;
class GameInfoHolder;

class MatchedWordHandler : public engine::SingleInstance<MatchedWordHandler> {
 public:
  static constexpr double kStartUpCheckDelay = 0.15;
  static constexpr double kStartUpOneWordToGoDelay = 2.85;
  static constexpr double kOneWordToGoDelay = 3.0;
  static constexpr double kAlreadyFinishedDelay = 0.35;
  static constexpr double kSubscribeLastWordDelay = 0.2;

  MatchedWordHandler(GameData& data, GameEventController& hub, GameInfoHolder& holder,
                     GameController& controller, const BoardClue& clue, const BoardFill& board);

  std::vector<std::string> levelWord;
  std::vector<std::string> matchedLevelWord;
  std::vector<std::string> unMatchedLevelWord;
  std::vector<int> wordLengthList;  // in characters, distinct, in order of first appearance
  std::vector<std::string> wordClueList;

  // The board should point at the last missing word.
  engine::Sink<void()> LastWordDue() { return lastWordDue_.AsSink(); }

  bool Match(std::string_view word) const;
  bool isNewMatchWord(std::string_view word) const;
  // `length` in characters.
  bool isWordLengthWrong(int length) const;
  // For a word that is a new level word.
  void AddWord(const std::string& word);
  bool levelCompleted() const;
  void oneWordToGo();
  void lastWord();
  void CheckIfAlreadyFinishLevelLastTime();

  // Rebuilds the record from the current level and the store (done on
  // every activation).
  void Reload();

  // Set once the completion of this record has been raised, so a second
  // landing flight cannot complete the same level again.
  bool completionRaised = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void StartUpCheck();

  GameData& data_;
  GameEventController& hub_;
  GameInfoHolder& holder_;
  GameController& controller_;
  const BoardClue& clue_;  // the clue mode takes words of any length
  const BoardFill& board_;
  engine::Signal<void()> lastWordDue_;
  engine::Connection lastWordConnection_;
};

}  // namespace letterfall
