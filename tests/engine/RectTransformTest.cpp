/*
 * Checks how anchors, pivot, size delta, rotation and scale combine into world positions on a 1080
 * by 1920 canvas. Each test hangs nodes under the world's root, sets their layout fields directly
 * and reads back positions, sizes or corners, which must reflect the fields as they stand at that
 * moment. Later tests go the other way, from world or screen points to local ones, and end with
 * hit testing.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/RectTransformUtility.h"
#include "engine/World.h"

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
 protected:
  World world;
  Node& canvas = world.Root();
};

TEST_F(RectTransformTest, CanvasIsTheDesignSizeWithYUpFromTheBottomLeft) {
  ExpectNear(canvas.Size(), {1080, 1920});
  Node* centred = canvas.CreateChild<Node>("Centred");
  ExpectNear(centred->WorldPosition(), {540, 960});
  Node* full = canvas.CreateChild<Node>("Full");
  full->StretchToParent();
  Vector2 corners[4];
  full->GetWorldCorners(corners);
  ExpectNear(corners[0], {0, 0});
  ExpectNear(corners[2], {1080, 1920});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDelta) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 worldPivot, size, lowerLeft;
  };
  const Case cases[] = {
      // top-left corner, pivot at the node's top-left, 10 in and 20 down
      {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1900}, {100, 50}, {10, 1850}},
      // bottom-right corner, pivot bottom-right
      {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 80}, {1080, 0}, {200, 80}, {880, 0}},
      // stretched horizontally with 40 of margin in total, centred vertically
      {{0, 0.5f},
       {1, 0.5f},
       {0.5f, 0.5f},
       {0, 100},
       {-40, 60},
       {540, 1060},
       {1040, 60},
       {20, 1030}},
  };
  for (const Case& c : cases) {
    Node* node = canvas.CreateChild<Node>("N");
    node->anchorMin = c.anchorMin;
    node->anchorMax = c.anchorMax;
    node->pivot = c.pivot;
    node->anchoredPosition = c.anchored;
    node->sizeDelta = c.sizeDelta;
    // For the stretched case the anchors span 1080, so the width is 1080 - 40 = 1040. The pivot
    // lands at 960 + 100 = 1060, and the lower left corner at 540 - 520 = 20 and 1060 - 30 = 1030.
    ExpectNear(node->WorldPosition(), c.worldPivot);
    ExpectNear(node->Size(), c.size);
    Vector2 corners[4];
    node->GetWorldCorners(corners);
    ExpectNear(corners[0], c.lowerLeft);
  }
}

TEST_F(RectTransformTest, SetSizeAndLocalPositionKeepAnchorsMeaning) {
  Node* panel = canvas.CreateChild<Node>("Panel");
  panel->anchorMin = {0, 0};
  panel->anchorMax = {1, 0};
  panel->SetSize({1000, 300});
  // Horizontally the anchors already span 1080, so the delta is 1000 - 1080 = -80. Vertically they
  // coincide, so the delta is the height itself.
  ExpectNear(panel->sizeDelta, {-80, 300});
  panel->SetLocalPosition({0, -500});
  // The local position counts from the parent's pivot at (540, 960), not from the anchors on the
  // bottom edge, hence 960 - 500 = 460.
  ExpectNear(panel->WorldPosition(), {540, 460});
  ExpectNear(panel->LocalPosition(), {0, -500});
}

TEST_F(RectTransformTest, RotationScaleAndWorldLocalRoundTrip) {
  Node* tray = canvas.CreateChild<Node>("Tray");
  tray->localScale = {2, 2};
  tray->localRotation = 90;
  Node* key = tray->CreateChild<Node>("Key");
  key->anchoredPosition = {10, 0};
  // Counter-clockwise 90 degrees turns +x into +y.
  ExpectNear(key->WorldPosition(), {540, 980});
  ExpectNear(tray->InverseTransformPoint(key->WorldPosition()), {10, 0});
  key->SetWorldPosition({500, 960});
  // The world offset from the tray is (-40, 0). Undoing the 90 degree turn gives (0, 40), and
  // undoing the scale of 2 gives (0, 20).
  ExpectNear(key->LocalPosition(), {0, 20});
  ExpectNear(key->LossyScale(), {2, 2});
}

TEST_F(RectTransformTest, DeepChainsAccumulateEveryLevel) {
  Node* node = &canvas;
  for (int i = 0; i < 100; ++i) {
    node = node->CreateChild<Node>("Level");
    node->anchoredPosition = {1, 0};
    node->localRotation = i == 70 ? 90.0f : 0.0f;
  }
  // Levels 0..70 step right; the turn at level 70 sends its 29 descendants up.
  ExpectNear(node->WorldPosition(), {540 + 71, 960 + 29});
  ExpectNear(node->InverseTransformPoint(node->WorldPosition()), {0, 0});
}

TEST_F(RectTransformTest, ScreenPointToLocalPointInRectangle) {
  Node* board = canvas.CreateChild<Node>("Board");
  board->sizeDelta = {400, 200};
  board->pivot = {0, 0};
  board->anchoredPosition = {-200, -100};
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*board, {350, 870}, &local));
  // The board's lower left corner is at (540 - 200, 960 - 100) = (340, 860), which also puts x =
  // 339 just outside.
  ExpectNear(local, {10, 10});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*board, {350, 870}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*board, {339, 870}));

  // A zero scale cannot be inverted, so the conversion must report failure and leave the caller's
  // output as it was.
  board->localScale = {0, 1};
  local = {7, 7};
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*board, {350, 870}, &local));
  ExpectNear(local, {7, 7});
}

TEST_F(RectTransformTest, CircleHitShapeExcludesTheCorners) {
  Node* key = canvas.CreateChild<Node>("Key");
  key->sizeDelta = {100, 100};
  // The point is within the square's half size of 50 on both axes, but about 63.6 from the centre,
  // beyond the circle's radius of 50.
  Vector2 corner{540 + 45, 960 + 45};
  EXPECT_TRUE(key->HitTest(corner));
  key->hitShape = HitShape::Circle;
  EXPECT_FALSE(key->HitTest(corner));
  EXPECT_TRUE(key->HitTest({540 + 49, 960}));
}

}  // namespace
}  // namespace engine
