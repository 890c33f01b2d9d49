// The board's layout: cell sizes and positions, words through a cell, star
// cells (English alone-standing words, other languages' special words, the
// daily board), appear and disappear, clue dot directions and cell taps.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace letterfall::testing {
namespace {

// The container sizes include a 5-unit gap on both sides of the cells: 5 columns of 172 give 860 +
// 6 * 5 = 890, and 3 rows give 516 + 4 * 5 = 536.
struct SizeCase {
  int rows, columns;
  float cell;
  float containerWidth, containerHeight;
};

class BoardCellSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BoardCellSize, FitsTheAreaAndClampsToTheLargestCell) {
  const SizeCase c = GetParam();
  BoardFixture f;
  f.Open(MakeBoard(1, c.rows, c.columns, {{"CAT", 0, 0}, {"ACT", 2, 1}}));
  EXPECT_FLOAT_EQ(f.board->maxGridLayoutWidth, 1000);
  EXPECT_FLOAT_EQ(f.board->maxGridLayoutHeight, 600);
  f.Layout();
  EXPECT_FLOAT_EQ(f.board->cellSize, c.cell);
  EXPECT_NEAR(f.board->containerTransform->Size().x, c.containerWidth, 1e-3);
  EXPECT_NEAR(f.board->containerTransform->Size().y, c.containerHeight, 1e-3);
  // Column 2, row 1: the second word's first letter.
  GameLetterGridCell* cell = f.Cell(2, 1);
  ASSERT_NE(cell, nullptr);
  // The offset is the cells before this one plus one gap more than their number, the extra gap
  // being the outer margin. With 172-unit cells x is 344 + 15 = 359 and y is 172 + 10 = 182,
  // negated because rows run downward.
  EXPECT_NEAR(cell->anchoredPosition.x, c.cell * 2 + 5 * 3, 1e-3);
  EXPECT_NEAR(cell->anchoredPosition.y, -(c.cell + 5 * 2), 1e-3);
  EXPECT_NEAR(cell->localScale.x, c.cell / 158.0f, 1e-5);
}

// The cases lie on either side of the clamp. Three rows would leave (600 - 10) / 3, about 196 a
// cell, so 172 is the cap. Ten rows leave (600 - 45) / 10 = 55.5, well under it.
INSTANTIATE_TEST_SUITE_P(Cases, BoardCellSize,
                         ::testing::Values(SizeCase{3, 5, 172, 890, 536},
                                           SizeCase{10, 8, 55.5f, 8 * 55.5f + 45, 555 + 55}));

TEST(BoardLayout, ThreeByFiveCellSitsAt359Minus182) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 5, {{"CAT", 0, 0}, {"ACT", 2, 1}}));
  f.Layout();
  EXPECT_FLOAT_EQ(f.Cell(2, 1)->anchoredPosition.x, 359);
  EXPECT_FLOAT_EQ(f.Cell(2, 1)->anchoredPosition.y, -182);
}

TEST(BoardLayout, CrossingCellBelongsToBothWordsInBoardOrder) {
  BoardFixture f;
  // CAT across the top, TEA down from its T.
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  // belongList holds indexes into the level's word list, so CAT is 0 and TEA is 1.
  EXPECT_EQ(f.Cell(2, 0)->belongList, (std::vector<int>{0, 1}));
  EXPECT_EQ(f.Cell(0, 0)->belongList, (std::vector<int>{0}));
  EXPECT_EQ(f.Cell(2, 2)->belongList, (std::vector<int>{1}));
  EXPECT_EQ(f.board->levelCellDic.size(), 5u);
  // Both words must hold the same cell pointer, so that filling the T for one word also shows it
  // in the other.
  EXPECT_EQ(f.Cells("TEA")[0], f.Cells("CAT")[2]);
  EXPECT_EQ(f.Cell(2, 2)->Letter, "A");
}

