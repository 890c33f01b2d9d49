/*
 * Drives the swipe pieces with pointer presses, moves and releases, or by raising their signals
 * directly, then reads the result from the selection, the stroke line, the strip and the judge.
 * Every test builds its own SwipeFixture, so no letters, sounds or popup state pass from one to
 * the next. The pointer helpers step two frames after each event, which lets the pieces react
 * before the checks. A hub connection is kept in a local declared after the fixture and its
 * counter, so it goes before either of them.
 */
#include <gtest/gtest.h>

#include "SwipeFixture.h"

namespace letterfall::testing {
namespace {

// The second round presses on A and then moves to the same point, which must neither add A twice
// nor drop it.
TEST(SwipeSelection, PressBesideTheTrayOrOnAKeyGivesTheSameStroke) {
  for (bool onKey : {false, true}) {
    SwipeFixture f("ABCD");
    int released = 0;
    auto c = f.hub->onFingerLeftScreen.Connect([&] { ++released; });
    f.Down(onKey ? f.KeyPoint(0) : f.tray->WorldPosition());
    f.Move(f.KeyPoint(0));
    f.Move(f.KeyPoint(1));
    f.Move(f.KeyPoint(2));
    EXPECT_EQ(f.Selected(), "ABC") << onKey;
    // LineSlots never matches the last anchor to a key, so the finger resting on C reads as F and
    // not as a second C.
    EXPECT_EQ(f.LineSlots(), "ABCF") << onKey;
    EXPECT_EQ(f.strip->pickupWord(), "") << "no judge, so no word announced";
    f.Up(f.KeyPoint(2));
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(f.line->anchorPointsList.empty());
  }
}

TEST(SwipeSelection, BacktrackingOverABCB) {
  SwipeFixture f("ABCD");
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  f.Move(f.KeyPoint(2));
  f.Move(f.KeyPoint(1));  // back onto B drops C
  EXPECT_EQ(f.Selected(), "AB");
  EXPECT_EQ(f.LineSlots(), "ABF");
  // Dropping a key must reset its flag and its highlight as well, so that the next move onto C can
  // pick it up again.
  EXPECT_FALSE(f.tray->letterObjectRects[2]->didAddToList);
  EXPECT_FALSE(f.tray->letterObjectRects[2]->wordBackground->visible);
  // The numbers follow the length of the stroke: the third key plays letter3, and the step back
  // that leaves two keys plays unletter2.
  EXPECT_EQ(f.sounds, (std::vector<std::string>{"letter1", "letter2", "letter3", "unletter2"}));

  f.Move(f.KeyPoint(2));
  f.Move(f.KeyPoint(0));  // back onto A from C: not the key before the last, nothing
  EXPECT_EQ(f.Selected(), "ABC");
  f.Move(f.KeyPoint(2));  // re-entering the last key: nothing
  EXPECT_EQ(f.Selected(), "ABC");
  EXPECT_EQ(f.LineSlots(), "ABCF");
}

TEST(SwipeSelection, TheJudgeFollowsTheSelectionAndItsCleaningUnselectsTheKeys) {
  SwipeFixture f("ABCD");
  using Letters = std::vector<std::string>;
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  f.Move(f.KeyPoint(2));
  f.Move(f.KeyPoint(1));
  EXPECT_EQ(f.judge.letters, (Letters{"A", "B"})) << "a step back reaches the judge too";
  f.judge.Clean();  // a judgement empties the judge's letters
  // The selection hears of the judgement through LettersCleaned() and lets go of its keys without
  // any pointer event.
  EXPECT_EQ(f.Selected(), "");
  for (size_t slot = 0; slot < 4; ++slot) {
    EXPECT_FALSE(f.tray->letterObjectRects[slot]->didAddToList) << slot;
    EXPECT_FALSE(f.tray->letterObjectRects[slot]->wordBackground->visible) << slot;
  }
  // The pointer is still down from the emptied stroke. Releasing it makes the press on D a new
  // stroke, and the judge then holds D alone.
  f.Up(f.KeyPoint(1));
  f.Down(f.KeyPoint(3));
  EXPECT_EQ(f.judge.letters, (Letters{"D"}));
  // The other direction: cleaning the selection empties the judge's letters.
  f.selection->cleanWords();
  EXPECT_TRUE(f.judge.letters.empty());
}

TEST(SwipeSelection, APopupOpeningMidStrokeCancelsIt) {
  SwipeFixture f("ABCD");
  int released = 0;
  auto c = f.hub->onFingerLeftScreen.Connect([&] { ++released; });
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  // The word is set by hand because this judge announces none, and the tray must be showing for
  // its hiding to be tested.
  f.strip->SetPickupWord("AB");
  f.popupOnScreen.Raise();
  EXPECT_EQ(f.Selected(), "");
  EXPECT_TRUE(f.line->anchorPointsList.empty());
  EXPECT_FALSE(f.strip->PickupLetterTray->visible);
  for (size_t slot = 0; slot < 4; ++slot) {
    EXPECT_FALSE(f.tray->letterObjectRects[slot]->wordBackground->visible);
  }
  // The pointer is still down here, yet neither the move nor the release may revive the cancelled
  // stroke.
  f.Move(f.KeyPoint(2));
  f.Up(f.KeyPoint(2));
  EXPECT_EQ(released, 0) << "the release is not judged while input is off";
  EXPECT_EQ(f.Selected(), "");

  f.popupClear.Raise();
  f.Down(f.KeyPoint(3));
  f.Move(f.KeyPoint(2));
  EXPECT_EQ(f.Selected(), "DC");
}

// Input stopped by WordCollectCompleted() comes back when the view is deactivated and activated
// again, with no popup signal involved.
TEST(SwipeSelection, LastWordFoundStopsInputUntilTheScreenReturns) {
  SwipeFixture f("ABCD");
  f.hub->WordCollectCompleted();
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  EXPECT_EQ(f.Selected(), "");
  f.Up(f.KeyPoint(1));
  f.view->SetActive(false);
  f.view->SetActive(true);
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  EXPECT_EQ(f.Selected(), "AB");
}

// Calls the line directly, without a pointer. The second argument tells the finger's point (true)
// from a key's (false).
TEST(StrokeLine, AnchorRules) {
  SwipeFixture f("ABC");
  GUILinePath& line = *f.line;
  std::vector<int> dropped;
  auto c = f.hub->onRemoveSelectWordAtIndex.Connect([&](int i) { dropped.push_back(i); });
  line.addAnchorPoint({1, 1}, false);  // the first point, even a key's, is appended
  line.addAnchorPoint({9, 9}, true);
  line.addAnchorPoint({2, 2}, false);  // keys go before the finger
  EXPECT_EQ(line.anchorPointsList, (std::vector<engine::Vector2>{{1, 1}, {2, 2}, {9, 9}}));
  // Three anchors need two segments, so 0 and 1 show and 2 stays hidden.
  EXPECT_TRUE(line.LineSegment[1].node->visible);
  EXPECT_FALSE(line.LineSegment[2].node->visible);
  // Removing a key takes the last one before the finger, here {2, 2} at index 1, and the hub
  // announces that index so the selection can follow.
  line.removeAnchorPoint(false);
  EXPECT_EQ(dropped, (std::vector<int>{1}));
  EXPECT_EQ(line.anchorPointsList, (std::vector<engine::Vector2>{{1, 1}, {9, 9}}));
  line.removeAnchorPoint(true);
  line.removeAnchorPoint(false);  // one point: just removed
  EXPECT_TRUE(line.anchorPointsList.empty());
  // On an empty line this does nothing and announces no index, so the count stays at one.
  line.removeAnchorPoint(false);
  EXPECT_EQ(dropped.size(), 1u);
  EXPECT_FALSE(line.LineSegment[0].node->visible);
}

TEST(PickedLettersStrip, FeedbackAndClearing) {
  SwipeFixture f("ABC");
  PickupLetterTextController& strip = *f.strip;
  strip.SetPickupWord("AB");
  EXPECT_TRUE(strip.PickupLetterTray->visible);
  strip.PickupWrongWord();
  EXPECT_EQ(strip.RunningFeedback(), "wrong");
  f.world.StepSeconds(0.3);
  strip.SetPickupWord("C");  // a new stroke shows at once, stopping the feedback
  EXPECT_EQ(strip.RunningFeedback(), "");
  EXPECT_TRUE(strip.PickupLetterTray->visible);
  // The new word needs full opacity whatever point the stopped feedback had reached.
  EXPECT_FLOAT_EQ(strip.PickupLetterTray->opacity, 1.0f);
  // This is 0.3 + 0.4 = 0.7 s after the wrong-word feedback began.
  f.world.StepSeconds(0.4);
  EXPECT_EQ(strip.pickupWord(), "C") << "the stopped feedback no longer clears it";

  strip.PickupExistedWord("C");
  EXPECT_EQ(strip.RunningFeedback(), "correct");
  f.world.StepSeconds(0.52);
  EXPECT_EQ(strip.pickupWord(), "");
  EXPECT_FALSE(strip.PickupLetterTray->visible);

  strip.SetPickupWord("ABC");
  strip.PickupCorrectWord("ABC");
  f.world.StepSeconds(0.12);
  EXPECT_EQ(strip.pickupWord(), "");
  strip.SetPickupWord("");
  EXPECT_FALSE(strip.PickupLetterTray->visible);
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall::testing {
namespace {

TEST(SwipeSelection, FirstPlayGuidesKeepInputOtherGuidesStopIt) {
  SwipeFixture f("ABCD");
  engine::Signal<void(const std::string&)> present, dismiss;
  // The guide signals are read when the pieces are enabled.
  f.overlay.guideViewPresent = &present;
  f.overlay.guideViewDismiss = &dismiss;
  // The fixture's tracker was enabled before the guide signals were set, so a second one is made
  // that can read them.
  auto* gesture = f.view->CreateChild<GestureController>(*f.hub, *f.view, f.overlay, f.boardClue);
  gesture->targetRect = f.tray->letterTransform;
  // With both trackers alive, each pointer event would be handled twice.
  f.gesture->Destroy();
  f.world.StepFrames(1);
  present.Raise("FirstEnterGame1");
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  EXPECT_EQ(f.Selected(), "AB");
  f.Up(f.KeyPoint(1));
  // Nothing judges the stroke here, so AB would stay selected and spoil the next check.
  f.selection->cleanWords();
  present.Raise("ShuffleHint");
  f.Down(f.KeyPoint(0));
  f.Move(f.KeyPoint(1));
  EXPECT_EQ(f.Selected(), "");
  f.Up(f.KeyPoint(1));
  dismiss.Raise("ShuffleHint");
  f.Down(f.KeyPoint(2));
  f.Move(f.KeyPoint(3));
  EXPECT_EQ(f.Selected(), "CD");
}

TEST(TrayKeys, AppearAndDisappearAlongTheirCurves) {
  SwipeFixture f("ABC");
  WordGestureReceiver* key = f.tray->letterObjectRects[1];
  // Taken before the animation moves the key, since ShowKeyAppearAnime() needs the place to return
  // to.
  const engine::Vector2 home = key->LocalPosition();
  key->ShowKeyDisappearAnime();
  f.world.StepSeconds(0.15);
  EXPECT_GT(key->opacity, 0.0f);
  EXPECT_LT(key->opacity, 1.0f);
  // After 0.35 s in all the key has reached the tray's centre at half scale.
  f.world.StepSeconds(0.2);
  EXPECT_NEAR(key->LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(key->LocalPosition().y, 0, 1e-3);
  EXPECT_NEAR(key->localScale.x, 0.5f, 1e-3);
  key->ShowKeyAppearAnime(home);
  f.world.StepSeconds(0.35);
  EXPECT_NEAR(key->LocalPosition().x, home.x, 1e-3);
  EXPECT_NEAR(key->LocalPosition().y, home.y, 1e-3);
  EXPECT_NEAR(key->opacity, 1.0f, 1e-3);
}

}  // namespace
}  // namespace letterfall::testing
