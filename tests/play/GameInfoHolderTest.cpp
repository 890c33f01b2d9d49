/*
 * Plays whole levels through swipes and word flights and checks how finishing one moves the stored
 * progress. The last played number and the unlock level go into the store before StartGame, which
 * picks the current level from there. A swipe judges the word, and the landing of its flight
 * completes the level once no word is missing; the scene switch follows on a timer. Other tests
 * set the level directly or change the stored number, to pin down when the saved words survive.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/GameInfoHolder.h"

namespace letterfall {
namespace {

using testing::PlayFixture;
using Finish = GameInfoHolder::ChapterFinish;

// Starts the game on `level` with the unlock level `unlock` and plays it to
// the end through the judge and the word flights.
void PlayLevel(PlayFixture& f, int level, int unlock) {
  // Both numbers have to be stored before StartGame, because the current level is chosen from the
  // store at that point.
  f.store->SetInt("last_playing_order", level);
  f.store->SetInt("current_unlock_level", unlock);
  f.StartGame();
  f.OpenPlayScreen();
  f.world.StepFrames(1);
  // These are all three words of the level, so the landing of CATS completes it.
  for (const char* word : {"CAT", "ACT", "CATS"}) f.SwipeAndLand(word);
}

TEST(GameInfoHolderTest, CompletingTheNewestLevelOpensTheNextOneWithAnEmptyRecord) {
  PlayFixture f;
  PlayLevel(f, 7, 7);
  EXPECT_EQ(f.LastSound(), "win");
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 8);
  EXPECT_EQ(f.store->GetInt("current_unlock_level"), 8);
  // The holder keeps the unlock level from before the completion, 7, while the store already has
  // 8. The pair shows that a new level was opened.
  EXPECT_EQ(f.holder->lastUnlockLevel, 7);
  EXPECT_EQ(f.holder->completedLevel->order, 7);
  EXPECT_EQ(f.holder->lastSeriesName, "S2");
  EXPECT_EQ(f.holder->lastChapterName, "C1");
  EXPECT_EQ(f.store->GetInt("Complete_Game_Count"), 1);
  EXPECT_FALSE(f.store->HasKey("matched_level_word"));

  EXPECT_EQ(f.sceneSwitches, 0);
  f.world.StepSeconds(0.5);
  EXPECT_EQ(f.sceneSwitches, 1) << "the completion screen follows 0.5 s later";

  f.holder->GoToNextLevel();
  EXPECT_EQ(f.holder->currentLevel()->order, 8);
  // The record loads its words when the screen is activated, so switching it off and on makes it
  // read level 8 with nothing found.
  f.playScreen->SetActive(false);
  f.playScreen->SetActive(true);
  EXPECT_TRUE(f.record->matchedLevelWord.empty());
  EXPECT_EQ(f.record->unMatchedLevelWord.size(), 3u);
}

TEST(GameInfoHolderTest, CompletionOrderOfTheLastSwipe) {
  PlayFixture f;
  f.store->SetInt("last_playing_order", 7);
  f.store->SetInt("current_unlock_level", 7);
  f.StartGame();
  f.OpenPlayScreen();
  f.world.StepFrames(1);
  f.SwipeAndLand("CAT");
  f.SwipeAndLand("ACT");
  std::vector<std::string> order;
  engine::ScopedConnections c;
  c += f.hub->onWordReveal.Connect([&] { order.push_back("reveal"); });
  c += f.hub->onWordCollectCompleted.Connect([&] { order.push_back("collectCompleted"); });
  c += f.judge->onPickupNewLevelWord.Connect(
      [&](const std::string&) { order.push_back("boardFills"); });
  // The text is put together while the event runs. It therefore shows that the win sound, the new
  // number and the clearing of the keys all come before this later subscriber.
  c += f.hub->onLevelCompleted.Connect([&] {
    order.push_back("levelCompleted after " + f.LastSound() + ", last played " +
                    std::to_string(f.store->GetInt("last_playing_order")) +
                    (f.store->HasKey("matched_level_word") ? ", keys kept" : ", keys cleared"));
  });
  // Swipe is called without Land here, to separate what judging the word triggers from what waits
  // for the flight to land.
  f.Swipe("CATS");
  order.push_back("landed");
  f.Land();
  EXPECT_EQ(order,
            (std::vector<std::string>{"reveal", "collectCompleted", "boardFills", "landed",
                                      "levelCompleted after win, last played 8, keys cleared"}));
  EXPECT_FALSE(f.store->HasKey("matched_level_word"));
}

// The switch has to fall between 1.7 s and 1.85 s after completion, against 0.5 s in normal play.
TEST(GameInfoHolderTest, ClueModeShowsTheCompletionScreenLater) {
  PlayFixture f;
  f.clueMode = true;
  PlayLevel(f, 7, 7);
  f.world.StepSeconds(1.7);
  EXPECT_EQ(f.sceneSwitches, 0);
  f.world.StepSeconds(0.15);
  EXPECT_EQ(f.sceneSwitches, 1);
}

TEST(GameInfoHolderTest, SecondFlightLandingAfterCompletionDoesNotCompleteAgain) {
  PlayFixture f;
  PlayLevel(f, 7, 7);
  int completions = 0;
  // Connected after the level was completed, so it counts nothing but repeated completions. A
  // second one would move the last played level from 8 to 9.
  auto counter = f.hub->onLevelCompleted.Connect([&] { ++completions; });
  f.Land();  // the flight of an earlier word lands after the last one
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 8) << "no level skipped";
  EXPECT_EQ(f.store->GetInt("Complete_Game_Count"), 1);
}

TEST(GameInfoHolderTest, ReplayingAnOlderLevelKeepsTheUnlockLevel) {
  PlayFixture f;
  PlayLevel(f, 3, 9);  // level 3 closes series S1
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 4);
  EXPECT_EQ(f.store->GetInt("current_unlock_level"), 9);
  // Level 3 closes its series, yet no finish is reported because the unlock level is already 9.
  // The same level gives FinishSeries in the table below, where it is the newest one.
  EXPECT_EQ(f.holder->GoToChapterSelectAction(), Finish::None);
}

struct FinishRow {
  int level;
  Finish expected;
};

TEST(GameInfoHolderTest, ChapterSelectFlagsOfTheNewestLevel) {
  const std::vector<FinishRow> rows = {
      {2, Finish::None},            // inside a series
      {3, Finish::FinishSeries},    // last of S1, same chapter
      {10, Finish::FinishChapter},  // last of C1
      {20, Finish::FinishChapter},  // last level of the game
  };
  // A new fixture for each row keeps the store and the finish flags of one level out of the next.
  for (const FinishRow& row : rows) {
    PlayFixture f;
    PlayLevel(f, row.level, row.level);
    EXPECT_EQ(f.holder->GoToChapterSelectAction(), row.expected) << row.level;
  }
}

// There is no level 21, so both numbers stay at 20 and going on to the next level leaves the
// current one in place.
TEST(GameInfoHolderTest, TheLastLevelOfTheGameStaysTheLastPlayed) {
  PlayFixture f;
  PlayLevel(f, 20, 20);
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 20);
  EXPECT_EQ(f.store->GetInt("current_unlock_level"), 20);
  f.holder->GoToNextLevel();
  EXPECT_EQ(f.holder->currentLevel()->order, 20);
}

TEST(GameInfoHolderTest, DailyCompletionOnlyMarksTheDay) {
  PlayFixture f;
  f.store->SetInt("last_playing_order", 7);
  f.store->SetInt("current_unlock_level", 7);
  f.StartGame();
  // The mode has to change before the level is set: in normal play SetCurrentLevel writes the last
  // played number, which would turn the stored 7 into 12.
  f.data->SetCurGameMode(GameMode::Daily);
  f.store->SetInt("en_DailyLevelIndex", 12);
  f.holder->SetCurrentLevel(f.levels[11]);
  f.OpenPlayScreen();
  f.world.StepFrames(1);
  for (const char* word : {"CAT", "ACT", "CATS"}) f.SwipeAndLand(word);
  EXPECT_EQ(f.store->GetInt("en_IsDailyComplete"), 1);
  EXPECT_EQ(f.dailyStars, 1);
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 7);
  EXPECT_EQ(f.store->GetInt("current_unlock_level"), 7);
  EXPECT_EQ(f.store->GetInt("Complete_Game_Count"), 0);
  EXPECT_FALSE(f.store->HasKey("en_daily_matched_level_word"));
}

// The list index is one below the order: levels[2] is level 3. Assigning a different level moves
// the stored number from 3 to 4 and then to 5, but the saved words are dropped only on the second
// move, when the player is not coming back from a daily level.
TEST(GameInfoHolderTest, ChangingLevelClearsTheRecordOnlyInNormalPlay) {
  PlayFixture f;
  f.store->SetInt("last_playing_order", 3);
  f.store->SetInt("current_unlock_level", 9);
  f.store->SetString("matched_level_word", "CAT");
  f.StartGame();  // the first assignment keeps the saved record
  EXPECT_EQ(f.holder->currentLevel()->order, 3);
  EXPECT_EQ(f.holder->currentSeries->name, "S1");
  EXPECT_EQ(f.holder->currentChapter->package_name, "C1");
  EXPECT_EQ(f.store->GetString("matched_level_word"), "CAT");

  f.holder->SetCurrentLevel(f.levels[2]);  // the same level: nothing changes
  EXPECT_EQ(f.store->GetString("matched_level_word"), "CAT");

  f.backFromDaily = true;
  f.holder->SetCurrentLevel(f.levels[3]);
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 4);
  EXPECT_EQ(f.store->GetString("matched_level_word"), "CAT");

  f.backFromDaily = false;
  f.store->SetString("bonus_Dictionary_Word", "SAT");
  f.holder->SetCurrentLevel(f.levels[4]);
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 5);
  // Level 5 lies beyond S1, which ends at level 3. Code that moves to another series through this
  // setter has to update currentSeries itself.
  EXPECT_EQ(f.holder->currentSeries->name, "S1") << "the setter leaves the series alone";
  EXPECT_FALSE(f.store->HasKey("matched_level_word"));
  EXPECT_FALSE(f.store->HasKey("bonus_Dictionary_Word"));
}

TEST(GameInfoHolderTest, LanguageChangeOnTheLastLevelKeepsTheCurrentLevel) {
  PlayFixture f;
  f.store->SetInt("last_playing_order", 5);
  f.StartGame();
  // A stored 20, the last level, is not taken over and level 5 stays current; the 19 stored
  // further down is.
  f.store->SetInt("last_playing_order", 20);  // the new language's stored number
  f.holder->OnChangeLanguage();
  EXPECT_EQ(f.holder->currentLevel()->order, 5);
  f.store->SetInt("last_playing_order", 19);
  f.holder->OnChangeLanguage();
  EXPECT_EQ(f.holder->currentLevel()->order, 19);
}

}  // namespace
}  // namespace letterfall