TEST(BoardLayout, LayoutsReuseCellsFromThePool) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  f.Layout();
  // The second layout has to take the first five cells back; if it created its own, the total
  // would be ten.
  EXPECT_EQ(f.board->objectPool->TotalCount(), 5u);
  EXPECT_EQ(f.board->levelCellDic.size(), 5u);
}

// stars is compared as an ordered list, so several expected words must stand in the order in which
// StarWords walks the board's dictionary.
struct StarCase {
  const char* name;
  std::vector<PlacedWord> words;
  std::vector<std::string> stars;
};

class EnglishStarWords : public ::testing::TestWithParam<StarCase> {};

TEST_P(EnglishStarWords, OnlyWordsTouchingNoOtherWordGetStars) {
  BoardFixture f;
  f.Open(MakeBoard(1, 6, 6, GetParam().words));
  f.Layout();
  EXPECT_EQ(f.StarWords(), GetParam().stars);
}

// Touching rules out stars just as crossing does. DOG in row 4 has the empty row 3 between it and
// TEA. OX starts at column 1, row 1, right under the A, and the DOG at column 3 follows the T at
// column 2 without a gap, so those two boards get no stars.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishStarWords,
    ::testing::Values(
        StarCase{
            "AloneBelowACrossing", {{"CAT", 0, 0}, {"TEA", 2, 0, true}, {"DOG", 0, 4}}, {"DOG"}},
        StarCase{"CellDirectlyBelowALetter", {{"CAT", 0, 0}, {"OX", 1, 1, true}}, {}},
        StarCase{"EndTouchesACellInTheRow", {{"CAT", 0, 0}, {"DOG", 3, 0}}, {}},
        StarCase{"SeveralAlone", {{"CAT", 0, 0}, {"SUN", 4, 0, true}}, {"CAT", "SUN"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardStars, OlderLevelsAndFinishedGamesGetNoStars) {
  {
    BoardFixture f;
    f.Open(MakeBoard(1, 6, 6, {{"CAT", 0, 0}, {"SUN", 4, 0, true}}));
    // Open gives the level order 1, so an unlock level of 5 makes it an older one. CAT and SUN
    // stand apart and would otherwise both get stars, as in SeveralAlone.
    f.play.data->SetUnlockLevel(5);
    f.Layout();
    EXPECT_EQ(f.StarCellCount(), 0);
  }
  {
    BoardFixture f;
    f.Open(MakeBoard(1, 6, 6, {{"CAT", 0, 0}, {"SUN", 4, 0, true}}));
    // IsAllLevelComplete() supplies the store key here, not an answer; the 1 written under it
    // marks the game as finished.
    f.play.store->SetInt(f.play.data->IsAllLevelComplete(), 1);
    f.Layout();
    EXPECT_EQ(f.StarCellCount(), 0);
  }
}

struct SpecialCase {
  const char* special;
  int starCells;
};

class SpecialWordStars : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialWordStars, MarksAsManyCellsAsTheWordHasUnchangedLetters) {
  BoardFixture f;
  f.language = 1;  // German
  f.Open(MakeBoard(1, 3, 5, {{"BLUME", 0, 0}, {"LEB", 1, 0, true}}, GetParam().special));
  f.Layout();
  EXPECT_EQ(f.StarCellCount(), GetParam().starCells);
  // Together with the total above, this pins the stars to the leading cells of BLUME: for a count
  // of 2 they are cells 0 and 1, and no other cell has one.
  for (int i = 0; i < GetParam().starCells; ++i) EXPECT_TRUE(f.Cells("BLUME")[i]->isStarWord);
}

// The counts depend on the spelling. In BLUme the lower-case m and e give 2, while BLUME, with no
// lower-case letter, counts in full as 5. HAUS is not on the board, so it marks nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialWordStars,
                         ::testing::Values(SpecialCase{"BLUME", 5}, SpecialCase{"blume", 5},
                                           SpecialCase{"BLUme", 2}, SpecialCase{"", 0},
                                           SpecialCase{"HAUS", 0}));

