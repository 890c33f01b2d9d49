// The progression screens' rules: completion cases, buttons and sequences,
// the cross-promotion lift, the level grid's looks and font sizes, the
// chapter rows' pictures and series states, the home label and padlock.
#include <gtest/gtest.h>

#include "progression/ChapterSelectView.h"
#include "progression/ChapterSelectViewCell.h"
#include "progression/CompletionCase.h"
#include "progression/HomeViewManager.h"
#include "progression/LevelSelectCell.h"

namespace letterfall {
namespace {

// The numbers are the completed level, the newest unlocked level and the last level of the series.
// Facts(false, 12, 30, 12), for example, is a replay of the level that ends its series, with level
// 30 as the newest.
CompletionFacts Facts(bool daily, int order, int lastUnlock, int lastAtSet, bool all = false,
                      bool clue = false) {
  CompletionFacts facts;
  facts.dailyMode = daily;
  facts.order = order;
  facts.lastUnlockLevel = lastUnlock;
  facts.lastLevelAtSet = lastAtSet;
  facts.allLevelsComplete = all;
  facts.clueMode = clue;
  return facts;
}

TEST(CompletionCaseTest, ButtonsByCase) {
  struct Case {
    const char* what;
    CompletionFacts facts;
    CompletionButtons buttons;
  };
  // A level equal to the newest one is new, and a lower one is a replay. Equal to the last of its
  // series, it ends that series. The daily row uses the same numbers as the first row, so daily
  // mode must be decided before either comparison.
  const Case cases[] = {
      {"newest level ends its series", Facts(false, 12, 12, 12), CompletionButtons::CollectBonus},
      {"newest, all levels complete", Facts(false, 12, 12, 12, true), CompletionButtons::Next},
      {"newest, mid-series", Facts(false, 7, 7, 12), CompletionButtons::Next},
      {"replayed, last of series", Facts(false, 12, 30, 12), CompletionButtons::LevelCompleted},
      {"replayed, mid-series", Facts(false, 5, 30, 12), CompletionButtons::Next},
      {"daily", Facts(true, 12, 12, 12), CompletionButtons::Daily},
  };
  for (const Case& c : cases) EXPECT_EQ(CompletionCase::ButtonsFor(c.facts), c.buttons) << c.what;
}

TEST(CompletionCaseTest, KindFollowsTheRecordedNewestLevel) {
  EXPECT_EQ(Facts(false, 5, 5, 12).Kind(), CompletionKind::New);
  EXPECT_EQ(Facts(false, 5, 9, 12).Kind(), CompletionKind::Replayed);
  // The same numbers as the replay above, so daily mode takes precedence over the comparison with
  // the newest level.
  EXPECT_EQ(Facts(true, 5, 9, 12).Kind(), CompletionKind::Daily);
}

// Keeps the waits in step order, so a comparison also catches a step that is missing, added or
// moved.
std::vector<double> Waits(const CompletionFacts& facts) {
  std::vector<double> waits;
  for (const auto& step : CompletionCase::SequenceFor(facts)) waits.push_back(step.wait);
  return waits;
}

TEST(CompletionCaseTest, SequenceTimingsPerCase) {
  using V = std::vector<double>;
  // A new level takes 0.1 + 0.2 + 0.35 + 0.8 = 1.45 s in six steps. Clue mode stretches the first
  // two waits, for 4.85 s in total, while a replay needs five steps and 0.3 s. The values are
  // compared exactly, without a tolerance.
  EXPECT_EQ(Waits(Facts(false, 5, 5, 12)), (V{0.1, 0.2, 0.35, 0.8, 0, 0}));
  EXPECT_EQ(Waits(Facts(false, 5, 5, 12, false, true)), (V{3.3, 0.4, 0.35, 0.8, 0, 0}));
  EXPECT_EQ(Waits(Facts(false, 5, 9, 12)), (V{0.1, 0.1, 0.1, 0, 0}));
  EXPECT_EQ(Waits(Facts(true, 5, 5, 12)), (V{0.1, 0.2, 0.35, 0.8, 0, 0}));
}

TEST(CompletionCaseTest, ReplayHasNoPointsAndDailyShowsTheStarInsteadOfTheBar) {
  auto has = [](const CompletionFacts& f, CompletionStep::Action action) {
    for (const auto& step : CompletionCase::SequenceFor(f))
      if (step.action == action) return true;
    return false;
  };
  // A step can reveal several parts at once, so the parts of each step are searched as well.
  auto revealsPart2 = [](const CompletionFacts& f) {
    for (const auto& step : CompletionCase::SequenceFor(f))
      for (int part : step.parts)
        if (part == 2) return true;
    return false;
  };
  EXPECT_FALSE(has(Facts(false, 5, 9, 12), CompletionStep::Action::PointsUpdate));
  EXPECT_TRUE(has(Facts(false, 5, 5, 12), CompletionStep::Action::PointsUpdate));
  EXPECT_TRUE(has(Facts(true, 5, 5, 12), CompletionStep::Action::DailyStar));
  EXPECT_FALSE(revealsPart2(Facts(true, 5, 5, 12)));
  // Clue mode reveals part 4 with part 1.
  auto clue = CompletionCase::SequenceFor(Facts(false, 5, 5, 12, false, true));
  EXPECT_EQ(clue[1].parts, (std::vector<int>{1, 4}));
}

TEST(CompletionCaseTest, CrossPromotionLiftLevels) {
  // banner_ads.after_level 3: from level 7 on.
  for (int u : {9, 12, 104}) EXPECT_TRUE(CompletionCase::ShouldAskCrossPromotion(u, 3, false)) << u;
  // Level 6 is below the starting level. Level 10 is above it and still refused, so passing the
  // start is not enough. The pair 104 and 105 shows that being a multiple of three does not decide
  // it at high levels either.
  for (int u : {6, 10, 105})
    EXPECT_FALSE(CompletionCase::ShouldAskCrossPromotion(u, 3, false)) << u;
  // Level 9 is accepted above, so the last argument alone causes this refusal.
  EXPECT_FALSE(CompletionCase::ShouldAskCrossPromotion(9, 3, true));
}

TEST(CompletionCaseTest, VideoLabelPrintsTheShortestForm) {
  EXPECT_EQ(CompletionCase::VideoLabel(35), "+35");
  // A fraction is kept, while a whole amount is printed without a decimal point.
  EXPECT_EQ(CompletionCase::VideoLabel(35.5f), "+35.5");
}

TEST(LevelSelectCellTest, LooksAroundTheNewestLevel) {
  // A 12-level series (1-12) with the newest level 5.
  for (int order = 1; order <= 12; ++order) {
    LevelCellLook expected = order < 5    ? LevelCellLook::Completed
                             : order == 5 ? LevelCellLook::Playing
                                          : LevelCellLook::Locked;
    EXPECT_EQ(LevelSelectCell::LookFor(5, order, false), expected) << order;
  }
  // All levels complete: nothing is playing.
  EXPECT_EQ(LevelSelectCell::LookFor(12, 12, true), LevelCellLook::Completed);
}

TEST(LevelSelectCellTest, LetterFontSizes) {
  EXPECT_EQ(LevelSelectCell::LetterFontSize(LevelCellLook::Completed, 5, false), 33);
  EXPECT_EQ(LevelSelectCell::LetterFontSize(LevelCellLook::Playing, 7, false), 39);
  // With the last argument true, nine letters get the size used for seven, which matches
  // ShownLetters below cutting the word to seven. Without it all nine are shown and the size drops
  // to 36.
  EXPECT_EQ(LevelSelectCell::LetterFontSize(LevelCellLook::Playing, 9, true), 39);
  EXPECT_EQ(LevelSelectCell::LetterFontSize(LevelCellLook::Playing, 9, false), 36);
  EXPECT_EQ(LevelSelectCell::ShownLetters("ABCDEFGHI", true).size(), 7u);
  EXPECT_EQ(LevelSelectCell::ShownLetters("ABCDEFGHI", false).size(), 9u);
}

TEST(ChapterRowTest, BackgroundPicturesCycleAfterTheFirstTen) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ChapterSelectViewCell::BackgroundIndex(i, 10), i);
  // Picture 0 is used for the first row and then left out, so later rows repeat pictures 1 to 9:
  // row 18 gets 1 + (18 - 10) % 9 = 9 and row 19 starts again at 1.
  EXPECT_EQ(ChapterSelectViewCell::BackgroundIndex(10, 10), 1);
  EXPECT_EQ(ChapterSelectViewCell::BackgroundIndex(18, 10), 9);
  EXPECT_EQ(ChapterSelectViewCell::BackgroundIndex(19, 10), 1);
  // With a single picture there is nothing left to cycle through, so the result has to be 0
  // without dividing by a cycle length of zero.
  EXPECT_EQ(ChapterSelectViewCell::BackgroundIndex(7, 1), 0);
}

