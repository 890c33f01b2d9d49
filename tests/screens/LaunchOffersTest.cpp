// The launch popup choice and the on-sale offer for players short of coins.
#include <gtest/gtest.h>

#include "engine/LocalClock.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progress/GameData.h"
#include "screens/LaunchPopupChooser.h"
#include "screens/OnSaleChecker.h"

namespace letterfall {
namespace {

// Builds one launch entry. Days count from Monday = 1, the span runs from hour from up to but not
// including hour to, and prob is a chance between 0 and 1.
SpecialOfferInLaunchConfig Entry(std::vector<int> days, int from, int to, float prob) {
  SpecialOfferInLaunchConfig entry;
  entry.days = std::move(days);
  entry.timespan = {from, to};
  entry.prob = prob;
  return entry;
}

TEST(LaunchPopupChooserTest, EntryRules) {
  // Wednesday = 3.
  struct Case {
    const char* what;
    std::vector<SpecialOfferInLaunchConfig> entries;
    int hour, draw, expected;
  };
  // The tests use weekday 3. For a chance of 0.5 the limit is 0.5 x 1000 = 500, so draws of 499
  // and 500 fire and 501 doesn't. The expected value is the index of the first entry that fires,
  // or -1 when none does.
  const Case cases[] = {
      {"inside span, draw under chance", {Entry({3}, 8, 20, 0.5f)}, 10, 499, 0},
      {"draw equal to chance x 1000 shows", {Entry({3}, 8, 20, 0.5f)}, 10, 500, 0},
      {"draw above chance", {Entry({3}, 8, 20, 0.5f)}, 10, 501, -1},
      {"other weekday", {Entry({1, 2}, 0, 24, 1)}, 10, 0, -1},
      {"before the span", {Entry({3}, 11, 20, 1)}, 10, 0, -1},
      {"end hour excluded", {Entry({3}, 8, 10, 1)}, 10, 0, -1},
      {"next entry tried", {Entry({1}, 0, 24, 1), Entry({3}, 0, 24, 1)}, 10, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LaunchPopupChooser::FiringEntry(c.entries, 3, c.hour, [&] { return c.draw; }),
              c.expected)
        << c.what;
  }
}

TEST(LaunchPopupChooserTest, SpanWithoutBothHoursNeverHoldsTheHour) {
  auto broken = Entry({3}, 0, 24, 1);
  // A span with a single hour has no end to compare with. The entry is passed over instead of
  // being read past its end, and the search goes on to index 1, which covers the whole day.
  broken.timespan = {0};
  std::vector<SpecialOfferInLaunchConfig> entries{broken, Entry({3}, 0, 24, 1)};
  EXPECT_EQ(LaunchPopupChooser::FiringEntry(entries, 3, 10, [] { return 0; }), 1);
}

TEST(LaunchPopupChooserTest, SundayIsSeven) {
  // 27 December 2026 is a Sunday. Expecting 7 and not 0 matters because the configured days are
  // matched against this number, and the following day has to wrap round to 1.
  auto sunday = engine::DateTime::FromParts(2026, 12, 27);
  ASSERT_TRUE(sunday);
  EXPECT_EQ(LaunchPopupChooser::IsoWeekday(*sunday), 7);
  EXPECT_EQ(LaunchPopupChooser::IsoWeekday(sunday->AddDays(1)), 1);
}

// A Wednesday launch at 10:00 whose draws are the fixture's; the popups
// count their openings.
struct LaunchFixture : ::testing::Test, LaunchCircumstances, LaunchPopups {
  engine::World world;
  ConfigClass config;
  FixedPlayModes modes;
  bool newDay = false;
  bool& adRemoved = modes.adRemoved;
  bool dailyExists = true, onSaleExists = true;
  int daily = 0, onSale = 0;
  std::function<int()> draw = [] { return 0; };

  bool IsNewDay() const override { return newDay; }
  engine::DateTime Now() const override { return *engine::DateTime::FromParts(2026, 12, 23, 10); }
  int RandomInt(int, int) override { return draw(); }
  void ShowDailyReward() override { ++daily; }
  void ShowOnSaleView() override { ++onSale; }
  bool CanShowDailyReward() const override { return dailyExists; }
  bool CanShowOnSale() const override { return onSaleExists; }