TEST(BoardStars, SpecialCountCountsCharactersNotBytes) {
  // Ä takes two bytes in UTF-8, so a byte count would give 6 here. In Üb3 the b and the digit
  // count and the capital does not, which makes 2.
  EXPECT_EQ(LetterGridLayout::SpecialCount("ÄPFEL"), 5);
  EXPECT_EQ(LetterGridLayout::SpecialCount("äpfEL"), 3);
  EXPECT_EQ(LetterGridLayout::SpecialCount("Üb3"), 2);
}

TEST(BoardStars, EveryDailyCellIsAStarCell) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  // Crossing words and an old level are each enough to rule out stars in the ordinary layout, yet
  // the daily layout marks all five cells.
  f.play.data->SetUnlockLevel(9);  // the daily board ignores the unlock level
  f.board->SetDailySubviewLayout(f.play.holder->currentLevel());
  EXPECT_EQ(f.StarCellCount(), 5);
  EXPECT_TRUE(f.Cell(2, 2)->StarBonusImage->visible);
}

TEST(BoardLayout, FoundWordsAndSavedHintLettersComeBackWithTheLayout) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.play.store->SetString(f.play.data->MatchedWordsKey(), "CAT");
  // The word is written straight to the store, so the record has to reload before the layout asks
  // which words are found.
  f.play.record->Reload();
  f.Layout();
  EXPECT_EQ(f.Shown("CAT"), "CAT");
  EXPECT_EQ(f.Shown("TEA"), "T..");
}

TEST(BoardLayout, ANewLayoutStopsFlightsAndPointersOfTheOldBoard) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.6);
  GameLetterGridCell* cell = f.Cell(1, 0);
  const engine::Vector2 home = cell->StarBonusImage->anchoredPosition;
  cell->SetIsStarWord();
  cell->AnimateStar(0.0f);
  f.play.Swipe("CAT");
  f.board->HintLastWord();  // TEA's cells, 0.1 s apart
  // Stop while the star is still in flight and the later hint pulses are still waiting. The next
  // layout takes over the same pooled cells, so a leftover animation would move or scale a cell of
  // the new board.
  f.play.world.StepSeconds(0.05);
  f.Layout();
  // One second outlasts the flight and the hint steps, so a leftover would have shown by now. The
  // view scale stays 0 because a fresh layout is shrunk until ShowLetterGridWithAnimation runs.
  f.play.world.StepSeconds(1.0);
  for (const auto& [position, c] : f.board->levelCellDic) {
    EXPECT_EQ(c->StarBonusImage->anchoredPosition, home);
    EXPECT_FALSE(c->StarBonusImage->overrideSorting);
    EXPECT_FLOAT_EQ(c->View()->localScale.x, 0.0f);  // no attention pulse on the new board
  }
  EXPECT_EQ(f.coinLanded, 0);
}

TEST(BoardAnimation, CellsGrowInAndLeaveColumnByColumnFromTheRight) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  EXPECT_EQ(f.Cell(0, 0)->View()->localScale.x, 0);
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.56);
  for (const auto& [position, cell] : f.board->levelCellDic)
    EXPECT_FLOAT_EQ(cell->View()->localScale.x, 1) << position.x << "," << position.y;

  f.board->HideLetterGridWithAnimation();
  f.play.world.StepFrames(2);
  EXPECT_LT(f.Cell(2, 2)->View()->opacity, 1);  // the last column goes first
  EXPECT_FLOAT_EQ(f.Cell(0, 0)->View()->opacity, 1);
  // Allows for three columns 0.06 s apart plus a 0.35 s fade, 0.53 s in all.
  f.play.world.StepSeconds(0.06 * 3 + 0.35);
  for (const auto& [position, cell] : f.board->levelCellDic) {
    EXPECT_FLOAT_EQ(cell->View()->opacity, 0);
    EXPECT_FALSE(cell->btn->touchable);
  }
}

