/*
 * Checks how coin events move the stored balance, and what is already in the store when a payment
 * is announced. The tests fire events on the coin manager and read the result back through the
 * progress data, which shares its store and configuration.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "progress/PlayerCoinManager.h"

namespace letterfall {
namespace {

using testing::ProgressFixture;

struct CoinFixture : ProgressFixture {
  int& levelCount = context.levelCount;
  PlayerCoinManager* coins = nullptr;
  CoinFixture() {
    levelCount = 50;
    coins = world.Root().CreateChild<PlayerCoinManager>(*data, config, context);
    // Written after the manager exists, so the tests start from 100 and not from the configured
    // initial 200.
    store.SetFloat("player_own_coins", 100.0f);
  }
  float Balance() { return data->CoinBalance(); }
};

TEST(PlayerCoinManagerTest, EachEventUsesItsConfiguredAmount) {
  CoinFixture f;  // hint 100, bonus 3, star 2, video 20, chapter 25
  // Seven words at 3 coins add 21, then four star words at 2 add 8.
  f.coins->PlayerFindBonusWord(7);
  EXPECT_FLOAT_EQ(f.Balance(), 121.0f);
  f.coins->PlayerRevealStarWord(4);
  EXPECT_FLOAT_EQ(f.Balance(), 129.0f);
  f.world.StepFrames(1);
  f.coins->PlayerWatchRewardVideo();
  EXPECT_FLOAT_EQ(f.Balance(), 149.0f);
  // Passing true pays double: 149 + 2 × 25 = 199.
  f.coins->PlayerFinishChapter(true);
  EXPECT_FLOAT_EQ(f.Balance(), 199.0f);
  f.coins->PlayerUseAHint();
  EXPECT_FLOAT_EQ(f.Balance(), 99.0f);
}

TEST(PlayerCoinManagerTest, HintCostsHalfDuringAHalfPricePeriod) {
  CoinFixture f;
  f.data->StartHalfPriceCountdown(600);
  EXPECT_FLOAT_EQ(f.data->priceForHint() * f.data->HintCostMultiply(), 50.0f);
  f.coins->PlayerUseAHint();
  EXPECT_FLOAT_EQ(f.Balance(), 50.0f);
}

TEST(PlayerCoinManagerTest, LastSeriesOfTheGameMarksAllLevelsCompleteBeforePaying) {
  CoinFixture f;
  f.language = "de";
  bool flagSeenWhenPaid = false;
  // The handler looks at the store during the balance notification, so it catches a payment made
  // before the marker is written.
  auto connection = f.data->onCoinBalanceChange.Connect(
      [&] { flagSeenWhenPaid = f.store.HasKey("de_IsAllLevelComplete"); });

  f.store.SetInt("de_current_unlock_level", 30);
  f.coins->PlayerFinishChapter(false);
  EXPECT_FALSE(f.store.HasKey("de_IsAllLevelComplete")) << "an earlier series";
  EXPECT_FALSE(flagSeenWhenPaid);

  f.store.SetInt("de_current_unlock_level", 50);
  // Both calls pay 25, so 100 becomes 150.
  f.coins->PlayerFinishChapter(false);
  EXPECT_EQ(f.store.GetInt("de_IsAllLevelComplete"), 1);
  EXPECT_TRUE(flagSeenWhenPaid);
  EXPECT_FLOAT_EQ(f.Balance(), 150.0f);
}

}  // namespace
}  // namespace letterfall
