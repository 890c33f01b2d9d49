#pragma once
// GameData: the single object through which the game reads and writes its
// progress keys (coins, points, levels reached, the words found in the level
// being played, counters, the half-price hint period). It keeps nothing in
// memory beyond a few caches: every value is read from and written to the
// key-value store at once, and each change notification is raised after the
// stored value has changed. One instance for the whole run, registered as
// GameData::Instance; it lives in the World's tree so its half-price
// countdown ticks with the frame loop.
//
// Stored values are read into ranges the game's arithmetic cannot overflow
// (a damaged or edited store may hold anything): counters are kept within
// [0, kMaxCount], coins within [0, kMaxCoins], levels within the level list, each with a log line
// the first time a key is out of range. A game step that writes several keys
// holds a Step() for its duration so that they are committed together.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/LocalClock.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "progress/GUICountDown.h"
#include "progress/GameMode.h"

namespace letterfall {

struct ConfigClass;

// What the progress store asks of the rest of the game.
class ProgressContext {
 public:
  virtual ~ProgressContext() = default;
  // Code of the language whose progress is kept ("en", "de", "en_clue", ...).
  virtual std::string LanguageCode() const = 0;
  // Number of the last level of the last chapter; 0: no limit.
  virtual int LastLevelOfGame() const = 0;
  // Number of levels in the language's level list (0: unknown).
  virtual int LevelCount() const = 0;
};

// A context that answers what it is told (tools and tests).
struct FixedProgressContext final : ProgressContext {
  std::string language = "en";
  int lastLevel = 0;
  int levelCount = 0;
  std::string LanguageCode() const override { return language; }
  int LastLevelOfGame() const override { return lastLevel; }
  int LevelCount() const override { return levelCount; }
};

class GameData : public engine::SingleInstance<GameData> {
 public:
  // `config` is the configuration record in force (init_coins, hint_coins,
  // brilliance_number), read at each use; `clock` the local wall time the
  // half-price period runs on. All four outlive the object.
  GameData(engine::KeyValueStore& store, const ConfigClass& config, const engine::LocalClock& clock,
           const ProgressContext& context);

  // Largest coin balance and counter value kept; sums of two stay within int.
  static constexpr int kMaxCount = 1'000'000'000;
  // Coins are floats: beyond this they would no longer count in whole coins.
  static constexpr float kMaxCoins = 10'000'000.0f;

  // Holds the writes of one game step for a single commit (a no-op batch when
  // no progress store exists yet, as in some unit tests).
  static engine::KeyValueStore::Batch Step() {
    return engine::KeyValueStore::Batch(Instance ? Instance->store_ : nullptr);
  }

  // ---- Notifications ----
  engine::Signal<void()> onCoinBalanceChange;
  engine::Signal<void()> onBrilliancePointChange;
  engine::Signal<void()> onUnlockLevelChange;
  engine::Signal<void()> onHintCostMultiplyChange;
  engine::Signal<void(int64_t minutes, int64_t seconds)> onCountDownUpdateAction;
  engine::Signal<void()> ViewChangedEvent;

  // ---- Coins ----
  // The first read on a fresh install stores init_coins.
  float CoinBalance();
  void SetCoinBalance(float value);
  void GetCoin(float amount);
  void SpendCoin(float cost);
  float priceForHint() const;
  float HintCostMultiply() const { return hintCostMultiply_; }
  void SetHintCostMultiply(float value);

  // ---- Brilliance points and combo ----
  int BrilliancePoint() const;
  void SetBrilliancePoint(int value);
  void UpdateBrilliancePoint(int increment);
  int PlayingGameCombos() const;
  // Stores n; for n >= 1 also adds brilliance_number[min(n, count) - 1] to
  // the level's running points.
  void SetPlayingGameCombos(int n);
  int PlayingGameBrilliancePoint() const;
  void SetPlayingGameBrilliancePoint(int value);
  void UpdateBrilliancePointAfterPlayingANewLevel();

