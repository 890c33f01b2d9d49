// Revealing words and selling hints on the board: star coins of found words,
// words completed on the side, the earliest-position hint rule, a level
// finished by a hint, the saved hint letters and their restore.
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"

namespace letterfall::testing {
namespace {

// CAT across the top, TEA down from its T, ACE across from TEA's A.
std::shared_ptr<WordLevel> ThreeWords() {
  return MakeBoard(1, 5, 5, {{"CAT", 0, 0}, {"TEA", 2, 0, true}, {"ACE", 2, 2}});
}

// Three words apart from each other: every first letter is its own cell.
std::shared_ptr<WordLevel> ApartWords() {
  return MakeBoard(1, 5, 7, {{"CAT", 0, 0}, {"DOG", 4, 0}, {"SUN", 0, 2}});
}

int ShownAt(const BoardFixture& f, size_t position) {
  int shown = 0;
  for (const auto& [word, cells] : f.board->LevelPuzzle_CellDictionary)
    shown += position < cells.size() && cells[position]->isReveal ? 1 : 0;
  return shown;
}

TEST(HintReveal, FirstHintsShowFirstLettersBeforeAnySecondLetter) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    BoardFixture f;
    f.random.Seed(seed);
    f.play.config.init_coins = 1000;
    f.Open(ApartWords());
    f.Layout();
    for (int hint = 1; hint <= 3; ++hint) {
      f.board->RandomRevealOneLetter();
      EXPECT_EQ(ShownAt(f, 0), hint) << "seed " << seed;
      EXPECT_EQ(ShownAt(f, 1) + ShownAt(f, 2), 0) << "seed " << seed;
    }
    f.board->RandomRevealOneLetter();
    EXPECT_EQ(ShownAt(f, 1), 1) << "seed " << seed;
    // Every word here stands alone: each hinted star cell pays its star.
    EXPECT_FLOAT_EQ(f.Coins(), 1000 - 4 * 100 + 4 * f.play.config.star_coins);
    EXPECT_EQ(f.sounds, std::vector<std::string>(4, "hint"));
  }
}

TEST(HintReveal, ALetterSharedWithAnotherWordCountsForBoth) {
  BoardFixture f;
  f.Open(ThreeWords());
  f.Layout();
  f.Cells("CAT")[0]->SetViewToFillLetter();
  f.Cells("ACE")[0]->SetViewToFillLetter();  // also TEA's A
  f.board->RandomRevealOneLetter();          // the only hidden first letter: TEA's T
  EXPECT_EQ(f.Shown("TEA"), "T.A");
  EXPECT_EQ(f.Shown("CAT"), "C.T");
}

