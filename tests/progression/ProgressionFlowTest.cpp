// The progression screens in the running flow on the shipped English
// content: the home buttons, completion of new, replayed and series-ending
// levels with their rewards, the chapter unlock, the level grid, and the
// language popup.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "presentation/SettingViewController.h"
#include "progression/HomeViewManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/LanguageDialogController.h"

namespace letterfall::testing {
namespace {

// Covers a player without progress. The label depends on whether anything was ever played, not on
// the level number: level 1 is the level to play in both checks, but it is named after the first
// play.
TEST(ProgressionFlow, HomeLabelPadlockAndPlay) {
  ProgressionFixture game;
  HomeViewManager* home = game.built.home->manager();
  EXPECT_EQ(game.Scene(), SceneType::Home);
  EXPECT_EQ(home->LevelText->text, "PLAY");
  EXPECT_TRUE(home->dailyLock->ActiveSelf());
  home->Play();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
  EXPECT_EQ(game.Holder().currentLevel()->order, 1);
  EXPECT_FALSE(game.Data().NeverPlayBefore());
  // Back home: the label now names the level.
  game.scenes->SwitchToHomeScene();
  game.Run(1);
  EXPECT_EQ(home->LevelText->text, "Level 1");
}

// A tap on PLAY during the rest after the switch to home is refused, and
// the button still answers once the rest is over.
TEST(ProgressionFlow, PlayTappedTooEarlyStaysUsable) {
  ProgressionFixture game;
  HomeViewManager* home = game.built.home->manager();
  // The constructor already waited out its own switch to home, so the test leaves and returns to
  // get a fresh one.
  game.scenes->SwitchToSelectChapterScene();
  game.Run(1);
  game.scenes->SwitchToHomeScene();
  // The first tap comes 0.2 s after the switch and is refused. The second comes at 0.2 + 0.1 + 0.5
  // = 0.8 s and is accepted, so the rest has to end between these times.
  game.Run(0.2);
  home->Play();
  game.Run(0.1);
  EXPECT_EQ(game.Scene(), SceneType::Home);
  game.Run(0.5);
  home->Play();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
}

TEST(ProgressionFlow, DailyButtonBelowFifteenOnlyExplainsAndNeedsItsCalendar) {
  ProgressionFixture game;
  HomeViewManager* home = game.built.home->manager();
  // One below the limit of 15, so the tap must leave the scene as it is.
  game.Data().SetUnlockLevel(14);
  home->OnDailyBtnClick();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::Home);
  // Unlocked by level, but the calendar is not built: it stays shut.
  game.Data().SetUnlockLevel(15);
  // Leaving home and coming back makes the screen appear again with the new unlock level before
  // the padlock is read.
  game.scenes->SwitchToSelectChapterScene();
  game.Run(1);
  game.scenes->SwitchToHomeScene();
  game.Run(1);
  EXPECT_TRUE(home->dailyLock->ActiveSelf());
  home->OnDailyBtnClick();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::Home);
  // A refused tap must not leave the game in daily mode, or the next normal level would be handled
  // as a daily one.
  EXPECT_EQ(game.Data().curGameMode(), GameMode::Normal);
  // With its calendar the daily button opens.
  auto* calendar = game.world.Root().CreateChild<engine::Node>("CalendarStandIn");
  // An empty node and a state machine without a view controller are enough, because the padlock
  // depends on the scene being registered and not on what it shows.
  game.scenes->RegisterScene(SceneType::Calendar, calendar, [] {
    return std::make_unique<UISceneStateMachine>(SceneType::Calendar, nullptr);
  });
  game.scenes->SwitchToSelectChapterScene();
  game.Run(1);
  game.scenes->SwitchToHomeScene();
  game.Run(1);
  EXPECT_FALSE(home->dailyLock->ActiveSelf());
}

// A rewarded video reported as interrupted continues as without a video.
TEST(ProgressionFlow, InterruptedVideoStillLeadsToTheNextLevel) {
  ProgressionFixture game;
  game.PlayLevel(1);
  game.CompleteCurrentLevel();
  CompleteGameView* view = game.built.complete->view();
  view->OnRewardBtnClick();
  view->Continue();  // held while the video plays
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GameComplete);
  // No further tap follows, so the interruption itself has to release the held continue and lead
  // to level 2.
  GUIEventHandler::Instance->onRewardVideoInterrupted.Raise();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
  EXPECT_EQ(game.Holder().currentLevel()->order, 2);
}

