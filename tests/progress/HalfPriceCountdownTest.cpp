/*
 * Follows a half-price period from its start through its ticks to expiry, and across an app
 * restart. The period lives in two store keys, a start time and a length in seconds, and the time
 * left is worked out from them and the fixture's clock. Time moves only through the world's steps,
 * so the tests can place a check just before or just after a tick.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ProgressFixture.h"
#include "progress/GameData.h"

namespace letterfall {
namespace {

using testing::At;
using testing::ProgressFixture;
using Report = std::pair<int64_t, int64_t>;

// Collects what the signals deliver, in order. The handlers capture this, so a Recorder has to
// stay where it was built. The tests declare it after the fixture, so it is destroyed and
// disconnected while the data it listens to still exists.
struct Recorder {
  std::vector<Report> reports;
  std::vector<float> multipliers;
  engine::ScopedConnections connections;
  explicit Recorder(GameData& data) {
    connections += data.onCountDownUpdateAction.Connect(
        [this](int64_t m, int64_t s) { reports.emplace_back(m, s); });
    // The signal carries no value, so the handler asks for the multiplier. Reading 0.5 or 1.0 here
    // shows that the new value is already in force when the signal is raised.
    connections += data.onHintCostMultiplyChange.Connect(
        [this, &data] { multipliers.push_back(data.HintCostMultiply()); });
  }
};

TEST(HalfPriceCountdown, ReportsEverySecondAndExpiresOncePastItsLength) {
  ProgressFixture f;
  f.world.StepSeconds(1.05);  // past the start-up resume check
  Recorder r(*f.data);
  f.data->StartHalfPriceCountdown(120);
  EXPECT_FLOAT_EQ(f.data->HintCostMultiply(), 0.5f);
  // The stored start below is 13:00:01 although 1.05 s have passed, so it holds whole seconds
  // only.
  EXPECT_EQ(f.store.GetInt("cound_down_time"), 120);
  EXPECT_EQ(f.store.GetString("count_down_for_half_price"),
            std::to_string(At(2026, 12, 23, 13, 0, 1).Ticks()));

  f.world.StepFrames(5);  // 0.083 s: no tick yet
  EXPECT_TRUE(r.reports.empty());
  // Seven frames make 0.117 s, past the first tick at 0.1 s. Later ticks follow a second apart, at
  // 1.1 s, 2.1 s and so on.
  f.world.StepFrames(2);  // 0.1 s
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0], Report(2, 0));
  f.world.StepSeconds(1.0);
  ASSERT_EQ(r.reports.size(), 2u);
  EXPECT_EQ(r.reports[1], Report(1, 59));

  f.world.StepSeconds(119.0);  // tick at 120.1 s: 120 whole seconds, not more
  EXPECT_EQ(r.reports.back(), Report(0, 0));
  EXPECT_FLOAT_EQ(f.data->HintCostMultiply(), 0.5f);
  f.world.StepSeconds(1.0);  // tick at 121.1 s: expired
  // Counting from 120 down to 0 with both ends included gives 121 reports; the tick that expires
  // the period adds none.
  EXPECT_EQ(r.reports.size(), 121u);
  EXPECT_FLOAT_EQ(f.data->HintCostMultiply(), 1.0f);
  // One change at the start and one at expiry: the ticks between them do not raise the signal.
  EXPECT_EQ(r.multipliers, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FALSE(f.store.HasKey("count_down_for_half_price"));
  EXPECT_FALSE(f.store.HasKey("cound_down_time"));
  EXPECT_EQ(f.data->CardActiveCountDown(), nullptr);
  f.world.StepSeconds(5.0);
  EXPECT_EQ(r.reports.size(), 121u) << "no ticks after expiry";

  f.data->StartHalfPriceCountdown(30);  // a later start is a new period
  f.world.StepSeconds(0.2);
  EXPECT_EQ(r.reports.back(), Report(0, 30));
}

// The store is owned by the test rather than by a fixture, so the start time and length outlive
// the first fixture, as saved data does when the app closes.
TEST(HalfPriceCountdown, RestartKeepsTheStoredStart) {
  engine::MemoryStore store;
  {
    ProgressFixture first(&store);
    first.data->StartHalfPriceCountdown(120);
    first.world.StepSeconds(10.0);
  }
  // The app starts again 60 s after the period began.
  ProgressFixture second(&store, At(2026, 12, 23, 13, 1, 0));
  Recorder r(*second.data);
  second.world.StepSeconds(0.9);  // the resume check runs 1 s after start
  EXPECT_FLOAT_EQ(second.data->HintCostMultiply(), 1.0f);
  // The check at 1 s finds the period and the first tick comes 0.1 s later, at 13:01:01. That is
  // 61 whole seconds after the start, which leaves 120 - 61 = 59.
  second.world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(second.data->HintCostMultiply(), 0.5f);
  ASSERT_FALSE(r.reports.empty());
  EXPECT_EQ(r.reports.front(), Report(0, 59));
}

TEST(HalfPriceCountdown, NewLengthAppliesToTheRunningPeriod) {
  ProgressFixture f;
  Recorder r(*f.data);
  f.data->StartHalfPriceCountdown(120);
  f.world.StepSeconds(30.0);
  GUICountDown* running = f.data->CardActiveCountDown();
  f.data->StartHalfPriceCountdown(60);
  EXPECT_EQ(f.data->CardActiveCountDown(), running);
  // Drops the reports of the first 30 s, so the count below covers only the ticks after the new
  // length.
  r.reports.clear();
  f.world.StepSeconds(0.12);
  ASSERT_EQ(r.reports.size(), 1u) << "one countdown ticking, not two";
  // The start time is kept and only the length changes: 60 - 30 = 30 s left, not a fresh 60.
  EXPECT_EQ(r.reports[0], Report(0, 30));
}

// A start time that is not a number cannot be measured from, so it is replaced by the current time
// and the full length runs.
TEST(HalfPriceCountdown, DamagedStartTimeStartsThePeriodAnew) {
  ProgressFixture f;
  f.store.SetString("count_down_for_half_price", "12x");
  Recorder r(*f.data);
  f.data->StartHalfPriceCountdown(90);
  EXPECT_EQ(f.store.GetString("count_down_for_half_price"),
            std::to_string(At(2026, 12, 23, 13, 0, 0).Ticks()));
  // The last tick falls at 25.1 s: 90 - 25 = 65 s, reported as 1 minute 5.
  f.world.StepSeconds(25.2);
  EXPECT_EQ(r.reports.back(), Report(1, 5));
}

// A length alone starts nothing; the resume check at 1 s also needs the start time.
TEST(HalfPriceCountdown, NothingToResumeWithoutAStoredStart) {
  ProgressFixture f;
  f.store.SetInt("cound_down_time", 300);
  f.world.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(f.data->HintCostMultiply(), 1.0f);
  EXPECT_EQ(f.data->CardActiveCountDown(), nullptr);
}

}  // namespace
}  // namespace letterfall
