#include <gtest/gtest.h>

#include <memory>

#include "engine/SingleInstance.h"
#include "engine/World.h"

namespace engine {
namespace {

class GameData : public SingleInstance<GameData> {};

// Takes the place again each time it is enabled, as the game's handlers do.
class Handler : public SingleInstance<Handler> {
 protected:
  void OnEnable() override { ReclaimInstance(); }
};

TEST(SingleInstanceTest, CreationSetsInstanceLaterOneOverwritesDeletionClears) {
  World world;
  EXPECT_EQ(GameData::Instance, nullptr);
  auto* first = world.Root().CreateChild<GameData>();
  EXPECT_EQ(GameData::Instance, first);
  auto* second = world.Root().CreateChild<GameData>();
  EXPECT_EQ(GameData::Instance, second);
  first->Destroy();  // does not hold the place: leaves it alone
  world.Step(World::kFrameTime);
  EXPECT_EQ(GameData::Instance, second);
  second->Destroy();
  world.Step(World::kFrameTime);
  EXPECT_EQ(GameData::Instance, nullptr);
}

TEST(SingleInstanceTest, WhicheverNodeHoldsThePlaceWhenDeletedClearsIt) {
  World world;
  auto* a = world.Root().CreateChild<Handler>();
  auto* b = world.Root().CreateChild<Handler>();
  EXPECT_EQ(Handler::Instance, b);
  a->SetActive(false);
  a->SetActive(true);  // reclaims
  EXPECT_EQ(Handler::Instance, a);
  world.Root().RemoveChild(b);  // deleted, but a holds the place
  EXPECT_EQ(Handler::Instance, a);
  world.Root().RemoveChild(a);
  EXPECT_EQ(Handler::Instance, nullptr);

  // A node never created does not reclaim (nor clear) the place.
  auto* held = world.Root().CreateChild<Handler>();
  auto idle = std::make_unique<Handler>();
  idle.reset();
  EXPECT_EQ(Handler::Instance, held);
}

TEST(SingleInstanceTest, TheCurrentWorldsEndClearsThePlaceAndAScratchWorldLeavesItAlone) {
  std::unique_ptr<Node> kept;
  {
    World world;
    world.Root().CreateChild<GameData>();
    kept = world.Root().RemoveChild(world.Root().ChildAt(0));
    EXPECT_EQ(GameData::Instance, kept.get());
  }
  EXPECT_EQ(GameData::Instance, nullptr);
  kept.reset();

  World world;
  auto* data = world.Root().CreateChild<GameData>();
  { World scratch; }
  EXPECT_EQ(GameData::Instance, data);
}

}  // namespace
}  // namespace engine
