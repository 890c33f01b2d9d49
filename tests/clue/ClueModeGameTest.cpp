// The clue mode in the real game: the switch against the language and the
// mode button, the card stack, the clue tray, found cards, the guides'
// hold on the stack, the completion's input block and the clue dictionary.
#include <gtest/gtest.h>

#include <algorithm>

#include "ClueGameFixture.h"
#include "clue/ClueModeDictionary.h"
#include "clue/LetterTrayClue.h"
#include "clue/ParticleDotLayout.h"
#include "engagement/GuideViewController.h"
#include "engine/InputDispatcher.h"
#include "engine/RoundPositionCalculator.h"
#include "play/LetterGridLayout.h"
#include "play/MatchedWordHandler.h"
#include "play/WordGestureReceiver.h"
#include "presentation/ThemeManager.h"
#include "progress/GameData.h"
#include "progression/HomeViewController.h"
#include "screens/UIViewController.h"

namespace letterfall::testing {
namespace {

// The tests start the whole game from a seeded store, step it frame by frame, and act through
// taps, swipes, hints and guides. They then read the results from the game's singletons, which
// hold the state of the board, the tray, the card stack and the input. Card order changes at once,
// while keys, card removal and the input block follow over time, so the waits between an action
// and a check matter. Most tests use clue level 2, whose words are ART, RAT and TAR in that order.
// The word list here runs from the front card to the back.
std::vector<std::string> Words(const ClueCardLayout& cards) {
  std::vector<std::string> words;
  for (ClueCard* card : cards.CardsInOrder()) words.push_back(card->myWord);
  return words;
}

// Joins the keys in list order. With no tray, or one that is not the clue tray, the cast gives
// null and the result is an empty string, so a comparison fails instead of crashing.
std::string TrayWord() {
  auto* tray = dynamic_cast<LetterTrayClue*>(LetterTray::Instance);
  std::string word;
  if (tray)
    for (WordGestureReceiver* key : tray->letterKeyList) word += key->character;
  return word;
}

GameLetterGridCell* Cell(int x, int y) { return LetterGridLayout::Instance->CellAt({x, y}); }

TEST(ClueModeGameTest, AStoredClueModeWaitsForEnglish) {
  ClueGame game([](engine::KeyValueStore& store) {
    ClueGame::ReturningPlayer(store);
    store.SetInt("ClueGameMode_Letterfall", 2);
    store.SetInt("language", static_cast<int>(LanguageType::FR));
  });
  // The stored mode alone answers this call, French or not; the next one also depends on the
  // language.
  EXPECT_TRUE(ClueGameModeStrategy::isClueGameMode());
  EXPECT_FALSE(ClueGameModeStrategy::IsShowClueGameMode());
  game.Play();
  EXPECT_EQ(game.Scene(), SceneType::GamePlay);
  EXPECT_FALSE(game.Cards().cardPanelTrans->ActiveSelf());
  EXPECT_TRUE(GameInfoHolder::Instance->currentLevel()->PuzzleItems[0].wordclue.empty());
  EXPECT_TRUE(ParticleDotLayout::Instance->dotList.empty());  // no dots in normal play

  // Only the language changes here. The stored mode is untouched, and the next entry to the play
  // screen picks the clue scene and the words of clue level 1.
  game.Home();
  game.Content().Language().SetCurrentLanguage(LanguageType::EN);
  EXPECT_TRUE(ClueGameModeStrategy::IsShowClueGameMode());
  game.Play();
  EXPECT_EQ(game.Scene(), SceneType::ClueGamePlay);
  EXPECT_EQ(Words(game.Cards()), (std::vector<std::string>{"NOW", "OWN"}));
  EXPECT_EQ(TrayWord(), "NOW");
}

// A theme whose events go nowhere.
struct SilentTheme : ThemeEvents {
  void TestSkinPlayerJoined() override {}
  void LeftNewTheme() override {}
};

TEST(ClueModeGameTest, ThreePressesOfTheModeButtonGiveOneTwoZeroAndTheClueTheme) {
  ClueGame game;  // a fresh install
  // Declared after the game, so it is destroyed first, while the store it was given still exists.
  // It stays empty when the start-up has already made a manager.
  std::unique_ptr<ThemeManager> ownTheme;
  if (!ThemeManager::Instance)
    ownTheme = std::make_unique<ThemeManager>(game.Store(), std::make_unique<SilentTheme>());
  // A known value other than 2, so that the second press can be seen to change it and the first
  // press to leave it alone.
  ThemeManager::Instance->userType = 1;
  HomeViewController* home = HomeViewController::Instance;
  ASSERT_NE(home->modeButton(), nullptr);
  EXPECT_TRUE(home->modeButton()->ActiveSelf());

  EXPECT_EQ(home->ChangeMode(), 1);
  EXPECT_EQ(ThemeManager::Instance->userType, 1);
  EXPECT_EQ(home->ChangeMode(), 2);
  EXPECT_EQ(ThemeManager::Instance->userType, 2);
  EXPECT_EQ(game.Store().GetInt("TestNewTheme_Letterfall"), 2);
  // The clue levels are in force at once, with their own progress.
  EXPECT_FALSE(GameInfoHolder::Instance->currentLevel()->PuzzleItems[0].wordclue.empty());
  // Each mode has its own unlock key, so clue progress and normal progress do not overwrite each
  // other.
  EXPECT_EQ(GameData::Instance->UnlockLevelKey(), "en_clue_current_unlock_level");
  EXPECT_EQ(home->ChangeMode(), 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(game.Store().GetInt("ClueGameMode_Letterfall", -1), 0);
  EXPECT_TRUE(GameInfoHolder::Instance->currentLevel()->PuzzleItems[0].wordclue.empty());
  EXPECT_EQ(GameData::Instance->UnlockLevelKey(), "current_unlock_level");
}

TEST(ClueModeGameTest, TheStackOrderFollowsTapsOnTheStackAndOnCells) {
  ClueGame game(ClueGame::InClueMode(2));
  game.Play();
  ClueCardLayout& cards = game.Cards();
  ASSERT_EQ(Words(cards), (std::vector<std::string>{"ART", "RAT", "TAR"}));
  // Three cards: the front one highest and widest.
  EXPECT_FLOAT_EQ(cards.CardsInOrder()[0]->anchoredPosition.y, 20);
  EXPECT_FLOAT_EQ(cards.CardsInOrder()[2]->localScale.x, 0.97f);
  EXPECT_EQ(TrayWord(), "ART");

  // A tap moves the front card to the back: ART, RAT, TAR becomes RAT, TAR, ART.
  cards.OnClueCardTap();
  EXPECT_EQ(Words(cards), (std::vector<std::string>{"RAT", "TAR", "ART"}));
  // The index is the word's place in the level, not in the stack: RAT is at the front now but
  // keeps index 1.
  EXPECT_EQ(ClueCardLayout::selectWordIndex, 1);
  game.Frames(2);
  EXPECT_TRUE(ClueCardLayout::isAnimPlaying);
  EXPECT_FALSE(engine::InputDispatcher::Current()->Enabled());
  // The old keys fly into the centre; 0.4 s later the new word's keys come out.
  EXPECT_EQ(TrayWord(), "ART");
  // With the two frames above this makes 29 frames, about 0.48 s, just past the moment the keys
  // change.
  game.Wait(0.45);
  EXPECT_EQ(TrayWord(), "RAT");
  game.Wait(1.0);
  EXPECT_FALSE(ClueCardLayout::isAnimPlaying);
  EXPECT_TRUE(engine::InputDispatcher::Current()->Enabled());
  EXPECT_EQ(cards.FrontCard()->myWord, "RAT");
  // The front card is also its parent's last child, so sibling order has to follow stack order.
  EXPECT_EQ(cards.FrontCard()->Parent()->ChildAt(cards.FrontCard()->Parent()->ChildCount() - 1),
            cards.FrontCard());

  // (1, 1) belongs to ART alone: it brings ART to the front.
  Cell(1, 1)->ShowWordExplanationAcrossThisGrid();
  // The tapped word trades places with the front card. RAT, TAR, ART becomes ART, TAR, RAT;
  // turning the stack round would have given ART, RAT, TAR.
  EXPECT_EQ(Words(cards), (std::vector<std::string>{"ART", "TAR", "RAT"}));
  game.Wait(1.5);
  EXPECT_EQ(TrayWord(), "ART");
  // Again: it crosses no other word, nothing changes.
  Cell(1, 1)->ShowWordExplanationAcrossThisGrid();
  // Two frames are enough for an animation to show, as the first tap proved.
  game.Frames(2);
  EXPECT_FALSE(ClueCardLayout::isAnimPlaying);
  EXPECT_EQ(Words(cards), (std::vector<std::string>{"ART", "TAR", "RAT"}));
}

TEST(ClueModeGameTest, TheFirstClueLevelReadsInOrderFromTheTopSlot) {
  ClueGame game(ClueGame::InClueMode(1));
  game.Play();
  auto* tray = dynamic_cast<LetterTrayClue*>(LetterTray::Instance);
  ASSERT_NE(tray, nullptr);
  const auto units = engine::RoundPositionCalculator::positionForItemCount(3);
  // The level's word NOW has three letters. Slot i must equal unit position i times the tray's
  // radius, so the letters are laid out unshuffled; the tolerance covers float rounding.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(tray->letterAnchorPositions[i].x, units[i].x * tray->Radius(), 0.01f);
    EXPECT_NEAR(tray->letterAnchorPositions[i].y, units[i].y * tray->Radius(), 0.01f);
  }
}

TEST(ClueModeGameTest, TheCardOfTheWordFoundTurnsGreenAndLeaves) {
  ClueGame game(ClueGame::InClueMode(2));
  game.Play();
  ClueCardLayout& cards = game.Cards();
  // Fetched before the swipe, because the list's slot is null once the card has left.
  ClueCard* rat = cards.clueCardList[1];
  // ART is selected; its letters also spell RAT, whose card is the one that goes.
  game.Swipe("RAT");
  // The found card drops out of the order at once, before its animation has run.
  EXPECT_EQ(Words(cards), (std::vector<std::string>{"ART", "TAR"}));
  EXPECT_TRUE(rat->Matched());
  game.Wait(0.5);
  EXPECT_EQ(cards.FrontCard()->myWord, "ART");
  // Finding a word that is not selected leaves the selection on ART.
  EXPECT_EQ(ClueCardLayout::selectWordIndex, 0);
  // RAT crosses ART at its first letter.
  EXPECT_TRUE(cards.FrontCard()->LetterShown(0));
  EXPECT_FALSE(cards.FrontCard()->LetterShown(1));
  game.Wait(1.0);
  // The slot is emptied, not erased; otherwise TAR would have moved into index 1 and indices would
  // no longer match the level's words.
  EXPECT_EQ(cards.clueCardList[1], nullptr);
  EXPECT_FALSE(rat->ActiveSelf());  // back in the pool

  // The last card: input stays blocked until the completion screen.
  game.Swipe("ART");
  game.Wait(1.5);
  cards.OnClueCardTap();  // one card left: nothing
  EXPECT_EQ(Words(cards), (std::vector<std::string>{"TAR"}));
  game.Swipe("TAR");
  game.Wait(1.0);
  // One second after the last word the block still holds; it is lifted by the time the completion
  // screen shows.
  EXPECT_FALSE(engine::InputDispatcher::Current()->Enabled());
  EXPECT_EQ(ParticleDotLayout::Instance->dotList.size(), 7u);
  game.Wait(2.5);
  EXPECT_EQ(game.Scene(), SceneType::GameComplete);
  EXPECT_TRUE(engine::InputDispatcher::Current()->Enabled());
}

TEST(ClueModeGameTest, AReplayedClueLevelMovesItsDotsUnseen) {
  // InClueMode(3) sets both the unlocked and the last played level to 3, so the override to 1 has
  // to come after it. Level 1 played with level 3 unlocked is a replay.
  ClueGame game([](engine::KeyValueStore& store) {
    ClueGame::InClueMode(3)(store);
    store.SetInt("en_clue_last_playing_order", 1);
  });
  game.Play();
  ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
  game.Swipe("NOW");
  game.Wait(1.5);
  game.Swipe("OWN");
  ParticleDotLayout* dots = ParticleDotLayout::Instance;
  ASSERT_EQ(dots->dotList.size(), 5u);
  // No frame has run since the swipe, so the flight starts within the judging of the last word.
  EXPECT_TRUE(dots->Flying());
  game.Wait(2.0);
  for (ParticleDot* dot : dots->dotList) EXPECT_FALSE(dot->Shown());
}

TEST(ClueModeGameTest, TheTracingGuidesHoldTheStackOnlyWhileOneShows) {
  ClueGame game(ClueGame::InClueMode(2));
  game.Play();
  GuideViewController* guides = GuideViewController::Instance;
  guides->GuideViewPresent("FirstEnterGame1");
  EXPECT_TRUE(ClueCardLayout::isGuidePlaying);
  // While a guide shows, the tap is ignored and ART stays in front.
  game.Cards().OnClueCardTap();
  EXPECT_EQ(game.Cards().FrontCard()->myWord, "ART");
  // The second guide comes before the first one goes.
  guides->GuideViewPresent("FirstEnterGame2");
  // The guides overlap, so dismissing the first must not release a hold that the second still
  // needs.
  guides->GuideViewDismiss("FirstEnterGame1");
  EXPECT_TRUE(ClueCardLayout::isGuidePlaying);
  guides->GuideViewDismiss("FirstEnterGame2");
  EXPECT_FALSE(ClueCardLayout::isGuidePlaying);
  EXPECT_FALSE(game.Cards().cardPanelTrans->overrideSorting);
  // A first guide that goes without a second one releases the stack too.
  guides->GuideViewPresent("FirstEnterGame1");
  guides->GuideViewDismiss("FirstEnterGame1");
  EXPECT_FALSE(ClueCardLayout::isGuidePlaying);
  game.Cards().OnClueCardTap();
  EXPECT_EQ(game.Cards().FrontCard()->myWord, "RAT");
}

TEST(ClueModeGameTest, TheClueDictionaryListsEachFoundWordOnceWithItsClue) {
  ClueGame game(ClueGame::InClueMode(2));
  game.Play();
  UIViewController* views = UIViewController::Instance;
  // The page is reached through a more general pointer; the cast gives access to its entries.
  auto* page = dynamic_cast<ClueModeDictionary*>(views->ClueWordDictionaryPage);
  ASSERT_NE(page, nullptr);
  views->OpenMainDictionary();
  game.Wait(0.6);
  EXPECT_TRUE(page->ActiveSelf());
  // No word has been found yet, so the page opens with an empty list.
  EXPECT_TRUE(page->Entries().empty());
  page->CloseView();
  game.Wait(0.6);

  game.Swipe("TAR");
  game.Wait(1.5);
  // Opening twice shows that the list does not grow with each opening: TAR is listed once both
  // times.
  for (int opening = 0; opening < 2; ++opening) {
    views->OpenMainDictionary();
    game.Wait(0.6);
    ASSERT_EQ(page->Entries().size(), 1u);
    EXPECT_EQ(page->Entries()[0].first, "TAR");
    // Index 2 is TAR, the third word of the level.
    EXPECT_EQ(page->Entries()[0].second,
              GameInfoHolder::Instance->currentLevel()->PuzzleItems[2].wordclue);
    EXPECT_EQ(page->State().view, "clue");
    page->CloseView();
    game.Wait(0.6);
    EXPECT_FALSE(page->ActiveSelf());
  }
}

TEST(ClueModeGameTest, AHintRevealsALetterOfTheSelectedWordOnItsCard) {
  ClueGame game(ClueGame::InClueMode(2));
  game.Play();
  LetterGridLayout::Instance->RandomRevealOneLetter();
  game.Wait(0.2);
  ClueCard* front = game.Cards().FrontCard();
  int shown = 0;
  for (int i = 0; i < front->UsedLetters(); ++i) shown += front->LetterShown(i) ? 1 : 0;
  // The hint picks its letter at random, so the test counts letters instead of naming one.
  EXPECT_EQ(shown, 1);
  const auto* cells = LetterGridLayout::Instance->CellsOf("ART");
  int revealed = 0;
  for (GameLetterGridCell* cell : *cells) revealed += cell->isReveal ? 1 : 0;
  // The board must agree with the card: of ART's cells exactly one is revealed.
  EXPECT_EQ(revealed, 1);
}

}  // namespace
}  // namespace letterfall::testing
