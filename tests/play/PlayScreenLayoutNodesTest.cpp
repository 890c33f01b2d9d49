/*
 * Checks the play screen's nodes in a running world: where the layout puts the tray and the board,
 * how the screen fades in and out, and how two of its buttons behave. PlayScreenFixture builds the
 * event hub, the controller with the view as its child, and a board node that it hands to the
 * view. Tests then call the controller or the view and step the world's time to see what is
 * immediate and what waits for an animation.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "play/FlyWordController.h"
#include "play/GameEventController.h"
#include "play/LetterTray.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"

namespace letterfall {
namespace {

// The hub is created first, and the board is handed over before the single frame that starts the
// nodes, so a test begins with a finished layout.
struct PlayScreenFixture {
  explicit PlayScreenFixture(PlayGameView::Sources sources = {}) {
    world.Root().CreateChild<GameEventController>();
    controller = world.Root().CreateChild<PlayGameViewController>();
    view = controller->CreateChild<PlayGameView>(std::move(sources));
    board = world.Root().CreateChild<engine::Node>("Board");
    view->SetBoard(board);
    world.StepFrames(1);
  }
  engine::World world;
  PlayGameViewController* controller = nullptr;
  PlayGameView* view = nullptr;
  engine::Node* board = nullptr;
};

TEST(PlayScreenNodes, A9By16ScreenWithoutBannerPlacesTrayAndBoardArea) {
  PlayScreenFixture f;
  EXPECT_FLOAT_EQ(f.view->letterTrayRect->localScale.x, 0.975f);
  EXPECT_FLOAT_EQ(f.view->letterTrayRect->anchoredPosition.y, 0);
  engine::Vector2 corners[4];
  // Corner 0 is at the bottom and corner 1 at the top, measured up from the bottom of a 1920 unit
  // high screen.
  f.view->gridLayoutRect->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 858, 1e-3) << "the board area ends 858 units above the bottom";
  EXPECT_NEAR(corners[1].y, 1920 - 140, 1e-3);
  EXPECT_NEAR(f.view->wordViewRect->localScale.x, 0.97f, 1e-4);
  // The view takes the board from the root and puts it under its own scaled node, so the board
  // follows the layout's scale.
  EXPECT_EQ(f.board->Parent(), f.view->wordViewRect);
}

TEST(PlayScreenNodes, ABannerAppearingReRunsTheLayout) {
  bool banner = false;
  // The lambda reads the local variable at each call, so setting it to true later is enough for
  // the next layout run to see a banner.
  PlayScreenFixture f(PlayGameView::Sources{.bannerHeight = [] { return 150.0f; },
                                            .bannerShown = [&] { return banner; }});
  banner = true;
  f.view->handleBannerAdLayout();
  // The tray moves up by the banner height less 25: 150 - 25 = 125.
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
  f.controller->opacity = 0;
  f.controller->ViewWillAppear();
  EXPECT_EQ(appeared, 1);
  // Halfway through the fade the screen must be partly visible already; by 0.55 s it is fully
  // opaque.
  f.world.StepSeconds(0.25);
  EXPECT_GT(f.controller->opacity, 0.3f);
  f.world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(f.controller->opacity, 1.0f);
  EXPECT_EQ(f.controller->sortingOrder, 1);
  f.controller->ViewWillDisappear();
  EXPECT_EQ(disappeared, 1);
  EXPECT_TRUE(f.controller->ActiveSelf()) << "switched off only when the fade ends";
  f.world.StepSeconds(0.55);
  EXPECT_FALSE(f.controller->ActiveSelf());
  EXPECT_EQ(f.controller->sortingOrder, 0);
}

TEST(PlayScreenNodes, DictionaryButtonSlidesOutWhenTheScreenLeaves) {
  PlayScreenFixture f;
  f.view->OnWordMatched();
  f.world.StepSeconds(0.4);
  EXPECT_TRUE(f.view->AaBtn->ActiveSelf());
  f.controller->ViewWillDisappear();
  // The state changes at once, while the node itself is checked only after the 0.4 s slide.
  EXPECT_FALSE(f.view->AaShown());
  f.world.StepSeconds(0.4);
  EXPECT_FALSE(f.view->AaBtn->ActiveSelf());
}

TEST(PlayScreenNodes, ChapterButtonObeysTheScreenLock) {
  int chapters = 0;
  PlayScreenFixture f(PlayGameView::Sources{.selectChapter = [&] { ++chapters; }});
  f.view->SelectChapter();
  // Once all words are collected the screen is locked, so the second press does not reach the
  // callback and the count stays 1.
  GameEventController::Instance->WordCollectCompleted();
  f.view->SelectChapter();
  EXPECT_EQ(chapters, 1);
  EXPECT_EQ(f.view->SelectChapterObj->Name(), "ChapterButton");
  EXPECT_EQ(f.view->AaBtn->Name(), "DictionaryButton");
}

}  // namespace
}  // namespace letterfall
