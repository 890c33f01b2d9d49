/*
 * Checks three separate engine helpers: slot positions on a circle, a smooth path through anchor
 * points, and a pool that hands out and takes back nodes. The first two are plain functions,
 * compared with known numbers. The pool needs a live World, because it fills itself on joining the
 * tree, and its tests count how often the template function runs to tell a new node from a reused
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GUIBezierPathTool.h"
#include "engine/ObjectPoolSimple.h"
#include "engine/RoundPositionCalculator.h"
#include "engine/World.h"

namespace engine {
namespace {

TEST(RoundPositionCalculatorTest, MatchesTheSlotTableToThreePlaces) {
  // Slot i of n lies at (-sin(360i/n), cos(360i/n)) in degrees. For n = 3, slot 1 is at 120
  // degrees, which gives (-0.866, -0.5). The entries are rounded to three places, so they can be
  // off by up to 0.0005, the tolerance used below.
  const std::vector<std::vector<Vector2>> table = {
      {{0, 1}, {-0.866f, -0.5f}, {0.866f, -0.5f}},
      {{0, 1}, {-1, 0}, {0, -1}, {1, 0}},
      {{0, 1}, {-0.951f, 0.309f}, {-0.588f, -0.809f}, {0.588f, -0.809f}, {0.951f, 0.309f}},
      {{0, 1}, {-0.866f, 0.5f}, {-0.866f, -0.5f}, {0, -1}, {0.866f, -0.5f}, {0.866f, 0.5f}},
      {{0, 1},
       {-0.782f, 0.623f},
       {-0.975f, -0.223f},
       {-0.434f, -0.901f},
       {0.434f, -0.901f},
       {0.975f, -0.223f},
       {0.782f, 0.623f}},
  };
  for (const auto& expected : table) {
    auto slots = RoundPositionCalculator::positionForItemCount(static_cast<int>(expected.size()));
    ASSERT_EQ(slots.size(), expected.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_NEAR(slots[i].x, expected[i].x, 5e-4) << expected.size() << " slot " << i;
      EXPECT_NEAR(slots[i].y, expected[i].y, 5e-4) << expected.size() << " slot " << i;
    }
  }
  EXPECT_TRUE(RoundPositionCalculator::positionForItemCount(0).empty());
}

TEST(GUIBezierPathToolTest, PointCountEndsAndSmoothness) {
  Vector2 p{0, 0}, c{30, 60}, q{100, 0};
  std::vector<Vector2> path = GUIBezierPathTool::bezierPathForPoints({p, c, q}, 10);
  // Three anchors make two spans of 10 points. The first anchor is left out, so index 9 is the end
  // of the first span.
  ASSERT_EQ(path.size(), 20u);
  EXPECT_NE(path.front(), p);
  EXPECT_EQ(path.back(), q);
  EXPECT_NEAR(path[9].x, c.x, 1e-4);  // each span ends on its anchor
  EXPECT_NEAR(path[9].y, c.y, 1e-4);
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_LT(Vector2::Distance(path[i - 1], path[i]), 20.0f) << i;  // no jumps
  }

  // Two anchors: a straight line sampled evenly in t.
  std::vector<Vector2> line = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {90, 0}}, 3);
  ASSERT_EQ(line.size(), 3u);
  // Even steps in t are not even steps in distance. At t = 1/3 the two control points at x = 90
  // weigh 6/27 and 1/27, so the first point is at 90 * 7/27 = 23.3, not at 30.
  EXPECT_NEAR(
      line[0].x,
      90 * (3 * (1 / 3.f) * (2 / 3.f) * (2 / 3.f) * 0 + 3 * (2 / 3.f) * (1 / 9.f) + 1 / 27.f),
      1e-3);
  EXPECT_EQ(line[2], (Vector2{90, 0}));
  EXPECT_EQ(line[0].y, 0);

  // A single anchor has no span to sample, so the path is empty.
  EXPECT_TRUE(GUIBezierPathTool::bezierPathForPoints({{1, 1}}, 10).empty());
  // Coincident anchors give finite points, not NaN.
  for (Vector2 v : GUIBezierPathTool::bezierPathForPoints({{5, 5}, {5, 5}, {5, 5}}, 4)) {
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  }
}

class PoolTest : public ::testing::Test {
 protected:
  // Capacity and template must be set before AddChild, because joining the active tree is what
  // fills the pool. The world then owns the pool, and the returned pointer is valid as long as the
  // pool stays in it.
  ObjectPoolSimple* MakePool(int capacity) {
    auto pool = std::make_unique<ObjectPoolSimple>("KeyPool");
    pool->initialCapacity = capacity;
    pool->SetTemplate("LetterKey", [this] {
      ++made;
      return std::make_unique<Node>("copy");
    });
    return static_cast<ObjectPoolSimple*>(world.Root().AddChild(std::move(pool)));
  }
  World world;
  int made = 0;
};

TEST_F(PoolTest, InitialCapacityOnActivationNamesAndReuse) {
  ObjectPoolSimple* pool = MakePool(2);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool->InactiveCount(), 2u);
  ASSERT_EQ(pool->ChildCount(), 2u);
  EXPECT_EQ(pool->ChildAt(0)->Name(), "LetterKey_0");
  EXPECT_FALSE(pool->ChildAt(0)->ActiveSelf());

  Node* tray = world.Root().CreateChild<Node>("Tray");
  std::vector<Node*> taken;
  // Two keys come from the stack. The third Take finds it empty and calls the template, so made
  // rises to 3 and the name continues with _2.
  for (int i = 0; i < 3; ++i) {
    Node* key = pool->Take();
    EXPECT_TRUE(key->ActiveInHierarchy());
    // Keys are moved out of the pool while in use, so Return has to bring them back under it as
    // well as switch them off.
    key->SetParent(tray);
    taken.push_back(key);
  }
  EXPECT_EQ(made, 3);
  EXPECT_EQ(taken[0]->Name(), "LetterKey_1");  // stack: last pushed first
  EXPECT_EQ(taken[2]->Name(), "LetterKey_2");
  EXPECT_EQ(pool->Used().size(), 3u);

  pool->Return(taken[1]);
  pool->Return(taken[1]);  // a second return is ignored
  EXPECT_EQ(pool->InactiveCount(), 1u);
  EXPECT_EQ(taken[1]->Parent(), pool);
  EXPECT_FALSE(taken[1]->ActiveSelf());
  EXPECT_EQ(pool->Take(), taken[1]);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(pool->InactiveCount(), 0u);
}

}  // namespace
}  // namespace engine