// Lays the series end to end without gaps. A start of 11 with lengths 5, 5 and 5 gives first
// levels 11, 16 and 21, and the chapter ends at 26 - 1 = 25. An empty list would give a last level
// one below the first.
std::shared_ptr<WordChapter> Chapter(int first, std::vector<int> seriesLengths) {
  auto chapter = std::make_shared<WordChapter>();
  chapter->firstLevelAtChapter = first;
  int at = first;
  for (int length : seriesLengths) {
    auto series = std::make_shared<WordSeries>();
    series->firstLevelAtSet = at;
    series->levels = length;
    series->lastLevelAtSet = at + length - 1;
    at += length;
    chapter->wordSeriesInChapter.push_back(series);
  }
  chapter->lastLevelAtChapter = at - 1;
  return chapter;
}

TEST(ChapterRowTest, SeriesStatesAroundTheNewestLevel) {
  using S = std::vector<WordSetState>;
  auto chapter = Chapter(11, {5, 5, 5});  // 11-15, 16-20, 21-25
  const auto C = WordSetState::Complete, P = WordSetState::Playing, L = WordSetState::Lock;
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 17, false), (S{C, P, L}));
  // Levels 16 and 15 are the two sides of a series border: at 16 the second series is playing, at
  // 15 still the first.
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 16, false), (S{C, P, L}));
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 15, false), (S{P, L, L}));
  // Level 10 lies just before the chapter and level 26 just after it, so no series is playing in
  // either case.
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 10, false), (S{L, L, L}));
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 26, false), (S{C, C, C}));
  EXPECT_EQ(ChapterSelectViewCell::SeriesStates(*chapter, 17, true), (S{C, C, C}));
}

