// Which pixels a kept canvas draws again: the old and new places of what
// changed, came, went or moved in the draw order, and nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/render/FrameDamage.h"

namespace engine {
namespace {

PixelBounds Box(float left, float top, float right, float bottom) {
  PixelBounds box;
  box.Add(left, top);
  box.Add(right, bottom);
  return box;
}

// One item per letter; `signature` stands for how it draws, `bounds` for
// where (for items of the next frame, what measuring would find).
struct Spec {
  char node;
  uint64_t signature;
  PixelBounds bounds;
};

struct Case {
  const char* name;
  std::vector<Spec> before, after;
  std::string stale;               // letters of `after` to measure, in order
  std::vector<PixelBounds> boxes;  // snapped: one pixel wider on every side
};

TEST(FrameDamage, DrawsAgainTheOldAndNewPlacesOfWhatChanged) {
  const PixelBounds a = Box(10, 10, 50, 50), b = Box(100, 10, 140, 50), c = Box(10, 300, 50, 340);
  const std::vector<Case> cases = {
      {"nothing changed", {{'A', 1, a}, {'B', 2, b}}, {{'A', 1, a}, {'B', 2, b}}, "", {}},
      {"a node moved a little",
       {{'A', 1, a}, {'B', 2, b}},
       {{'A', 1, a}, {'B', 3, Box(110, 20, 150, 60)}},
       "B",
       {Box(99, 9, 151, 61)}},
      {"a node jumped: its two places stay apart",
       {{'A', 1, a}, {'B', 2, b}},
       {{'A', 1, a}, {'B', 3, Box(100, 600, 140, 640)}},
       "B",
       {Box(99, 599, 141, 641), Box(99, 9, 141, 51)}},
      {"a node came", {{'A', 1, a}}, {{'A', 1, a}, {'C', 5, c}}, "C", {Box(9, 299, 51, 341)}},
      {"a node went", {{'A', 1, a}, {'C', 5, c}}, {{'A', 1, a}}, "", {Box(9, 299, 51, 341)}},
      {"two nodes swapped places in the order",
       {{'A', 1, a}, {'B', 2, b}, {'C', 5, c}},
       {{'A', 1, a}, {'C', 5, c}, {'B', 2, b}},
       "C",
       {Box(9, 299, 51, 341)}},
      {"an invisible node came", {{'A', 1, a}}, {{'A', 1, a}, {'B', 9, PixelBounds{}}}, "B", {}},
      {"the output clips a box",
       {{'A', 1, Box(-20, -20, 30, 30)}},
       {{'A', 2, Box(-10, -10, 40, 40)}},
       "A",
       {Box(0, 0, 41, 41)}},
      {"overlapping changes become one box",
       {{'A', 1, a}, {'B', 2, Box(40, 40, 80, 80)}},
       {{'A', 3, a}, {'B', 4, Box(40, 40, 80, 80)}},
       "AB",
       {Box(9, 9, 81, 81)}},
  };
  World world;
  std::map<char, Node*> nodes;
  for (char letter : std::string("ABC")) nodes[letter] = world.Root().CreateChild<Node>();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<CanvasItem> before, after;
    for (const Spec& s : test.before) before.push_back({nodes[s.node], s.signature, 1, s.bounds});
    for (const Spec& s : test.after) after.push_back({nodes[s.node], s.signature, 1, {}});
    FrameDamage damage(before, after);
    std::string stale;
    for (size_t i : damage.Stale()) {
      stale += test.after[i].node;
      after[i].bounds = test.after[i].bounds;
    }
    EXPECT_EQ(stale, test.stale);
    // What was not measured kept its place from the last frame.
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].bounds.left, test.after[i].bounds.left) << i;
      EXPECT_EQ(after[i].bounds.bottom, test.after[i].bounds.bottom) << i;
    }
    std::vector<PixelBounds> boxes = damage.Boxes(1080, 1920);
    ASSERT_EQ(boxes.size(), test.boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].left, test.boxes[i].left) << i;
      EXPECT_EQ(boxes[i].top, test.boxes[i].top) << i;
      EXPECT_EQ(boxes[i].right, test.boxes[i].right) << i;
      EXPECT_EQ(boxes[i].bottom, test.boxes[i].bottom) << i;
    }
  }
}

// Items that keep their pairwise order keep their pixels even when the
// nodes around them move; any two that trade places cannot both stay.
TEST(FrameDamage, ItemsThatTradePlacesInTheOrderAreNeverBothKept) {
  World world;
  std::vector<Node*> n;
  for (int i = 0; i < 4; ++i) n.push_back(world.Root().CreateChild<Node>());
  // P X Q Y becomes Q Y P X: each of X and Y keeps its predecessor, yet
  // they swapped; P and Q moved too.
  std::vector<CanvasItem> before = {{n[0], 1, 1, Box(0, 0, 10, 10)},
                                    {n[1], 2, 1, Box(0, 0, 10, 10)},
                                    {n[2], 3, 1, Box(0, 0, 10, 10)},
                                    {n[3], 4, 1, Box(0, 0, 10, 10)}};
  std::vector<CanvasItem> after = {before[2], before[3], before[0], before[1]};
  FrameDamage damage(before, after);
  std::vector<bool> kept(after.size(), true);
  for (size_t i : damage.Stale()) kept[i] = false;
  for (size_t i = 0; i < after.size(); ++i) {
    for (size_t j = i + 1; j < after.size(); ++j) {
      const auto at = [&](const Node* node) {
        for (size_t k = 0; k < before.size(); ++k)
          if (before[k].node == node) return k;
        return before.size();
      };
      if (at(after[i].node) > at(after[j].node)) EXPECT_FALSE(kept[i] && kept[j]) << i << j;
    }
  }
  EXPECT_EQ(damage.Stale().size(), 2u);  // the longest kept run is two
}

TEST(FrameDamage, ManyBoxesAreJoinedWhereTheyGrowLeast) {
  std::vector<PixelBounds> boxes;
  for (int i = 0; i < 8; ++i) boxes.push_back(Box(200.0f * i, 0, 200.0f * i + 10, 10));
  boxes.push_back(Box(5, 1000, 15, 1010));
  FrameDamage::Merge(boxes, 6);
  ASSERT_EQ(boxes.size(), 6u);
  // Neighbours in the top row joined; the far box below stays on its own.
  int below = 0;
  for (const PixelBounds& box : boxes) {
    EXPECT_EQ(box.bottom - box.top, 10.0f);
    below += box.top == 1000;
  }
  EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace engine