TEST(ProgressionFlow, NewLevelMidSeriesGivesPointsAndLeadsToTheNextLevel) {
  ProgressionFixture game;
  game.PlayLevel(1);
  // Set before the completion, which moves these points to the player's total. Starting from
  // nothing, the total becomes 7.
  game.Data().SetPlayingGameBrilliancePoint(7);
  game.CompleteCurrentLevel();
  EXPECT_EQ(game.Scene(), SceneType::GameComplete);
  CompleteGameView* view = game.built.complete->view();
  EXPECT_EQ(game.Data().BrilliancePoint(), 7);
  // Group 0 holds the plain next button and group 1 the one that collects a series reward.
  EXPECT_TRUE(view->nextBtn->BtnGroups[0]->ActiveSelf());
  EXPECT_FALSE(view->nextBtn->RewardAdBtns[0]->ActiveSelf());  // no video ready
  // The first series has eight levels, so level 1 reads 1/8.
  EXPECT_EQ(view->progress->seriesNameProgressText->text, "Rise 1/8");
  view->Continue();
  // If the second tap counted, the current level below would be 3 instead of 2.
  view->Continue();  // a second tap does nothing
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
  EXPECT_EQ(game.Holder().currentLevel()->order, 2);
}

TEST(ProgressionFlow, SeriesEndCollectsTheRewardAndUnlocksTheNextSeries) {
  ProgressionFixture game;
  // Level 8 is both the newest level and the last of the first series, which is the case that
  // earns the reward.
  game.Data().SetUnlockLevel(8);
  game.PlayLevel(8);
  // Read before the completion, so the check below covers the reward whether it is paid on
  // completion or on the tap.
  float before = game.Data().CoinBalance();
  game.CompleteCurrentLevel();
  CompleteGameView* view = game.built.complete->view();
  ASSERT_TRUE(view->nextBtn->BtnGroups[1]->ActiveSelf());
  EXPECT_TRUE(view->progress->seriesCompletedObject->ActiveSelf());
  view->Continue();
  EXPECT_FLOAT_EQ(game.Data().CoinBalance(), before + game.config.config().chapter_reward_coins);
  // This static flag tells the chapter list that a series was just finished. It is set by the time
  // Continue returns and cleared once the list has played the unlock.
  EXPECT_TRUE(ChapterSelectView::FinishSeries);
  // The change of scene is delayed: 0.5 s after the tap the completion screen is still up, and by
  // 0.6 s the chapter list has replaced it.
  game.Run(0.5);
  EXPECT_EQ(game.Scene(), SceneType::GameComplete);
  game.Run(0.1);
  EXPECT_EQ(game.Scene(), SceneType::ChapterSelect);
  ChapterSelectView* chapters = game.built.chapters->view();
  // Counted from the tap, the finished series still shows as playing at 0.8 s, is complete by 1.1
  // s, and the next one is playing by 2.1 s. Changing a delay in the sequence shifts these checks.
  game.Run(0.2);  // before the unlock: the finished series still playing
  ASSERT_NE(chapters->currentPlayingCell, nullptr);
  auto& tray = chapters->currentPlayingCell->setOnTray;
  ASSERT_GE(tray.size(), 2u);
  EXPECT_EQ(tray[0]->state, WordSetState::Playing);
  EXPECT_EQ(tray[1]->state, WordSetState::Lock);
  // Static, so it blocks the series buttons of all rows while the unlock is running.
  EXPECT_FALSE(WordSetBtn::buttonCanResponse);
  game.Run(0.3);
  EXPECT_FALSE(ChapterSelectView::FinishSeries);
  EXPECT_EQ(tray[0]->state, WordSetState::Complete);
  game.Run(1);
  EXPECT_EQ(tray[1]->state, WordSetState::Playing);
  // Escape is still blocked here although the new series already shows as playing, so the player
  // cannot leave halfway through the sequence.
  EXPECT_TRUE(ApplicationController::Instance->disableEscape());  // 1.5 s from the unlock
  game.Run(1);
  EXPECT_TRUE(WordSetBtn::buttonCanResponse);
  // A locked series cannot be opened; the playing one opens level selection.
  tray[2]->GoToThisSet();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::ChapterSelect);
  tray[1]->GoToThisSet();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::LevelSelect);
  const auto& cells = game.built.levels->allCells();
  EXPECT_EQ(game.built.levels->seriesNameText->text, "Grow");
  EXPECT_EQ(cells[0]->look, LevelCellLook::Playing);  // level 9
  EXPECT_EQ(cells[1]->look, LevelCellLook::Locked);
}

