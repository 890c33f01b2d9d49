// Which guide shows when, once per install: the controller's triggers on a
// bare world (no play screen), and the tracing guides' choice of keys.
#include <gtest/gtest.h>

#include "engagement/GuideAnim.h"
#include "engagement/GuideViewController.h"
#include "engagement/GuideViewScript.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewButton.h"

namespace letterfall {
namespace {

// The game as the guides see it: fields the tests set, buttons they count.
struct FakeGame : GuideContext, GuideActions {
  int LevelInPlay() const override { return level; }
  int UnlockLevel() const override { return unlock; }
  LanguageType Language() const override { return language; }
  bool PlayScreenShown() const override { return onPlayScreen; }
  bool IsClueMode() const override { return clue; }
  float BannerHeight() const override { return 0; }
  // An empty board is enough here, as there is no play screen in this world.
  GuidePlayBoard PlayBoard() const override { return {}; }
  void HideForegroundPopup() override { ++popupHidden; }
  void ShowForegroundPopup() override { ++popupShown; }
  void GoToSecondSeries() override { ++secondSeries; }
  void OpenRemoveAds() override { ++removeAds; }
  std::unique_ptr<GuideViewScript> ExchangeClueCardGuide(int, GuideViewController&) override {
    return nullptr;
  }

  int level = 0, unlock = 1;
  bool clue = false, onPlayScreen = true;
  LanguageType language = LanguageType::EN;
  // Hides and shows are counted separately so that a test can check that each hide was followed by
  // a show.
  int popupHidden = 0, popupShown = 0, secondSeries = 0, removeAds = 0;
};

class GuideTriggers : public ::testing::Test {
 protected:
  // The event handler comes first because the controller takes a reference to it. The fake game is
  // passed twice, once to answer questions and once to carry out the buttons' actions.
  void SetUp() override {
    events = world.Root().CreateChild<GUIEventHandler>();
    guides = world.Root().CreateChild<GuideViewController>(store, *events, game, game);
    world.StepFrames(1);
  }
  std::string Guide() const { return guides->GuideOnScreen(); }
  // Taps the button of the guide in front.
  void TapGuideButton(const std::string& name) {
    // Searches under the guide canvas only, so a button of the same name elsewhere is not tapped.
    // A failed assertion leaves just this helper, and the calling test goes on.
    auto* button = dynamic_cast<UIViewButton*>(guides->guideCanvas->FindDescendant(name));
    ASSERT_NE(button, nullptr) << name;
    button->onTap.Raise();
  }

