/*
 * Drives the static ClueGameModeStrategy through an in-memory store and checks the mode, 0, 1 or
 * 2, that it keeps under a single key. A test may preset that key, then calls Init, and afterwards
 * compares the returned values with the stored ones.
 */
#include <gtest/gtest.h>

#include "clue/ClueGameModeStrategy.h"
#include "engine/MemoryStore.h"

namespace letterfall {
namespace {

class ClueGameModeStrategyTest : public ::testing::Test {
 protected:
  // The strategy is static and its callbacks capture this fixture, so it must be reset before the
  // fixture is destroyed.
  void TearDown() override { ClueGameModeStrategy::Reset(); }
  void Init(bool isNewUser) {
    // The language is asked for through a callback, so a test can change language_ after Init and
    // see the effect at once.
    ClueGameModeStrategy::Init(
        isNewUser, store_, [this] { return language_; }, [this] { ++theme2_; });
  }
  engine::MemoryStore store_;
  LanguageType language_ = LanguageType::EN;
  int theme2_ = 0;
};

TEST_F(ClueGameModeStrategyTest, ShownOnlyInEnglish) {
  store_.SetInt("ClueGameMode_Letterfall", 2);
  language_ = LanguageType::FR;
  Init(false);
  EXPECT_TRUE(ClueGameModeStrategy::isClueGameMode());
  EXPECT_FALSE(ClueGameModeStrategy::IsShowClueGameMode());
  language_ = LanguageType::EN;
  EXPECT_TRUE(ClueGameModeStrategy::IsShowClueGameMode());
}

TEST_F(ClueGameModeStrategyTest, ModeButtonCyclesAndEntersTheClueTheme) {
  Init(true);
  std::vector<int> values;
  // Starting from 0, three presses give 1, 2 and 0 again, and the theme callback runs just once in
  // that round.
  for (int i = 0; i < 3; ++i) values.push_back(ClueGameModeStrategy::ChangeGameMode());
  EXPECT_EQ(values, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(theme2_, 1);
  EXPECT_EQ(store_.GetInt("ClueGameMode_Letterfall", -1), 0);
  EXPECT_FALSE(ClueGameModeStrategy::isClueGameModeUser());
}

TEST_F(ClueGameModeStrategyTest, LeavingTheClueThemeStoresOne) {
  store_.SetInt("ClueGameMode_Letterfall", 2);
  Init(false);
  EXPECT_EQ(ClueGameModeStrategy::ChangeGameMode_2(), 1);
  EXPECT_EQ(store_.GetInt("ClueGameMode_Letterfall"), 1);
  EXPECT_TRUE(ClueGameModeStrategy::isClueGameModeUser());
  EXPECT_FALSE(ClueGameModeStrategy::isClueGameMode());
}

TEST_F(ClueGameModeStrategyTest, InitCreatesAMissingKeyAndANewUserStartsAtZero) {
  Init(false);
  EXPECT_TRUE(store_.HasKey("ClueGameMode_Letterfall"));
  // The fallback of -1 shows that 0 was really stored and is not just the answer for a missing
  // key.
  EXPECT_EQ(store_.GetInt("ClueGameMode_Letterfall", -1), 0);
  store_.SetInt("ClueGameMode_Letterfall", 2);
  Init(true);
  EXPECT_EQ(ClueGameModeStrategy::userType(), 0);
  EXPECT_EQ(store_.GetInt("ClueGameMode_Letterfall", -1), 0);
}

}  // namespace
}  // namespace letterfall
