// Keyframe animation components and the screen-fitting helpers, stepped
// frame by frame on a virtual clock.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "presentation/AspectRatioFillView.h"
#include "presentation/CanvasScalerFitter.h"
#include "presentation/GUIAlphaSequenceAnimation.h"
#include "presentation/GUIAnchorMoveSequenceAnimation.h"
#include "presentation/GUIAutoLayout.h"
#include "presentation/GUIElementFadeSequenceAnimation.h"
#include "presentation/GUIElementScaleSequenceAnimation.h"
#include "presentation/GUIRotateSequenceAnimation.h"
#include "presentation/MaskScale.h"
#include "presentation/PopupFrame.h"
#include "presentation/ScaleControl.h"

namespace letterfall {
namespace {

class SequenceAnimationTest : public ::testing::Test {
 protected:
  engine::World world;
  // Made from the world's root, so world has to be declared first.
  engine::Node* element = world.Root().CreateChild<engine::Node>("Element");
};

TEST_F(SequenceAnimationTest, LoopingAlphaRunsUntilItsElementIsDeactivated) {
  element->color.a = 0.8f;
  auto* anim = element->CreateChild<GUIAlphaSequenceAnimation>();
  // Each entry is a target alpha and its duration in seconds. The two steps take 1 s, so the 30 s
  // below cover many passes.
  anim->allSequence = {{0.0f, 0.5f}, {1.0f, 0.5f}};
  anim->isLoop = true;
  anim->interval = 0.2f;
  anim->loops = -1;
  world.StepFrames(2);
  EXPECT_TRUE(anim->IsPlaying());
  // The origin is the alpha the element had before the component was added, not one that the
  // animation wrote.
  EXPECT_FLOAT_EQ(anim->OriginAlpha(), 0.8f);
  world.StepSeconds(30);
  EXPECT_TRUE(anim->IsPlaying());
  element->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying());
  // The loop can stop at any alpha, so the value is recorded and not assumed.
  float stoppedAt = element->color.a;
  element->SetActive(true);  // plays once at start only: no restart
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(element->color.a, stoppedAt);
}

TEST_F(SequenceAnimationTest, APopupPanelOpensFromItsFirstFrameOnEveryActivation) {
  PopupFrame frame = PopupFrame::Build(*element, {800, 600});
  world.StepFrames(1);
  // Two openings are needed: an animation that plays only at start would pass the first and fail
  // the second.
  for (int opening = 0; opening < 2; ++opening) {
    element->SetActive(false);
    element->SetActive(true);
    // No frame at full size before the pop: the start scale is set at once.
    EXPECT_FLOAT_EQ(frame.panel->localScale.x, 0.6f) << opening;
    world.StepSeconds(0.2);
    EXPECT_GT(frame.panel->localScale.x, 1.0f) << opening;  // the overshoot
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(frame.panel->localScale.x, 1.0f) << opening;
  }
}

TEST_F(SequenceAnimationTest, PlayOnActivationReplaysAfterTheDelayEachTime) {
  // Set up as a layout would, before the component joins the live tree.
  auto made = std::make_unique<GUIElementFadeSequenceAnimation>();
  made->allSequence = {{1.0f, 0.25f}};
  made->startFromZero = true;
  made->playOnActivation = true;
  // The delay separates the checks: at 0.45 s nothing plays, at 0.55 s the 0.25 s fade is 0.05 s
  // in and still below half, and at 1.05 s it is done.
  made->delay = 0.5f;
  auto* anim = static_cast<GUIElementFadeSequenceAnimation*>(element->AddChild(std::move(made)));
  world.StepSeconds(0.45);
  EXPECT_FALSE(anim->IsPlaying());
  world.StepSeconds(0.1);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_LT(element->opacity, 0.5f);
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(element->opacity, 1.0f);
  element->SetActive(false);
  element->SetActive(true);
  // The delay is counted again from this activation, so 0.55 s once more lands just inside the
  // fade.
  world.StepSeconds(0.55);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_LT(element->opacity, 0.5f);  // restarted from zero
}

TEST_F(SequenceAnimationTest, StopWithOriginAlphaCompletesThenFadesOut) {
  auto* anim = element->CreateChild<GUIAlphaSequenceAnimation>();
  anim->allSequence = {{0.3f, 1.0f}};
  world.StepFrames(2);
  anim->StopWithOriginAlpha(0.5f);
  // The step would take a whole second, so reaching 0.3 after two frames shows that stopping jumps
  // to the end of the sequence before the fade-out begins.
  EXPECT_FLOAT_EQ(element->color.a, 0.3f);
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(element->color.a, 0.0f);
}

TEST_F(SequenceAnimationTest, ScaleStartsFromZeroAndDeactivationLeavesTheCompleteScale) {
  auto* anim = element->CreateChild<GUIElementScaleSequenceAnimation>();
  // Each entry holds the x, y and z scale and a duration. Together with the complete step the run
  // takes 0.2 + 0.1 + 0.1 = 0.4 s, within the 0.5 s stepped below.
  anim->allSequence = {{1.2f, 1.2f, 1, 0.2f}, {1.0f, 1.0f, 1, 0.1f}};
  anim->startFromZero = true;
  anim->finishToCompleteRotate = true;
  anim->completeSequence = {0.9f, 0.9f, 1, 0.1f};
  world.StepFrames(2);
  EXPECT_LT(element->localScale.x, 0.3f);
  world.StepSeconds(0.5);
  EXPECT_NEAR(element->localScale.x, 0.9f, 1e-4);  // the complete step ran after the sequence
  // Played again so that deactivation comes in mid-run: the element must then jump to 0.9 and not
  // keep a half-grown scale.
  anim->Play();
  world.StepFrames(2);
  element->SetActive(false);
  EXPECT_FLOAT_EQ(element->localScale.x, 0.9f);
}

TEST_F(SequenceAnimationTest, MoveYoyosAndDeactivationSetsTheCompletePosition) {
  auto* anim = element->CreateChild<GUIAnchorMoveSequenceAnimation>();
  anim->allSequence = {{{0, 100}, 0.5f, true, engine::Ease::Linear, {}}};
  anim->isLoop = true;
  // Two loops are one way out and one way back, so y is 100 at 0.5 s and 50 at 0.75 s.
  anim->loops = 2;
  world.StepFrames(1);
  world.StepSeconds(0.5);
  // The element covers 100 units in 0.5 s, so a tolerance of 4 is 0.02 s of motion.
  EXPECT_NEAR(element->anchoredPosition.y, 100, 4);
  world.StepSeconds(0.25);
  EXPECT_NEAR(element->anchoredPosition.y, 50, 5);  // coming back
  // Set while the animation is already running, which works because the values are read at
  // deactivation.
  anim->setToCompletePosition = true;
  anim->completePosition = {7, 8};
  element->SetActive(false);
  EXPECT_EQ(element->anchoredPosition, (engine::Vector2{7, 8}));
}

TEST_F(SequenceAnimationTest, RotationStopsWhereItIsOrReturnsToZero) {
  auto* anim = element->CreateChild<GUIRotateSequenceAnimation>();
  GUIRotate turn;
  turn.z = 90;
  turn.duration = 1.0f;
  turn.ease = engine::Ease::Linear;
  anim->allSequence = {turn};
  world.StepFrames(1);
  world.StepSeconds(0.5);
  float midway = element->localRotation;
  // Half of a linear one-second turn of 90 degrees is 45; the tolerance of 3 degrees is a
  // thirtieth of a second.
  EXPECT_NEAR(midway, 45, 3);
  element->SetActive(false);
  EXPECT_FLOAT_EQ(element->localRotation, midway);
  anim->finishToCompleteRotate = true;
  element->SetActive(true);
  anim->Play();
  // The turn is unfinished at 0.2 s, so the zero below comes from finishToCompleteRotate.
  world.StepSeconds(0.2);
  element->SetActive(false);
  EXPECT_FLOAT_EQ(element->localRotation, 0.0f);
}

TEST(ScreenFitting, RatiosForPhonesAndTablets) {
  ScaleControl::Ratios phone = ScaleControl::For(1080, 2340);
  // The design shape 1080 x 1920 has the ratio 0.5625. Dividing it by 1080 / 2340 gives 1.21875,
  // which real keeps, while ratio stops at 1.
  EXPECT_FLOAT_EQ(phone.ratio, 1.0f);
  EXPECT_NEAR(phone.real, 1.21875, 1e-4);
  ScaleControl::Ratios tablet = ScaleControl::For(1536, 2048);
  EXPECT_FLOAT_EQ(tablet.ratio, 0.75f);
  // The same division, but with the height first cut to 182/192: 2048 becomes about 1941.3 and the
  // result is about 0.711.
  EXPECT_NEAR(tablet.adRatio, 0.5625f / (1536.0f / (2048.0f * 182 / 192)), 1e-5);
  // A screen narrower than the design matches by width (0), a wider one by height (1).
  EXPECT_FLOAT_EQ(CanvasScalerFitter::MatchWidthOrHeight(1080, 2340), 0.0f);
  EXPECT_FLOAT_EQ(CanvasScalerFitter::MatchWidthOrHeight(1536, 2048), 1.0f);
  // The tablet is scaled by its width against 1080, about 0.703, and the tall phone by its height
  // against 1920, about 1.219.
  EXPECT_FLOAT_EQ(MaskScale::Factor(1536, 2048), 1080.0f / 1536);
  EXPECT_FLOAT_EQ(MaskScale::Factor(1080, 2340), 2340.0f / 1920);
}

TEST(ScreenFitting, CoverSizeFillsTheScreenWithTwoUnitsToSpare) {
  // A square picture on the design screen: the height decides.
  engine::Vector2 square = AspectScaleRect::CoverSize(1.0f, {1080, 1920});
  // 1920 plus two units on each side is 1924; at ratio 1 the width is the same and covers 1080
  // with ease.
  EXPECT_FLOAT_EQ(square.y, 1924);
  EXPECT_FLOAT_EQ(square.x, 1924);
  // A tall picture on a tablet (which shows 1440 x 1920 of canvas): the width decides.
  engine::Vector2 tall = AspectScaleRect::CoverSize(0.5f, {1536, 2048});
  // 1440 + 4 = 1444 wide, and at a width-to-height ratio of 0.5 that makes 2888 high.
  EXPECT_NEAR(tall.x, 1444, 0.01);
  EXPECT_NEAR(tall.y, 2888, 0.01);
}

TEST(ScreenFitting, AutoLayoutFollowsItsReferenceEveryFrame) {
  engine::World world;
  auto* reference = world.Root().CreateChild<engine::Node>("Reference");
  reference->sizeDelta = {300, 200};
  auto* element = world.Root().CreateChild<engine::Node>("Element");
  element->sizeDelta = {10, 50};
  auto* layout = element->CreateChild<GUIAutoLayout>();
  layout->ReferenceObject = reference;
  layout->aspectRatio = 0.5f;
  layout->constant = 10;
  world.StepFrames(2);
  // The width is 300 * 0.5 + 10 = 160; the element keeps its own height of 50.
  EXPECT_EQ(element->Size(), (engine::Vector2{160, 50}));
  layout->constraint = LayoutConstraint::EqualHeight;
  reference->sizeDelta = {300, 400};
  world.StepFrames(1);
  // The height is now 400 * 0.5 + 10 = 210. The width stays at 160 because the new constraint no
  // longer touches it.
  EXPECT_EQ(element->Size(), (engine::Vector2{160, 210}));
}

}  // namespace
}  // namespace letterfall