TEST(ChapterListTest, ScrollPositionClampsAtTheEnd) {
  // 10 rows of 452 on a 1920-high screen: 2600 units of travel.
  EXPECT_FLOAT_EQ(ChapterSelectView::ScrollPosition(0, 10, 1920), 0);
  // Two rows down is 2 × 452 = 904 units, about 0.35 of the travel. Row 9 would need 4068 units,
  // more than the 2600 available, and is held at 1.
  EXPECT_FLOAT_EQ(ChapterSelectView::ScrollPosition(2, 10, 1920), 904.0f / 2600);
  EXPECT_FLOAT_EQ(ChapterSelectView::ScrollPosition(9, 10, 1920), 1);
  EXPECT_FLOAT_EQ(ChapterSelectView::ScrollPosition(-1, 10, 1920), 0);
  // Three rows take 1356 units, less than the screen, so there is no travel to divide by and the
  // position stays 0.
  EXPECT_FLOAT_EQ(ChapterSelectView::ScrollPosition(1, 3, 1920), 0);  // fits the screen
}

TEST(HomeRulesTest, PlayLabelAndPadlock) {
  // No language: the English defaults.
  EXPECT_EQ(HomeViewManager::PlayLabel(true, 1, nullptr), "PLAY");
  // The first argument says whether the player has never played. When it is true, the level number
  // is not shown.
  EXPECT_EQ(HomeViewManager::PlayLabel(false, 3, nullptr), "Level 3");
  // Levels 14 and 15 are the two sides of the limit, so the daily game opens at 15 itself.
  EXPECT_TRUE(HomeViewManager::DailyLocked(14));
  EXPECT_FALSE(HomeViewManager::DailyLocked(15));
}

}  // namespace
}  // namespace letterfall
