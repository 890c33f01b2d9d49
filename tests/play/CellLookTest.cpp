// One board cell: its looks, its star flight to the coin counter, the
// background-dependent empty look and the clue-mode tap rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "play/PlayLook.h"

namespace letterfall::testing {
namespace {

// Five cells: CAT along row 0 and TEA down column 2, sharing the T at (2, 0). A new level is built
// per call, which matters because Open writes to the level it is given.
std::shared_ptr<WordLevel> Crossing() {
  return MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"TEA", 2, 0, true}});
}

// The provider is shared by all of PlayLook's users, so the destructor puts an empty one back and
// later tests do not inherit this look. Declare the guard before the fixture, because the cells
// take their colours while the board is laid out.
struct LookGuard {
  explicit LookGuard(PlayLook look) {
    PlayLook::SetProvider([look] { return look; });
  }
  ~LookGuard() { PlayLook::SetProvider({}); }
};

TEST(CellLook, FillingAShownCellChangesNothing) {
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  GameLetterGridCell* cell = f.Cell(0, 0);
  EXPECT_FALSE(cell->LetterText->visible);
  EXPECT_FALSE(cell->btn->touchable);
  cell->SetViewToFillLetter();
  EXPECT_TRUE(cell->LetterText->visible);
  EXPECT_TRUE(cell->btn->touchable);
  EXPECT_EQ(cell->SquareColor(), cell->filledColor);
  const engine::Color filled = cell->SquareColor();
  // Both inputs are changed so that a repeated fill would show: the square would turn black and
  // the button would become touchable again.
  cell->filledColor = engine::Color::Black();
  cell->btn->touchable = false;
  cell->SetViewToFillLetter();
  EXPECT_EQ(cell->SquareColor(), filled);
  EXPECT_FALSE(cell->btn->touchable);
}

TEST(CellLook, SeriesLookSetsFillAndLetterColours) {
  PlayLook look;
  look.seriesColor = engine::Color::FromBytes(0xf2, 0x4a, 0x82);
  look.deepBlueText = true;
  LookGuard guard(look);
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  EXPECT_EQ(f.Cell(1, 0)->filledColor, look.seriesColor);
  // The letter colour is already set by the layout, while the letter itself is still hidden.
  EXPECT_EQ(f.Cell(1, 0)->LetterText->style.color, look.specialYellowFontColor);
}

class CellEmptyLook : public ::testing::TestWithParam<int> {};

TEST_P(CellEmptyLook, FollowsTheBackgroundClass) {
  PlayLook look;
  look.sceneColor = GetParam();
  LookGuard guard(look);
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  f.Cell(0, 0)->SetViewToFillLetter();
  f.board->ShowLetterGridWithAnimation();
  const bool light = GetParam() == 1;
  // Class 1 gives a white square with a black outline and class 0 the reverse, both squares at two
  // thirds opacity.
  const engine::Color empty =
      light ? engine::Color(1, 1, 1, 2.0f / 3.0f) : engine::Color(0, 0, 0, 2.0f / 3.0f);
  EXPECT_EQ(f.Cell(1, 0)->SquareColor(), empty);
  EXPECT_EQ(f.Cell(1, 0)->TipsFrameImage->lineColor,
            light ? engine::Color::Black() : engine::Color::White());
  // This cell was filled before the board was shown, so the check proves that showing the board
  // does not paint the empty look over a revealed letter.
  EXPECT_EQ(f.Cell(0, 0)->SquareColor(), f.Cell(0, 0)->filledColor);
}

INSTANTIATE_TEST_SUITE_P(Classes, CellEmptyLook, ::testing::Values(0, 1));