// After the game's last level the chapter list holds its buttons on the
// first visit only.
TEST(ProgressionFlow, AfterTheLastLevelOnlyTheFirstChapterVisitIsHeld) {
  ProgressionFixture game;
  // IsAllLevelComplete returns the name of the store key, not the state itself, so the test writes
  // the value under that key.
  game.Data().Store().SetInt(game.Data().IsAllLevelComplete(), 1);
  // Set by hand in place of finishing the last chapter. It is static and outlives the fixture, so
  // the test also checks that it ends up cleared.
  ChapterSelectView::FinishChapter = true;
  game.scenes->SwitchToSelectChapterScene();
  game.Run(0.1);
  EXPECT_FALSE(WordSetBtn::buttonCanResponse);
  game.Run(2.5);
  EXPECT_TRUE(WordSetBtn::buttonCanResponse);
  game.scenes->SwitchToHomeScene();
  game.Run(1);
  game.scenes->SwitchToSelectChapterScene();
  // The same 0.1 s after the switch at which the first visit was still held, so the two visits are
  // compared at an equal moment.
  game.Run(0.1);
  EXPECT_TRUE(WordSetBtn::buttonCanResponse);
  EXPECT_FALSE(ChapterSelectView::FinishChapter);
}

TEST(ProgressionFlow, ReplayedLevelGivesNothingAndLeadsOn) {
  ProgressionFixture game;
  // With level 20 unlocked, completing level 3 counts as a replay.
  game.Data().SetUnlockLevel(20);
  game.PlayLevel(3);
  float coins = game.Data().CoinBalance();
  // These points must be dropped: the total is still 0 after the completion.
  game.Data().SetPlayingGameBrilliancePoint(7);
  game.CompleteCurrentLevel();
  CompleteGameView* view = game.built.complete->view();
  EXPECT_EQ(game.Data().BrilliancePoint(), 0);
  EXPECT_EQ(view->progress->seriesNameProgressText->text, "Rise 3/8");
  EXPECT_TRUE(view->nextBtn->BtnGroups[0]->ActiveSelf());
  view->Continue();
  game.Run(1);
  // Continue goes to the level after the replayed one, not to the newest level 20.
  EXPECT_EQ(game.Holder().currentLevel()->order, 4);
  EXPECT_FLOAT_EQ(game.Data().CoinBalance(), coins);
}

TEST(ProgressionFlow, ReplayedSeriesEndGoesToChaptersWithoutReward) {
  ProgressionFixture game;
  game.Data().SetUnlockLevel(20);
  // Level 8 ends its series, but it is older than the newest level. The plain next group is
  // therefore shown, and it leads to the chapter list instead of level 9.
  game.PlayLevel(8);
  float coins = game.Data().CoinBalance();
  game.CompleteCurrentLevel();
  CompleteGameView* view = game.built.complete->view();
  EXPECT_TRUE(view->nextBtn->BtnGroups[0]->ActiveSelf());
  view->Continue();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::ChapterSelect);
  EXPECT_FLOAT_EQ(game.Data().CoinBalance(), coins);
  // Without this flag the chapter list does not replay an unlock that happened long ago.
  EXPECT_FALSE(ChapterSelectView::FinishSeries);
}

TEST(ProgressionFlow, LevelGridOfTheCurrentSeries) {
  ProgressionFixture game;
  game.Data().SetUnlockLevel(12);
  game.PlayLevel(12);
  game.scenes->SwitchToSelectChapterScene();
  game.Run(1);
  game.scenes->SwitchToSelectLevelScene();
  game.Run(1);
  // Taken by reference once. The checks after the second visit use the same cells, so the grid is
  // expected to refill its cells rather than replace them.
  const auto& cells = game.built.levels->allCells();
  ASSERT_GE(cells.size(), 12u);
  // The second series starts at level 9, so a cell's index is its level minus 9: level 11 is at
  // index 2 and level 12 at index 3.
  EXPECT_EQ(cells[2]->look, LevelCellLook::Completed);  // level 11
  EXPECT_EQ(cells[3]->look, LevelCellLook::Playing);    // level 12
  EXPECT_EQ(cells[4]->look, LevelCellLook::Locked);     // level 13
  // A completed cell can be played again and makes its own level current, here 11 instead of the
  // newest 12.
  cells[2]->Play();
  game.Run(1);
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
  EXPECT_EQ(game.Holder().currentLevel()->order, 11);
  // Back from a shorter series: the extra cells are hidden.
  game.PlayLevel(2);
  game.scenes->SwitchToSelectLevelScene();
  game.Run(1);
  // Level 2 belongs to the eight-level first series, so index 7 is the last cell in use and index
  // 8 the first hidden one.
  EXPECT_FALSE(cells[8]->ActiveSelf());
  EXPECT_TRUE(cells[7]->ActiveSelf());
}

