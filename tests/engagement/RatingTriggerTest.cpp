// When the real game asks for a rating: after a new level listed in the
// configuration's "review_level", whichever way the completion screen is
// left, and never for other levels, replays, or once the player has rated.
#include <gtest/gtest.h>

#include <fstream>

#include "RealGameFixture.h"
#include "app/wiring/GameBootstrap.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "engagement/RateView.h"
#include "engine/Resources.h"
#include "play/GameInfoHolder.h"
#include "play/PickedUpLetterHandler.h"
#include "progress/ProgressKeys.h"
#include "progression/CompleteGameView.h"
#include "screens/UIViewButton.h"

namespace letterfall {
namespace {

// The rating levels of these tests: 3 and 4 within the first series, 8 its last.
constexpr const char* kReviewLevels = "\"review_level\": [3, 4, 8]";

enum class Leave { Continue, Video };

struct Seed {
  int level;         // the level played
  int unlock;        // the unlocked level before it
  bool rated = false;
};

class RatingTriggerGame : public testing::RealGameFixture {
 protected:
  // A returning player past the guides, on `seed`, with the rating levels above
  // in the stored online configuration.
  void Start(const Seed& seed) {
    engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
    std::string config = resources.ReadText("Data/ws_config", ".json").value_or("");
    const size_t from = config.find("\"review_level\"");
    const size_t to = config.find(']', from);
    ASSERT_NE(to, std::string::npos) << "the shipped configuration has no review_level";
    config.replace(from, to + 1 - from, kReviewLevels);
    std::ofstream(data.Path() / "ws_config_online.json") << config;
    store.SetInt("IsFirstIn_Letterfall", 0);
    store.SetInt("play_before", 0);
    store.SetInt(ProgressKeys::kUnlockLevel, seed.unlock);
    store.SetInt(ProgressKeys::kLastPlayingOrder, seed.level);
    store.SetInt(ProgressKeys::kDidRate, seed.rated ? 1 : 0);
    for (const char* key : {"First_Play_Level_1", "First_Play_Level_3", "First_Play_Level_8",
                            "First_onBonusWordReveal", "first_FinishSeries_AtChapterSelectPage"})
      store.SetInt(key, 1);
    RealGameFixture::SetUp();
  }
  void SetUp() override {}  // each test starts its own player

  // The unlocked level from home's play button, an older one as its cell on
  // the level list opens it.
  void Play(const Seed& seed) {
    if (seed.level == seed.unlock) {
      auto* play =
          dynamic_cast<UIViewButton*>(host->GetWorld().Root().FindDescendant("PlayButton"));
      ASSERT_NE(play, nullptr);
      play->onTap.Raise();
    } else {
      ContentStores& content = game->Game()->Content();
      std::shared_ptr<WordLevel> level = content.Levels().Level(seed.level);
      GameInfoHolder::Instance->SetCurrentLevel(level);
      GameInfoHolder::Instance->currentSeries = level->Series(content.Chapters());
      GameInfoHolder::Instance->currentChapter =
          GameInfoHolder::Instance->currentSeries->Chapter(content.Chapters());
      ApplicationSceneManager::Instance->SwitchToPlayGameScene();
    }
    Seconds(1);
    ASSERT_EQ(Scene(), SceneType::GamePlay);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, seed.level);
  }
  // Finds every board word of the level in play, up to the completion screen's buttons.
  void FinishLevelInPlay() {
    std::vector<std::string> words;
    for (const WordPuzzleItem& item : GameInfoHolder::Instance->currentLevel()->PuzzleItems)
      words.push_back(item.puzzle);
    for (const std::string& word : words) {
      PickedUpLetterHandler::Instance->JudgePickedLetters(SplitCharacters(word));
      Seconds(0.7);
    }
    for (int frame = 0; frame < 60 * 10 && Scene() != SceneType::GameComplete; ++frame) Frames(1);
    ASSERT_EQ(Scene(), SceneType::GameComplete);
    Seconds(2.5);  // the completion sequence, buttons included
  }
  void LeaveCompletion(Leave how) {
    auto* view = host->GetWorld().Root().FindOfType<CompleteGameView>();
    ASSERT_NE(view, nullptr);
    if (how == Leave::Continue) {
      view->Continue();
    } else {
      view->OnRewardSuccess();  // a rewarded video watched to its end
    }
    Seconds(1.5);
  }
  RateView* Rate() const { return host->GetWorld().Root().FindOfType<RateView>(); }
  bool RatingShown() const { return Rate() && Rate()->ActiveInHierarchy(); }
};

struct TriggerCase {
  const char* what;
  Seed seed;
  Leave leave;
  bool shown;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.what; }

class RatingTrigger : public RatingTriggerGame, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(RatingTrigger, ShowsAfterNewListedLevelsOnlyWhileNotRated) {
  const TriggerCase& c = GetParam();
  Start(c.seed);
  Play(c.seed);
  FinishLevelInPlay();
  EXPECT_FALSE(RatingShown()) << "not over the completion screen";
  LeaveCompletion(c.leave);
  EXPECT_EQ(RatingShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RatingTrigger,
    ::testing::Values(
        TriggerCase{"listed, mid-series", {3, 3}, Leave::Continue, true},
        TriggerCase{"listed, after a video", {4, 4}, Leave::Video, true},
        TriggerCase{"listed, last of its series", {8, 8}, Leave::Continue, true},
        TriggerCase{"not listed", {2, 2}, Leave::Continue, false},
        TriggerCase{"not listed, after a video", {5, 5}, Leave::Video, false},
        TriggerCase{"listed but replayed", {3, 9}, Leave::Continue, false},
        TriggerCase{"listed but rated", {3, 3, true}, Leave::Continue, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// A rating given on the popup holds for good: the next listed level asks no more.
TEST_F(RatingTriggerGame, OnceRatedItIsNeverAskedAgain) {
  Start({3, 3});
  Play({3, 3});
  FinishLevelInPlay();
  LeaveCompletion(Leave::Continue);
  ASSERT_TRUE(RatingShown());
  Rate()->SetStarNumber(4);
  Rate()->Submit();
  Seconds(0.5);
  EXPECT_FALSE(RatingShown());
  EXPECT_EQ(store.GetInt(ProgressKeys::kDidRate), 1);
  ASSERT_EQ(Scene(), SceneType::GamePlay);
  ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 4);
  FinishLevelInPlay();
  LeaveCompletion(Leave::Continue);
  EXPECT_FALSE(RatingShown());
}

}  // namespace
}  // namespace letterfall
