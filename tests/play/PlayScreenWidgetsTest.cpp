/*
 * Steps small worlds through time to check the word flights and the coin and points counters. For
 * flights, signals set a flag and landing callbacks record letters, so a test can tell which
 * letters have landed after a given number of frames. For counters, a change goes into GameData
 * and the test reads the label, the scale or the shown number. Every test builds its own world, so
 * time and balances start afresh, and the expected values depend on the exact steps taken.
 */
#include <gtest/gtest.h>

#include "NoStandingReactions.h"
#include "engine/Label.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "play/BrilliancePointText.h"
#include "play/FlyBonusWordController.h"
#include "play/FlyWordController.h"
#include "play/GameEventController.h"
#include "play/PlayerCoinText.h"
#include "progress/GameData.h"
#include "services/ConfigClass.h"

namespace letterfall {
namespace {

struct FlightFixture {
  FlightFixture() {
    hub = world.Root().CreateChild<GameEventController>(standing);
    fly = world.Root().CreateChild<FlyWordController>(*hub);
    links += fly->WordFlying().Connect([this] { flying = true; });
    links += fly->WordStopFlying().Connect([this] { flying = false; });
    for (int i = 0; i < 4; ++i) {
      auto* cell = world.Root().CreateChild<engine::Node>("Cell" + std::to_string(i));
      cell->SetSize({158, 158});
      // The cells sit 160 apart and are 158 wide, at x = -300, -140, 20 and 180, so neighbours
      // leave a gap of 2.
      cell->anchoredPosition = {-300.0f + 160 * i, 500};
      cells.push_back(cell);
    }
    world.StepFrames(1);
  }
  // Pairs letter i with cell first + i. The index is not checked, so first plus the word's length
  // must not exceed the four cells. Letters are cut byte by byte, which suits ASCII words only.
  std::vector<FlyWordTarget> Targets(const std::string& word, size_t first = 0) {
    std::vector<FlyWordTarget> targets;
    for (size_t i = 0; i < word.size(); ++i) {
      // The landing callback keeps its own copy of the word, because it runs frames later, when
      // the caller's string may be gone.
      targets.push_back({word.substr(i, 1), cells[first + i],
                         [this, word, i] { landed.push_back(word.substr(i, 1)); }});
    }
    return targets;
  }
  testing::NoStandingReactions standing;  // outlives the hub
  engine::World world;
  GameEventController* hub;
  FlyWordController* fly;
  std::vector<engine::Node*> cells;
  std::vector<std::string> landed;
  bool flying = false;
  // Declared last and so destroyed first: the handlers write to this fixture's flag and must be
  // gone before the world and its nodes are.
  engine::ScopedConnections links;
};

TEST(FlyWord, LettersLandInTurnThenTheWordIsDone) {
  FlightFixture f;
  int afterAdd = 0, completions = 0;
  auto c = f.hub->afterAddWordAnimation.Connect([&] { ++afterAdd; });
  f.fly->AnimationWordToCell(f.Targets("CAT"), [&] { ++completions; });
  EXPECT_TRUE(f.flying);
  EXPECT_EQ(f.fly->wordText[0]->text, "C");
  // Frames of 1/60 s: letter k lands on the first frame at or after 0.4 + 0.03 k s.
  f.world.StepFrames(23);
  // After 23 frames 0.383 s have passed, just short of the first landing.
  EXPECT_TRUE(f.landed.empty());
  f.world.StepFrames(1);  // 0.4 s
  EXPECT_EQ(f.landed, (std::vector<std::string>{"C"}));
  f.world.StepFrames(2);  // 0.433 s
  // Frame 26 is the first one past 0.43 s, when the second letter is due.
  EXPECT_EQ(f.landed.size(), 2u);
  f.world.StepFrames(1);  // 0.45 s
  // Frame 27 is at 0.45 s and the third letter is due at 0.46 s, so the word still counts as
  // flying and the hub has heard nothing.
  EXPECT_EQ(f.landed.size(), 2u);
  EXPECT_TRUE(f.flying);
  EXPECT_EQ(afterAdd, 0);
  f.world.StepFrames(1);  // 0.467 s: the last (0.46 s)
  EXPECT_EQ(f.landed.size(), 3u);
  EXPECT_EQ(completions, 1);
  // The hub is told once for the whole word, not once for each letter.
  EXPECT_EQ(afterAdd, 1);
  EXPECT_FALSE(f.flying);
  EXPECT_FALSE(f.fly->wordContainers[0]->visible);
  EXPECT_NEAR(f.fly->wordTiles[0]->LocalPosition().x, 0, 1e-3);
}

TEST(FlyWord, ANewWordLandsTheOneStillInTheAir) {
  FlightFixture f;
  int afterAdd = 0;
  auto c = f.hub->afterAddWordAnimation.Connect([&] { ++afterAdd; });
  f.fly->AnimationWordToCell(f.Targets("AB"), {});
  f.world.StepSeconds(0.1);
  f.fly->AnimationWordToCell(f.Targets("CD", 2), {});
  // No time has passed since the second call, so the first word's letters were landed, in order,
  // inside that call.
  EXPECT_EQ(f.landed, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(afterAdd, 1);
  // Ending the first word must not leave the flag off, since the second word is now in the air.
  EXPECT_TRUE(f.flying);
  f.world.StepSeconds(0.5);
  EXPECT_EQ(f.landed.size(), 4u);
  EXPECT_EQ(afterAdd, 2);
  EXPECT_FALSE(f.flying);
}

TEST(FlyBonusWord, CountsAsFlyingForPointFourSecondsThenUpdatesTheBadge) {
  engine::World world;
  bool flying = false;
  int badge = 0;
  auto* fly = world.Root().CreateChild<FlyBonusWordController>();
  engine::ScopedConnections links;
  links += fly->WordFlying().Connect([&] { flying = true; });
  links += fly->WordStopFlying().Connect([&] { flying = false; });
  auto* button = world.Root().CreateChild<engine::Node>("BonusWordButton");
  button->anchoredPosition = {-400, -300};
  world.StepFrames(1);
  fly->OnFoundNewBonusWord("ore", button, [&] { ++badge; });
  EXPECT_EQ(fly->bonusWordText->text, "ORE");
  EXPECT_TRUE(flying);
  // The flight lasts 0.4 s: the checks at 0.38 s and 0.42 s bracket its end, and the badge
  // callback waits for that end.
  world.StepSeconds(0.38);
  EXPECT_TRUE(flying);
  EXPECT_EQ(badge, 0);
  world.StepSeconds(0.04);
  EXPECT_FALSE(flying);
  EXPECT_EQ(badge, 1);
  EXPECT_EQ(fly->bonusWordText->text, "");
}

TEST(CoinCounter, PulsesOnlyWhenTheBalanceGrows) {
  engine::World world;
  engine::MemoryStore store;
  ConfigClass config;
  config.init_coins = 100;
  engine::LocalClock clock;
  FixedProgressContext progress;
  auto* data = world.Root().CreateChild<GameData>(store, config, clock, progress);
  auto* counter = world.Root().CreateChild<engine::Node>("CoinTarget");
  auto* label = counter->CreateChild<engine::Label>("CoinText");
  world.Root().CreateChild<PlayerCoinText>(*data, label, counter);
  world.StepFrames(2);
  EXPECT_EQ(label->text, "100");
  GameData::Instance->SpendCoin(50);
  world.StepSeconds(0.15);
  EXPECT_EQ(label->text, "50");
  EXPECT_FLOAT_EQ(counter->localScale.x, 1.0f);
  GameData::Instance->GetCoin(12.5f);
  // A gain reaches the label at once, before any frame; the pulse then peaks at 0.3 s and is back
  // to normal by 0.51 s.
  EXPECT_EQ(label->text, "62.5");
  world.StepSeconds(0.3);
  EXPECT_NEAR(counter->localScale.x, 1.2f, 1e-3);
  world.StepSeconds(0.21);
  EXPECT_NEAR(counter->localScale.x, 1.0f, 1e-3);
}

// Balances print in full, never with an exponent, in their shortest form.
TEST(CoinCounter, PrintsBalancesInFull) {
  // Floats near 123456789 are 8 apart, so the value is stored as 123456792 and prints that way.
  // 0.1 prints as the shortest decimal that reads back to the same float, not as its long exact
  // value.
  const std::pair<float, const char*> cases[] = {
      {1000000.0f, "1000000"},     {0.0f, "0"},    {62.5f, "62.5"}, {0.1f, "0.1"},
      {123456789.0f, "123456792"}, {-40.0f, "-40"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(PlayerCoinText::Format(value), shown);
}

}  // namespace
}  // namespace letterfall

namespace letterfall {
namespace {

TEST(PointsCounter, CountsUpOneStepPerFrame) {
  struct Case {
    int rise;
    std::vector<int> shown;  // after each frame
  };
  // The rows fit a step of a tenth of the rise, rounded down but at least 1, for up to ten frames,
  // after which the rest is added at once. A rise of 25 steps by 2 to reach 20, then jumps to 25.
  // The repeated last value checks that counting stops.
  const Case cases[] = {
      {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25, 25}},
      {4, {1, 2, 3, 4, 4}},
      {30, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30}},
  };
  for (const Case& c : cases) {
    engine::World world;
    engine::MemoryStore store;
    ConfigClass config;
    engine::LocalClock clock;
    FixedProgressContext progress;
    auto* data = world.Root().CreateChild<GameData>(store, config, clock, progress);
    auto* label = world.Root().CreateChild<engine::Label>("Points");
    auto* points = world.Root().CreateChild<BrilliancePointText>(*data, label);
    world.StepFrames(2);
    EXPECT_EQ(label->text, "0");
    GameData::Instance->UpdateBrilliancePoint(c.rise);
    for (size_t frame = 0; frame < c.shown.size(); ++frame) {
      world.StepFrames(1);
      EXPECT_EQ(points->Shown(), c.shown[frame]) << "rise " << c.rise << " frame " << frame;
    }
  }
}

}  // namespace
}  // namespace letterfall