  LaunchPopupChooser chooser{modes, config, *this, *this};
  engine::Node* owner = world.Root().CreateChild<engine::Node>("Owner");
  // Filling the config after the chooser is constructed works because the chooser gets it by
  // reference through a callback. The entry fits the fixed clock, a Wednesday at 10, and a draw of
  // 0 is within its chance.
  LaunchFixture() { config.special_offer.popup_in_launch = {Entry({3}, 0, 24, 1)}; }
};

TEST_F(LaunchFixture, NewDayOpensTheDailyGiftOnlyAfterOneSecond) {
  newDay = true;
  chooser.TryShowPopupViewOnLaunch(owner);
  // The two steps straddle the delay: 0.95 s is too early, and 0.95 + 0.1 = 1.05 s is past it.
  world.StepSeconds(0.95);
  EXPECT_EQ(daily, 0);
  world.StepSeconds(0.1);
  EXPECT_EQ(daily, 1);
  EXPECT_EQ(onSale, 0);
}

TEST_F(LaunchFixture, OtherwiseTheOfferUnlessAdRemovalWasBought) {
  chooser.TryShowPopupViewOnLaunch(owner);
  world.StepSeconds(1.1);
  EXPECT_EQ(onSale, 1);
  adRemoved = true;
  chooser.OnSalePopupCheckOnLaunch();
  EXPECT_EQ(onSale, 1);
  // Only a popup that opens is announced: the offer has come, and ad removal stops it.
  EXPECT_FALSE(chooser.isPopupViewAboutToShow());
}

// The announcement and the launch check share one draw, so the home screen
// waits exactly for the offer that comes (draws alternate under and over
// the chance: two draws would disagree every time).
TEST_F(LaunchFixture, TheAnnouncedOfferIsTheOneThatOpens) {
  config.special_offer.popup_in_launch = {Entry({3}, 0, 24, 0.5f)};
  int draws = 0;
  for (int launch = 0; launch < 6; ++launch) {
    draw = [&draws] { return ++draws % 2 ? 100 : 900; };
    LaunchPopupChooser fresh{modes, config, *this, *this};
    const int before = onSale;
    const bool announced = fresh.isPopupViewAboutToShow();
    fresh.TryShowPopupViewOnLaunch(owner);
    world.StepSeconds(1.1);
    EXPECT_EQ(onSale - before, announced ? 1 : 0) << launch;
  }
  EXPECT_EQ(onSale, 3);
}

// A popup missing from the build is never announced (the home screen would
// hold its buttons for it) nor opened; the other one still comes.
TEST_F(LaunchFixture, APopupThatCannotOpenIsNeverAnnounced) {
  onSaleExists = false;
  EXPECT_FALSE(chooser.isPopupViewAboutToShow());
  chooser.TryShowPopupViewOnLaunch(owner);
  world.StepSeconds(1.1);
  EXPECT_EQ(onSale, 0);
  newDay = true;
  dailyExists = false;
  EXPECT_FALSE(chooser.isPopupViewAboutToShow());
  onSaleExists = true;
  EXPECT_TRUE(chooser.isPopupViewAboutToShow());  // the offer instead of the missing gift
  chooser.TryShowPopupViewOnLaunch(owner);
  world.StepSeconds(1.1);
  EXPECT_EQ(daily, 0);
  EXPECT_EQ(onSale, 1);
}

struct OnSaleFixture : ::testing::Test, LaunchPopups {
  engine::World world;
  engine::MemoryStore store;
  ConfigClass config;
  engine::LocalClock clock;
  FixedProgressContext progress;
  GameData* data = world.Root().CreateChild<GameData>(store, config, clock, progress);
  int shown = 0;
  void ShowDailyReward() override {}
  void ShowOnSaleView() override { ++shown; }
  bool CanShowDailyReward() const override { return true; }
  bool CanShowOnSale() const override { return true; }
  OnSaleChecker checker{store, *data, config, *this};
  engine::Node* owner = world.Root().CreateChild<engine::Node>("Owner");
  OnSaleFixture() {
    data->SetCoinBalance(10);
    config.special_offer.popup_in_game.coins_less_than = 50;
    config.special_offer.popup_in_game.last_x_levels = {3, 10};
  }
};

// Every start with fewer than 50 coins raises the stored counter, and the offer is scheduled when
// the counter equals a listed value. Reaching 10 doesn't restart it, so twelve starts leave it at
// 12.
TEST_F(OnSaleFixture, OfferAtTheThirdAndTenthStartInARow) {
  std::vector<int> scheduledAt;
  for (int start = 1; start <= 12; ++start) {
    if (checker.OnSalePopupCheckOnLevelStart(owner)) scheduledAt.push_back(start);
  }
  EXPECT_EQ(scheduledAt, (std::vector<int>{3, 10}));
  EXPECT_EQ(shown, 0);  // 0.2 s later
  world.StepSeconds(0.25);
  EXPECT_EQ(shown, 2);  // both starts ran in one frame here
  EXPECT_EQ(store.GetInt(OnSaleChecker::kCounterKey), 12);
}

TEST_F(OnSaleFixture, EnoughCoinsResetTheCounter) {
  checker.OnSalePopupCheckOnLevelStart(owner);
  checker.OnSalePopupCheckOnLevelStart(owner);
  data->SetCoinBalance(50);  // at the threshold counts as enough
  EXPECT_FALSE(checker.OnSalePopupCheckOnLevelStart(owner));
  EXPECT_EQ(checker.lastXLevels(), 0);
  data->SetCoinBalance(10);
  checker.OnSalePopupCheckOnLevelStart(owner);
  checker.OnSalePopupCheckOnLevelStart(owner);
  EXPECT_TRUE(checker.OnSalePopupCheckOnLevelStart(owner));
}

}  // namespace
}  // namespace letterfall