  FakeGame game;  // outlives the world, whose guides it answers to the end
  engine::World world;
  engine::MemoryStore store;
  GUIEventHandler* events = nullptr;
  GuideViewController* guides = nullptr;
  // These are references to the fake's own fields, so setting `level` in a test changes what the
  // controller is told. They have to stay declared after `game`.
  int& level = game.level;
  int& unlock = game.unlock;
  bool& clue = game.clue;
  bool& onPlayScreen = game.onPlayScreen;
  LanguageType& language = game.language;
};

struct PlayCase {
  int level;
  LanguageType language;
  const char* guide;  // "" when none
  const char* key;    // set when the level is entered, or null
};

TEST_F(GuideTriggers, EachPlayLevelShowsItsGuideOnceAfterItsDelay) {
  const PlayCase cases[] = {
      {3, LanguageType::EN, "UseShuffleOrHintGuide", "First_Play_Level_3"},
      {8, LanguageType::EN, "ChallengeWordFirstFoundGuide", "First_Play_Level_8"},
      {8, LanguageType::FR, "", nullptr},  // the star-word guide is English only
      {2, LanguageType::EN, "", nullptr},  // level 2 has a guide only in clue mode
      {5, LanguageType::EN, "", nullptr},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Clears the keys that mark a guide as shown, so each row starts like a new install and the
    // rows do not affect each other.
    store.DeleteAll();
    level = c.level;
    language = c.language;
    events->EnterPlayGameView();
    world.StepSeconds(0.5);
    // The guide is not up after 0.5 s but is there by 0.7 s.
    EXPECT_EQ(Guide(), "");
    world.StepSeconds(0.2);
    EXPECT_EQ(Guide(), c.guide);
    if (c.key) {
      EXPECT_EQ(store.GetInt(c.key), 1);
    }
    // The store was emptied for this row, so the level 8 key can only come from the row itself.
    // The French row is the one this guards: its guide is not shown, so the key must stay unset
    // for a later English play.
    EXPECT_FALSE(store.HasKey("First_Play_Level_8") && !c.key) << "no key for a guide not shown";
    guides->DestroyGuideView();
    world.StepFrames(1);
    // The guide was removed and the level entered again without clearing the store, so only the
    // stored key keeps it from coming back.
    events->EnterPlayGameView();  // the same level again
    world.StepSeconds(1);
    EXPECT_EQ(Guide(), "") << "shown once only";
  }
}

TEST_F(GuideTriggers, APlayGuideDueAfterThePlayScreenLeftIsDropped) {
  level = 3;
  events->EnterPlayGameView();
  world.StepSeconds(0.3);
  // Dismissed at 0.3 s, before the guide is due, so the pending one has to be cancelled and not
  // merely hidden.
  guides->DismissPlayGuides();
  world.StepSeconds(1);
  EXPECT_EQ(Guide(), "");
  onPlayScreen = false;  // nor does one show over another screen
  // Without this, a key left from the first half could explain the missing guide, and the check
  // would say nothing about the other screen.
  store.DeleteAll();
  events->EnterPlayGameView();
  world.StepSeconds(1);
  EXPECT_EQ(Guide(), "");
}

TEST_F(GuideTriggers, OtherMomentsShowTheirGuidesOnce) {
  events->InterstitialCompleted();
  // This guide comes sooner than the play guides: not at 0.1 s, but by 0.25 s.
  world.StepSeconds(0.1);
  EXPECT_EQ(Guide(), "");
  world.StepSeconds(0.15);
  EXPECT_EQ(Guide(), "RemoveAdPanel");
  guides->DestroyGuideView();
  world.StepFrames(1);
  events->InterstitialCompleted();
  world.StepSeconds(1);
  EXPECT_EQ(Guide(), "");

  guides->onBonusWordReveal();
  EXPECT_EQ(Guide(), "BonusWordFirstFoundGuide") << "at once";
  guides->DestroyGuideView();
  world.StepFrames(1);
  guides->onBonusWordReveal();
  EXPECT_EQ(Guide(), "");
}

TEST_F(GuideTriggers, TheFinishedSeriesGuideIsForEarlyPlayersOnly) {
  // At unlock level 7 the guide is skipped and at 5 it is shown, so the limit lies between them.
  // The moment is used up in both cases, because the key is written even when nothing appears.
  unlock = 7;
  events->FinishSeriesAtChapterSelectPage();
  world.StepSeconds(1);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(store.GetInt(GuideViewController::kFirstFinishSeries), 1) << "the key is set anyway";

  store.DeleteAll();
  unlock = 5;
  events->FinishSeriesAtChapterSelectPage();
  world.StepSeconds(0.4);
  EXPECT_EQ(Guide(), "");
  world.StepSeconds(0.2);
  EXPECT_EQ(Guide(), "FirstCompleteOneSeries");
}

TEST_F(GuideTriggers, GuideButtonsActThroughTheGameAndThePopupStepsAsideMeanwhile) {
  guides->ShowFirstCompleteOneSeriesView();
  // The popup behind steps aside as soon as the guide opens and is back one frame after the
  // guide's button is tapped.
  EXPECT_EQ(game.popupHidden, 1);
  TapGuideButton("GoButton");
  world.StepFrames(1);
  EXPECT_EQ(game.secondSeries, 1);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(game.popupShown, 1);

  guides->ShowRemoveAdView();
  TapGuideButton("RemoveAdsButton");
  world.StepFrames(1);
  EXPECT_EQ(game.removeAds, 1);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(game.secondSeries, 1);
  EXPECT_EQ(game.popupHidden, game.popupShown);
}

TEST_F(GuideTriggers, GuidesAnnounceThemselvesOnceEachWay) {
  std::vector<std::string> seen;
  auto a =
      guides->onGuideViewPresent.Connect([&](const std::string& t) { seen.push_back("+" + t); });
  auto b =
      guides->onGuideViewDismiss.Connect([&](const std::string& t) { seen.push_back("-" + t); });
  guides->ShowUseShuffleOrHintGuideView();
  guides->DestroyGuideView();
  // The second call finds no guide and must not announce another dismissal. Switching the
  // controller off further down counts as a dismissal too, and is announced once.
  guides->DestroyGuideView();
  world.StepFrames(2);
  guides->ShowFirstFoundBonusWordView();
  guides->SetActive(false);  // the guides go with their screen set
  EXPECT_EQ(seen, (std::vector<std::string>{"+ShuffleHint", "-ShuffleHint", "+FirstFoundBonusWord",
                                            "-FirstFoundBonusWord"}));
}

// ---- The keys a tracing guide traces ----

struct TraceCase {
  const char* what;
  // The table holds slot numbers counted from 1, while the expected result counts from 0, so "231"
  // stands for slots 1, 2, 0.
  std::string table, word;
  std::vector<std::string> keys;
  std::vector<int> traced;  // 0-based slots
};

// The table is used only if the keys it names spell the word. On a shuffled tray O, W, H the table
// "123" would spell "OWH", so the keys are searched instead: W in slot 1, H in 2, O in 0. Each key
// is used once, so "AAB" on A, B, A takes slot 0, then 2, then 1. A word the keys cannot spell
// gives an empty list.
TEST(GuideAnimTest, TheLanguageTableIsFollowedWhenItFitsTheKeysElseTheKeysDecide) {
  const TraceCase cases[] = {
      {"English first guide", "123", "WHO", {"W", "H", "O"}, {0, 1, 2}},
      {"English second guide", "231", "HOW", {"W", "H", "O"}, {1, 2, 0}},
      {"German first guide: key 2 to key 3", "23", "EIS", {"S", "E", "I"}, {1, 2}},
      {"a shuffled tray", "123", "WHO", {"O", "W", "H"}, {1, 2, 0}},
      {"a letter twice", "", "AAB", {"A", "B", "A"}, {0, 2, 1}},
      {"letters the keys do not have", "123", "CAT", {"W", "H", "O"}, {}},
  };
  for (const TraceCase& c : cases) {
    std::vector<std::string> word;
    // Makes a one-letter string from each char, which works only while the words in the table are
    // plain ASCII.
    for (char letter : c.word) word.emplace_back(1, letter);
    EXPECT_EQ(GuideAnim::KeysToTrace(c.table, word, c.keys), c.traced) << c.what;
  }
  EXPECT_EQ(GuideAnim::LetterIndexText(LanguageType::DE, false), "23");
  EXPECT_EQ(GuideAnim::LetterIndexText(LanguageType::RU, true), "132");
}

// The order may start at any key and wrap from the last slot to the first, so 3, 1, 2 counts as
// forward. Steps that go back or skip do not: 1, 3, 2 fails, and so does the pair 2, 1.
TEST(GuideAnimTest, TheLineRunsForwardRoundTheTrayOnly) {
  const std::pair<std::vector<int>, bool> cases[] = {
      {{1, 2, 3}, true},  {{2, 3}, true},  {{3, 1, 2}, true},
      {{3, 2, 1}, false}, {{2, 1}, false}, {{1, 3, 2}, false},
  };
  for (const auto& [order, forward] : cases) EXPECT_EQ(GuideAnim::InOrder(order), forward);
}

}  // namespace
}  // namespace letterfall
