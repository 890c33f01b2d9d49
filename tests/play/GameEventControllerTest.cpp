/*
 * Checks the order in which the hub's events reach the buttons, the judge and the saved progress.
 * The fixture logs the reactions it receives in f.calls, so comparing that list shows both what
 * ran and when. Where a test needs to see a signal's place in the sequence, it connects a handler
 * that adds its own entry.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/GameEventController.h"

namespace letterfall {
namespace {

using testing::PlayFixture;

TEST(GameEventControllerTest, StandingReactionsRunFirstAndInTheirOrder) {
  PlayFixture f;
  f.StartGame();
  f.OpenPlayScreen();
  // The bonus word is in place before the event, because the button takes its number while the
  // event runs.
  f.foundBonus = {"SAT"};
  auto late = f.hub->onBonusWordReveal.Connect([&] { f.calls.push_back("LateSubscriber"); });
  f.hub->BonusWordReveal();
  EXPECT_EQ(f.calls, (std::vector<std::string>{"ShowBonusWordBtn", "Guide", "LateSubscriber"}));
  EXPECT_EQ(f.bonusButton->bonusWordNumberText(), "1") << "the button counts between the two";

  f.calls.clear();
  f.hub->WordCollectCompleted();
  f.hub->FailToHint();
  f.hub->PlayerUseHint();
  EXPECT_EQ(f.calls, (std::vector<std::string>{"DisableButtons", "SceneLevelCompleted",
                                               "ShowIAPView", "HintReport:1"}))
      << "the hint is counted before it is reported";
}

TEST(GameEventControllerTest, LevelCompletionRecordsProgressBeforeClearingTheLevelKeys) {
  PlayFixture f;
  f.StartGame();
  f.store->SetString("matched_level_word", "CAT");
  f.store->SetString("save_hint_word", "ACT");
  f.store->SetString("hint_word_index", "0");
  f.store->SetString("bonus_Dictionary_Word", "SAT");
  f.hub->LevelCompleted();
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 2);
  for (const char* key :
       {"matched_level_word", "save_hint_word", "hint_word_index", "bonus_Dictionary_Word"}) {
    EXPECT_FALSE(f.store->HasKey(key)) << key;
  }
  // LevelCompleted has just removed this key, so it is written again to make the next removal the
  // work of BeforeGoToNextLevel.
  f.store->SetString("matched_level_word", "CAT");
  f.hub->BeforeGoToNextLevel();
  EXPECT_FALSE(f.store->HasKey("matched_level_word"));
}

TEST(GameEventControllerTest, FingerLeftScreenJudgesBeforeTheStrokeClears) {
  PlayFixture f;
  f.StartGame();
  f.OpenPlayScreen();
  std::vector<std::string> order;
  auto judged = f.judge->onPickupNewLevelWord.Connect(
      [&](const std::string& word) { order.push_back("judged " + word); });
  auto cleared = f.hub->onCleanAllSelectWord.Connect([&] { order.push_back("cleared"); });
  // These letters are what gets judged, so clearing the stroke first would leave no word to
  // report.
  f.judge->pickedUpWords = testing::Letters("CAT");
  f.hub->FingerLeftScreen();
  EXPECT_EQ(order, (std::vector<std::string>{"judged CAT", "cleared"}));
}

}  // namespace
}  // namespace letterfall