TEST(CellStar, FlightSwingsLeftFadesLateAndEndsOnTime) {
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  f.board->ShowLetterGridWithAnimation();
  // The grow-in is over by 0.6 s, so the start position is read from a cell at rest.
  f.play.world.StepSeconds(0.6);
  GameLetterGridCell* cell = f.Cell(1, 0);
  cell->SetIsStarWord();
  const engine::Vector2 start = cell->StarBonusImage->WorldPosition();
  const engine::Vector2 target = f.board->CoinTargetWorld();
  cell->AnimateStar(0.2f);
  // Filled mid-flight: the star stays up until it lands.
  cell->SetViewToFillLetter();
  EXPECT_TRUE(cell->StarBonusImage->visible);

  float leftmost = start.x;
  float opacityAt078 = 0, opacityAt082 = 0;
  bool flyingAt084 = false;
  const double t0 = f.play.world.Time();
  while (f.play.world.Time() - t0 < 0.9) {
    f.play.world.StepFrames(1);
    const double t = f.play.world.Time() - t0;
    if (cell->starDuringAnimation)
      leftmost = std::min(leftmost, cell->StarBonusImage->WorldPosition().x);
    // Times include the 0.2 s delay, and each variable keeps the last sample of its window. The
    // star is opaque up to 0.78 s, partly faded between 0.80 and 0.83 s and still flying just
    // after 0.82 s, which puts the fade at the very end of the flight.
    if (t <= 0.78) opacityAt078 = cell->StarBonusImage->opacity;
    if (t > 0.80 && t < 0.83) opacityAt082 = cell->StarBonusImage->opacity;
    if (t > 0.82 && t < 0.84) flyingAt084 = cell->starDuringAnimation;
  }
  // A straight path stays between its two ends, so a point more than 20 units left of both proves
  // the swing.
  EXPECT_LT(leftmost, std::min(start.x, target.x) - 20);
  EXPECT_FLOAT_EQ(opacityAt078, 1.0f);
  EXPECT_LT(opacityAt082, 1.0f);
  EXPECT_GT(opacityAt082, 0.3f);
  EXPECT_TRUE(flyingAt084);
  EXPECT_FALSE(cell->starDuringAnimation);
  EXPECT_FALSE(cell->StarBonusImage->visible);
  // The opacity has to return to 1 after the fade, or the next marker on this cell would start out
  // faint.
  EXPECT_FLOAT_EQ(cell->StarBonusImage->opacity, 1.0f);
  // The literal has to be 0.2f: the delay begins as a float, and widened to double it does not
  // equal 0.2.
  EXPECT_EQ(f.coinSoundDelays, (std::vector<double>{0.2f}));
  EXPECT_EQ(f.coinLanded, 1);
}

TEST(CellStar, AStarCellShowsItsMarkerUntilFilled) {
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  GameLetterGridCell* cell = f.Cell(1, 0);
  EXPECT_FALSE(cell->StarBonusImage->visible);
  cell->SetIsStarWord();
  EXPECT_TRUE(cell->StarBonusImage->visible);
  cell->SetViewToFillLetter();
  EXPECT_FALSE(cell->StarBonusImage->visible);
}

