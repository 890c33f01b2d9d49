/*
 * Drives the record of found and missing words through the real play-screen wiring and checks its
 * lists, its saved strings and the hub events it causes. A test seeds the store first and then
 * opens the screen, because the record reads its saved words as the screen comes up. After that,
 * words are added straight to the record, without the judge, and simulated time is stepped to just
 * before and just after each scheduled moment.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/MatchedWordHandler.h"

namespace letterfall {
namespace {

using testing::MakeLevel;
using testing::PlayFixture;

// The level is replaced before the game starts, and opening the screen is left to each test so
// that it can seed saved words first. The handlers capture this, so the fixture must stay where it
// was built.
struct RecordFixture : PlayFixture {
  int oneWordToGo = 0;
  int collectCompleted = 0;
  int levelCompleted = 0;
  engine::ScopedConnections connections;
  explicit RecordFixture(std::vector<std::string> words = {"CAT", "ACT", "TAC"}) {
    levels[0] = MakeLevel(1, "CAT", std::move(words));
    StartGame();
    connections += hub->onOneWordToGo.Connect([this] { ++oneWordToGo; });
    connections += hub->onWordCollectCompleted.Connect([this] { ++collectCompleted; });
    connections += hub->onLevelCompleted.Connect([this] { ++levelCompleted; });
  }
};

TEST(MatchedWordHandlerTest, FoundWordsTheLevelNoLongerHoldsAreDroppedFromTheStoreOnLoad) {
  // DOG was found before an update changed the level's words; CAT still belongs.
  RecordFixture f({"CAT", "ACT"});
  // The list holds a stale word, an empty entry and a repeat. One CAT survives, ACT becomes the
  // missing word, and both cleaned lists are written back.
  f.store->SetString("matched_level_word", "CAT,DOG,,CAT");
  f.OpenPlayScreen();
  EXPECT_EQ(f.record->matchedLevelWord, (std::vector<std::string>{"CAT"}));
  EXPECT_EQ(f.record->unMatchedLevelWord, (std::vector<std::string>{"ACT"}));
  EXPECT_EQ(f.store->GetString("matched_level_word"), "CAT");
  EXPECT_EQ(f.store->GetString("unmatched_level_word"), "ACT");
}

TEST(MatchedWordHandlerTest, WordLengthsAreCountedInLetters) {
  RecordFixture f({"CAT", "ACT", "TAC"});
  f.OpenPlayScreen();
  EXPECT_EQ(f.record->wordLengthList, (std::vector<int>{3}));
  EXPECT_TRUE(f.record->isWordLengthWrong(4));
  EXPECT_FALSE(f.record->isWordLengthWrong(3));
  // The switch is read at the moment of the call, so the same length 4 stops being wrong without a
  // reload.
  f.clueMode = true;
  EXPECT_FALSE(f.record->isWordLengthWrong(4));

  f.levels[0] = MakeLevel(1, "ДОМ", {"ДОМ", "ОДА"});  // two bytes per letter
  // Restoring the level and switching the screen off and on makes the record rebuild its lengths
  // from the new words. Each has three letters in six bytes, so a byte count would give 6.
  f.holder->RestorePlayingLevel();
  f.playScreen->SetActive(false);
  f.playScreen->SetActive(true);
  EXPECT_EQ(f.record->wordLengthList, (std::vector<int>{3}));
}

TEST(MatchedWordHandlerTest, SecondToLastWordSchedulesOneWordToGoAndTheLastCancelsIt) {
  RecordFixture f;
  f.OpenPlayScreen();
  // Lets the start-up check, due 0.15 s after activation, pass before any word is added.
  f.world.StepSeconds(0.5);
  f.record->AddWord("CAT");
  f.record->AddWord("ACT");
  f.world.StepSeconds(2.9);
  EXPECT_EQ(f.oneWordToGo, 0);
  f.world.StepSeconds(0.2);
  EXPECT_EQ(f.oneWordToGo, 1) << "3 s after the second-to-last word";
  EXPECT_TRUE(f.Called("HintLastWord"));

  RecordFixture g;
  g.OpenPlayScreen();
  g.world.StepSeconds(0.5);
  g.record->AddWord("CAT");
  g.record->AddWord("ACT");
  g.world.StepSeconds(1.0);
  // The last word arrives 1 s into the 3 s wait: collection completes at once, and the pending
  // reminder must not fire in the 5 s that follow.
  g.record->AddWord("TAC");
  EXPECT_EQ(g.collectCompleted, 1);
  g.world.StepSeconds(5.0);
  EXPECT_EQ(g.oneWordToGo, 0);
}

TEST(MatchedWordHandlerTest, EnteringWithOneWordMissingPointsAtItAfterThreeSeconds) {
  RecordFixture f;
  f.store->SetString("matched_level_word", "CAT,ACT");
  f.OpenPlayScreen();
  f.world.StepSeconds(2.95);
  EXPECT_EQ(f.oneWordToGo, 0);
  f.world.StepSeconds(0.1);
  EXPECT_EQ(f.oneWordToGo, 1);
}

TEST(MatchedWordHandlerTest, LeavingTheScreenCancelsItsScheduledSteps) {
  RecordFixture f;
  f.store->SetString("matched_level_word", "CAT,ACT");
  f.OpenPlayScreen();
  f.world.StepSeconds(1.0);
  f.playScreen->SetActive(false);
  f.world.StepSeconds(5.0);
  EXPECT_EQ(f.oneWordToGo, 0);
}

TEST(MatchedWordHandlerTest, EnteringAnAlreadyCompleteLevelCompletesItOnce) {
  RecordFixture f;
  f.store->SetString("matched_level_word", "CAT,ACT,TAC");
  f.OpenPlayScreen();
  f.world.StepSeconds(0.12);
  EXPECT_EQ(f.collectCompleted, 0);
  f.world.StepSeconds(0.05);
  EXPECT_EQ(f.collectCompleted, 1) << "0.15 s after activation";
  EXPECT_EQ(f.levelCompleted, 0);
  // Time is now 0.53 s, just past 0.15 + 0.35 = 0.50 s. Finishing level 1 also moves the saved
  // playing order to 2.
  f.world.StepSeconds(0.36);
  EXPECT_EQ(f.levelCompleted, 1) << "0.35 s after the start-up check";
  EXPECT_EQ(f.LastSound(), "win");
  EXPECT_EQ(f.store->GetInt("last_playing_order"), 2);
}

}  // namespace
}  // namespace letterfall

namespace letterfall {
namespace {

TEST(MatchedWordHandlerTest, TheActiveRecordHoldsThePlaceAndADeletedOneNeverLingers) {
  testing::PlayFixture f;
  f.StartGame();
  f.OpenPlayScreen();
  MatchedWordHandler* first = f.record;
  auto* clueScreen = f.world.Root().CreateChild<engine::Node>("ClueScreen");
  auto* second = clueScreen->CreateChild<MatchedWordHandler>(
      *f.data, *f.hub, *f.holder, *f.controller, f.boardClue, f.boardFill);
  EXPECT_EQ(MatchedWordHandler::Instance, second);
  f.playScreen->SetActive(false);
  f.playScreen->SetActive(true);
  EXPECT_EQ(MatchedWordHandler::Instance, first) << "taken back on activation";
  clueScreen->SetActive(false);
  clueScreen->SetActive(true);
  // The record is destroyed while it holds the place, which must become null and not dangle. The
  // first record is still active but takes the place only when activated again.
  clueScreen->Destroy();
  f.world.StepFrames(1);
  EXPECT_EQ(MatchedWordHandler::Instance, nullptr);
}

}  // namespace
}  // namespace letterfall
