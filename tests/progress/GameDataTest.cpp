/*
 * Checks how GameData keeps progress in a key-value store, by working on both sides of it: a test
 * writes raw keys and reads through GameData, or calls GameData and looks at the raw keys. This
 * pins down key spellings, defaults, limits and the moment a change is announced. Language and
 * game mode choose the keys, through f.language and SetCurGameMode. Tests that touch the store
 * build their own ProgressFixture, with 100 levels and English unless changed, so nothing carries
 * over between them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/GameData.h"

namespace letterfall {
namespace {

using testing::ProgressFixture;

// One language and mode with the full key texts expected for it. They are written out rather than
// assembled, so a mistake in the building rule cannot repeat itself in the expectation.
struct KeyRow {
  const char* language;
  GameMode mode;
  const char* unlock;  // the key the unlock level is read from
  const char* matched;
  const char* unmatched;
  const char* bonus;
  const char* hintWords;
  const char* hintIndexes;
};

class KeyNames : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeyNames, EveryPerLevelKeyFollowsLanguageAndMode) {
  const KeyRow& row = GetParam();
  ProgressFixture f;
  // Language and mode change after the fixture is built, so GameData has to work its keys out at
  // the call and not keep those it started with.
  f.language = row.language;
  f.data->SetCurGameMode(row.mode);

  // In daily mode this key is the daily index, which UnlockLevel reads in place of the unlock
  // level.
  f.store.SetInt(row.unlock, 7);
  EXPECT_EQ(f.data->UnlockLevel(), 7);

  f.data->SetMatchLevelWordString("CAT");
  f.data->SetUnMatchLevelWordString("ACT");
  f.data->SetBonusDictionaryWordString("TA");
  EXPECT_EQ(f.store.GetString(row.matched), "CAT");
  EXPECT_EQ(f.store.GetString(row.unmatched), "ACT");
  EXPECT_EQ(f.store.GetString(row.bonus), "TA");
  EXPECT_EQ(f.data->HintWordSaveKey(), row.hintWords);
  EXPECT_EQ(f.data->HintWordIndexSaveKey(), row.hintIndexes);

  // Written raw so that ResetMatchedWord has hint entries to delete, since no call above stores
  // any.
  f.store.SetString(row.hintWords, "ACT");
  f.store.SetString(row.hintIndexes, "0");
  // Clears the found words and both hint entries together. Hints left behind would be applied to a
  // level whose found words are gone.
  f.data->ResetMatchedWord();
  EXPECT_FALSE(f.store.HasKey(row.matched));
  EXPECT_FALSE(f.store.HasKey(row.hintWords));
  EXPECT_FALSE(f.store.HasKey(row.hintIndexes));
  EXPECT_TRUE(f.store.HasKey(row.unmatched)) << "rewritten at the next found word instead";
  f.data->ResetDictionaryBonus();
  EXPECT_FALSE(f.store.HasKey(row.bonus));
}

// In normal mode English has no prefix and other languages have theirs, but in daily mode English
// is prefixed as well. The doubled underscore in the daily bonus and hint index keys is part of
// the name: evening it out would leave stored progress unread.
INSTANTIATE_TEST_SUITE_P(
    LanguageAndMode, KeyNames,
    ::testing::Values(KeyRow{"en", GameMode::Normal, "current_unlock_level", "matched_level_word",
                             "unmatched_level_word", "bonus_Dictionary_Word", "save_hint_word",
                             "hint_word_index"},
                      KeyRow{"de", GameMode::Normal, "de_current_unlock_level",
                             "de_matched_level_word", "de_unmatched_level_word",
                             "de_bonus_Dictionary_Word", "de_save_hint_word", "de_hint_word_index"},
                      KeyRow{"en", GameMode::Daily, "en_DailyLevelIndex",
                             "en_daily_matched_level_word", "en_daily_unmatched_level_word",
                             "en_daily__bonus_Dictionary_Word", "en_daily_save_hint_word",
                             "en_daily__hint_word_index"},
                      KeyRow{"ru", GameMode::Daily, "ru_DailyLevelIndex",
                             "ru_daily_matched_level_word", "ru_daily_unmatched_level_word",
                             "ru_daily__bonus_Dictionary_Word", "ru_daily_save_hint_word",
                             "ru_daily__hint_word_index"}));

TEST(GameDataKeys, FixedNamesKeepTheirExactSpelling) {
  ProgressFixture f;
  // The space at the end belongs to the key, and trimming it would lose the stored time.
  EXPECT_EQ(GameData::AppLastLoginTime_Key(), "AppLastLoginTime ");
  EXPECT_EQ(GameData::ShowBannerAdKey(), "ShowBannerAd_Quillmaze");
  // Returns the name of a key, not the answer to the question. Callers pass it on to the store.
  EXPECT_EQ(f.data->IsAllLevelComplete(), "IsAllLevelComplete");
  EXPECT_EQ(f.data->DailyLevelIndex_Key(), "en_DailyLevelIndex");
  EXPECT_EQ(f.data->IsDailyComplete_Key(), "en_IsDailyComplete");
  f.language = "fr";
  EXPECT_EQ(f.data->IsAllLevelComplete(), "fr_IsAllLevelComplete");
  EXPECT_EQ(f.data->LastPlayingOrderKey(), "fr_last_playing_order");
  f.data->SetCurGameMode(GameMode::Daily);
  EXPECT_EQ(f.data->LastPlayingOrderKey(), "fr_last_playing_order") << "no daily form";
}

struct ListRow {
  std::vector<std::string> words;
  std::string text;
};

// Words are joined by commas, and empty ones keep their place at the front, in the middle and at
// the end. "CAT," must decode to two words, which a splitter that drops a trailing empty part
// would get wrong.
TEST(WordListEncoding, EncodesAndDecodes) {
  const std::vector<ListRow> rows = {
      {{}, ""},
      {{"CAT"}, "CAT"},
      {{"CAT", "ACT"}, "CAT,ACT"},
      {{"CAT", "", "ACT"}, "CAT,,ACT"},
      {{"", "CAT"}, ",CAT"},
      {{"CAT", ""}, "CAT,"},
  };
  for (const ListRow& row : rows) {
    EXPECT_EQ(GameData::arrayToString(row.words), row.text);
    EXPECT_EQ(GameData::stringToList(row.text), row.words) << row.text;
  }
  // One empty word encodes to the empty text, which decodes to no words.
  EXPECT_EQ(GameData::arrayToString({""}), "");
  EXPECT_TRUE(GameData::stringToList("").empty());
}

TEST(GameDataCoins, FirstReadStoresInitCoinsAndWritesNotify) {
  ProgressFixture f;
  int changes = 0;
  auto connection = f.data->onCoinBalanceChange.Connect([&] { ++changes; });
  // Checked before the first read, because CoinBalance itself stores the starting coins.
  EXPECT_FALSE(f.store.HasKey("player_own_coins"));
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200.0f);
  EXPECT_FLOAT_EQ(f.store.GetFloat("player_own_coins", -1), 200.0f);
  // A later change of the configured amount must not reach a player whose balance is already
  // stored.
  f.config.init_coins = 999;  // stored once, never again
  f.data->GetCoin(12.5f);
  f.data->SpendCoin(300.0f);  // not refused: the callers check the balance first
  // 200 + 12.5 - 300 = -87.5. The store keeps the negative sum, and it is the read that lifts it
  // to 0.
  EXPECT_FLOAT_EQ(f.store.GetFloat("player_own_coins"), -87.5f);
  // A balance below 0 can only be a damaged one: it reads as none.
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 0.0f);
  // One for GetCoin and one for SpendCoin. Storing the starting coins on the first read is not
  // announced.
  EXPECT_EQ(changes, 2);
}

TEST(GameDataLevels, UnlockReadsDailyIndexButWritesThePerLanguageKey) {
  ProgressFixture f;
  f.language = "de";
  int changes = 0;
  auto connection = f.data->onUnlockLevelChange.Connect([&] { ++changes; });
  EXPECT_EQ(f.data->UnlockLevel(), 1);
  f.data->SetCurGameMode(GameMode::Daily);
  EXPECT_EQ(f.data->UnlockLevel(), 1) << "daily index default";
  // 140 lies above the fixture's 100 levels and still reads back unchanged, so the daily index is
  // not held to the level count as the normal unlock level is.
  f.store.SetInt("de_DailyLevelIndex", 140);
  EXPECT_EQ(f.data->UnlockLevel(), 140);
  // Reading and writing use different keys in daily mode: the 9 goes to the normal unlock level of
  // the language, so UnlockLevel would still answer 140 until the mode changes.
  f.data->SetUnlockLevel(9);
  EXPECT_EQ(f.store.GetInt("de_current_unlock_level"), 9);
  EXPECT_EQ(f.store.GetInt("de_DailyLevelIndex"), 140);
  EXPECT_EQ(changes, 1);
}

// One write of the last played level, with the unlock level before it and what both stored values
// should be afterwards.
struct LastPlayedRow {
  const char* name;
  GameMode mode;
  int unlockBefore;
  int write;
  int expectLast;
  int expectUnlock;
  bool expectUnlockRaised;
};

TEST(GameDataLevels, LastPlayedWriteRules) {
  // The game has 100 levels; last played starts at 5.
  const std::vector<LastPlayedRow> rows = {
      {"zero is ignored", GameMode::Normal, 9, 0, 5, 9, false},
      {"negative is ignored", GameMode::Normal, 9, -3, 5, 9, false},
      {"daily mode ignores every write", GameMode::Daily, 9, 6, 5, 9, false},
      {"past the last level is ignored", GameMode::Normal, 100, 101, 5, 100, false},
      {"an older level keeps the unlock level", GameMode::Normal, 9, 3, 3, 9, false},
      {"the last level itself is stored", GameMode::Normal, 99, 100, 100, 100, true},
      {"beyond the unlock level raises it", GameMode::Normal, 9, 10, 10, 10, true},
  };
  for (const LastPlayedRow& row : rows) {
    ProgressFixture f;
    // The starting values go directly into the store, so that they do not pass through the rules
    // under test.
    f.store.SetInt("last_playing_order", 5);
    f.store.SetInt("current_unlock_level", row.unlockBefore);
    bool raised = false;
    auto connection = f.data->onUnlockLevelChange.Connect([&] { raised = true; });
    f.data->SetCurGameMode(row.mode);
    // A write is either taken as it is or ignored as a whole: 101 is not cut down to 100. With the
    // unlock level at 9, writing 3 moves the last played level alone, while writing 10 moves both
    // and raises the signal.
    f.data->SetLastPlayingLevelOrder(row.write);
    EXPECT_EQ(f.store.GetInt("last_playing_order"), row.expectLast) << row.name;
    EXPECT_EQ(f.store.GetInt("current_unlock_level"), row.expectUnlock) << row.name;
    EXPECT_EQ(raised, row.expectUnlockRaised) << row.name;
  }
}

// Bonus words count on the newest level only, and not once every level is complete.
TEST(GameDataLevels, BonusWordsOpenOnTheNewestLevelUntilAllAreComplete) {
  struct Row {
    const char* name;
    int played;
    bool allComplete;
    bool open;
  };
  const Row rows[] = {
      {"the newest level", 12, false, true},
      {"an older level", 11, false, false},
      {"the newest level after the last one was completed", 12, true, false},
  };
  for (const Row& row : rows) {
    ProgressFixture f;
    f.store.SetInt("current_unlock_level", 12);
    // The flag's key comes from GameData, as IsAllLevelComplete yields the name and not the state.
    if (row.allComplete) f.store.SetInt(f.data->IsAllLevelComplete(), 1);
    EXPECT_EQ(f.data->BonusWordsOpenAt(row.played), row.open) << row.name;
  }
}

TEST(GameDataPoints, ComboEarnsTheEntryOfItsStepCappedAtTheLast) {
  ProgressFixture f;  // brilliance_number = (1, 2)
  // Traced with (1, 2): combo 1 earns 1, combo 2 earns 2 for a sum of 3, and combo 3 is past the
  // list and earns the last entry again, giving 5. Combo 0 earns nothing but keeps the points, and
  // the next combo 1 makes 6.
  const std::vector<std::pair<int, int>> writesAndRunningPoints = {
      {1, 1}, {2, 3}, {3, 5}, {0, 5}, {1, 6}};
  for (auto [combo, points] : writesAndRunningPoints) {
    f.data->SetPlayingGameCombos(combo);
    EXPECT_EQ(f.store.GetInt("playing_Game_Combo_Key", -1), combo);
    EXPECT_EQ(f.store.GetInt("playing_Game_Brilliance_Point_Key", -1), points) << combo;
  }
}

TEST(GameDataPoints, EmptyPointListEarnsNothingInsteadOfReadingPastIt) {
  ProgressFixture f;
  // With no entries there is no last one to cap at, so the empty list needs its own way out before
  // an index is formed.
  f.config.brilliance_number.clear();
  f.data->SetPlayingGameCombos(3);
  EXPECT_EQ(f.data->PlayingGameBrilliancePoint(), 0);
}

TEST(GameDataPoints, NewLevelMovesRunningPointsIntoTheTotal) {
  ProgressFixture f;
  f.store.SetInt("brilliance_point", 40);
  f.data->SetPlayingGameCombos(1);
  f.data->SetPlayingGameCombos(2);
  int seenTotal = -1;
  // The listener reads the total from inside the signal, so the new total must be stored before
  // the signal is raised. The -1 would remain if it were never raised.
  auto connection =
      f.data->onBrilliancePointChange.Connect([&] { seenTotal = f.data->BrilliancePoint(); });
  // The running points are 1 + 2 = 3, added to the 40 stored. Combo and running points then return
  // to 0, or the next level would count them again.
  f.data->UpdateBrilliancePointAfterPlayingANewLevel();
  EXPECT_EQ(seenTotal, 43);
  EXPECT_EQ(f.data->PlayingGameCombos(), 0);
  EXPECT_EQ(f.data->PlayingGameBrilliancePoint(), 0);
}

TEST(GameDataDaily, CleanUpDeletesTheSevenDailyKeysOfEveryLanguage) {
  ProgressFixture f;
  const std::vector<std::string> suffixes = {"_IsDailyComplete",
                                             "_DailyLevelIndex",
                                             "_daily_unmatched_level_word",
                                             "_daily_matched_level_word",
                                             "_daily__bonus_Dictionary_Word",
                                             "_daily_save_hint_word",
                                             "_daily__hint_word_index"};
  const std::vector<std::string> codes = {"en", "de", "fr", "es", "it", "nl", "da", "pt",
                                          "pl", "se", "cs", "hu", "jp", "fi", "no", "ru"};
  for (const auto& code : codes) {
    // Text is stored even under keys that normally hold numbers, since the test asks just whether
    // a key exists.
    for (const auto& suffix : suffixes) f.store.SetString(code + suffix, "x");
  }
  // These two are close in name to the deleted keys but belong to normal play, so a clean-up that
  // matches on part of a name would wrongly take them.
  f.store.SetInt("matched_level_word", 1);
  f.store.SetInt("de_current_unlock_level", 4);
  // The fixture's language stays English here, so the clean-up has to go through all sixteen
  // languages itself and not just the current one.
  f.data->ClearDailyPlayerPers();
  for (const auto& code : codes) {
    for (const auto& suffix : suffixes)
      EXPECT_FALSE(f.store.HasKey(code + suffix)) << code + suffix;
  }
  EXPECT_TRUE(f.store.HasKey("matched_level_word"));
  EXPECT_TRUE(f.store.HasKey("de_current_unlock_level"));
}

TEST(GameDataFlags, BooleansAreTrueOnlyForOne) {
  ProgressFixture f;
  EXPECT_TRUE(f.data->NeverPlayBefore());
  EXPECT_FALSE(f.data->isRated());
  EXPECT_FALSE(f.data->IsNewDailyComplete());
  // 2 is neither of the values a flag is written with. NeverPlayBefore shows the rule best: it is
  // true while its key is missing, yet false for 2.
  f.store.SetInt("did_rate_flag", 2);
  f.store.SetInt("play_before", 2);
  f.store.SetInt("en_IsDailyComplete", 2);
  EXPECT_FALSE(f.data->isRated());
  EXPECT_FALSE(f.data->NeverPlayBefore());
  EXPECT_FALSE(f.data->IsNewDailyComplete());
  f.world.StepFrames(1);
  f.data->RateCompleted();  // the rating flow finished
  f.data->SetNeverPlayBefore(false);
  EXPECT_EQ(f.store.GetInt("did_rate_flag"), 1);
  // The default of -1 tells a stored 0 from a missing key. It matters here because a missing key
  // would read as never having played.
  EXPECT_EQ(f.store.GetInt("play_before", -1), 0);

  EXPECT_FALSE(f.data->HaveShowInterstitial());
  f.data->SetHaveShowInterstitial(true);
  EXPECT_EQ(f.store.GetInt("HaveShowInterstitial"), 1);
  // Switching this flag off deletes its key, unlike play_before, which is stored as 0.
  f.data->SetHaveShowInterstitial(false);
  EXPECT_FALSE(f.store.HasKey("HaveShowInterstitial"));

  EXPECT_EQ(f.data->CountryCode(), "unknown");
  f.data->SetCountryCode("DE");
  EXPECT_EQ(f.data->CountryCode(), "DE");
}

TEST(GameDataCounters, AdDisplayCountIsCachedAfterItsFirstRead) {
  ProgressFixture f;
  f.store.SetInt("Complete_AdDisplay_Count", 4);
  EXPECT_EQ(f.data->CompleteAdDisplayCount(), 4);
  f.store.SetInt("Complete_AdDisplay_Count", 9);  // behind the cache's back
  EXPECT_EQ(f.data->CompleteAdDisplayCount(), 4);
  // The comparison is made with the cached 4 and not with the 9 in the store, so the write is
  // skipped and the 9 stays.
  f.data->SetCompleteAdDisplayCount(4);  // same as the cache: nothing stored
  EXPECT_EQ(f.store.GetInt("Complete_AdDisplay_Count"), 9);
  f.data->SetCompleteAdDisplayCount(5);
  EXPECT_EQ(f.store.GetInt("Complete_AdDisplay_Count"), 5);

  // The counter starts from a missing key, which counts as 0.
  f.data->OnHintSuccess();
  f.data->OnHintSuccess();
  EXPECT_EQ(f.store.GetInt("player_Hint_time"), 2);
}

TEST(GameDataView, ViewChangesNotify) {
  ProgressFixture f;
  EXPECT_EQ(f.data->CurrentView(), "Home");
  int changes = 0;
  auto connection = f.data->ViewChangedEvent.Connect([&] { ++changes; });
  f.data->SetCurrentView("GamePlayView");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace letterfall

namespace letterfall {
namespace {

// A raw value put under a key and what the matching getter should make of it. The getter is a
// plain function pointer, so the lambdas in the table may not capture anything.
struct StoredRange {
  const char* key;
  int stored;
  int (*read)(GameData&);
  int expected;
};

class GameDataStoredRange : public ::testing::TestWithParam<StoredRange> {};

// A damaged or edited store may hold anything; the game's sums must stay defined.
TEST_P(GameDataStoredRange, OutOfRangeValuesReadInRange) {
  const StoredRange& row = GetParam();
  testing::ProgressFixture f;  // the game has 100 levels
  // Goes around the setters, which is the way a value out of range can get into the store.
  f.store.SetInt(row.key, row.stored);
  EXPECT_EQ(row.read(*f.data), row.expected);
}

// Levels are held between 1 and 100, counts between 0 and kMaxCount. The rows for
// last_playing_order store no unlock level, and there 101 comes down to the level count. Tests are
// named by row number because the same key occurs in several rows and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameDataStoredRange,
    ::testing::Values(
        StoredRange{"last_playing_order", 0, [](GameData& d) { return d.LastPlayingLevelOrder(); },
                    1},
        StoredRange{"last_playing_order", -7, [](GameData& d) { return d.LastPlayingLevelOrder(); },
                    1},
        StoredRange{"last_playing_order", 101,
                    [](GameData& d) { return d.LastPlayingLevelOrder(); }, 100},
        StoredRange{"current_unlock_level", INT_MAX, [](GameData& d) { return d.UnlockLevel(); },
                    100},
        StoredRange{"brilliance_point", INT_MAX, [](GameData& d) { return d.BrilliancePoint(); },
                    GameData::kMaxCount},
        StoredRange{"brilliance_point", -5, [](GameData& d) { return d.BrilliancePoint(); }, 0},
        StoredRange{"player_Hint_time", INT_MAX, [](GameData& d) { return d.HintTimes(); },
                    GameData::kMaxCount},
        StoredRange{"Complete_Game_Count", INT_MIN,
                    [](GameData& d) { return d.CompleteGameCount(); }, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(GameDataStoredRange, CountersAtTheirLimitStillAddWithoutOverflow) {
  testing::ProgressFixture f;
  f.store.SetInt("brilliance_point", INT_MAX);
  f.store.SetInt("playing_Game_Brilliance_Point_Key", INT_MAX);
  f.store.SetInt("playing_Game_Combo_Key", INT_MAX);
  f.store.SetInt("player_Hint_time", INT_MAX);
  f.store.SetInt("last_playing_order", INT_MAX);
  // Adding 1 to a raw INT_MAX would overflow, which is undefined for int. The getter therefore has
  // to bring the value down before the caller adds to it.
  f.data->SetPlayingGameCombos(f.data->PlayingGameCombos() + 1);
  // Total and running points are both beyond the limit in the store, so each must be limited when
  // read and their sum limited again.
  f.data->UpdateBrilliancePointAfterPlayingANewLevel();
  f.data->OnHintSuccess();
  // The stored value reads as 100, so this writes 101, which is past the last level and ignored.
  f.data->SetLastPlayingLevelOrder(f.data->LastPlayingLevelOrder() + 1);
  EXPECT_EQ(f.data->BrilliancePoint(), GameData::kMaxCount);
  EXPECT_EQ(f.data->HintTimes(), GameData::kMaxCount);
  EXPECT_EQ(f.data->LastPlayingLevelOrder(), 100);
}

TEST(GameDataStoredRange, CoinsOutOfRangeOrNotANumberReadAsSafeBalances) {
  testing::ProgressFixture f;
  // NaN fails every ordering comparison, so a plain clamp to a range would let it through. It
  // needs a check of its own.
  f.store.SetFloat("player_own_coins", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(f.data->CoinBalance(), 0.0f);
  f.store.SetFloat("player_own_coins", -1000.0f);
  EXPECT_EQ(f.data->CoinBalance(), 0.0f);
  // Close to the largest float but still finite, so this case tests the upper limit and not the
  // handling of infinity.
  f.store.SetFloat("player_own_coins", 3e38f);
  EXPECT_EQ(f.data->CoinBalance(), GameData::kMaxCoins);
  f.data->GetCoin(1e30f);
  // Read from the store itself, which shows that GetCoin limits the sum before writing and does
  // not leave that to the next read.
  EXPECT_EQ(f.store.GetFloat("player_own_coins"), GameData::kMaxCoins);
}

TEST(GameDataStoredRange, TheLastPlayedLevelNeverPassesTheLevelReached) {
  testing::ProgressFixture f;
  // Both values lie within the 100 levels, so it is the stored unlock level that brings 50 down to
  // 20, not the size of the game.
  f.store.SetInt("current_unlock_level", 20);
  f.store.SetInt("last_playing_order", 50);
  EXPECT_EQ(f.data->LastPlayingLevelOrder(), 20);
  // The larger last played value must not pull the unlock level up with it.
  EXPECT_EQ(f.data->UnlockLevel(), 20);
}

TEST(GameDataSteps, LevelAdvanceAndResetsAreOneCommitEach) {
  testing::ProgressFixture f;
  f.store.SetInt("last_playing_order", 4);
  f.store.SetInt("current_unlock_level", 4);
  f.store.SetString("matched_level_word", "CAT");
  f.store.SetString("save_hint_word", "ACT");
  f.store.SetString("hint_word_index", "0");
  // Taken after the starting values are written, so that those writes do not count.
  int before = f.store.Commits();
  f.data->SetLastPlayingLevelOrder(5);
  // With two commits, a stop between them could leave the player on level 5 with level 4 still the
  // highest unlocked.
  EXPECT_EQ(f.store.Commits(), before + 1) << "last played and unlock level move together";
  EXPECT_EQ(f.data->UnlockLevel(), 5);
  f.data->ResetMatchedWord();
  f.data->UpdateBrilliancePointAfterPlayingANewLevel();
  // One commit for the level step, one for the three deleted keys and one for moving the points.
  // Reading UnlockLevel in between must not add another.
  EXPECT_EQ(f.store.Commits(), before + 3);
}

}  // namespace
}  // namespace letterfall
