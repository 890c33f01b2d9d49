/*
 * Builds tweens and sequences on a world that moves only when a test steps it, then compares node
 * fields, setter values and callback records with results worked out by hand from the elapsed
 * time. Most tests share the fixture's world, its tween manager and one target node. Tests that
 * loop over several cases build a world per case, so that no time or running tween carries over.
 * The frame length matters: small steps check values part way, while long ones check that a single
 * update can cross several steps of a sequence. The ease curves are also checked on their own,
 * without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Callbacks record this number, which ties an event to the exact frame it fired on; at 60 frames
  // a second, 0.5 s is frame 30.
  uint64_t Frame() const { return world.GetClock().FrameCount(); }
  // Must stay declared before tweens and node: members are initialised in declaration order, and
  // both of those are obtained from it.
  World world;
  TweenManager& tweens = world.Tweens();
  Node* node = world.Root().CreateChild<Node>("Target");
};

TEST_F(TweenTest, SequenceStepsLandOnTheFramesTheirTimesSay) {
  node->anchoredPosition = {0, 0};
  std::vector<std::string> events;
  // The steps take 0.5, 0.25 and 0.25 s, so their ends at 0.5, 0.75 and 1.0 s fall on frames 30,
  // 45 and 60. The callback adds no length of its own.
  tweens.NewSequence()
      .Append(tweens.AnchorPos(node, {100, 0}, 0.5).SetEase(Ease::Linear).OnComplete([&] {
        events.push_back("moved@" + std::to_string(Frame()));
      }))
      .AppendInterval(0.25)
      .AppendCallback([&] { events.push_back("callback@" + std::to_string(Frame())); })
      .Append(tweens.AnchorPos(node, {100, 100}, 0.25).SetEase(Ease::Linear))
      .OnComplete([&] { events.push_back("done@" + std::to_string(Frame())); });

  world.StepFrames(15);
  EXPECT_NEAR(node->anchoredPosition.x, 50, 1e-3);
  world.StepFrames(15);
  EXPECT_EQ(node->anchoredPosition, (Vector2{100, 0}));
  world.StepFrames(22);  // frame 52: 0.1167 s into the last step
  // The last step starts at 0.75 s and frame 52 is at 0.8667 s, so y is about 46.7.
  EXPECT_NEAR(node->anchoredPosition.y, 100 * (52.0 / 60 - 0.75) / 0.25, 1e-2);
  world.StepFrames(20);
  EXPECT_EQ(node->anchoredPosition, (Vector2{100, 100}));
  EXPECT_EQ(events, (std::vector<std::string>{"moved@30", "callback@45", "done@60"}));
}

TEST_F(TweenTest, EachStepHandsItsLeftoverTimeToTheNext) {
  node->anchoredPosition = {0, 0};
  tweens.NewSequence()
      .Append(tweens.AnchorPos(node, {100, 0}, 0.25).SetEase(Ease::Linear))
      .Append(tweens.AnchorPos(node, {200, 0}, 0.25).SetEase(Ease::Linear))
      .Append(tweens.AnchorPos(node, {300, 0}, 0.25).SetEase(Ease::Linear));
  // One update longer than a step: 0.25 s finishes the first, and the remaining 0.05 s is a fifth
  // of the second, giving 100 + 20 = 120.
  world.Step(0.3);
  EXPECT_NEAR(node->anchoredPosition.x, 120, 1e-3);
  // At 0.6 s in all, the third step has had 0.1 of its 0.25 s, hence 240. Dropping the leftover at
  // a step's end would leave x behind this.
  world.Step(0.3);
  EXPECT_NEAR(node->anchoredPosition.x, 240, 1e-3);
  world.Step(0.3);
  EXPECT_EQ(node->anchoredPosition.x, 300);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroLengthCallbackStepFiresExactlyOnceWhateverTheFrameLength) {
  // The timeline is 0.5 s long. With 0.25 the middle callback falls on an update's edge, where it
  // could fire twice or be missed; with 0.5 and 3.0 one update can span all the steps.
  for (double dt : {1.0 / 60.0, 0.1, 0.25, 0.5, 3.0}) {
    World local;
    int first = 0, middle = 0, last = 0;
    Sequence seq = local.Tweens().NewSequence();
    seq.AppendCallback([&] { ++first; })
        .AppendInterval(0.25)
        .AppendCallback([&] { ++middle; })
        .Append(local.Tweens().Float(0, 1, 0.0, [](float) {}))
        .AppendInterval(0.25)
        .AppendCallback([&] { ++last; });
    local.StepSeconds(2, dt);
    EXPECT_EQ(first, 1) << dt;
    EXPECT_EQ(middle, 1) << dt;
    EXPECT_EQ(last, 1) << dt;
  }
}

TEST_F(TweenTest, JoinRunsAlongsideAndInsertPlacesAtATime) {
  std::vector<std::string> events;
  // PrependInterval shifts everything already placed by 0.1 s: the scale and fade run from 0.1 to
  // 0.6 s, and the callback inserted at 0.1 s fires at 0.2 s, which is frame 12.
  tweens.NewSequence()
      .Append(tweens.Scale(node, 2.0f, 0.5).SetEase(Ease::Linear))
      .Join(tweens.Fade(node, 0.0f, 0.5).SetEase(Ease::Linear))
      .InsertCallback(0.1, [&] { events.push_back("at0.1@" + std::to_string(Frame())); })
      .PrependInterval(0.1);
  world.StepFrames(21);  // 0.35 s: 0.25 into both steps
  EXPECT_NEAR(node->localScale.x, 1.5f, 1e-3);
  EXPECT_NEAR(node->opacity, 0.5f, 1e-3);
  EXPECT_EQ(events, (std::vector<std::string>{"at0.1@12"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndDelayCapturesTheStartLate) {
  float value = 0;
  // No ease is set here, so the default applies: out-quad at half time is 1 - 0.5 * 0.5 = 0.75,
  // and from 2 to 10 that gives 8.
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0).SetDelay(0.5);
  world.StepSeconds(0.25);
  EXPECT_EQ(value, 0);
  value = 2;                // still in the delay: the tween starts from here
  world.StepSeconds(0.75);  // half way
  EXPECT_NEAR(value, 2 + 8 * 0.75f, 1e-3);
  world.StepSeconds(1);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, KillStopsWhereItStandsCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween killed =
      tweens.Fade(node, 0.0f, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  world.StepSeconds(0.5);
  // Killing leaves the opacity as it was and skips OnComplete, even though the world then runs
  // past the tween's full length.
  killed.Kill();
  world.StepSeconds(1);
  EXPECT_NEAR(node->opacity, 0.5f, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(killed.IsActive());

  std::vector<std::string> order;
  Sequence seq = tweens.NewSequence();
  seq.Append(tweens.Rotate(node, 90, 1.0))
      .AppendCallback([&] { order.push_back("callback"); })
      .OnComplete([&] { order.push_back("complete"); });
  // The sequence has not been stepped yet, so Complete itself must apply the rotation and run the
  // callback before OnComplete. The second call must add nothing to the order.
  seq.Complete();
  seq.Complete();
  EXPECT_EQ(node->localRotation, 90);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, TweensOfADestroyedNodeEndSilently) {
  Node* doomed = world.Root().CreateChild<Node>("Doomed");
  int completions = 0;
  tweens.Scale(doomed, 3.0f, 0.5).OnComplete([&] { ++completions; });
  tweens.NewSequence().Append(tweens.LocalMove(doomed, {10, 10}, 0.2)).AppendCallback([&] {
    ++completions;
  });
  world.StepSeconds(0.1);
  // At 0.1 s neither the 0.5 s scale nor the 0.2 s move has finished, so a count above zero could
  // only come from a callback run after the node was destroyed.
  doomed->Destroy();
  world.StepSeconds(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, StepsOfASequenceStartFromWherePreviousOnesEnded) {
  node->anchoredPosition = {0, 0};
  std::vector<Vector2> samples = {{10, 0}, {10, 10}, {0, 10}};
  Sequence seq = tweens.NewSequence();
  // All three tweens are created while the node is at the origin. Had they taken their start then,
  // the third would give (0, 5) half way instead of (5, 10).
  for (Vector2 p : samples) seq.Append(tweens.LocalMove(node, p, 0.1).SetEase(Ease::Linear));
  world.StepFrames(15);  // 0.25 s: half way through the third step
  EXPECT_NEAR(node->anchoredPosition.x, 5, 1e-2);
  EXPECT_NEAR(node->anchoredPosition.y, 10, 1e-2);
}

TEST_F(TweenTest, PathTweenMovesAtEvenSpeedAlongThePolyline) {
  node->anchoredPosition = {0, 0};
  // The path runs from the node's own position and is 200 long: the corner is reached at 0.5 s,
  // and 0.75 s is 150 along it, at y = 50.
  tweens.LocalPath(node, {{100, 0}, {100, 100}}, 1.0).SetEase(Ease::Linear);
  world.StepSeconds(0.5);
  EXPECT_NEAR(node->anchoredPosition.x, 100, 1e-2);
  EXPECT_NEAR(node->anchoredPosition.y, 0, 1e-2);
  world.StepSeconds(0.25);
  EXPECT_NEAR(node->anchoredPosition.y, 50, 1e-2);
  world.StepSeconds(0.5);
  EXPECT_EQ(node->anchoredPosition, (Vector2{100, 100}));
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStart) {
  float value = 0;
  int completions = 0;
  tweens.Float(0, 1, 0.5, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  // The second loop runs backwards from 0.5 to 1.0 s, so 0.75 s is half way back. OnComplete fires
  // once for both loops together.
  world.StepSeconds(0.75);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  world.StepSeconds(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ColourTweenAndHexParsing) {
  node->color = *Color::FromHex("#000000");
  tweens.ColorTo(node, *Color::FromHex("#FF000080"), 1.0).SetEase(Ease::Linear);
  world.StepSeconds(0.5);
  EXPECT_NEAR(node->color.r, 0.5f, 1e-3);
  // A colour given without alpha digits starts at 1, and 80 in hex is 128 of 255, so half way the
  // alpha is about 0.751.
  EXPECT_NEAR(node->color.a, 1 - 0.5f * (1 - 128 / 255.0f), 1e-3);
  EXPECT_EQ(Color::FromHex("1a2B3c")->ToHex(), "#1A2B3CFF");
  EXPECT_FALSE(Color::FromHex("#12345").has_value());
  EXPECT_FALSE(Color::FromHex("#GG0000").has_value());
}

TEST_F(TweenTest, CompletingASequenceEndsItsEndlessSteps) {
  float value = 0;
  Sequence seq = tweens.NewSequence();
  seq.Append(tweens.Float(0, 1, 0.5, [&](float v) { value = v; }).SetLoops(-1));
  world.StepSeconds(0.2);
  // An endless step has no last loop to jump to; completing the sequence puts it at its end value,
  // 1, and stops it.
  seq.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSequencesReplayOrRewindTheirTimeline) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // x after each 0.25 s
  };
  const Case cases[] = {
      // At 1 s the second loop begins, back at the start.
      {LoopType::Restart, {50, 100, 150, 0, 50, 100, 150, 200}},
      {LoopType::Yoyo, {50, 100, 150, 200, 150, 100, 50, 0}},
  };
  for (const Case& c : cases) {
    World local;
    Node* n = local.Root().CreateChild<Node>("N");
    int callbacks = 0;
    int completions = 0;
    local.Tweens()
        .NewSequence()
        .Append(local.Tweens().AnchorPos(n, {100, 0}, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(local.Tweens().AnchorPos(n, {200, 0}, 0.5).SetEase(Ease::Linear))
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
      // Each loop lasts 1 s, so the fourth sample sits right on the turn: Restart is already back
      // at 0 there, while Yoyo stands at 200.
      local.StepSeconds(0.25, 0.05);
      seen.push_back(n->anchoredPosition.x);
    }
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_NEAR(seen[i], c.expected[i], 1e-2) << static_cast<int>(c.type) << " at " << i;
    }
    EXPECT_EQ(completions, 1);
    // Restart passes the callback forwards in both loops; in Yoyo's backward loop it does not fire
    // again.
    EXPECT_EQ(callbacks, c.type == LoopType::Restart ? 2 : 1);
  }
}

TEST_F(TweenTest, CustomCurveAndUnscaledTime) {
  float value = 0;
  tweens.Float(0, 1, 1.0, [&](float v) { value = v; }).SetEase([](float t) { return t * t * t; });
  world.StepSeconds(0.5);
  EXPECT_NEAR(value, 0.125f, 1e-3);

  float unscaledValue = 0;
  // At scale 0 the scaled clock stops, but 30 frames still give the unscaled tween 0.5 s. The
  // first tween, half done, serves as the control.
  world.GetClock().SetTimeScale(0);
  tweens.Float(0, 1, 1.0, [&](float v) { unscaledValue = v; })
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  world.StepFrames(30);
  EXPECT_NEAR(unscaledValue, 0.5f, 1e-3);
  EXPECT_NEAR(value, 0.125f, 1e-3);  // the scaled one stood still
}

// A host resting while nothing is drawn must not count a looping pulse on a
// screen that is not shown, and tells the loops that never end (decoration)
// from tweens that do.
TEST_F(TweenTest, ShownCountsLeaveOutTweensOfInactiveNodesAndTellEndlessLoops) {
  Node* hidden = world.Root().CreateChild<Node>("Hidden");
  Node* inner = hidden->CreateChild<Node>("Inner");
  tweens.Scale(inner, 1.1f, 0.6).SetLoops(-1, LoopType::Yoyo);
  tweens.Scale(node, 2.0f, 1.0);
  float value = 0;
  tweens.Float(0, 1, 1.0, [&](float v) { value = v; });
  world.Step(World::kFrameTime);
  auto counts = [&] {
    auto shown = tweens.ShownCounts();
    return std::pair(shown.ending, shown.endless);
  };
  EXPECT_EQ(counts(), (std::pair<size_t, size_t>(2, 1)));
  // Only the parent is switched off, yet the pulse on its child drops out of the count. The Float
  // tween has no node and still counts as shown.
  hidden->SetActive(false);
  EXPECT_EQ(counts(), (std::pair<size_t, size_t>(2, 0)));
  world.StepSeconds(1.1);  // the node's and the free tween end; the pulse loops on
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  EXPECT_EQ(counts(), (std::pair<size_t, size_t>(0, 0)));
  hidden->SetActive(true);
  // The pulse was left out of the count but not ended, so showing the parent brings it back.
  EXPECT_EQ(counts(), (std::pair<size_t, size_t>(0, 1)));
}

// Held, an endless loop stands where it is while tweens that end go on;
// released, it goes on from there as if the held time had not passed.
TEST_F(TweenTest, HeldEndlessLoopsStandAndGoOnFromWhereTheyStood) {
  Node* pulse = world.Root().CreateChild<Node>("Pulse");
  pulse->localScale = {1, 1};
  tweens.Scale(pulse, 2.0f, 1.0).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  node->anchoredPosition = {0, 0};
  world.StepSeconds(0.25);
  const float before = pulse->localScale.x;
  EXPECT_NEAR(before, 1.25f, 0.02f);

  tweens.HoldEndless(true);
  tweens.AnchorPos(node, {100, 0}, 0.5).SetEase(Ease::Linear);
  world.StepSeconds(3.0);
  // Compared exactly, since even one frame of held time would change the scale.
  EXPECT_EQ(pulse->localScale.x, before);
  EXPECT_EQ(node->anchoredPosition.x, 100);  // a tween that ends is not held

  tweens.HoldEndless(false);
  world.Step(World::kFrameTime);
  // Had the 3 s counted, the loop would be near 1.75 and shrinking; instead it grows by one frame
  // from about 1.25.
  EXPECT_NEAR(pulse->localScale.x, before + 1.0f / 60, 0.02f);
  world.StepSeconds(0.5);
  EXPECT_NEAR(pulse->localScale.x, 1.75f + 1.0f / 60, 0.03f);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on InOutSine being the last value of the enum; an ease added after it would go
  // unchecked.
  for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
    Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(Evaluate(ease, 0), 0) << e;
    EXPECT_EQ(Evaluate(ease, 1), 1) << e;
  }
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
  // The back eases leave the 0 to 1 range on the way, so code using them must not assume a clamped
  // result.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace engine
