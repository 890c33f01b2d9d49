// The calendar's month grid and milestone boxes, and the daily gift popup,
// stepped frame by frame in a World.
#include <gtest/gtest.h>

#include <memory>

#include "../progression/StandInFeatures.h"
#include "../screens/TopLevelScreens.h"
#include "DailyFixture.h"
#include "daily/CalendarPanel.h"
#include "daily/CalendarViewManager.h"
#include "daily/DailyReward.h"
#include "daily/DailyRewardViewController.h"
#include "engine/Star.h"
#include "engine/World.h"
#include "progression/ProgressionContext.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall {
namespace {

using testing::DailyFixture;
using testing::Day;

// Drives three daily screens without a display: a test fills a save or a config, lets the screen
// read it, then steps a World by frames or seconds and compares positions, texts and recorded
// payouts. In the calendar and milestone tests the date and the completed days go in first,
// because the panels are built from what the save holds when they are initialised. The gift tests
// use one object as both purse and video player, so payments, the day's mark and video requests
// land in counters. The last test covers the completion star, which lives in a static handle and
// has to be cleared by hand.
TEST(CalendarPanel, LaysTheMonthOutInWeekRowsAndShiftsASixthRowHoldingToday) {
  struct Case {
    const char* name;
    engine::DateTime today;
    int rows;
    float shift;
    int firstColumn;
  };
  const Case cases[] = {
      {"30 days from a Saturday, today on the 30th", Day(2024, 6, 30), 6, 138, 6},
      {"the same month, today in the fifth row", Day(2024, 6, 29), 6, 0, 6},
      {"30 days from a Friday", Day(2024, 11, 5), 5, 0, 5},
      {"a February of four rows", Day(2026, 2, 10), 4, 0, 0},
  };
  // June 2024 starts in column 6, so day 30 sits in slot 6 + 30 - 1 = 35 and 35 / 7 = 5 puts it in
  // the sixth row. Day 29 has slot 34, row index 4, so the grid has six rows but no shift.
  // February 2026 starts in column 0 and ends in slot 27, row index 3, which gives four rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyFixture f;
    f.now = c.today;
    f.save->Init();
    CalendarPanel panel;
    panel.init(*f.save);
    EXPECT_EQ(panel.Rows(), c.rows);
    EXPECT_FLOAT_EQ(panel.Content->anchoredPosition.y, c.shift);
    // One pitch serves both axes, so the cells are expected to be as far apart downwards as
    // sideways.
    const float pitch = panel.dayItem.x + panel.space;
    EXPECT_FLOAT_EQ(panel.CellOfDay(1)->anchoredPosition.x, c.firstColumn * pitch);
    const int last = f.save->curMonthDays;
    const int slot = c.firstColumn + last - 1;
    // The division is between whole numbers and must happen before the pitch is multiplied in,
    // otherwise a last day in mid-row would get a fractional row. The sign is negative because
    // later rows lie lower.
    EXPECT_FLOAT_EQ(panel.CellOfDay(last)->anchoredPosition.y, -(slot / 7) * pitch);
    ASSERT_NE(panel.curItem, nullptr);
    EXPECT_EQ(panel.curItem->num, c.today.Day());
    // A day past the end of the month gives null, not a spare cell, so callers have to check the
    // result.
    EXPECT_EQ(panel.CellOfDay(last + 1), nullptr);
  }
}

// With today on the 5th and only the 3rd completed, the star states are 1 for a missed past day, 2
// for a completed one, and 0 for today and everything after it.
TEST(CalendarPanel, PastDaysShowADimStarStarredDaysShineLaterDaysShowNone) {
  DailyFixture f;
  f.CompleteOn(Day(2024, 11, 3));
  f.now = Day(2024, 11, 5);
  f.save->Init();
  CalendarPanel panel;
  panel.init(*f.save);
  EXPECT_EQ(panel.CellOfDay(2)->StarState(), 1);
  EXPECT_EQ(panel.CellOfDay(3)->StarState(), 2);
  EXPECT_EQ(panel.CellOfDay(5)->StarState(), 0) << "today's star is not earned yet";
  EXPECT_EQ(panel.CellOfDay(6)->StarState(), 0);
  EXPECT_EQ(panel.CellOfDay(6)->dayNum->style.color, panel.textC[2]);
  // The next month reuses the cells and clears their stars.
  f.now = Day(2024, 12, 1);
  f.save->Init();
  panel.init(*f.save);
  EXPECT_EQ(panel.CellOfDay(3)->StarState(), 0);
  // November filled 30 cells before this. The count is 31 and not 30 + 31 = 61, so a second init
  // on the same panel does not pile up cells.
  EXPECT_EQ(panel.dayarr.size(), 31u);
}

