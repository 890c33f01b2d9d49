/*
 * Checks how scene switches, the popup stack, the back key and the button locks behave over
 * simulated time. A test asks for a change, steps the world just short of or just past a limit,
 * and compares the presented scene, the popup names or the recorded calls with what is expected.
 * The waits are therefore part of the checks: a switch to another scene is refused for 0.6 s after
 * the last one, and the back key rests for 0.7 s. Tests that need their own collaborators build a
 * World and TopLevelScreens directly instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "ScreenFlowFixture.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "progress/GameData.h"
#include "screens/DisableApplicationEscape.h"
#include "screens/GUIView.h"
#include "services/ConfigClass.h"

namespace letterfall::testing {
namespace {

// The presented scene type changes at once, but the controller hears of it later: nothing is
// recorded after 0.05 s, and home.appear is there after 0.11 s.
TEST(SceneSwitch, FirstSwitchEntersAndAppearsAfterADelay) {
  ScreenFlowFixture f;
  std::vector<std::pair<SceneType, SceneType>> changes;
  auto c = f.scenes->onPresentingSceneChange.Connect(
      [&](SceneType s, SceneType d) { changes.emplace_back(s, d); });
  f.scenes->SwitchToHomeScene();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
  ASSERT_EQ(changes.size(), 1u);
  // The first switch has no scene to leave, so its source is Undefined and no disappear call is
  // recorded.
  EXPECT_EQ(changes[0].first, SceneType::Undefined);
  f.world.StepSeconds(0.05);
  EXPECT_TRUE(f.calls.empty());
  f.world.StepSeconds(0.06);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"home.appear"}));
}

TEST(SceneSwitch, SecondSwitchWithinGuardIsDropped) {
  ScreenFlowFixture f;
  f.scenes->SwitchToHomeScene();
  f.world.StepSeconds(0.5);
  f.scenes->SwitchToPlayGameScene();  // 0.5 s after the first: refused
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
  // 0.5 + 0.11 = 0.61 s, just past the 0.6 s guard. The refused request is not kept for later, so
  // the switch has to be asked for again.
  f.world.StepSeconds(0.11);
  f.scenes->SwitchToPlayGameScene();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::GamePlay);
  f.world.StepSeconds(0.2);
  // The refused attempt left no trace: home disappears once, and before play appears.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"home.appear", "home.disappear", "play.appear"}));
}

TEST(SceneSwitch, RefusedWhileAWordFlies) {
  ScreenFlowFixture f;
  f.scenes->SwitchToPlayGameScene();
  // A full second rules out the 0.6 s guard, so the refusal below can only come from the flying
  // word.
  f.world.StepSeconds(1);
  f.scenes->OnWordFlying();
  f.scenes->SwitchToCompleteGameScene();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::GamePlay);
  f.scenes->OnWordStopFlying();
  // No time is stepped after the refusal, so a refused switch must not start a new guard period.
  f.scenes->SwitchToCompleteGameScene();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::GameComplete);
}

// Asking for the scene already presented gets past the guard. It logs one error and runs the
// appear step again, with no disappear in between.
TEST(SceneSwitch, SameSceneTwiceLogsAndAppearsAgain) {
  ScreenFlowFixture f;
  std::vector<std::string> errors;
  // The observer holds a reference to the local list, so it is removed by its id before the list
  // goes out of scope.
  int id = engine::Log::AddObserver([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  f.scenes->SwitchToPlayGameScene();
  f.world.StepSeconds(0.2);
  f.scenes->SwitchToPlayGameScene();  // within 0.6 s, yet not refused
  f.world.StepSeconds(0.2);
  engine::Log::RemoveObserver(id);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"play.appear", "play.appear"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("you're attempt getting into the same scene twice"), std::string::npos);
}

// A scene with no screen is never entered (nothing would be shown and
// nothing would lead out); once its screen is registered it is.
TEST(SceneSwitch, ASceneWithoutAScreenIsNeverEnteredUntilRegistered) {
  ScreenFlowFixture f;
  ASSERT_TRUE(f.scenes->SwitchToHomeScene());
  f.world.StepSeconds(1);
  EXPECT_FALSE(f.scenes->SwitchToCalendarScene());
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
  // The reported view name must stay as well: a refusal that came after announcing the calendar
  // would show up here.
  EXPECT_EQ(f.top.context.viewName, "HomeView");
  EXPECT_FALSE(f.scenes->isChangingScene);  // no rest after a refused switch
  f.AddScene(SceneType::Calendar, "calendar");
  EXPECT_TRUE(f.scenes->SwitchToCalendarScene());
  f.world.StepSeconds(0.2);
  EXPECT_EQ(f.calls,
            (std::vector<std::string>{"home.appear", "home.disappear", "calendar.appear"}));
}

TEST(BackKey, RestsForPointSevenSecondsAfterASwitch) {
  ScreenFlowFixture f;
  f.scenes->SwitchToPlayGameScene();
  // Lets the rest after the first switch run out, so that only the switch to home counts for the
  // presses below.
  f.world.StepSeconds(1);
  f.scenes->SwitchToHomeScene();
  f.world.StepSeconds(0.6);
  f.PressBack();  // about 0.62 s after the switch: ignored
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
  f.world.StepSeconds(0.1);
  f.PressBack();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
  // Back on home quits the game; there is no device here, so nothing else moves.
}

// A completed level holds the back key until the completion flag is cleared. Nothing else changes
// between the two presses, so that flag alone decides.
TEST(BackKey, FromPlayGoesHomeButNotOnceTheLevelIsDone) {
  ScreenFlowFixture f;
  f.scenes->SwitchToPlayGameScene();
  f.world.StepSeconds(1);
  f.scenes->OnLevelCompleted();
  f.PressBack();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::GamePlay);
  f.scenes->IsLevelCompletedSetToFalse();
  f.PressBack();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
}

// Activating a popup pushes it without a further call. The names run from the bottom of the stack
// to the top, and only the top popup is visible.
TEST(PopupStack, TwoPopupsAndTheBackKey) {
  ScreenFlowFixture f;
  f.scenes->SwitchToPlayGameScene();
  f.world.StepSeconds(1);
  auto* settings = f.AddPopup("Settings");
  auto* store = f.AddPopup("Store");
  int onScreen = 0, clear = 0;
  auto a = f.views->onPopupViewOnScreen.Connect([&] { ++onScreen; });
  auto b = f.views->onPopupViewClear.Connect([&] { ++clear; });

  settings->SetActive(true);
  store->SetActive(true);
  EXPECT_EQ(f.views->PopupNames(), (std::vector<std::string>{"Settings", "Store"}));
  EXPECT_FALSE(settings->visible);  // hidden behind the store, so it takes no touch
  EXPECT_TRUE(store->visible);

  f.PressBack();  // closes only the front-most popup
  // Closing takes time, so the active state of the store is read only after the wait.
  f.world.StepSeconds(0.6);
  EXPECT_FALSE(store->ActiveSelf());
  EXPECT_TRUE(settings->visible);
  EXPECT_EQ(f.views->PopupNames(), (std::vector<std::string>{"Settings"}));
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::GamePlay);

  // Its own close button: the popup pops itself, and the second CloseView is ignored.
  f.views->PopPresentingViewMatchNode(settings);
  f.world.StepSeconds(0.6);
  EXPECT_FALSE(settings->ActiveSelf());
  EXPECT_EQ(f.views->PopupCount(), 0u);
  // Both signals are checked only for having fired, so the stack may announce a change more than
  // once without failing this test.
  EXPECT_GT(clear, 0);
  EXPECT_GT(onScreen, 0);

  f.PressBack();  // no popup left: the screen's own back
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Home);
}

// A popup can take itself off only while it is in front. A request that names the covered one
// leaves the order, the visibility and the active state as they were.
TEST(PopupStack, ARemovalRequestFromBehindRemovesNothing) {
  ScreenFlowFixture f;
  auto* lower = f.AddPopup("Lower");
  auto* upper = f.AddPopup("Upper");
  lower->SetActive(true);
  upper->SetActive(true);
  f.views->PopPresentingViewMatchNode(lower);
  EXPECT_EQ(f.views->PopupNames(), (std::vector<std::string>{"Lower", "Upper"}));
  EXPECT_TRUE(upper->visible);
  EXPECT_TRUE(lower->ActiveSelf());
}

// On an empty stack the two ways of popping differ: the one that matches a node does nothing for
// null, while the unconditional one still fires the clear signal. Listeners therefore cannot take
// that signal as proof that a popup was open.
TEST(PopupStack, EmptyStackPopStillAnnouncesClear) {
  ScreenFlowFixture f;
  int clear = 0;
  auto c = f.views->onPopupViewClear.Connect([&] { ++clear; });
  f.views->PopPresentingViewMatchNode(nullptr);
  EXPECT_EQ(clear, 0);
  f.views->PopViewFromPresentingStack();
  EXPECT_EQ(clear, 1);
}

// The limit of 1.25 s is approached from both sides: still locked after 1.2 s, free again after
// about 1.26 s.
TEST(ButtonLock, LevelCompletionLocksRoutedButtonsFor125Seconds) {
  ScreenFlowFixture f;
  f.world.StepFrames(1);
  f.views->disableButtonOnGameComplete();
  EXPECT_FALSE(f.views->buttonCanResponse);
  f.world.StepSeconds(1.2);
  EXPECT_FALSE(f.views->buttonCanResponse);
  f.world.StepSeconds(0.06);
  EXPECT_TRUE(f.views->buttonCanResponse);
}

// startIn says whether the button is on screen before the switch, allowed is the context's answer
// about bonus words, and expectIn is where the button must end up.
struct BonusCase {
  SceneType from, to;
  bool startIn, allowed, expectIn;
};

// The button comes in for the play screen only when bonus words are allowed. It stays between play
// and completion in both directions, and leaves on the way to home or to chapter select.
TEST(ScreenButtons, BonusWordButtonRules) {
  const BonusCase cases[] = {
      {SceneType::Home, SceneType::GamePlay, false, true, true},
      {SceneType::Home, SceneType::GamePlay, false, false, false},  // an older level
      {SceneType::GamePlay, SceneType::GameComplete, true, true, true},
      {SceneType::GamePlay, SceneType::Home, true, true, false},
      {SceneType::GameComplete, SceneType::ChapterSelect, true, true, false},
      {SceneType::GameComplete, SceneType::GamePlay, true, true, true},
  };
  for (const BonusCase& c : cases) {
    // A fresh world for each case keeps button state from one case out of the next.
    engine::World world;
    TopLevelScreens top(world.Root());
    top.context.bonusAllowed = c.allowed;
    UIViewController* views = top.views;
    auto* bonus = world.Root().CreateChild<UIViewAnimatableButton>("Bonus");
    bonus->SetEntered(c.startIn);
    views->ButtonAnimationController[UIViewController::kBonusWordButton] = bonus;
    views->PrepareForView(c.from, c.to);
    // After half a second a button that leaves must be inactive too, not merely marked as out,
    // which is why both are checked.
    world.StepSeconds(0.5);
    EXPECT_EQ(bonus->didEnter, c.expectIn)
        << SceneTypeName(c.from) << " -> " << SceneTypeName(c.to);
    EXPECT_EQ(bonus->ActiveSelf(), c.expectIn);
  }
}

TEST(Openers, OnSaleOfferIsMadeOnlyBeforeTheAdvertRemoval) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "advert removal bought" : "adverts on");
    engine::World world;
    TopLevelScreens top(world.Root());
    top.modes.adRemoved = removed;
    auto* offer = world.Root().CreateChild<engine::Node>("Offer");
    offer->SetActive(false);
    // The opener activates whatever node is assigned here, so a bare inactive node can take the
    // place of the real view and its active state tells whether the offer opened.
    top.views->onSaleViewObject = offer;
    top.views->ShowOnSaleView();
    EXPECT_EQ(offer->ActiveSelf(), !removed);
    // Only an offer that opened counts for the store's on-sale band.
    EXPECT_EQ(top.views->displayedOnsaleThisLaunch, !removed);
  }
}

TEST(ScreenButtons, ButtonOneEntersOnlyTheFirstTime) {
  ScreenFlowFixture f;
  auto* one = f.world.Root().CreateChild<UIViewAnimatableButton>("One");
  one->SetEntered(false);
  f.views->ButtonAnimationController[1] = one;
  f.views->PrepareForView(SceneType::Undefined, SceneType::Home);
  EXPECT_TRUE(one->didEnter);
  // The button is put out by hand and the same preparation is repeated. It stays out, so the
  // controller goes by having brought it in once and not by where the button is now.
  one->SetEntered(false);
  f.views->PrepareForView(SceneType::Undefined, SceneType::Home);
  EXPECT_FALSE(one->didEnter);
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall::testing {
namespace {

// Presenting the same path again after hiding it gives back the same node, even though the
// position and the way of presenting differ. A parent name that is not found gives nullptr and an
// error in the log.
TEST(GUIViewPresenter, CachedPopoverComesBackAndMissingParentLogs) {
  engine::World world;
  // The parent is looked up by its name, so this node must exist before the first popover is
  // presented.
  world.Root().CreateChild<engine::Node>("GuideCanvas");
  auto make = [] { return std::make_unique<engine::Node>("Bubble"); };
  engine::Node* first =
      GUIView::PresentPopoverViewFromPath("GuideCanvas", "Guide/Bubble", make, {1, 1}, {10, 20},
                                          presentType::animation, 0.3, engine::Ease::OutBack, true);
  ASSERT_NE(first, nullptr);
  // OutBack overshoots its target on the way, so the scale is read only once the 0.3 s animation
  // is over.
  world.StepSeconds(0.4);
  EXPECT_NEAR(first->localScale.x, 1.0f, 1e-4);
  GUIView::HideTargetView(first);
  engine::Node* again =
      GUIView::PresentPopoverViewFromPath("GuideCanvas", "Guide/Bubble", make, {1, 1}, {0, 0},
                                          presentType::directly, 0.3, engine::Ease::OutBack, true);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(first->ActiveSelf());

  std::vector<std::string> errors;
  int id = engine::Log::AddObserver([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  EXPECT_EQ(
      GUIView::PresentPopoverViewFromPath("Nowhere", "x", make, {1, 1}, {0, 0},
                                          presentType::directly, 0, engine::Ease::Linear, false),
      nullptr);
  // A null node is reported and otherwise ignored. With the missing parent above, that makes
  // exactly two errors, in this order.
  GUIView::ScaleViewToZero(nullptr, 0.2, true, false, false);
  engine::Log::RemoveObserver(id);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("targetTransformParent is null."), std::string::npos);
  EXPECT_NE(errors[1].find("node cann't be null"), std::string::npos);

  GUIView::ScaleViewToZero(first, 0.2, true, false, false);
  // Just past the 0.2 s of scaling, after which the node must also be inactive.
  world.StepSeconds(0.25);
  EXPECT_FALSE(first->ActiveSelf());
  // The cache is reached through the class and not through this world, so the test empties it;
  // entries left behind would outlast the world built here.
  GUIView::CleanSubviews();
  EXPECT_FALSE(GUIView::ContainView("Guide/Bubble"));
}

// The shuffle sound does not depend on a screen being there to shuffle, but the lock comes before
// it. One sound without a screen, one on the play screen and none while locked make the two
// counted at the end.
TEST(RoutedButtons, ShufflePlaysItsSoundEvenWhereIgnoredAndTheLockStopsAll) {
  engine::World world;
  TopLevelScreens top(world.Root());
  const std::vector<std::string>& sounds = top.context.sounds;
  ApplicationSceneManager* scenes = top.scenes;
  UIViewController* views = top.views;
  CountingPlayActions actions;
  SwitchedDailyMode daily;
  bool backFromDaily = false;
  auto* playRoot = world.Root().CreateChild<engine::Node>("play");
  // The null argument leaves out the controller that would record appear calls; this test looks
  // only at button actions and sounds.
  scenes->RegisterScene(SceneType::GamePlay, playRoot, [&] {
    return std::make_unique<PlayStateMachine>(SceneType::GamePlay, nullptr, *scenes, actions, daily,
                                              backFromDaily);
  });
  world.StepFrames(1);
  views->ShuffleWord();  // no screen yet: only the sound
  EXPECT_EQ(sounds, (std::vector<std::string>{"shuffle"}));
  scenes->SwitchToPlayGameScene();
  views->ShuffleWord();
  views->TakeTheHint();
  EXPECT_EQ(actions.shuffles, 1);
  EXPECT_EQ(actions.hints, 1);
  // No time is stepped after this, so both presses fall within the one-second lock.
  views->DisableButtonFor(1.0);
  views->ShuffleWord();
  views->TakeTheHint();
  EXPECT_EQ(actions.shuffles, 1);
  EXPECT_EQ(actions.hints, 1);
  EXPECT_EQ(sounds.size(), 2u);
}

// Uses the daily mode backed by GameData instead of the fixture's switch, so leaving the level has
// to bring the game mode itself back to Normal.
TEST(BackKey, FromADailyLevelGoesToTheCalendarInNormalMode) {
  ScreenFlowFixture f;
  engine::MemoryStore store;
  ConfigClass config;
  engine::LocalClock clock;
  FixedProgressContext progress;
  auto* data = f.world.Root().CreateChild<GameData>(store, config, clock, progress);
  StoreDailyPlayMode daily(*data);
  bool markedBackFromDaily = false;
  auto* playRoot = f.world.Root().CreateChild<engine::Node>("dailyPlay");
  // Registers the play scene a second time, over the fixture's own screen. The test depends on the
  // later registration being used, since only this one refers to the local daily mode and marker.
  f.scenes->RegisterScene(SceneType::GamePlay, playRoot, [&] {
    return std::make_unique<PlayStateMachine>(SceneType::GamePlay, nullptr, *f.scenes,
                                              f.playActions, daily, markedBackFromDaily);
  });
  f.AddScene(SceneType::Calendar, "calendar");
  f.world.StepFrames(1);
  GameData::Instance->SetCurGameMode(GameMode::Daily);
  f.scenes->SwitchToPlayGameScene();
  f.world.StepSeconds(1);
  f.PressBack();
  EXPECT_EQ(f.scenes->PresentingSceneType(), SceneType::Calendar);
  EXPECT_EQ(GameData::Instance->curGameMode(), GameMode::Normal);
  EXPECT_TRUE(markedBackFromDaily);
  EXPECT_EQ(f.top.context.viewName, "Calendar");
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall::testing {
namespace {

// The calls run resume, pause, resume, pause, resume. CameBack therefore fires three times and the
// two pause signals twice each, while PlayerReturned fires only at the second resume: the first
// belongs to the launch, and the third ends a pause caused by an advert.
TEST(AppPause, TheFirstResumeNeverShowsAnAdvertAndAnAdvertPauseShowsNone) {
  engine::World world;
  TopLevelScreens top(world.Root());
  int interstitials = 0, pauses = 0, rescheduled = 0, cancelled = 0;
  auto* app = world.Root().CreateChild<ApplicationController>(*top.scenes, *top.views);
  engine::ScopedConnections c;
  c += app->onAppPauseAction.Connect([&] { ++pauses; });
  c += app->WentToBackground().Connect([&] { ++rescheduled; });
  c += app->CameBack().Connect([&] { ++cancelled; });
  c += app->PlayerReturned().Connect([&] { ++interstitials; });
  world.StepFrames(1);
  app->OnApplicationPause(false);  // the launch's own focus report
  EXPECT_EQ(interstitials, 0);
  app->OnApplicationPause(true);
  app->OnApplicationPause(false);
  EXPECT_EQ(interstitials, 1);
  // The flag covers a single pause: the resume that ends it sets the flag back to false, as
  // checked below. It belongs to the class, so a value left on would carry over into other tests.
  ApplicationController::applicationPauseByAd = true;
  app->OnApplicationPause(true);
  app->OnApplicationPause(false);
  EXPECT_EQ(interstitials, 1);
  EXPECT_FALSE(ApplicationController::applicationPauseByAd);
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(rescheduled, 2);
  EXPECT_EQ(cancelled, 3);
  EXPECT_EQ(app->pauseCnt, 3);
}

// Dismissing the first step keeps the buttons locked, and dismissing the second frees them. The
// second step is never presented here, so the release depends on the name passed and not on a
// matching presentation.
TEST(ButtonLock, GuidesLockUntilDismissedExceptTheFirstStep) {
  ScreenFlowFixture f;
  f.views->onGuideViewPresent("FirstEnterGame1");
  EXPECT_FALSE(f.views->buttonCanResponse);
  f.views->onGuideViewDismiss("FirstEnterGame1");
  EXPECT_FALSE(f.views->buttonCanResponse);
  f.views->onGuideViewDismiss("FirstEnterGame2");
  EXPECT_TRUE(f.views->buttonCanResponse);
}

// The marker holds the back key off from the moment it is created, and EnableEscape cannot
// override it. Only deactivating the marker lets the key work again.
TEST(BackKey, AViewThatHoldsTheEscapeSwitchKeepsItOn) {
  ScreenFlowFixture f;
  auto* marker = f.world.Root().CreateChild<DisableApplicationEscape>(*f.app);
  EXPECT_TRUE(f.app->disableEscape());
  f.app->EnableEscape();  // the 0.7 s pause ending, say
  EXPECT_TRUE(f.app->disableEscape());
  marker->SetActive(false);
  EXPECT_FALSE(f.app->disableEscape());
}

}  // namespace
}  // namespace letterfall::testing
