/*
 * Feeds swiped letters to the judge and checks what comes out: the ordered signals, the sound, the
 * word record, the bonus list and the combo kept in the store. A swipe is first weighed as a board
 * word and then, where bonus words are allowed, against the tray's dictionary; a requested word
 * replaces both. The later tests follow accepted bonus words into the button that counts them,
 * pays coins for them and drives a badge.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/BonusBadge.h"
#include "play/PickedUpLetterHandler.h"

namespace letterfall {
namespace {

using testing::PlayFixture;

// Records the judge's result signals as text, in order.
struct JudgeFixture : PlayFixture {
  std::vector<std::string> signals;
  engine::ScopedConnections connections;
  // Playing and unlocked level are equal by default, which makes this the newest level, where
  // bonus words count. Both are stored before the game starts so that its objects come up on that
  // level.
  explicit JudgeFixture(int level = 4, int unlock = 4) {
    store->SetInt("last_playing_order", level);
    store->SetInt("current_unlock_level", unlock);
    StartGame();
    OpenPlayScreen();
    world.StepFrames(1);
    auto add = [this](const char* name) { return [this, name] { signals.push_back(name); }; };
    auto addWord = [this](const char* name) {
      return [this, name](const std::string& word) { signals.push_back(name + (" " + word)); };
    };
    connections += judge->onWordLengthWrong.Connect(add("lengthWrong"));
    connections += judge->onPickupCorrectWord.Connect(add("correct"));
    connections += judge->onPickupWrongWord.Connect(add("wrong"));
    connections += judge->onPickupNewLevelWord.Connect(addWord("newLevel"));
    connections += judge->onPickupExistedLevelWord.Connect(addWord("existedLevel"));
    connections += judge->onPickupNewDictionaryWord.Connect(addWord("newBonus"));
    connections += judge->onPickupExistedDictionaryWord.Connect(addWord("existedBonus"));
    connections += judge->onPickupWordChange.Connect(
        [this](const std::string& word) { signals.push_back("change '" + word + "'"); });
  }
  // The fallback -1 tells a combo that was never written from one that was reset to 0.
  int Combo() const { return store->GetInt("temp_Playing_BrilliancePointKey", -1); }
  // Clearing first makes each expectation cover a single swipe. The letters do not land here, so a
  // test that needs the level to complete calls Land itself.
  void Judge(const std::string& word) {
    signals.clear();
    sounds.clear();
    Swipe(word);
  }
};

using Signals = std::vector<std::string>;
using Sounds = std::vector<std::string>;

TEST(PickedUpLetterHandlerTest, NormalModeJudgements) {
  JudgeFixture f;
  f.Judge("cat");  // letters are compared upper-cased
  EXPECT_EQ(f.signals, (Signals{"correct", "newLevel CAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_right"}));
  EXPECT_EQ(f.record->matchedLevelWord, (std::vector<std::string>{"CAT"}));
  EXPECT_EQ(f.Combo(), 1);
  EXPECT_TRUE(f.judge->pickedUpWords.empty());

  f.Judge("SAT");
  EXPECT_EQ(f.signals, (Signals{"correct", "newBonus SAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_bonus"}));
  EXPECT_EQ(f.foundBonus, (std::vector<std::string>{"SAT"}));
  EXPECT_EQ(f.bonusButton->BonusWordNumber, 1);
  EXPECT_EQ(f.Combo(), 2);

  f.Judge("CAT");
  EXPECT_EQ(f.signals, (Signals{"correct", "existedLevel CAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_already"}));
  EXPECT_EQ(f.Combo(), 0);

  // A new word lifts the combo off 0, so the 0 checked below proves that repeating a bonus word
  // resets it.
  f.Judge("ACT");
  f.Judge("SAT");
  EXPECT_EQ(f.signals, (Signals{"correct", "existedBonus SAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_already"}));
  f.world.StepSeconds(BonusWordBtn::kPulseUp);
  EXPECT_NEAR(f.bonusPicture->localScale.x, BonusWordBtn::kPulseScale, 1e-3) << "the button pulses";
  f.world.StepSeconds(BonusWordBtn::kPulseDown);
  EXPECT_NEAR(f.bonusPicture->localScale.x, 1.0f, 1e-3);
  EXPECT_EQ(f.Combo(), 0);

  f.Judge("ACT");
  f.Judge("TCA");
  EXPECT_EQ(f.signals, (Signals{"wrong"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_wrong"}));
  EXPECT_EQ(f.Combo(), 0);
}

TEST(PickedUpLetterHandlerTest, OneLetterClearsAndATapKeepsTheCombo) {
  JudgeFixture f;
  f.Judge("CAT");
  // An empty swipe leaves the combo at 1, while a single letter counts as a failed try: it clears
  // the shown word and resets the combo, yet stays silent.
  f.Judge("");
  EXPECT_TRUE(f.signals.empty());
  EXPECT_TRUE(f.sounds.empty());
  EXPECT_EQ(f.Combo(), 1);
  f.Judge("C");
  EXPECT_EQ(f.signals, (Signals{"lengthWrong", "change ''"}));
  EXPECT_TRUE(f.sounds.empty());
  EXPECT_EQ(f.Combo(), 0);
}

TEST(PickedUpLetterHandlerTest, ShortDictionaryWordIsWrongLengthButStillABonusCandidate) {
  JudgeFixture f;  // board words have 3 and 4 letters
  // The length complaint does not end the judgement: the dictionary is still asked, so both
  // results are signalled for one swipe.
  f.Judge("AT");
  EXPECT_EQ(f.signals, (Signals{"lengthWrong", "correct", "newBonus AT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_bonus"}));
}

struct RejectRow {
  const char* name;
  int level;
  int unlock;
  bool allComplete;
};

// Every fixture level has the same tray, whose dictionary holds SAT, so the refusal can come only
// from the player's progress.
TEST(PickedUpLetterHandlerTest, BonusWordsOnlyOnTheNewestLevelAndNotAfterTheGame) {
  const std::vector<RejectRow> rows = {
      {"older level", 3, 9, false},
      {"every level complete", 20, 20, true},
  };
  for (const RejectRow& row : rows) {
    JudgeFixture f(row.level, row.unlock);
    // Set after the screen is open, so the judge has to read the flag at the time of the swipe.
    if (row.allComplete) f.store->SetInt("IsAllLevelComplete", 1);
    f.Judge("SAT");
    EXPECT_EQ(f.signals, (Signals{"wrong"})) << row.name;
    EXPECT_EQ(f.sounds, (Sounds{"word_wrong"})) << row.name;
    EXPECT_TRUE(f.foundBonus.empty()) << row.name;
    EXPECT_EQ(f.bonusButton->BonusWordNumber, 0) << row.name;
  }
}

TEST(PickedUpLetterHandlerTest, BonusWordsCountOnTheDailyLevel) {
  JudgeFixture f(4, 4);
  f.data->SetCurGameMode(GameMode::Daily);
  // Daily index 15 is the list's element 14. Level 15 is not the newest one, which is 4, so SAT is
  // accepted here because of the mode, and it is saved under the daily key.
  f.store->SetInt("en_DailyLevelIndex", 15);
  f.holder->SetCurrentLevel(f.levels[14]);
  f.Judge("SAT");
  EXPECT_EQ(f.sounds, (Sounds{"word_bonus"}));
  EXPECT_EQ(f.store->GetString("en_daily__bonus_Dictionary_Word"), "SAT");
}

TEST(PickedUpLetterHandlerTest, RequestedModeAcceptsOnlyTheRequestedWord) {
  JudgeFixture f;
  // Given in lower case on purpose: the swipe CAT must still match it.
  f.judge->RequestMatchWord = "cat";
  f.Judge("ACT");  // another board word
  EXPECT_EQ(f.signals, (Signals{"wrong"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_wrong"}));
  f.Judge("SAT");  // the dictionary is not consulted
  EXPECT_EQ(f.signals, (Signals{"wrong"}));
  // Unlike in normal mode, an empty swipe is reported as wrong while a word is requested.
  f.Judge("");
  EXPECT_EQ(f.signals, (Signals{"wrong"}));
  f.Judge("C");
  EXPECT_EQ(f.signals, (Signals{"lengthWrong", "wrong", "change ''"}));
  f.Judge("CAT");
  EXPECT_EQ(f.signals, (Signals{"correct", "newLevel CAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_right"}));
  f.Judge("CAT");
  EXPECT_EQ(f.signals, (Signals{"correct", "existedLevel CAT"}));
  EXPECT_EQ(f.sounds, (Sounds{"word_right"})) << "no word_already when requested";
  EXPECT_EQ(f.Combo(), 0);
}

// Steps earn 1, then 2, and the last value repeats for longer runs, so three hits give 1 + 2 + 2 =
// 5. A miss ends the run, and CATS adds 1 for a total of 6. Bonus words extend a run just as board
// words do.
TEST(PickedUpLetterHandlerTest, ComboEarnsPointsPerStepAndCompletionBanksThem) {
  JudgeFixture f;  // brilliance_number = (1, 2)
  f.store->SetInt("brilliance_point", 10);
  f.Judge("CAT");
  f.Judge("SAT");
  f.Judge("ACT");
  EXPECT_EQ(f.store->GetInt("playing_Game_Combo_Key"), 3);
  EXPECT_EQ(f.store->GetInt("playing_Game_Brilliance_Point_Key"), 5);
  f.Judge("XYZ");
  f.Judge("CATS");
  EXPECT_EQ(f.store->GetInt("playing_Game_Brilliance_Point_Key"), 6) << "a new run starts at 1";
  // CAT, ACT and CATS are all found by now, so landing completes the level. Only the combo is
  // zeroed; the 6 earned points must survive until they are banked, giving 10 + 6 = 16.
  f.Land();
  EXPECT_EQ(f.Combo(), 0) << "zeroed when the level completes";
  f.data->UpdateBrilliancePointAfterPlayingANewLevel();  // the completion screen's step
  EXPECT_EQ(f.data->BrilliancePoint(), 16);
}

TEST(BonusWordBtnTest, SevenBonusWordsFlyFiveCoinsAndPayForSeven) {
  JudgeFixture f;
  // All seven are in the tray's dictionary and none is a board word, so each one raises the
  // pending count.
  for (const char* word : {"AT", "TA", "SAT", "ACTS", "SCAT", "CAST", "TAS"}) f.Judge(word);
  EXPECT_EQ(f.bonusButton->BonusWordNumber, 7);
  EXPECT_EQ(f.bonusButton->bonusWordNumberText(), "7");
  const float before = f.data->CoinBalance();
  f.bonusButton->DeliverBonusCredit();
  // The flights are capped at five, 0.1 s apart, but the payment is not: 7 words at 3 coins give
  // 21.
  ASSERT_EQ(f.coinFlights.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(f.coinFlights[i], 0.1 * i, 1e-9);
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), before + 7 * 3)
      << "paid before the coins fly: a quit during the flight loses nothing";
  // A second request while the coins are still flying must not pay the same words again.
  f.bonusButton->PayBonusCredit();
  f.world.StepSeconds(0.95);
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), before + 7 * 3) << "paid once";
  EXPECT_EQ(f.bonusButton->BonusWordNumber, 0);
  EXPECT_EQ(f.bonusButton->bonusWordNumberText(), "");
}

TEST(BonusWordBtnTest, TheBadgeFollowsThePendingCount) {
  JudgeFixture f;
  auto* badge = f.playScreen->CreateChild<engine::Node>("Badge");
  auto* label = badge->CreateChild<engine::Label>("Count");
  // The badge is given only the label, yet it shows and hides the label's parent node, so the
  // whole badge vanishes when the count is 0.
  f.playScreen->CreateChild<BonusBadge>(*label, f.bonusButton->BadgeCountChanged());
  EXPECT_FALSE(badge->visible) << "nothing pending";
  f.Judge("SAT");
  f.Judge("TAS");
  EXPECT_TRUE(badge->visible);
  EXPECT_EQ(label->text, "2");
  f.Judge("SAT");  // found again: no change
  EXPECT_EQ(label->text, "2");
  f.bonusButton->DeliverBonusCredit();
  EXPECT_TRUE(badge->visible) << "shown while the coins fly";
  f.world.StepSeconds(0.95);
  EXPECT_FALSE(badge->visible);
  EXPECT_EQ(label->text, "");
}

TEST(BonusWordBtnTest, HiddenButtonPaysAtOnce) {
  JudgeFixture f;
  f.Judge("SAT");
  f.Judge("TAS");
  f.playScreen->SetActive(false);
  // Read after the screen is hidden, so the 6 coins can come only from the delivery. No time is
  // stepped afterwards, as the payment must not wait for a frame.
  const float before = f.data->CoinBalance();
  f.bonusButton->DeliverBonusCredit();
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), before + 2 * 3);
}

}  // namespace
}  // namespace letterfall
