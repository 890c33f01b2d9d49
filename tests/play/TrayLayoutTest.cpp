/*
 * Checks where the tray puts its keys, how a shuffle moves them and which colours they take.
 * SwipeFixture lays the tray out once on construction, so a test that changes the size or look
 * applies it again itself. Shuffle tests install a seeded random generator before building the
 * fixture, which makes their orders repeatable. They then compare the key list with its earlier
 * copy and step just past the 0.3 s movement before checking positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SwipeFixture.h"
#include "engine/Random.h"
#include "play/PlayLook.h"

namespace letterfall::testing {
namespace {

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Slots run counter-clockwise from the top, y pointing up. With four letters each is a quarter
// turn on: slot 1 at 180 degrees with radius 200 is (-200, 0).
TEST(TrayLayout, FourLettersTopLeftBottomRightOnA576HighTray) {
  SwipeFixture f("WORD");
  f.tray->SetSize({576, 576});
  // The fixture laid the keys out for the tray's earlier size, so they must be placed again.
  f.tray->LayoutLetterAtTray();
  EXPECT_FLOAT_EQ(f.tray->Radius(), 200.0f);
  const char* letters[] = {"W", "O", "R", "D"};
  const engine::Vector2 places[] = {{0, 200}, {-200, 0}, {0, -200}, {200, 0}};
  // Fatal on purpose, since the loop indexes four keys.
  ASSERT_EQ(f.tray->letterObjectRects.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f.tray->letterObjectRects[i]->character, letters[i]);
    EXPECT_EQ(f.tray->letterObjectRects[i]->letterText->text, letters[i]);
    ExpectNear(f.tray->letterAnchorPositions[i], places[i], letters[i]);
  }
}

TEST(TrayLayout, ANewLevelReusesKeysAndLeavesNoneBehind) {
  SwipeFixture f("ABCDEFG");
  const size_t made = f.tray->objectPool->TotalCount();
  // This is the second layout of the same seven letters. Keys go back to the pool and come out
  // again: seven children, with no new key made.
  f.tray->LayoutLetterAtTray();
  EXPECT_EQ(f.tray->letterTransform->ChildCount(), 7u);
  EXPECT_EQ(f.tray->objectPool->TotalCount(), made);
}

TEST(TrayLayout, LowerCaseLettersAreShownUpperCase) {
  // Five UTF-8 bytes but three letters, so the word must be split by character. The key keeps the
  // lower-case form in character, and only the text shown is raised.
  SwipeFixture f("\xC3\xA9t\xC3\xA9");  // "été"
  ASSERT_EQ(f.tray->letterObjectRects.size(), 3u);
  EXPECT_EQ(f.tray->letterObjectRects[0]->character, "\xC3\xA9");
  EXPECT_EQ(f.tray->letterObjectRects[0]->letterText->text, "\xC3\x89");
}

TEST(TrayShuffle, NewOrderAlwaysDiffersAndKeysReachTheirSlotsIn03Seconds) {
  engine::Random random(7);
  engine::Random::SetCurrent(&random);
  SwipeFixture f("AAB");  // two equal letters are still two keys
  for (int round = 0; round < 20; ++round) {
    // The copy holds key pointers, not letters, so exchanging the two A keys counts as a new
    // order.
    const auto before = f.tray->letterObjectRects;
    f.tray->RearrangeLetter();
    EXPECT_NE(before, f.tray->letterObjectRects);
    f.world.StepSeconds(0.31);
    for (size_t i = 0; i < 3; ++i) {
      ExpectNear(f.tray->letterObjectRects[i]->LocalPosition(), f.tray->letterAnchorPositions[i],
                 "slot");
    }
    EXPECT_TRUE(f.tray->tweenList.empty() || !f.tray->tweenList[0].IsActive());
  }
  // The generator is a local of this test, and the current pointer must not outlive it.
  engine::Random::SetCurrent(nullptr);
}

TEST(TrayShuffle, ASecondShuffleMidMovementStartsWhereKeysStand) {
  engine::Random random(11);
  engine::Random::SetCurrent(&random);
  SwipeFixture f("ABCDE");
  f.tray->RearrangeLetter();
  f.world.StepSeconds(0.1);
  std::vector<engine::Vector2> midway;
  // Index i here is the slot order of the first shuffle. The second shuffle reorders the list, so
  // keys are later looked up by position instead.
  for (auto* key : f.tray->letterObjectRects) midway.push_back(key->LocalPosition());
  f.tray->RearrangeLetter();
  // The stopped movements do not jump to their ends.
  for (size_t i = 0; i < midway.size(); ++i) {
    // A key standing on a slot is skipped, as its place would not tell a stopped movement from a
    // finished one. The limit is a squared distance: 1e-6 means 0.001 units.
    bool sitsOnASlot = false;
    for (auto slot : f.tray->letterAnchorPositions) {
      sitsOnASlot |= (slot - midway[i]).SqrMagnitude() < 1e-6f;
    }
    if (!sitsOnASlot) {
      // Find this key now: it has not moved since the stop.
      EXPECT_TRUE(std::any_of(
          f.tray->letterObjectRects.begin(), f.tray->letterObjectRects.end(),
          [&](auto* key) { return (key->LocalPosition() - midway[i]).SqrMagnitude() < 1e-6f; }));
    }
  }
  f.world.StepSeconds(0.31);
  for (size_t i = 0; i < 5; ++i) {
    ExpectNear(f.tray->letterObjectRects[i]->LocalPosition(), f.tray->letterAnchorPositions[i],
               "slot");
  }
  engine::Random::SetCurrent(nullptr);
}

TEST(TrayShuffle, UnchangedSlotDoesNotMove) {
  engine::Random random(3);
  engine::Random::SetCurrent(&random);
  SwipeFixture f("ABCD");
  for (int round = 0; round < 10; ++round) {
    const auto before = f.tray->letterObjectRects;
    f.tray->RearrangeLetter();
    size_t moving = 0;
    // A slot counts as moving when it holds another key than before, and the tray must have
    // exactly that many tweens.
    for (size_t i = 0; i < 4; ++i) moving += before[i] != f.tray->letterObjectRects[i] ? 1 : 0;
    EXPECT_EQ(f.tray->tweenList.size(), moving);
    f.world.StepSeconds(0.31);
  }
  engine::Random::SetCurrent(nullptr);
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall::testing {
namespace {

TEST(TrayLook, BackgroundVariantPicksTrayAndLetterColours) {
  struct Case {
    int sceneColor;
    int trayImage;
    bool blackLetters;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}}) {
    PlayLook::SetProvider([&] {
      PlayLook look;
      look.sceneColor = c.sceneColor;
      return look;
    });
    SwipeFixture f("ABC");
    f.tray->UpdateTrayColor();
    EXPECT_EQ(f.tray->trayImageIndex, c.trayImage);
    WordGestureReceiver* key = f.tray->letterObjectRects[0];
    EXPECT_EQ(key->textColorIsBlack, c.blackLetters);
    EXPECT_EQ(key->letterText->style.color == engine::Color::White(), !c.blackLetters);
    key->Select();  // a lit key always reads white
    EXPECT_EQ(key->letterText->style.color, engine::Color::White());
    key->Cancel();
    EXPECT_EQ(key->letterText->style.color == engine::Color::White(), !c.blackLetters);
  }
  // The provider is shared by later tests and captures the loop's case by reference, so it is
  // removed before the test ends.
  PlayLook::SetProvider({});
}

}  // namespace
}  // namespace letterfall::testing