  // ---- Levels ----
  // In Daily mode this reads the day's level number.
  int UnlockLevel() const;
  // Always writes the per-language unlock key, never the daily one.
  void SetUnlockLevel(int value);
  int LastPlayingLevelOrder() const;
  // Ignored for v <= 0, in Daily mode and beyond the game's last level; raises
  // the unlock level when v passes it.
  void SetLastPlayingLevelOrder(int value);
  // Name of the key whose presence means every level is complete.
  std::string IsAllLevelComplete() const;
  // Bonus words are collected on the newest level only, until every level is complete.
  bool BonusWordsOpenAt(int levelOrder) const;

  // ---- Words of the level being played ----
  std::string MatchLevelWordString() const;
  void SetMatchLevelWordString(std::string_view value);
  std::string UnMatchLevelWordString() const;
  void SetUnMatchLevelWordString(std::string_view value);
  std::string BonusDictionaryWordString() const;
  void SetBonusDictionaryWordString(std::string_view value);
  // Deletes the matched-words, hint-letters and hint-indexes keys.
  void ResetMatchedWord();
  // Deletes the bonus-words key.
  void ResetDictionaryBonus();
  // Words joined with ","; the empty list is the empty text.
  static std::string arrayToString(const std::vector<std::string>& words);
  // Inverse of arrayToString; empty pieces stay as empty words.
  static std::vector<std::string> stringToList(std::string_view text);

  // ---- Key names ----
  std::string MatchedWordsKey() const;
  std::string UnmatchedWordsKey() const;
  std::string BonusWordsKey() const;
  std::string HintWordSaveKey() const;
  std::string HintWordIndexSaveKey() const;
  std::string UnlockLevelKey() const;
  std::string LastPlayingOrderKey() const;
  std::string DailyLevelIndex_Key() const;
  std::string IsDailyComplete_Key() const;
  static std::string AppLastLoginTime_Key();
  static std::string ShowBannerAdKey();

  // ---- Daily ----
  bool IsNewDailyComplete() const;
  // Deletes the seven daily keys of every language.
  void ClearDailyPlayerPers();
  static void ClearDailyKeys(engine::KeyValueStore& store);

  // ---- Half-price hints ----
  void StartHalfPriceCountdown(int seconds);
  // Resumes a period that was running when the app stopped.
  void CheckCountDown();
  GUICountDown* CardActiveCountDown() const { return countDown_; }

  // ---- Counters and flags ----
  bool NeverPlayBefore() const;
  void SetNeverPlayBefore(bool never);
  bool isRated() const;
  void RateCompleted();
  int IAPCount() const;
  void SetIAPCount(int value);
  int HintTimes() const;
  void SetHintTimes(int value);
  void OnHintSuccess();
  int CompleteGameCount() const;
  void SetCompleteGameCount(int value);
  int CompleteAdDisplayCount();
  void SetCompleteAdDisplayCount(int value);
  bool HaveShowInterstitial() const;
  void SetHaveShowInterstitial(bool shown);
  std::string CountryCode() const;
  void SetCountryCode(std::string_view code);
  const std::string& CurrentView() const { return currentView_; }
  void SetCurrentView(std::string view);
  GameMode curGameMode() const { return gameMode_; }
  void SetCurGameMode(GameMode mode) { gameMode_ = mode; }

  std::string LanguageCode() const;
  engine::KeyValueStore& Store() const { return *store_; }

 protected:
  // Schedules the resume check of a half-price period 1 s later.
  void OnStart() override;

 private:
  void ExpireHalfPrice();
  // Reads an integer key clamped to [low, high], logging the first time a key is out of range.
  int ReadClamped(std::string_view key, int defaultValue, int low, int high) const;
  void NoteOutOfRange(std::string_view key, const std::string& stored,
                      const std::string& used) const;
  int LastLevel() const;

  engine::KeyValueStore* store_;
  const ConfigClass& config_;
  const engine::LocalClock& clock_;
  const ProgressContext& context_;
  float hintCostMultiply_ = 1.0f;
  std::string currentView_ = "Home";
  GameMode gameMode_ = GameMode::Normal;
  int adDisplayCountCache_ = -1;
  GUICountDown* countDown_ = nullptr;  // child node, created on first use
  engine::ScopedConnections countDownConnections_;
  mutable std::vector<std::string> outOfRangeLogged_;
};

}  // namespace letterfall
