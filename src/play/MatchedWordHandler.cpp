/*
 * Keeps the level's words, the found ones and the missing ones in step with each other and with
 * the store. Reload derives the lists on each activation, and AddWord moves one word across and
 * saves both sides. Completion follows from the list sizes or from a filled board. The notice
 * about the last missing word goes out through the hub after a delay and comes back through
 * lastWord, which passes it on as a signal of this class.
 */
#include "play/MatchedWordHandler.h"

#include <algorithm>
#include <utility>

#include "content/Utf8Text.h"
#include "engine/Log.h"
#include "play/BoardPorts.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"

namespace letterfall {

namespace {
bool Contains(const std::vector<std::string>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}
// Counts characters to match the picked keys: ÉTÉ has 5 bytes in UTF-8 but length 3.
int CharacterCount(std::string_view word) { return static_cast<int>(SplitCharacters(word).size()); }
}  // namespace

MatchedWordHandler::MatchedWordHandler(GameData& data, GameEventController& hub,
                                       GameInfoHolder& holder, GameController& controller,
                                       const BoardClue& clue, const BoardFill& board)
    : SingleInstance("MatchedWordHandler"),
      data_(data),
      hub_(hub),
      holder_(holder),
      controller_(controller),
      clue_(clue),
      board_(board) {}

void MatchedWordHandler::OnCreate() {
  // The subscription is in place after 0.2 seconds, well before the earliest start-up notice at
  // 0.15 + 2.85 = 3 seconds.
  Invoke("SubscribeLastWord", kSubscribeLastWordDelay,
         [this] { lastWordConnection_ = hub_.onOneWordToGo.Connect([this] { lastWord(); }); });
}

void MatchedWordHandler::OnEnable() {
  ReclaimInstance();
  // Deactivation stopped a pending subscription; arm it again.
  if (IsCreated() && !lastWordConnection_.Connected() && !IsInvoking("SubscribeLastWord")) {
    OnCreate();
  }
  Reload();
  Invoke("StartUpCheck", kStartUpCheckDelay, [this] { StartUpCheck(); });
}

// levelWord must be filled first, because Match searches it while the stored words are sorted out.
// With level words CAT and DOG and stored words DOG, SUN, DOG, the result is DOG found once, SUN
// dropped and CAT missing.
void MatchedWordHandler::Reload() {
  levelWord.clear();
  matchedLevelWord.clear();
  unMatchedLevelWord.clear();
  wordLengthList.clear();
  completionRaised = false;
  if (holder_.currentLevel()) {
    for (const auto& item : holder_.currentLevel()->PuzzleItems) levelWord.push_back(item.puzzle);
  }
  // Found words the level no longer holds (stale words of another level, or a level
  // whose words an update changed) never count: they are dropped from the store, so
  // the words that still belong stay found and nothing is paid for twice.
  std::vector<std::string> dropped;
  for (std::string& word : GameData::stringToList(data_.MatchLevelWordString())) {
    if (!Match(word)) {
      if (!word.empty()) dropped.push_back(std::move(word));
    } else if (!Contains(matchedLevelWord, word)) {
      matchedLevelWord.push_back(std::move(word));
    }
  }
  for (const std::string& word : levelWord) {
    if (!Contains(matchedLevelWord, word) && !Contains(unMatchedLevelWord, word)) {
      unMatchedLevelWord.push_back(word);
    }
  }
  // With no level words every stored word fails Match, and saving then would wipe the player's
  // found words. The store is therefore rewritten only when a level is present.
  if (!dropped.empty() && !levelWord.empty()) {
    std::string list;
    for (const std::string& word : dropped) list += (list.empty() ? "" : ",") + word;
    engine::LogInfo("found words the level no longer holds are dropped: " + list);
    data_.SetMatchLevelWordString(GameData::arrayToString(matchedLevelWord));
    data_.SetUnMatchLevelWordString(GameData::arrayToString(unMatchedLevelWord));
  }
  for (const std::string& word : levelWord) {
    const int length = CharacterCount(word);
    if (std::find(wordLengthList.begin(), wordLengthList.end(), length) == wordLengthList.end()) {
      wordLengthList.push_back(length);
    }
  }
}

// Picks up a level that was left with one word missing, or one already complete whose completion
// has still to be checked.
void MatchedWordHandler::StartUpCheck() {
  if (unMatchedLevelWord.size() == 1) {
    Invoke("oneWordToGo", kStartUpOneWordToGoDelay, [this] { oneWordToGo(); });
  }
  if (levelCompleted()) {
    hub_.WordCollectCompleted();
    Invoke("CheckIfAlreadyFinishLevelLastTime", kAlreadyFinishedDelay,
           [this] { CheckIfAlreadyFinishLevelLastTime(); });
  }
}

// The comparison is exact, case included; the judge passes words in upper case.
bool MatchedWordHandler::Match(std::string_view word) const { return Contains(levelWord, word); }

bool MatchedWordHandler::isNewMatchWord(std::string_view word) const {
  return !Contains(matchedLevelWord, word);
}

bool MatchedWordHandler::isWordLengthWrong(int length) const {
  if (clue_.ClueMode()) return false;
  return std::find(wordLengthList.begin(), wordLengthList.end(), length) == wordLengthList.end();
}

// Both lists are saved before WordReveal is raised, so its listeners find the new state in the
// store.
void MatchedWordHandler::AddWord(const std::string& word) {
  matchedLevelWord.push_back(word);
  std::erase(unMatchedLevelWord, word);
  GameData& data = data_;
  data.SetMatchLevelWordString(GameData::arrayToString(matchedLevelWord));
  data.SetUnMatchLevelWordString(GameData::arrayToString(unMatchedLevelWord));
  hub_.WordReveal();
  if (unMatchedLevelWord.size() == 1) {
    Invoke("oneWordToGo", kOneWordToGoDelay, [this] { oneWordToGo(); });
  }
  if (levelCompleted()) {
    // A filled board can complete the level with one word still missing, so the notice armed just
    // above may be pending and has to be withdrawn.
    CancelInvoke("oneWordToGo");
    hub_.WordCollectCompleted();
  }
}

bool MatchedWordHandler::levelCompleted() const {
  // With no level words this is 0 >= 0, so an empty record counts as complete.
  if (matchedLevelWord.size() >= levelWord.size()) return true;
  return board_.AllFilled();
}

void MatchedWordHandler::oneWordToGo() {
  // Checked again because the list may have changed during the delay.
  if (unMatchedLevelWord.size() == 1) hub_.OneWordToGo();
}

void MatchedWordHandler::lastWord() { lastWordDue_.Raise(); }

void MatchedWordHandler::CheckIfAlreadyFinishLevelLastTime() { controller_.checkCompletedWord(); }

}  // namespace letterfall
