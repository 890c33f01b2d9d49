// The shapes the clue mode computes on its own: the card stack's slots and
// the legs of the completion dots' flight.
#include <gtest/gtest.h>

#include <cmath>

#include "clue/ClueCardLayout.h"
#include "clue/DotFlightPath.h"

namespace letterfall {
namespace {

// Two totals bound the stack in these cases: 30 units of height and 0.03 of scale, shared over the
// count - 1 gaps. Up to 4 cards the step stays at 10, and 8 cards get 30 / 7. 20 cards would get
// 30 / 19, about 1.58, but 2.3 is expected, so a long stack grows taller than 30.
TEST(ClueShapesTest, StackSlotsStepDownAndNarrowFromTheFrontCard) {
  struct Case {
    int count;
    float step, shrink;
  };
  for (const Case& c : {Case{1, 10, 0.015f}, Case{2, 10, 0.015f}, Case{4, 10, 0.01f},
                        Case{8, 30.0f / 7, 0.03f / 7}, Case{20, 2.3f, 0.03f / 19}}) {
    const ClueCardLayout::Slots slots = ClueCardLayout::ComputeCardPosAndScale(c.count);
    ASSERT_EQ(slots.positions.size(), static_cast<size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      // Index 0 is the card with the largest y and full scale: 4 cards sit at 30, 20, 10, 0 with x
      // scales 1, 0.99, 0.98, 0.97. Only x narrows.
      EXPECT_NEAR(slots.positions[i].y, c.step * (c.count - 1 - i), 1e-4) << c.count << " " << i;
      EXPECT_NEAR(slots.scales[i].x, 1 - c.shrink * i, 1e-5) << c.count << " " << i;
      EXPECT_EQ(slots.positions[i].x, 0);
      EXPECT_EQ(slots.scales[i].y, 1);
    }
  }
  EXPECT_DOUBLE_EQ(ClueCardLayout::CardInterval(3), 0.05);
  EXPECT_DOUBLE_EQ(ClueCardLayout::CardInterval(25), 0.02);
  EXPECT_DOUBLE_EQ(ClueCardLayout::CardInterval(100), 0.01);
}

TEST(ClueShapesTest, TheBowPointIsFiniteAndOffTheLegWhateverItsDirection) {
  struct Case {
    engine::Vector2 start, end, expected;  // with d = 50
  };
  // The bow point is the middle of the leg moved by d. For the slope the middle is (150, 200) and
  // the unit normal (0.8, -0.6), so 50 units give (190, 170). The level leg goes to +y, where that
  // same normal formula would give (300, 250). Equal points have no direction, so x alone is
  // moved.
  for (const Case& c : {
           Case{{100, 100}, {100, 500}, {150, 300}},  // one x: bows rightwards
           Case{{100, 300}, {500, 300}, {300, 350}},  // one y: bows upwards
           Case{{200, 200}, {200, 200}, {250, 200}},  // the same point
           Case{{0, 0}, {300, 400}, {190, 170}},      // a slope: along the unit normal
       }) {
    const engine::Vector2 bow = DotFlightPath::BowPoint(c.start, c.end, 50);
    EXPECT_TRUE(std::isfinite(bow.x) && std::isfinite(bow.y));
    EXPECT_NEAR(bow.x, c.expected.x, 1e-3);
    EXPECT_NEAR(bow.y, c.expected.y, 1e-3);
    const std::vector<engine::Vector2> leg = DotFlightPath::Stage1(c.start, bow, c.end);
    ASSERT_EQ(leg.size(), 8u);
    // Compared exactly, without a tolerance: the leg must finish on the given point itself.
    EXPECT_EQ(leg.back(), c.end);
    for (const engine::Vector2& p : leg) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  // A negative d bows to the other side.
  EXPECT_NEAR(DotFlightPath::BowPoint({100, 100}, {100, 500}, -50).x, 50, 1e-3);
}

TEST(ClueShapesTest, TheLoopAndTheSwoopEndWhereTheirTypeSays) {
  const engine::Vector2 end{500, 1000};
  for (int type = 0; type < 4; ++type) {
    const std::vector<engine::Vector2> loop = DotFlightPath::Stage2(end, 100, type);
    ASSERT_EQ(loop.size(), 6u);
    // Types 0 and 3 swing out to the right of the start, 1 and 2 to the left. A half circle that
    // climbs on the right is heading left when it reaches the top, which is why EndsLeft agrees
    // with right.
    const bool right = type == 0 || type == 3;
    EXPECT_EQ(loop[2].x > end.x, right) << type;
    EXPECT_NEAR(loop.back().x, end.x, 1e-3);
    EXPECT_NEAR(loop.back().y, end.y + 200, 1e-3);  // a half circle: 2r above
    EXPECT_EQ(DotFlightPath::EndsLeft(type), right);
  }
  const std::vector<engine::Vector2> swoop =
      DotFlightPath::Stage3({500, 1200}, {200, 1700}, {350, 1800}, {540, 1820});
  ASSERT_EQ(swoop.size(), 12u);
  EXPECT_EQ(swoop.back(), (engine::Vector2{540, 1820}));
  EXPECT_DOUBLE_EQ(DotFlightPath::StartInterval(100), 0.0015);
}

}  // namespace
}  // namespace letterfall