// A milestone panel over `f`'s save, paying into `paid`.
struct MilestonePanel : DailyReward::Purse {
  testing::StandInFeatures features;
  ProgressionContext context{.look = features, .clue = features, .shop = features};
  engine::Random random{7};
  DailyFixture f;
  // Each payment is appended in order, so one comparison checks the amounts, their sequence and
  // that none came twice.
  std::vector<float> paid;
  engine::World world;  // goes first: its nodes use the members above
  DailyReward* panel = nullptr;
  void AddCoins(float coins) override { paid.push_back(coins); }
  // Call this after the stars are in the fixture, since Init hands the panel the save as it
  // stands. The counter node is made first because the panel's constructor takes a reference to
  // it, and one frame runs before Init.
  void Show() {
    auto* counter = world.Root().CreateChild<engine::Node>("CoinCounter");
    panel = world.Root().CreateChild<DailyReward>(*this, context, random, *counter);
    world.StepFrames(1);
    panel->Init(*f.save);
  }
};

// Completes the first days of November 2024, one star a day, before the panel is shown. The month
// has 30 days, so `stars` must not go above 30.
struct MilestoneRun : MilestonePanel {
  explicit MilestoneRun(int stars) {
    for (int day = 1; day <= stars; ++day) f.CompleteOn(Day(2024, 11, day));
    Show();
  }
  // Packs the box states into one string, a letter per box in panel order: R for received, C for
  // collectable, a dash for the rest. Ten stars give "CC--", two boxes reached and two still out
  // of reach.
  std::string Looks() const {
    std::string looks;
    for (RewardItem* box : panel->coinBtnsTransform)
      looks += box->State == RewardState::Received     ? 'R'
               : box->State == RewardState::CanReceive ? 'C'
                                                       : '-';
    return looks;
  }
};

TEST(DailyReward, ABoxPaysOnceAndTheNextIsOfferedLater) {
  MilestoneRun run(10);
  EXPECT_EQ(run.Looks(), "CC--");
  EXPECT_EQ(run.panel->progressText->text, "10/30");
  EXPECT_FLOAT_EQ(run.panel->processLineImage->fillAmount, 10.0f / 30);
  // The first call pays 100. The calls right after it and 1.0 s later are swallowed while the
  // panel is still busy with that box, and after 1.6 s in all the second box can be taken.
  run.panel->getCoin();
  run.panel->getCoin();  // a second tap at once
  run.world.StepSeconds(1.0);
  run.panel->getCoin();
  EXPECT_EQ(run.paid, (std::vector<float>{100})) << "one box, paid once";
  EXPECT_EQ(run.Looks(), "RC--");
  run.world.StepSeconds(0.6);
  // This goes through the box's own button instead of getCoin, so both ways of collecting are
  // covered.
  run.panel->coinBtnsTransform[1]->RewardBtn->onTap.Raise();
  EXPECT_EQ(run.paid, (std::vector<float>{100, 200}));
  EXPECT_EQ(run.Looks(), "RR--");
  // Ten stars reach only two of the four boxes and both are paid, so a further call finds nothing
  // to pay.
  run.panel->getCoin();
  EXPECT_EQ(run.paid.size(), 2u);
  // Collected boxes stay collected in the file.
  run.f.Restart();
  run.f.save->Init();
  EXPECT_TRUE(run.f.save->GetCurrentMonth().collectableMilestones.empty());
  EXPECT_TRUE(run.f.save->MonthsWithCoins().empty());
}

TEST(DailyReward, TheBoxesOfAThirtyOneDayMonthPayTheirCoins) {
  // The base struct is used directly because MilestoneRun fills November, which has no 31st day.
  MilestonePanel run;
  for (int day = 1; day <= 31; ++day) run.f.CompleteOn(Day(2025, 1, day));
  run.Show();
  for (int i = 0; i < 4; ++i) {
    run.panel->getCoin();
    // The wait matches the 1.0 + 0.6 s after which the test above could take its next box; a
    // shorter one could let the next getCoin be ignored.
    run.world.StepSeconds(1.6);
  }
  EXPECT_EQ(run.paid, (std::vector<float>{100, 200, 300, 500}));
  EXPECT_EQ(run.panel->progressText->text, "31/31");
}