TEST(HintReveal, FirstHintPicksAmongTheWordsAtRandom) {
  std::set<std::string> picked;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    BoardFixture f;
    f.random.Seed(seed);
    f.Open(ApartWords());
    f.Layout();
    f.board->RandomRevealOneLetter();
    for (const char* word : {"CAT", "DOG", "SUN"})
      if (f.Shown(word)[0] != '.') picked.insert(word);
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST(HintReveal, NotEnoughCoinsAsksForTheStoreAndChangesNothing) {
  BoardFixture f;
  f.play.config.init_coins = 98;  // two short of the price
  f.Open(ThreeWords());
  f.Layout();
  int failed = 0, used = 0;
  auto a = f.play.hub->OnFailToHint.Connect([&] { ++failed; });
  auto b = f.play.hub->onPlayerUseHint.Connect([&] { ++used; });
  f.board->RandomRevealOneLetter();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(used, 0);
  EXPECT_FLOAT_EQ(f.Coins(), 98);
  EXPECT_EQ(f.Shown("CAT") + f.Shown("TEA") + f.Shown("ACE"), ".........");
  EXPECT_TRUE(f.sounds.empty());
}

TEST(HintReveal, AHintOnACompletedLevelDoesNothing) {
  BoardFixture f;
  f.Open(MakeBoard(1, 1, 3, {{"CAT", 0, 0}}));
  f.Layout();
  f.play.Swipe("CAT");
  int used = 0;
  auto b = f.play.hub->onPlayerUseHint.Connect([&] { ++used; });
  const float coins = f.Coins();
  f.board->RandomRevealOneLetter();
  EXPECT_EQ(used, 0);
  EXPECT_FLOAT_EQ(f.Coins(), coins);
}

TEST(HintReveal, ClueModeHintsTheSelectedWordOnly) {
  BoardFixture f;
  f.play.clueMode = true;
  f.play.config.init_coins = 1000;
  f.Open(ApartWords());
  f.Layout();
  f.clueSelected = 1;  // DOG
  f.board->RandomRevealOneLetter();
  EXPECT_EQ(f.Shown("CAT") + f.Shown("SUN"), "......");
  EXPECT_EQ(f.clueCardUpdates, 1);
  f.board->RandomRevealOneLetter();
  f.board->RandomRevealOneLetter();  // DOG is complete: recorded as found
  EXPECT_EQ(f.Shown("DOG"), "DOG");
  EXPECT_FALSE(f.play.record->isNewMatchWord("DOG"));
  const float coins = f.Coins();
  f.board->RandomRevealOneLetter();  // nothing hidden in DOG: nothing paid
  EXPECT_FLOAT_EQ(f.Coins(), coins);
  EXPECT_EQ(f.clueCardUpdates, 3);
}

struct CompletionCase {
  const char* name;
  bool starFirstCell;
  double delay;
};

class HintCompletesTheLevel : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(HintCompletesTheLevel, RecordsTheWordAndSwitchesAfterItsDelay) {
  BoardFixture f;
  // ANT down the middle, crossed at A by CAT and at T by TEN: the hint's
  // only choice is ANT's N.
  f.Open(MakeBoard(1, 3, 5, {{"CAT", 0, 0}, {"ANT", 1, 0, true}, {"ITS", 0, 2}}));
  f.Layout();
  if (GetParam().starFirstCell) f.Cells("ANT")[0]->isStarWord = true;
  f.play.Swipe("CAT");
  f.play.Swipe("ITS");
  int completed = 0;
  auto c = f.play.hub->onLevelCompleted.Connect([&] { ++completed; });
  f.board->RandomRevealOneLetter();
  EXPECT_EQ(f.Shown("ANT"), "ANT");
  EXPECT_FALSE(f.play.record->isNewMatchWord("ANT"));
  EXPECT_EQ(completed, 1);
  f.play.world.StepSeconds(GetParam().delay - 0.05);
  EXPECT_EQ(f.completeSwitches, 0);
  f.play.world.StepSeconds(0.1);
  EXPECT_EQ(f.completeSwitches, 1);
  // A flight landing afterwards does not complete the level again.
  f.play.Land();
  EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintCompletesTheLevel,
                         ::testing::Values(CompletionCase{"Plain", false, 0.5},
                                           CompletionCase{"StarWord", true, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordReveal, AStarWordOnTheNewestLevelPaysEachHiddenStarCell) {
  BoardFixture f;
  f.Open(MakeBoard(1, 5, 6, {{"CATS", 0, 0}, {"DOG", 0, 3}, {"GO", 2, 3, true}}));
  f.Layout();
  ASSERT_EQ(f.StarWords(), (std::vector<std::string>{"CATS"}));
  const float coins = f.Coins();
  f.play.Swipe("CATS");
  EXPECT_FLOAT_EQ(f.Coins(), coins + 4 * f.play.config.star_coins);
  EXPECT_EQ(f.coinSoundDelays, (std::vector<double>{0, 0.1f, 0.2f, 0.3f}));
  for (auto* cell : f.Cells("CATS")) EXPECT_TRUE(cell->starDuringAnimation);
  // Filled at once (no flight here), yet the stars stay up until they land.
  EXPECT_TRUE(f.Cells("CATS")[3]->StarBonusImage->visible);
  f.play.world.StepSeconds(0.3 + 0.65 + 0.05);
  for (auto* cell : f.Cells("CATS")) {
    EXPECT_FALSE(cell->starDuringAnimation);
    EXPECT_FALSE(cell->StarBonusImage->visible);
  }
  EXPECT_EQ(f.coinLanded, 4);
}

TEST(WordReveal, StarWordOnAnOlderLevelPaysNothing) {
  BoardFixture f;
  f.Open(MakeBoard(1, 5, 6, {{"CATS", 0, 0}, {"DOG", 0, 3}, {"GO", 2, 3, true}}));
  f.play.data->SetUnlockLevel(3);
  f.Layout();
  const float coins = f.Coins();
  f.play.Swipe("CATS");
  EXPECT_FLOAT_EQ(f.Coins(), coins);
  EXPECT_TRUE(f.coinSoundDelays.empty());
}

TEST(WordReveal, AHiddenStarCellLaterInTheWordPaysOneFlight) {
  BoardFixture f;
  f.Open(MakeBoard(1, 5, 6, {{"CATS", 0, 0}, {"DOG", 0, 3}, {"GO", 2, 3, true}}));
  f.Layout();
  for (auto* cell : f.Cells("CATS")) cell->isStarWord = false;
  f.Cells("DOG")[2]->isStarWord = true;  // G, the third cell
  const float coins = f.Coins();
  f.play.Swipe("DOG");
  EXPECT_FLOAT_EQ(f.Coins(), coins + f.play.config.star_coins);
  EXPECT_EQ(f.coinSoundDelays, (std::vector<double>{0.2f}));
}

TEST(WordReveal, AWordCompletedByCrossingLettersIsRecordedToo) {
  BoardFixture f;
  // AT is made of CAT's A and TEA's T.
  f.Open(MakeBoard(1, 3, 3, {{"CAT", 0, 0}, {"AT", 1, 0, true}, {"TEA", 0, 1}}));
  f.Layout();
  f.play.Swipe("CAT");
  EXPECT_TRUE(f.play.record->isNewMatchWord("AT"));
  f.play.Swipe("TEA");
  EXPECT_FALSE(f.play.record->isNewMatchWord("AT"));
  EXPECT_EQ(f.Shown("AT"), "AT");
}

TEST(WordReveal, AFoundWordSwipedAgainShakesAndPaysNothing) {
  BoardFixture f;
  f.Open(ThreeWords());
  f.Layout();
  f.play.Swipe("CAT");
  const float coins = f.Coins();
  f.play.Swipe("CAT");
  for (auto* cell : f.Cells("CAT")) EXPECT_TRUE(cell->IsShaking());
  EXPECT_FALSE(f.Cells("TEA")[2]->IsShaking());
  EXPECT_FLOAT_EQ(f.Coins(), coins);
  f.play.world.StepSeconds(0.5);
  for (auto* cell : f.Cells("CAT")) EXPECT_FLOAT_EQ(cell->View()->localRotation, 0);
}

TEST(WordReveal, TheLastMissingWordGetsAttentionLetterByLetter) {
  BoardFixture f;
  f.Open(ThreeWords());
  f.Layout();
  f.play.Swipe("CAT");
  f.play.Swipe("TEA");
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.6);
  f.board->HintLastWord();
  f.play.world.StepSeconds(0.05);
  const auto& ace = f.Cells("ACE");
  EXPECT_GT(ace[0]->View()->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(ace[1]->View()->localScale.x, 1.0f);
  EXPECT_FALSE(ace[0]->TipsFrameImage->visible);  // A is shown: no outline
  f.play.world.StepSeconds(0.1);
  EXPECT_GT(ace[1]->View()->localScale.x, 1.0f);
  EXPECT_TRUE(ace[1]->TipsFrameImage->visible);
  f.play.world.StepSeconds(0.6);
  for (auto* cell : ace) EXPECT_FLOAT_EQ(cell->View()->localScale.x, 1.0f);
}

TEST(HintSave, HintLettersOfUnfoundWordsComeBackAfterARestart) {
  engine::MemoryStore store;
  {
    BoardFixture f(&store);
    f.play.config.init_coins = 1000;
    // CAT with TO down from its T: finding TO shows CAT's T.
    f.Open(MakeBoard(1, 2, 3, {{"CAT", 0, 0}, {"TO", 2, 0, true}}));
    f.Layout();
    f.play.Swipe("TO");
    f.board->RandomRevealOneLetter();
    EXPECT_EQ(f.Shown("CAT"), "C.T");
    EXPECT_EQ(store.GetString(f.play.data->HintWordSaveKey()), "CAT");
    EXPECT_EQ(store.GetString(f.play.data->HintWordIndexSaveKey()), "0,2");
  }
  BoardFixture again(&store);
  again.Open(MakeBoard(1, 2, 3, {{"CAT", 0, 0}, {"TO", 2, 0, true}}));
  again.Layout();
  EXPECT_EQ(again.Shown("CAT"), "C.T");
  EXPECT_EQ(again.Shown("TO"), "TO");
}

TEST(HintSave, SavedLettersFollowWordsByPositionAndSkipBadEntries) {
  BoardFixture f;
  f.Open(ThreeWords());
  f.play.store->SetString(f.play.data->HintWordSaveKey(), "DOG,TEA,ACE,CAT");
  f.play.store->SetString(f.play.data->HintWordIndexSaveKey(), "0|1,7|x,2");
  f.Layout();
  EXPECT_EQ(f.Shown("TEA"), ".E.");
  EXPECT_EQ(f.Shown("ACE"), "..E");
  EXPECT_EQ(f.Shown("CAT"), "...");  // no group left for it
}

TEST(HintSave, TwoWordsAreStoredInBoardOrder) {
  BoardFixture f;
  f.play.config.init_coins = 1000;
  f.Open(MakeBoard(1, 5, 7, {{"AB", 0, 0}, {"CAT", 4, 0}}));
  f.Layout();
  f.board->RandomRevealOneLetter();
  f.board->RandomRevealOneLetter();  // both first letters
  EXPECT_EQ(f.play.store->GetString(f.play.data->HintWordSaveKey()), "AB,CAT");
  EXPECT_EQ(f.play.store->GetString(f.play.data->HintWordIndexSaveKey()), "0|0");
}

}  // namespace
}  // namespace letterfall::testing
