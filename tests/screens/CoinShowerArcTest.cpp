#include <gtest/gtest.h>

#include <memory>

#include "engine/World.h"
#include "screens/CoinShower.h"

namespace letterfall {
namespace {

// The bonus payout's coin: it waits out its delay, rises above the straight
// line on the way, lands on the target and is gone right after.
TEST(CoinShowerArc, OneCoinWaitsRisesLandsAndIsRemoved) {
  engine::World world;
  engine::Node* layer = world.Root().CreateChild<engine::Node>("Layer");
  const engine::Vector2 from{100, 200}, to{500, 200};
  CoinShower::Arc arc;
  arc.delay = 0.3;
  engine::NodeRef<engine::Node> coin(
      CoinShower::PlayArc(layer, from, to, arc, std::make_unique<engine::Node>("Coin")));
  ASSERT_TRUE(coin.Get());
  EXPECT_EQ(coin.Get()->Name(), "FlyingCoin");
  world.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(coin.Get()->WorldPosition().x, from.x) << "still waiting";
  world.StepSeconds(0.3);  // half way
  const engine::Vector2 middle = coin.Get()->WorldPosition();
  EXPECT_GT(middle.x, from.x);
  EXPECT_LT(middle.x, to.x);
  EXPECT_GT(middle.y, from.y + 100) << "the arc rises above the line";
  EXPECT_GT(coin.Get()->localScale.x, arc.startScale);
  world.StepSeconds(0.3);
  EXPECT_FALSE(coin.Get()) << "removed once landed";
  EXPECT_EQ(layer->ChildCount(), 0u);

  const auto anchors = CoinShower::ArcAnchors(from, to, 0.5f);
  EXPECT_FLOAT_EQ(anchors[1].x, 300);
  EXPECT_FLOAT_EQ(anchors[1].y, 400);  // half the distance above the middle
}

}  // namespace
}  // namespace letterfall