TEST(CellClue, TapsAndSelectIndexFollowTheWordsThroughTheCell) {
  BoardFixture f;
  f.play.clueMode = true;
  int selected = 0;
  f.Open(Crossing());
  // A second board whose clue board has a selected word.
  struct SelectedWord final : BoardClue {
    // Holding a reference lets the test move the selection by writing to its local variable, with
    // no call to the board.
    explicit SelectedWord(const int& index) : index(index) {}
    bool ClueMode() const override { return true; }
    int SelectedClueIndex() const override { return index; }
    void MatchWordByOtherWay(const std::vector<std::string>&) override {}
    void UpdateClueCards() override {}
    void SetDotPanelSize(float, float, float) override {}
    void CreateParticleDot(engine::Vector2, float, int) override {}
    bool Animating() const override { return false; }
    const int& index;
  } clue(selected);
  auto* board = f.MakeBoardNode(clue);
  board->sizeDelta = {1000, 610};
  f.play.world.StepFrames(1);
  board->SetSubviewLayout(f.play.holder->currentLevel());
  GameLetterGridCell* single = board->CellAt({0, 0});
  GameLetterGridCell* crossing = board->CellAt({2, 0});
  EXPECT_TRUE(single->btn->touchable);  // empty cells take taps in clue mode
  single->SetViewToFillLetter();
  crossing->SetViewToFillLetter();
  // Clue mode reverses the ordinary rule, where a hidden cell refuses taps and a filled one takes
  // them. The filled crossing stays touchable, as it still has another word to switch to.
  EXPECT_FALSE(single->btn->touchable);
  EXPECT_TRUE(crossing->btn->touchable);

  // The result is a word through the cell that is neither selected nor found, or -1 if there is
  // none. For the T, selection 0 gives 1 and selection 1 gives 0; once CAT is found as well,
  // nothing is left.
  EXPECT_EQ(single->GetSelectIndex(), -1);   // its only word is the selected one
  EXPECT_EQ(crossing->GetSelectIndex(), 1);  // TEA, still unfound
  selected = 1;
  EXPECT_EQ(crossing->GetSelectIndex(), 0);
  f.play.Swipe("CAT");
  EXPECT_EQ(crossing->GetSelectIndex(), -1);
}

TEST(CellLook, AttentionPulsesTheViewAndShowsTheOutlineOnHiddenCells) {
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.6);
  GameLetterGridCell* cell = f.Cell(0, 0);
  cell->SetViewToAttention();
  EXPECT_TRUE(cell->TipsFrameImage->visible);
  // The pulse is near its peak of 1.35 at 0.25 s and back to full size by 0.41 s.
  f.play.world.StepSeconds(0.25);
  EXPECT_NEAR(cell->View()->localScale.x, 1.35f, 0.02f);
  f.play.world.StepSeconds(0.16);
  EXPECT_FLOAT_EQ(cell->View()->localScale.x, 1.0f);
}

TEST(CellClue, SelectPulsesTheOutlineAndUnselectHidesIt) {
  BoardFixture f;
  f.Open(Crossing());
  f.Layout();
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.6);
  GameLetterGridCell* crossing = f.Cell(2, 0);  // CAT (0) and TEA (1)
  GameLetterGridCell* single = f.Cell(0, 0);    // CAT only
  for (auto* cell : {crossing, single}) cell->SetViewToSelectAnim();
  EXPECT_TRUE(single->TipsFrameImage->visible);
  EXPECT_EQ(single->TipsFrameImage->lineColor, f.board->CurrentSeriesColor());
  f.play.world.StepSeconds(0.2);
  // The outline swells far more than the letter view, 1.12 against 1.02, and is back to its own
  // size by 0.32 s.
  EXPECT_NEAR(single->TipsFrameImage->localScale.x, 1.12f, 0.01f);
  EXPECT_NEAR(single->View()->localScale.x, 1.02f, 0.005f);
  f.play.world.StepSeconds(0.12);
  EXPECT_FLOAT_EQ(single->TipsFrameImage->localScale.x, 1.0f);

  // Moving the selection from CAT to TEA: the shared cell just drops its outline.
  crossing->SetViewToUnSelectAnim(0, 1);
  EXPECT_FALSE(crossing->TipsFrameImage->visible);
  // The arguments are the old and the new word index. This cell belongs to word 0 alone, so its
  // outline fades out instead of vanishing at once, and its opacity is put back to 1 for the next
  // selection.
  single->SetViewToUnSelectAnim(0, 1);
  EXPECT_TRUE(single->TipsFrameImage->visible);
  f.play.world.StepSeconds(0.1);
  EXPECT_LT(single->TipsFrameImage->opacity, 1.0f);
  f.play.world.StepSeconds(0.25);
  EXPECT_FALSE(single->TipsFrameImage->visible);
  EXPECT_FLOAT_EQ(single->TipsFrameImage->opacity, 1.0f);
}

}  // namespace
}  // namespace letterfall::testing