// Stands in for the purse and the video player of the gift popup and builds the screens around it.
// Nothing is really paid or played: each callback only records its call for the test to read.
struct GiftRun : DailyRewardViewController::Purse, DailyRewardViewController::Video {
  engine::World world;
  ConfigClass config;
  testing::StandInFeatures features;
  ProgressionContext context{.look = features, .clue = features, .shop = features};
  engine::Random random{7};
  engine::Signal<void()> languageChanged;
  std::vector<float> coins;
  std::vector<int> halfPrice;
  int taken = 0;
  int steps = 0;
  bool videoReady = false;
  int videoAsked = 0;
  DailyRewardViewController* popup = nullptr;
  UIViewController* views = nullptr;
  std::unique_ptr<testing::TopLevelScreens> top;

  GiftRun() {
    // The hint price of 100 is what the half-price test expects to see next to its half, 50.
    config.hint_coins = 100;
    config.video_reward_coins = 20;
    auto* events = world.Root().CreateChild<GUIEventHandler>();
    top = std::make_unique<testing::TopLevelScreens>(world.Root());
    views = top->views;
    // The popup gets a reference to the member, not a snapshot, so the gift table that Open writes
    // after construction is the one it reads.
    context.config = [this]() -> const ConfigClass& { return config; };
    auto* counter = world.Root().CreateChild<engine::Node>("CoinCounter");
    popup = world.Root().CreateChild<DailyRewardViewController>(
        context, *this, *this, random, *views, *events, *counter, languageChanged.AsSink());
  }
  void AddCoins(float c) override { coins.push_back(c); }
  void StartHalfPrice(int s) override { halfPrice.push_back(s); }
  void MarkTaken() override { ++taken; }
  // Runs the step at once and counts it. A count of 1 after a payout shows that the coins and the
  // day's mark were not split over two steps.
  void AsOneStep(const std::function<void()>& step) override {
    ++steps;
    step();
  }
  bool Ready() const override { return videoReady; }
  // Only counts the request. No completion follows by itself, so a test has to raise
  // RewardVideoCompleted to go on.
  void Show() override { ++videoAsked; }
  bool IsForDaily() const override { return true; }

  // Opens the popup on a day whose table holds only `type`.
  void Open(const std::string& type) {
    // With a single row in the table the draw can have only one result, whatever the random seed.
    // Coins get the amount 50; half price gets 30, which is paid out as 30 * 60 = 1800.
    config.daily_reward = {{type, type == "coins" ? 50 : 30, 1}};
    popup->SetActive(true);
    world.StepFrames(2);
  }
  // Taps a box and steps 2 s, after which the popup counts as opened. Use it once per opening,
  // with an index from 0 to 2, because the boxes that were not picked become null.
  void Pick(int box) {
    popup->candidateBoxes[box]->btn->onTap.Raise();

    world.StepSeconds(2.0);
  }
};