TEST(ProgressionFlow, LanguagePopupAppliesOnCloseAndKeepsEachLanguagesProgress) {
  ProgressionFixture game;
  game.Data().SetUnlockLevel(5);
  LanguageDialogController* popup = game.built.languagePopup;
  int changes = 0;
  // Counts the actual changes. Choosing a language and the ignored close must not raise the event.
  auto watch = game.content->Language().ChangeLanguageEvent().Connect([&] { ++changes; });
  game.views->LanguageDialogObj->SetActive(true);
  // This only marks the choice. The language stays English until a close is accepted, as the check
  // after the short run shows.
  popup->SelectLanguage(LanguageType::DE);
  popup->CloseView();  // during the opening fade: ignored
  game.Run(0.1);
  EXPECT_EQ(game.content->Language().CurrentLanguage(), LanguageType::EN);
  game.Run(0.3);
  popup->CloseView();
  // No frame passes between the close and these checks, so the event, the stored choice, the
  // progress and the chapters all have to change inside CloseView. Only the popup itself needs
  // more time to go.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(game.store.GetInt("language"), 1);
  EXPECT_EQ(game.Data().UnlockLevel(), 1);  // German progress is its own
  EXPECT_EQ(game.content->Chapters().allChapters()[0]->package_name, "Sonnenaufgang");
  game.Run(1);
  EXPECT_EQ(game.views->PopupCount(), 0u);
  // Back to English: its progress is still there. The popup speaks German now.
  game.views->LanguageDialogObj->SetActive(true);
  EXPECT_EQ(popup->Title().text, "Sprache");
  game.Run(0.4);
  popup->SelectLanguage(LanguageType::EN);
  popup->CloseView();
  // The English unlock level set at the start comes back, because progress is kept under keys that
  // depend on the language.
  EXPECT_EQ(game.Data().UnlockLevel(), 5);
  EXPECT_EQ(changes, 2);
}

// The sliders keep the levels in the store; About names the host's version;
// the reset happens only once confirmed.
TEST(ProgressionFlow, SettingsLevelsAboutAndTheConfirmedReset) {
  ProgressionFixture game;
  SettingViewController* settings = game.built.settingsPopup;
  // Stored before the popup opens, so the slider has to pick the level up from the store on
  // opening.
  game.store.SetFloat(GameSetting::kMusicVolumeKey, 0.35f);
  game.views->OpenSettingPage();
  game.Run(0.4);
  EXPECT_FLOAT_EQ(settings->musicLevel->Value(), 0.35f);
  // Raises the press directly on the fifth step of the slider, which stands for a level of 0.25
  // and is stored at once.
  settings->soundLevel->Step(5)->onPointerDown.Raise(engine::PointerEvent{});
  EXPECT_FLOAT_EQ(game.settingsStore->SoundVolume(), 0.25f);

  settings->ShowAbout(true);
  EXPECT_NE(settings->aboutText->text.find("Letterfall 9.8.7"), std::string::npos);
  EXPECT_NE(settings->aboutText->text.find("Open Font License"), std::string::npos);
  settings->ShowAbout(false);

  settings->AskReset(true);
  EXPECT_TRUE(settings->resetConfirm->ActiveSelf());
  settings->AskReset(false);  // Cancel
  EXPECT_FALSE(game.features.resetAsked);
  settings->AskReset(true);
  settings->ConfirmReset();
  EXPECT_TRUE(game.features.resetAsked);
  EXPECT_FALSE(settings->resetConfirm->ActiveSelf());
  settings->CloseView();
  game.Run(0.5);
}

