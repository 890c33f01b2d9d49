/*
 * Builds the play screen's node tree on a real puzzle core and checks where things are placed, how
 * the screen fades and when it announces itself. PlayScreenFixture opens a one-word board, hangs
 * the view under its controller and hands the view one FakeSurroundings object as routes, scene
 * and shape together. A test changes that object's fields, calls a view or controller method,
 * steps the world's time and then reads node positions or counters. What is checked before a step
 * must have happened inside the call itself; what is checked after it may be animated.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "content/WordDictionary.h"
#include "engine/World.h"
#include "play/FlyWordController.h"
#include "play/GameEventController.h"
#include "play/LetterTray.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"

namespace letterfall {
namespace {

// What the play screen asks of the game around it, as the tests set it:
// the banner, and counts of the screens it opens.
struct FakeSurroundings final : PlayScreenRoutes,
                                PlayScreenScene,
                                PlayScreenShape,
                                PlayScreenDoors {
  void ShowBackgroundCanvas() override {}
  void OpenMainDictionary() override {}
  void OpenBonusWordDictionary() override {}
  void SetBackground() override {}
  std::string Text(const std::string&, const std::string& fallback) const override {
    return fallback;
  }
  void ShowBonusWordBtn() override { ++bonusButtonShown; }
  void SelectChapter() override { ++chapters; }
  void OpenDictionary() override {}
  void EnteredPlayScreen() override {}
  void ResetLevelCompleted() override {}
  void WordFlightStarted() override {}
  void WordFlightEnded() override {}
  // The banner answers come from plain fields, so a test can flip one after construction and have
  // the view lay itself out again.
  bool BannerShown() const override { return banner; }
  float BannerHeight() const override { return bannerHeight; }
  bool ClueMode() const override { return false; }
  float ScreenRatio() const override { return 1.0f; }

  bool banner = false;
  float bannerHeight = 0;
  int bonusButtonShown = 0;
  int chapters = 0;
};

// The play screen on the board fixture's puzzle core, with a bonus
// dictionary whose stored words are `storedBonus`.
struct PlayScreenFixture {
  // The banner height is set before the view exists, while the banner itself stays hidden until a
  // test shows it. The dictionary needs the archive of the opened board, so the board comes first.
  explicit PlayScreenFixture(float bannerHeight = 0) {
    around.bannerHeight = bannerHeight;
    boards.Open(testing::MakeBoard(1, 1, 3, {{"CAT", 0, 0}}));
    // The hook reads storedBonus when it is called, not now, so a test may fill the list after
    // construction as long as it does so before the words are reloaded.
    dictionary = std::make_unique<WordDictionary>(
        boards.play.archive, WordDictionaryHooks{.loadFoundWords = [this] { return storedBonus; }});
    controller = world().Root().CreateChild<PlayGameViewController>(around);
    view = controller->CreateChild<PlayGameView>(
        *controller, *boards.play.hub, *boards.play.data, *boards.play.holder, *boards.play.record,
        *dictionary,
        PlayGameView::Surroundings{.routes = around,
                                   .scene = around,
                                   .shape = around,
                                   .trays = trays,
                                   .store = *boards.play.store,
                                   .playSound = {},
                                   .overlay = {}});
    board = boards.board;
    view->SetBoard(*board);
    world().StepFrames(1);
  }
  engine::World& world() { return boards.play.world; }
  // The surroundings and trays are declared before the boards, whose world owns the view, so they
  // are destroyed after the nodes that were given them.
  FakeSurroundings around;
  PlainLetterTrays trays;
  testing::BoardFixture boards;
  std::vector<std::string> storedBonus;
  std::unique_ptr<WordDictionary> dictionary;
  PlayGameViewController* controller = nullptr;
  PlayGameView* view = nullptr;
  LetterGridLayout* board = nullptr;
};

TEST(PlayScreenNodes, A9By16ScreenWithoutBannerPlacesTrayAndBoardArea) {
  PlayScreenFixture f;
  EXPECT_FLOAT_EQ(f.view->letterTrayRect->localScale.x, 0.975f);
  EXPECT_FLOAT_EQ(f.view->letterTrayRect->anchoredPosition.y, 0);
  engine::Vector2 corners[4];
  f.view->gridLayoutRect->GetWorldCorners(corners);
  // World y counts up from the bottom edge: corner 0 is a bottom corner and corner 1 a top one.
  // The board area runs from 858 to 1780, which makes it 922 units high.
  EXPECT_NEAR(corners[0].y, 858, 1e-3) << "the board area ends 858 units above the bottom";
  EXPECT_NEAR(corners[1].y, 1920 - 140, 1e-3);
  EXPECT_NEAR(f.view->wordViewRect->localScale.x, 0.97f, 1e-4);
  EXPECT_EQ(f.board->Parent(), f.view->wordViewRect);
}

TEST(PlayScreenNodes, ABannerAppearingReRunsTheLayout) {
  PlayScreenFixture f(150);
  f.around.banner = true;
  f.view->handleBannerAdLayout();
  // The tray rises by 125, the banner's 150 less 25. The board area's lower edge moves by the same
  // amount, from 858 to 983, so the gap between the two is kept.
  EXPECT_FLOAT_EQ(f.view->letterTrayRect->anchoredPosition.y, 125);
  engine::Vector2 corners[4];
  f.view->gridLayoutRect->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 150 + 858 - 25, 1e-3);
}

TEST(PlayScreenNodes, AppearingFadesInAndAnnouncesAtOnce) {
  PlayScreenFixture f;
  int appeared = 0, disappeared = 0;
  auto a = f.controller->onViewWillAppear.Connect([&] { ++appeared; });
  auto d = f.controller->onViewWillDisAppear.Connect([&] { ++disappeared; });
  // Starting from fully transparent makes the later opacity readings show a real rise.
  f.controller->opacity = 0;
  f.controller->ViewWillAppear();
  EXPECT_EQ(appeared, 1);
  f.world().StepSeconds(0.25);
  EXPECT_GT(f.controller->opacity, 0.3f);
  // This makes 0.55 s in all since the screen began to appear, by which time the fade must be
  // complete.
  f.world().StepSeconds(0.3);
  EXPECT_FLOAT_EQ(f.controller->opacity, 1.0f);
  EXPECT_EQ(f.controller->sortingOrder, 1);
  f.controller->ViewWillDisappear();
  EXPECT_EQ(disappeared, 1);
  // The leaving signal has already fired here, so its listeners run while the node is still active
  // and visible.
  EXPECT_TRUE(f.controller->ActiveSelf()) << "switched off only when the fade ends";
  f.world().StepSeconds(0.55);
  EXPECT_FALSE(f.controller->ActiveSelf());
  EXPECT_EQ(f.controller->sortingOrder, 0);
}

TEST(PlayScreenNodes, AppearingLaysOutTheLevelWithItsBonusWordsThenAnnouncesIt) {
  PlayScreenFixture f;
  f.storedBonus = {"AT"};
  std::vector<size_t> bonusWhenPrepared;
  // The listener stores the word count at the moment of the signal. A result of exactly one entry
  // with value 1 proves two things: the signal fired once, and the stored word AT was loaded
  // before it.
  auto prepared = f.view->Prepared().Connect(
      [&] { bonusWhenPrepared.push_back(f.dictionary->playerDiscoveredBonusWord().size()); });
  f.controller->ViewWillAppear();
  EXPECT_EQ(f.board->levelData, f.boards.play.holder->currentLevel());
  EXPECT_EQ(f.board->levelCellDic.size(), 3u);
  EXPECT_EQ(f.around.bonusButtonShown, 1) << "a level with found bonus words shows their button";
  EXPECT_EQ(bonusWhenPrepared, (std::vector<size_t>{1})) << "announced once, words reloaded";
  EXPECT_EQ(f.view->LevelText->text, "Level 1");
}

TEST(PlayScreenNodes, DictionaryButtonSlidesOutWhenTheScreenLeaves) {
  PlayScreenFixture f;
  f.view->OnWordMatched();
  f.world().StepSeconds(0.4);
  EXPECT_TRUE(f.view->AaBtn->ActiveSelf());
  f.controller->ViewWillDisappear();
  // The logical state flips as soon as the screen starts to leave; the node itself is only
  // required to be off after the slide has had 0.4 s.
  EXPECT_FALSE(f.view->AaShown());
  f.world().StepSeconds(0.4);
  EXPECT_FALSE(f.view->AaBtn->ActiveSelf());
}

TEST(PlayScreenNodes, ChapterButtonObeysTheScreenLock) {
  PlayScreenFixture f;
  f.view->SelectChapter();
  GameEventController::Instance->WordCollectCompleted();
  f.view->SelectChapter();
  // The total is read after both presses, one on each side of the hub call, so it proves that
  // exactly one got through but not which one.
  EXPECT_EQ(f.around.chapters, 1);
  EXPECT_EQ(f.view->SelectChapterObj->Name(), "ChapterButton");
  EXPECT_EQ(f.view->AaBtn->Name(), "DictionaryButton");
}

}  // namespace
}  // namespace letterfall