TEST(BoardLayout, DotDirectionPointsTowardTheNearerEdge) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}}));
  for (int column : {1, 2, 3}) EXPECT_EQ(f.board->GetDotDirection(column, 6), 1) << column;
  for (int column : {4, 5, 6}) EXPECT_EQ(f.board->GetDotDirection(column, 6), 0) << column;
  EXPECT_EQ(f.board->GetDotDirection(1, 5), 1);
  // With five columns the middle one counts with the right-hand side.
  for (int column : {3, 4, 5}) EXPECT_EQ(f.board->GetDotDirection(column, 5), 0) << column;
  int ones = 0;
  // Column 2 of 5 has no fixed direction. An even split gives about 100 ones in 200 calls, and the
  // wide band accepts chance variation while rejecting a constant answer.
  for (int i = 0; i < 200; ++i) ones += f.board->GetDotDirection(2, 5);
  EXPECT_GT(ones, 50);
  EXPECT_LT(ones, 150);
}

TEST(BoardTaps, OpensTheDictionaryForFullyShownWordsInEnglishOnly) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  f.play.Swipe("CAT");
  // The tapped T belongs to both words, but TEA is still partly hidden, so CAT alone is handed on.
  f.Cell(2, 0)->btn->onClick.Raise({});
  ASSERT_EQ(f.dictionaryOpened.size(), 1u);
  EXPECT_EQ(f.dictionaryOpened[0], (std::vector<std::string>{"CAT"}));

  f.Cell(2, 2)->ShowWordExplanationAcrossThisGrid();  // TEA is not shown yet
  EXPECT_EQ(f.dictionaryOpened.size(), 1u);

  // CAT was accepted a moment ago, so the unchanged count below comes from the one-second block.
  f.board->DisableButtonFor(1.0);
  f.Cell(0, 0)->ShowWordExplanationAcrossThisGrid();
  EXPECT_EQ(f.dictionaryOpened.size(), 1u);
  f.play.world.StepSeconds(1.05);
  f.Cell(0, 0)->ShowWordExplanationAcrossThisGrid();
  EXPECT_EQ(f.dictionaryOpened.size(), 2u);

  // No new layout follows the change, so the board has to ask for the language at the time of the
  // tap.
  f.language = 1;
  f.Cell(0, 0)->ShowWordExplanationAcrossThisGrid();
  EXPECT_EQ(f.dictionaryOpened.size(), 2u);
}

TEST(BoardGuides, FirstGameGuidesHighlightTheirWordsAndGateTaps) {
  BoardFixture f;
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}}));
  f.Layout();
  f.board->OnGuideViewPresent("FirstEnterGame1");
  EXPECT_TRUE(f.Cell(0, 0)->overrideSorting);
  EXPECT_EQ(f.Cell(0, 0)->sortingOrder, 12);
  EXPECT_FALSE(f.Cell(2, 2)->overrideSorting);
  EXPECT_FALSE(f.board->buttonCanRespond);
  f.board->OnGuideViewDismiss("FirstEnterGame1");
  EXPECT_FALSE(f.Cell(0, 0)->overrideSorting);

  f.board->OnGuideViewPresent("FirstEnterGame2");
  // The second guide raises TEA's cells after a short delay, so the highlight is still absent here
  // and present at 0.12 s.
  EXPECT_FALSE(f.Cell(2, 2)->overrideSorting);
  f.play.world.StepSeconds(0.12);
  EXPECT_TRUE(f.Cell(2, 2)->overrideSorting);
  f.board->OnGuideViewDismiss("FirstEnterGame2");
  EXPECT_FALSE(f.Cell(2, 2)->overrideSorting);
  EXPECT_TRUE(f.board->buttonCanRespond);
}

}  // namespace
}  // namespace letterfall::testing