TEST(ProgressionFlow, SettingsSwitchesFollowTheStore) {
  ProgressionFixture game;
  SettingViewController* settings = game.built.settingsPopup;
  game.views->OpenSettingPage();
  game.Run(0.1);
  EXPECT_EQ(game.views->PopupNames(), std::vector<std::string>{"SettingsPopup"});
  EXPECT_TRUE(settings->soundBtn->IsOn());
  // Made 0.1 s after opening, during the fade, when a switch already works but a close is still
  // ignored. At 0.4 s in total the close is accepted.
  settings->ChangeSound();
  EXPECT_FALSE(game.settingsStore->SoundOn());
  EXPECT_FALSE(settings->soundBtn->IsOn());
  settings->CloseView();  // still fading in
  game.Run(0.3);
  EXPECT_TRUE(settings->ActiveSelf());
  settings->CloseView();
  game.Run(0.5);
  EXPECT_FALSE(settings->ActiveSelf());
  EXPECT_EQ(game.views->PopupCount(), 0u);
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall::testing {
namespace {

TEST(ProgressionFlow, LanguagePopupSwitchesEverySixteenLanguages) {
  ProgressionFixture game;
  LanguageDialogController* popup = game.built.languagePopup;
  for (int i = 1; i <= kLanguageCount; ++i) {
    // Starting from 1 makes every pass a real change, since the game begins in English. With
    // sixteen languages, i = 15 gives 15 and i = 16 wraps to 0.
    LanguageType language = static_cast<LanguageType>(i % kLanguageCount);  // ends on English
    game.views->LanguageDialogObj->SetActive(true);
    // Lets the opening fade finish, because a close during it would be ignored and the language
    // would stay the same.
    game.Run(0.4);
    popup->SelectLanguage(language);
    popup->CloseView();
    SCOPED_TRACE(std::string(LanguageCode(language)));
    EXPECT_EQ(game.content->Language().CurrentLanguage(), language);
    EXPECT_EQ(game.store.GetInt("language"), static_cast<int>(language));
    EXPECT_FALSE(game.content->Levels().allLevelsData().empty());
    EXPECT_FALSE(game.content->Chapters().allChapters().empty());
    // The level in play follows at once.
    ASSERT_TRUE(game.Holder().currentLevel());
    // The holder has to give the level from the newly loaded list, not one left over from the
    // previous language. It is level 1 because no language has any progress in this test.
    EXPECT_EQ(game.Holder().currentLevel(), game.content->Levels().Level(1));
    game.Run(0.5);
    EXPECT_FALSE(popup->ActiveSelf());
  }
}

}  // namespace
}  // namespace letterfall::testing

namespace letterfall {
namespace {

// Quitting anywhere on the completion screen must lose nothing it shows, so
// the completion commits the advance and every payout at once.
TEST(ProgressionFlow, SeriesEndPaysEverythingWithTheCompletionInOneCommit) {
  testing::ProgressionFixture game;
  game.Data().SetUnlockLevel(8);
  game.PlayLevel(8);
  game.Data().SetPlayingGameBrilliancePoint(7);
  const float coins = game.Data().CoinBalance();
  const int points = game.Data().BrilliancePoint();
  // Counted after the setup, whose own writes would otherwise be included.
  const int commits = game.store.Commits();
  // Raised on the hub directly instead of using CompleteCurrentLevel, so the store can be checked
  // before any completion screen has opened.
  GameEventController::Instance->LevelCompleted();
  EXPECT_EQ(game.store.Commits(), commits + 1);
  const float reward = game.config.config().chapter_reward_coins;
  EXPECT_FLOAT_EQ(game.Data().CoinBalance(), coins + reward);
  EXPECT_EQ(game.Data().BrilliancePoint(), points + 7);
  // Both the level to play next and the unlock level have moved from 8 to 9 already, so quitting
  // now would resume in the next series.
  EXPECT_EQ(game.Data().LastPlayingLevelOrder(), 9);
  EXPECT_EQ(game.Data().UnlockLevel(), 9);

  game.scenes->SwitchToCompleteGameScene();
  game.Run(2.5);
  CompleteGameView* view = game.built.complete->view();
  // The unlock level is already 9 at this point, so comparing it with level 8 afresh would look
  // like a replay. The screen still has to show the reward of a new completion.
  ASSERT_TRUE(view->nextBtn->BtnGroups[1]->ActiveSelf()) << "COLLECT still shows the reward";
  EXPECT_EQ(view->pointsText->text, std::to_string(points + 7));
  view->Continue();
  game.Run(1);
  // Continue leads on without adding the reward a second time.
  EXPECT_FLOAT_EQ(game.Data().CoinBalance(), coins + reward) << "paid once";
}

}  // namespace
}  // namespace letterfall