TEST(DailyRewardViewController, PaysTheDrawnGiftOnceAndMarksTheDayWhenPaid) {
  struct Case {
    const char* name;
    const char* type;
    bool video;
    std::vector<float> coins;
    std::vector<int> halfPrice;
  };
  const Case cases[] = {
      {"coins", "coins", false, {50}, {}},
      {"coins doubled by a video", "coins", true, {80}, {}},  // + the video's own 20
      {"half-price hints", "half_price", false, {}, {1800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftRun run;
    // Set before Open so that the popup already knows about the video when it decides whether to
    // show the video button.
    run.videoReady = c.video;
    run.Open(c.type);
    EXPECT_EQ(run.views->FrontPopup(), run.popup);
    run.Pick(1);
    ASSERT_TRUE(run.popup->Opened());
    EXPECT_EQ(run.taken, 0) << "opening is not paying";
    EXPECT_EQ(run.popup->WatchVideoBtnObject->ActiveSelf(), c.video);
    EXPECT_TRUE(run.popup->CollectBtnRect->ActiveSelf());
    if (c.video) {
      run.popup->WatchVideoBtnObject->onTap.Raise();
      EXPECT_EQ(run.videoAsked, 1);
      GUIEventHandler::Instance->RewardVideoCompleted();
      run.world.StepSeconds(0.7);
      // The label shows the doubled gift, 2 * 50 = 100, while the purse receives 80 from the
      // popup. The remaining 20 is the configured video reward and does not pass through this
      // purse.
      EXPECT_EQ(run.popup->rewardText->text, "+100");
    } else {
      run.popup->CollectBtnRect->onTap.Raise();
    }
    // In the rows without a video the gift was already collected just above, and this tap must not
    // pay or mark the day again.
    run.popup->CollectBtnRect->onTap.Raise();  // a second tap
    run.world.StepSeconds(1.5);
    EXPECT_EQ(run.coins, c.coins);
    EXPECT_EQ(run.halfPrice, c.halfPrice);
    EXPECT_EQ(run.taken, 1);
    EXPECT_EQ(run.steps, 1) << "coins and the day's mark in one step";
    EXPECT_FALSE(run.popup->ActiveSelf()) << "the popup closes itself after paying";
    EXPECT_EQ(run.views->PopupCount(), 0u);
  }
}

// Each block has its own GiftRun, so the world and popup of the first are gone before the second
// starts. Closing pays 50 and marks the day only when a box was opened; otherwise both stay
// untouched.
TEST(DailyRewardViewController, ClosingPaysOnlyAnOpenedBox) {
  {
    GiftRun run;
    run.Open("coins");
    run.popup->CloseView();  // the back key before any box was picked
    run.world.StepSeconds(1);
    EXPECT_TRUE(run.coins.empty());
    EXPECT_EQ(run.taken, 0) << "the gift waits for a later start";
    EXPECT_EQ(run.views->PopupCount(), 0u);
  }
  {
    GiftRun run;
    run.Open("coins");
    run.Pick(0);
    run.popup->CloseView();
    run.world.StepSeconds(1);
    EXPECT_EQ(run.coins, (std::vector<float>{50})) << "what the box showed";
    EXPECT_EQ(run.taken, 1);
  }
}

TEST(DailyRewardViewController, TheOtherBoxesGoAndTheHalfPriceShowsBothPrices) {
  GiftRun run;
  run.Open("half_price");
  run.Pick(2);
  EXPECT_EQ(run.popup->candidateBoxes[0], nullptr);
  EXPECT_EQ(run.popup->candidateBoxes[1], nullptr);
  EXPECT_EQ(run.popup->halfPriceText->text, "50");
  EXPECT_EQ(run.popup->normalPriceText->text, "100");
  EXPECT_FALSE(run.popup->WatchVideoBtnObject->ActiveSelf());
  // A video event meant for another screen changes nothing here.
  GUIEventHandler::Instance->RewardVideoCompleted();
  EXPECT_TRUE(run.halfPrice.empty());
}

TEST(CalendarViewManager, TakesTheCompletionStarAsACopyInFrontWhereItStood) {
  engine::World world;
  auto* screen = world.Root().CreateChild<engine::Node>("CompleteScreen");
  // The half scale is there to show that size is carried over as seen: 200 by 180 under a scale of
  // 0.5 becomes 100 by 90 once the copy hangs from the unscaled root.
  screen->localScale = {0.5f, 0.5f};
  auto* star = screen->CreateChild<engine::Star>("DailyStar");
  star->SetSize({200, 180});
  star->innerRatio = 0.42f;
  star->SetWorldPosition({300, 700});
  world.StepFrames(1);

  CalendarViewManager::TakeCompleteStar(star);
  auto* flying = dynamic_cast<engine::Star*>(CalendarViewManager::completeStar.Get());
  ASSERT_NE(flying, nullptr);
  EXPECT_NE(flying, star);
  EXPECT_EQ(flying->Parent(), &world.Root()) << "above every screen";
  EXPECT_FALSE(star->ActiveSelf()) << "the screen's own star is given up";
  EXPECT_FLOAT_EQ(flying->innerRatio, 0.42f);
  EXPECT_FLOAT_EQ(flying->Size().x, 100);
  EXPECT_FLOAT_EQ(flying->Size().y, 90);
  EXPECT_NEAR(flying->WorldPosition().x, 300, 0.01);
  EXPECT_NEAR(flying->WorldPosition().y, 700, 0.01);
  EXPECT_TRUE(flying->overrideSorting);
  flying->Destroy();
  // The handle is static and outlives this test's world. Clearing it also makes the null check
  // below meaningful, since a leftover star would otherwise still be found.
  CalendarViewManager::completeStar = {};

  // A star outside any world (or none) leaves nothing to fly.
  engine::Star loose("Loose");
  CalendarViewManager::TakeCompleteStar(&loose);
  CalendarViewManager::TakeCompleteStar(nullptr);
  EXPECT_EQ(CalendarViewManager::completeStar.Get(), nullptr);
  EXPECT_TRUE(loose.ActiveSelf());
}

}  // namespace
}  // namespace letterfall
