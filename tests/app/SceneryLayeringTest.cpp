// The real game on its play screen, with the animated scenery of the first
// series: every node of the scenery (sky, hills, clouds, birds) is drawn
// before the board, the tray and the coin counter, so nothing of it ever
// passes in front of them; a hint's glow is drawn over the board and under a
// popup opened while it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RealGame.h"
#include "engine/DrawOrder.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall::app {
namespace {

// Both tests play the game up to the play screen, flatten the node tree into draw order with
// DrawOrder::Collect and compare indices in that list, where a lower index is drawn earlier and
// may be covered by a later one. Membership in a layer comes from walking up the parents, so a
// layer's root counts as part of itself and a null ancestor matches nothing. Each test first
// asserts that the nodes it compares exist, because a missing layer would otherwise leave its
// index at the starting value.
bool Under(const engine::Node* node, const engine::Node* ancestor) {
  for (; node; node = node->Parent())
    if (node == ancestor) return true;
  return false;
}

TEST(SceneryLayeringTest, BoardTrayAndCountersDrawAboveTheScenery) {
  RealGame real("layers");
  std::string error;
  ASSERT_TRUE(real.Start(&error)) << error;
  ASSERT_TRUE(real.RunToHome());
  real.Frames(60);
  ASSERT_TRUE(ApplicationSceneManager::Instance->SwitchToPlayGameScene());
  real.Frames(120);
  ASSERT_EQ(ApplicationSceneManager::Instance->PresentingSceneType(), SceneType::GamePlay);

  engine::Node& root = real.host.GetWorld().Root();
  const engine::Node* scenery = root.FindDescendant("BackgroundCanvas");
  const engine::Node* counter = root.FindDescendant("CoinTarget");
  // A null entry in the front list would never match in Under, so a missing board, tray or counter
  // would quietly drop out of the comparison.
  ASSERT_TRUE(scenery && counter && LetterGridLayout::Instance && LetterTray::Instance);
  ASSERT_NE(scenery->FindDescendant("DynamicBG_RISE"), nullptr) << "no animated scenery shown";
  const engine::Node* front[] = {LetterGridLayout::Instance, LetterTray::Instance, counter};
  auto order = engine::DrawOrder::Collect(root);
  // The starting values mean "not found": -1 for the scenery, one past the end for the front
  // nodes.
  int lastScenery = -1, firstFront = static_cast<int>(order.size());
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    const engine::Node* node = order[i].node;
    if (Under(node, scenery)) lastScenery = i;
    if (std::any_of(std::begin(front), std::end(front),
                    [node](const engine::Node* f) { return Under(node, f); }))
      firstFront = std::min(firstFront, i);
  }
  ASSERT_GE(lastScenery, 0);
  // The last scenery node must precede the earliest node of all three front layers: 9 against 10
  // passes, while a single bird at 12 fails. When this fails both indices lie inside the list, so
  // the message can name the two nodes.
  EXPECT_LT(lastScenery, firstFront)
      << "the scenery's " << order[lastScenery].node->Name() << " is drawn after the play screen's "
      << order[firstFront].node->Name();
  real.host.GetWorld().Quit();
}

TEST(SceneryLayeringTest, HintEffectDrawsOverTheBoardAndUnderAnOpenPopup) {
  RealGame real("hint-layer");
  std::string error;
  ASSERT_TRUE(real.Start(&error)) << error;
  ASSERT_TRUE(real.RunToHome());
  real.Frames(60);
  ASSERT_TRUE(ApplicationSceneManager::Instance->SwitchToPlayGameScene());
  real.Frames(120);
  LetterGridLayout* board = LetterGridLayout::Instance;
  ASSERT_TRUE(board && UIViewController::Instance && UIViewController::Instance->IAPPage);
  ASSERT_FALSE(board->LevelPuzzle_CellDictionary.empty());
  // The first cell of the first word takes the hint; the check for an empty dictionary above makes
  // both front() calls valid.
  board->HintOnCell(board->LevelPuzzle_CellDictionary.front().second.front());
  UIViewController::Instance->IAPPage->SetActive(true);  // as the store button opens it
  real.Frames(10);

  engine::Node& root = real.host.GetWorld().Root();
  const engine::Node* effect = root.FindDescendant("HintEffect");
  const engine::Node* popup = UIViewController::Instance->IAPPage;
  // The effect has to be still active after the ten frames, or there would be no overlap in time
  // with the popup to judge.
  ASSERT_TRUE(effect && effect->ActiveInHierarchy() && popup->ActiveInHierarchy());
  auto order = engine::DrawOrder::Collect(root);
  int lastBoard = -1, firstEffect = -1, lastEffect = -1, firstPopup = -1;
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    const engine::Node* node = order[i].node;
    // The effect is tested before the board, so its nodes count as the effect even if it hangs
    // somewhere below the board.
    if (Under(node, effect)) {
      if (firstEffect < 0) firstEffect = i;
      lastEffect = i;
    } else if (Under(node, board)) {
      lastBoard = i;
    } else if (Under(node, popup) && firstPopup < 0) {
      firstPopup = i;
    }
  }
  // lastEffect needs no check, since it is set whenever firstEffect is.
  ASSERT_TRUE(lastBoard >= 0 && firstEffect >= 0 && firstPopup >= 0);
  EXPECT_LT(lastBoard, firstEffect)
      << "the board's " << order[lastBoard].node->Name() << " covers the hint's glow";
  EXPECT_LT(lastEffect, firstPopup) << "the hint's glow is drawn over the open popup";
  real.host.GetWorld().Quit();
}

}  // namespace
}  // namespace letterfall::app
