// The bottom area's height by screen shape, its banner and clue-mode
// places, and its lift on the completion screen.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "screens/BottomArea.h"
#include "screens/CoinShower.h"

namespace letterfall {
namespace {

TEST(BottomAreaTest, HeightByScreenShape) {
  EXPECT_FLOAT_EQ(BottomArea::BottomHeight(true, 0.8f), 858);
  EXPECT_FLOAT_EQ(BottomArea::BottomHeight(false, 1), 858);
  // A taller screen (r < 1): (r x 1920 - 140) x 0.5494506.
  EXPECT_NEAR(BottomArea::BottomHeight(false, 0.8f), (0.8f * 1920 - 140) * 0.5494506f, 1e-3);
}

// A 150-unit banner with key offset 40, on a design-shaped screen 2100 units tall.
struct Surroundings : BannerRoom, ScreenShape {
  bool banner = false;
  bool BannerToShow() const override { return banner; }
  float BannerHeight() const override { return 150; }
  float KeyOffset() const override { return 40; }
  float Aspect() const override { return 1080.0f / 1920.0f; }
  float DesignHeight() const override { return 2100; }
};

struct BottomFixture : ::testing::Test {
  engine::World world;
  engine::Node* rect = world.Root().CreateChild<engine::Node>("Bottom");
  FixedPlayModes modes;
  Surroundings around;
  bool& clue = modes.clue;
  bool& banner = around.banner;
  bool& adRemoved = modes.adRemoved;
  int pulls = 0;
  BottomArea area{rect, modes, around, around};
  engine::Connection pull = area.CrossPromotionRoom().Connect([this] { ++pulls; });
};

TEST_F(BottomFixture, BannerAndClueModePlaces) {
  banner = true;
  area.handleBannerAdLayout();
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 125);  // banner height - 25
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 858);
  clue = true;
  area.handleBannerAdLayout();
  // m = min(150, (2100 - 1920) x 0.5 + 40) = 130; k = 40 < m: at m - k.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 90);
  banner = clue = false;
  area.handleBannerAdLayout();
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
  EXPECT_EQ(pulls, 1);  // the strip is pulled in the normal layout without banner
}

TEST_F(BottomFixture, LiftAndReturnUnlessAdRemovalWasBought) {
  rect->anchoredPosition = {0, 12};
  area.SetOriPos();
  area.UpByPush();
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 190);
  area.ResetByPull();
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 12);
  adRemoved = true;
  area.UpByPush();
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 12);
}

TEST(CoinShowerTest, FiveCoinsLandAndAreRemoved) {
  engine::World world;
  engine::Node* layer = world.Root().CreateChild<engine::Node>("Layer");
  engine::Node* target = world.Root().CreateChild<engine::Node>("Target");
  target->anchoredPosition = {300, 800};
  std::vector<std::string> sounds;
  CoinShower::Sources sources;
  sources.playSound = [&](const std::string& s) { sounds.push_back(s); };
  sources.makeCoin = [] { return new engine::Node("Coin"); };
  CoinShower::Play(layer, {0, 0}, 100, target, CoinShower::Style{}, sources);
  EXPECT_EQ(layer->ChildCount(), 5u);
  world.StepSeconds(0.75);  // 0.08 s of stagger, 0.5 s of flight, 0.1 s before removal
  EXPECT_EQ(layer->ChildCount(), 0u);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "coin"), 5);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "coin_done"), 5);
  // The control point leans toward the lower-left corner of the flight.
  auto anchors = CoinShower::Anchors({0, 0}, {300, 800});
  EXPECT_FLOAT_EQ(anchors[1].x, 90);   // Lerp(0, 150, 0.6)
  EXPECT_FLOAT_EQ(anchors[1].y, 240);  // Lerp(0, 400, 0.6)
}

}  // namespace
}  // namespace letterfall
