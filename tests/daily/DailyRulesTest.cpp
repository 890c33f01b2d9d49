// The rules around the calendar that need no screen: the day change at
// start-up, the new-day test of the gift, the choice of the day's level and
// the draw of the day's gift.
#include <gtest/gtest.h>

#include "DailyFixture.h"
#include "content/LanguageType.h"
#include "daily/DailyDayChange.h"
#include "daily/DailyLevelChoice.h"
#include "daily/DailyRewardViewController.h"
#include "daily/GUIDateTime.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progress/GUICountDown.h"
#include "progress/GameData.h"

namespace letterfall {
namespace {

using testing::Day;

TEST(DailyDayChange, ClearsOnALaterDateAndLocksEveryLanguageWhenTheClockGoesBack) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: the first start
    engine::DateTime now;
    bool cleared;
    bool locked;
    const char* storedAfter;
  };
  const Case cases[] = {
      {"first start", nullptr, Day(2024, 11, 5), false, false, "11/5/2024"},
      {"same day", "11/5/2024", Day(2024, 11, 5, 23), false, false, "11/5/2024"},
      {"next day", "11/5/2024", Day(2024, 11, 6, 0), true, false, "11/6/2024"},
      {"clock moved back", "11/5/2024", Day(2024, 11, 4), false, true, "11/5/2024"},
      {"unreadable date", "soon", Day(2024, 11, 5), true, false, "11/5/2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MemoryStore store;
    if (c.stored) store.SetString("AppLastLoginTime ", c.stored);
    store.SetInt("en_DailyLevelIndex", 300);
    store.SetString("de_daily_matched_level_word", "HAUS");
    store.SetInt("ru_IsDailyComplete", 1);
    bool cleared = false;
    DailyDayChange::DailyDataInit(store, c.now, [&] {
      cleared = true;
      GameData::ClearDailyKeys(store);
    });
    EXPECT_EQ(cleared, c.cleared);
    EXPECT_EQ(store.HasKey("en_DailyLevelIndex"), !c.cleared);
    EXPECT_EQ(store.HasKey("de_daily_matched_level_word"), !c.cleared);
    EXPECT_EQ(store.GetString("AppLastLoginTime "), c.storedAfter);
    int locked = 0;
    for (int language = 0; language < kLanguageCount; ++language)
      locked += store.GetInt(std::string(LanguageCode(language)) + "_IsDailyComplete") == 1;
    EXPECT_EQ(locked, c.locked ? kLanguageCount : c.cleared ? 0 : 1);
  }
}

TEST(GUIDateTime, ANewDayUntilTheGiftIsPaidAndDaysNeverReadAlike) {
  engine::MemoryStore store;
  {
    GUIDateTime first(store, Day(2024, 1, 11));
    EXPECT_TRUE(first.isNewDay) << "the first start ever";
  }
  {
    GUIDateTime again(store, Day(2024, 1, 11, 20));
    EXPECT_TRUE(again.isNewDay) << "nothing was paid yet";
    again.MarkTaken(Day(2024, 1, 11, 20));
    EXPECT_FALSE(again.isNewDay);
  }
  EXPECT_EQ(store.GetString("another_day"), "20240111");
  EXPECT_FALSE(GUIDateTime(store, Day(2024, 1, 11, 23)).isNewDay);
  // 11 January and 1 November read alike without padding.
  EXPECT_TRUE(GUIDateTime(store, Day(2024, 11, 1)).isNewDay);
  EXPECT_TRUE(GUIDateTime(store, Day(2024, 1, 12)).isNewDay);
  // A day stored unpadded by an older version still counts as taken.
  store.SetString("another_day", "2024115");
  EXPECT_FALSE(GUIDateTime(store, Day(2024, 11, 5)).isNewDay);
  EXPECT_TRUE(GUIDateTime(store, Day(2024, 11, 6)).isNewDay);
}

// The system date switched back and forth between two days pays one gift:
// only a day later than the last gift's is a new one.
TEST(GUIDateTime, AClockMovedBackBringsNoGiftUntilALaterDay) {
  engine::MemoryStore store;
  GUIDateTime(store, Day(2024, 11, 6)).MarkTaken(Day(2024, 11, 6));
  EXPECT_FALSE(GUIDateTime(store, Day(2024, 11, 5)).isNewDay);
  EXPECT_FALSE(GUIDateTime(store, Day(2023, 12, 31)).isNewDay);
  EXPECT_FALSE(GUIDateTime(store, Day(2024, 11, 6, 23)).isNewDay);
  EXPECT_TRUE(GUIDateTime(store, Day(2024, 11, 7)).isNewDay);
  // What cannot be a day is a damaged value: a new day, and replaced when paid.
  store.SetString("another_day", "tomorrow");
  EXPECT_TRUE(GUIDateTime(store, Day(2024, 11, 5)).isNewDay);
}

// `count` levels; those in [richFrom, richTo) have 7 tray letters and 10
// words, the others 6 letters and 8 words (odd indexes) or 4 and 4.
std::vector<std::shared_ptr<WordLevel>> Levels(int count, int richFrom = 0, int richTo = 0) {
  std::vector<std::shared_ptr<WordLevel>> levels;
  for (int i = 0; i < count; ++i) {
    auto level = std::make_shared<WordLevel>();
    level->order = i + 1;
    const bool rich = i >= richFrom && i < richTo;
    level->words = rich ? "ABCDEFG" : i % 2 ? "ABCDEF" : "ABCD";
    level->PuzzleItems.resize(rich ? 10 : i % 2 ? 8 : 4);
    levels.push_back(level);
  }
  return levels;
}

std::vector<int> OddFrom(int first, int end) {
  std::vector<int> out;
  for (int i = first; i < end; i += 2) out.push_back(i);
  return out;
}

TEST(DailyLevelChoice, DrawsOnceADayFromTheEligibleOrTheMostDemandingLevels) {
  struct Case {
    const char* name;
    int count, richFrom, richTo;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {"eligible beyond 100", 106, 103, 106, {103, 104, 105}},
      {"demanding ones only within the first 100", 120, 50, 60, OddFrom(101, 120)},
      {"fewer than 101 levels", 40, 0, 0, OddFrom(1, 40)},
      {"empty list", 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto levels = Levels(c.count, c.richFrom, c.richTo);
    EXPECT_EQ(DailyLevelChoice::Candidates(levels), c.candidates);
    engine::MemoryStore store;
    int draws = 0;
    auto random = [&](int lo, int hi) {
      ++draws;
      return hi - 1;
    };
    const int first =
        DailyLevelChoice::GetDailyLevelIndex(store, "en_DailyLevelIndex", levels, random);
    if (c.candidates.empty()) {
      EXPECT_EQ(first, -1);
      EXPECT_FALSE(store.HasKey("en_DailyLevelIndex"));
      continue;
    }
    EXPECT_EQ(first, c.candidates.back());
    EXPECT_EQ(store.GetInt("en_DailyLevelIndex"), first + 1);
    // The same day: the stored choice, no new draw.
    EXPECT_EQ(DailyLevelChoice::GetDailyLevelIndex(store, "en_DailyLevelIndex", levels, random),
              first);
    EXPECT_EQ(draws, 1);
  }
}

TEST(DailyLevelChoice, TheNextDayDrawsANewLevel) {
  auto levels = Levels(300, 100, 300);
  engine::MemoryStore store;
  store.SetString("AppLastLoginTime ", "11/5/2024");
  int pick = 0;
  auto random = [&](int lo, int hi) { return pick; };
  pick = 3;
  EXPECT_EQ(DailyLevelChoice::GetDailyLevelIndex(store, "en_DailyLevelIndex", levels, random), 103);
  DailyDayChange::DailyDataInit(store, Day(2024, 11, 6), [&] { GameData::ClearDailyKeys(store); });
  pick = 70;
  EXPECT_EQ(DailyLevelChoice::GetDailyLevelIndex(store, "en_DailyLevelIndex", levels, random), 170);
  // A stored level beyond the list (a language with fewer levels) is drawn anew.
  store.SetInt("en_DailyLevelIndex", 5000);
  EXPECT_EQ(DailyLevelChoice::GetDailyLevelIndex(store, "en_DailyLevelIndex", levels, random), 170);
}

TEST(DailyGiftDraw, TwoEqualWeightsSplitTheThousandDraws) {
  const std::vector<DailyRewardItem> table = {{"coins", 50, 1.5f}, {"half", 30, 1.5f}};
  const std::pair<int, int> cases[] = {{0, 0}, {499, 0}, {500, 1}, {999, 1}};
  for (auto [r, winner] : cases)
    EXPECT_EQ(DailyRewardViewController::DrawIndex(table, r), winner) << r;
  EXPECT_EQ(DailyRewardViewController::DrawIndex({{"coins", 5, 0}}, 700), 0) << "no weights";
}

TEST(GUICountDown, NinetySecondsReportAtTwentyFiveAndFinishPastNinety) {
  engine::World world;
  engine::MemoryStore store;
  int64_t now = Day(2024, 11, 5).Ticks();
  auto* countDown = world.Root().CreateChild<GUICountDown>(store, [&] { return now; });
  std::vector<std::pair<int64_t, int64_t>> updates;
  int finished = 0;
  countDown->UpdateAction.Connect([&](int64_t m, int64_t s) { updates.emplace_back(m, s); })
      .Release();
  countDown->FinishCountDownAction.Connect([&] { ++finished; }).Release();
  countDown->GetSetGo("gift_period", 90);
  now += 25 * GUICountDown::kTicksPerSecond;
  countDown->countDown();
  EXPECT_EQ(updates.back(), (std::pair<int64_t, int64_t>{1, 5}));
  now += 66 * GUICountDown::kTicksPerSecond;  // 91 s after the start
  const size_t before = updates.size();
  countDown->countDown();
  EXPECT_EQ(finished, 1);
  world.StepSeconds(3);
  EXPECT_EQ(updates.size(), before) << "no updates once finished";
}

}  // namespace
}  // namespace letterfall
