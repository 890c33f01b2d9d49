// The first-play guides in the real game: the two tracing steps of level 1
// on the real tray keys and the judge's requested word, the hand-over, and
// a first guide that goes early (the play screen left), which must not
// leave the requested word, the button lock or the lifted keys behind.
#include <gtest/gtest.h>

#include "RealGameFixture.h"
#include "content/Utf8Text.h"
#include "engagement/FirstEnterGameGuideView.h"
#include "engagement/GuideViewController.h"
#include "play/GameInfoHolder.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameView.h"
#include "play/WordGestureReceiver.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewButton.h"
#include "screens/UIViewController.h"

namespace letterfall {
namespace {

// Plays the first guides in the running game, from a tap on the play button to the words handed to
// the judge. While a tracing guide is up, three things change together: the judge accepts only the
// requested word, the tray keys are drawn lifted, and the screen's buttons are locked. The helpers
// read each of these from the game's shared instances, and the tests check that all are released
// when the guides finish or the play screen is left.
class GuideFlowTest : public testing::RealGameFixture {
 protected:
  void TapPlay() {
    auto* play = dynamic_cast<UIViewButton*>(host->GetWorld().Root().FindDescendant("PlayButton"));
    ASSERT_NE(play, nullptr);
    play->onTap.Raise();
  }
  std::string Guide() const { return GuideViewController::Instance->GuideOnScreen(); }
  // Hands the word to the judge directly, split into characters, so no tracing gesture over the
  // keys is involved.
  void Judge(const std::string& word) {
    PickedUpLetterHandler::Instance->JudgePickedLetters(SplitCharacters(word));
  }
  // True only when every key is lifted and there is at least one. An empty tray counts as not
  // lifted, so it cannot pass for a lifted one.
  bool KeysLifted() const {
    for (WordGestureReceiver* key : LetterTray::Instance->letterObjectRects)
      if (!key->overrideSorting) return false;
    return !LetterTray::Instance->letterObjectRects.empty();
  }
  // Either lock is enough, and a missing play view counts as locked. On the home screen this would
  // be true for that reason alone, which is why the leaving test reads the controller's flag
  // there.
  bool ButtonsLocked() const {
    PlayGameView* view = host->GetWorld().Root().FindOfType<PlayGameView>();
    return !UIViewController::Instance->buttonCanResponse || !view || !view->buttonCanResponse;
  }
};

TEST_F(GuideFlowTest, LevelOneTracesItsTwoWordsAndThenGetsOutOfTheWay) {
  TapPlay();
  Seconds(0.5);
  EXPECT_EQ(Guide(), "") << "the first guide waits 0.6 s after the play screen shows";
  Seconds(0.3);
  ASSERT_EQ(Guide(), "FirstEnterGame_New");
  EXPECT_EQ(PickedUpLetterHandler::Instance->RequestMatchWord, "WHO");
  EXPECT_TRUE(KeysLifted());
  EXPECT_TRUE(ButtonsLocked());
  auto* first = host->GetWorld().Root().FindOfType<FirstEnterGameGuideView>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->letterIndex, (std::vector<int>{1, 2, 3})) << "W, H, O stand in slots 1 to 3";

  Judge("HOW");  // a board word, but not the one asked for
  Frames(2);
  // "HOW" stands on the board but is refused while "WHO" is requested, so nothing is matched and
  // the guide stays on its first step.
  EXPECT_TRUE(MatchedWordHandler::Instance->matchedLevelWord.empty());
  EXPECT_EQ(Guide(), "FirstEnterGame_New");

  Judge("WHO");
  // The second step appears between 0.4 and 0.6 s after the right word; until then the first guide
  // is still reported.
  Seconds(0.4);
  EXPECT_EQ(Guide(), "FirstEnterGame_New");
  Seconds(0.2);
  ASSERT_EQ(Guide(), "FirstEnterGame_2New");
  EXPECT_EQ(PickedUpLetterHandler::Instance->RequestMatchWord, "HOW");
  EXPECT_TRUE(KeysLifted()) << "the keys stay lifted through both steps";
  EXPECT_TRUE(ButtonsLocked());

  Judge("HOW");
  Frames(2);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(PickedUpLetterHandler::Instance->RequestMatchWord, "");
  EXPECT_FALSE(KeysLifted());
  EXPECT_EQ(store.GetInt(GuideViewController::kFirstPlayLevel1), 1);
}

TEST_F(GuideFlowTest, LeavingDuringTheFirstGuideReleasesEverythingItHeld) {
  TapPlay();
  Seconds(1.0);
  ASSERT_EQ(Guide(), "FirstEnterGame_New");
  ApplicationSceneManager::Instance->SwitchToHomeScene();
  Seconds(1.0);
  ASSERT_EQ(Scene(), SceneType::Home);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(PickedUpLetterHandler::Instance->RequestMatchWord, "");
  EXPECT_FALSE(KeysLifted());
  EXPECT_TRUE(UIViewController::Instance->buttonCanResponse);

  // Back on level 1: no guide again, and every word counts.
  TapPlay();
  Seconds(1.5);
  EXPECT_EQ(Scene(), SceneType::GamePlay);
  EXPECT_EQ(Guide(), "");
  EXPECT_FALSE(ButtonsLocked());
  // This word would be refused if the request for "WHO" had survived leaving the screen.
  Judge("HOW");
  EXPECT_EQ(MatchedWordHandler::Instance->matchedLevelWord, (std::vector<std::string>{"HOW"}));
}

TEST_F(GuideFlowTest, TheFinishedSeriesGuideOpensTheSecondSeriesOfTheFirstChapter) {
  GameInfoHolder* holder = GameInfoHolder::Instance;
  const auto& chapters = holder->Chapters().allChapters();
  ASSERT_FALSE(chapters.empty());
  ASSERT_GT(chapters[0]->wordSeriesInChapter.size(), 1u);
  // Makes sure that the second series is not current already, so the check at the end proves that
  // the button changed it.
  ASSERT_NE(holder->currentSeries, chapters[0]->wordSeriesInChapter[1]);
  GUIEventHandler::Instance->FinishSeriesAtChapterSelectPage();
  Seconds(0.6);
  ASSERT_EQ(Guide(), "FirstCompleteOneSeries");
  auto* go = dynamic_cast<UIViewButton*>(host->GetWorld().Root().FindDescendant("GoButton"));
  ASSERT_NE(go, nullptr);
  go->onTap.Raise();
  Seconds(1);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(holder->currentChapter, chapters[0]);
  EXPECT_EQ(holder->currentSeries, chapters[0]->wordSeriesInChapter[1]);
  EXPECT_EQ(Scene(), SceneType::LevelSelect);
}

}  // namespace
}  // namespace letterfall
