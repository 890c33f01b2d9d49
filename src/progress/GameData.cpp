/*
 * Maps game progress onto keys of the key-value store. Key names are worked out on each call from
 * the current language and, for the words of a level, the game mode, so both must be set before
 * progress is read or written. Integer reads of counts and levels pass through ReadClamped, which
 * corrects the value handed out but leaves the stored one alone. The half-price period runs
 * through a child countdown node: its start and length are stored, while the price multiplier
 * lives in memory and is set again when the period resumes.
 */
#include "progress/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/LanguageType.h"
#include "engine/Log.h"
#include "progress/ProgressKeys.h"
#include "services/ConfigClass.h"

namespace letterfall {

GameData::GameData(engine::KeyValueStore& store, const ConfigClass& config,
                   const engine::LocalClock& clock, const ProgressContext& context)
    : SingleInstance("GameData"),
      store_(&store),
      config_(config),
      clock_(clock),
      context_(context) {
  persistent = true;
}

void GameData::OnStart() {
  Invoke("CheckCountDown", 1.0, [this] { CheckCountDown(); });
}

std::string GameData::LanguageCode() const { return context_.LanguageCode(); }

// ---- Coins ----

int GameData::ReadClamped(std::string_view key, int defaultValue, int low, int high) const {
  const int stored = store_->GetInt(key, defaultValue);
  // std::clamp is undefined when its bounds are reversed, so the upper bound is raised to at least
  // low. A stored level of 0 with bounds 1 and 50 is used as 1.
  const int used = std::clamp(stored, low, std::max(low, high));
  if (used != stored) NoteOutOfRange(key, std::to_string(stored), std::to_string(used));
  return used;
}

void GameData::NoteOutOfRange(std::string_view key, const std::string& stored,
                              const std::string& used) const {
  // The reads run often, so each key is reported once per object; the list is mutable because
  // const getters end up here.
  if (std::find(outOfRangeLogged_.begin(), outOfRangeLogged_.end(), key) != outOfRangeLogged_.end())
    return;
  outOfRangeLogged_.emplace_back(key);
  engine::LogWarning("progress: stored " + std::string(key) + " = " + stored +
                     " is out of range; using " + used);
}

int GameData::LastLevel() const {
  // Without a level list there is no upper bound to clamp to.
  const int last = context_.LastLevelOfGame();
  return last >= 1 ? last : kMaxCount;
}

// Not const, because the first read writes init_coins. That write goes straight to the store and
// raises no onCoinBalanceChange, so a listener may read the balance without setting off another
// notification.
float GameData::CoinBalance() {
  if (!store_->HasKey(ProgressKeys::kCoins)) {
    store_->SetFloat(ProgressKeys::kCoins, config_.init_coins);
  }
  const float stored = store_->GetFloat(ProgressKeys::kCoins);
  // NaN fails every comparison: it counts as no coins. Every spending checks
  // the balance first, so a balance below 0 is a damaged value too.
  const float used = std::isnan(stored) ? 0.0f : std::clamp(stored, 0.0f, kMaxCoins);
  // A stored NaN also enters this branch, since NaN differs from every number, including the 0
  // that replaces it.
  if (used != stored) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(stored));
    NoteOutOfRange(ProgressKeys::kCoins, text, std::to_string(static_cast<long long>(used)));
  }
  return used;
}

void GameData::SetCoinBalance(float value) {
  // NaN is tested first because std::clamp would let it through.
  store_->SetFloat(ProgressKeys::kCoins,
                   std::isnan(value) ? 0.0f : std::clamp(value, -kMaxCoins, kMaxCoins));
  onCoinBalanceChange.Raise();
}

void GameData::GetCoin(float amount) { SetCoinBalance(CoinBalance() + amount); }

// Does not check that the balance covers the cost; the caller must do so first. GetCoin and
// SpendCoin both start from the corrected balance, so a damaged value is replaced by the next
// change.
void GameData::SpendCoin(float cost) { SetCoinBalance(CoinBalance() - cost); }

// The plain price: HintCostMultiply is not applied here, so whoever charges for a hint has to
// combine the two.
float GameData::priceForHint() const { return config_.hint_coins; }

void GameData::SetHintCostMultiply(float value) {
  hintCostMultiply_ = value;
  onHintCostMultiplyChange.Raise();
}

// ---- Brilliance points and combo ----

int GameData::BrilliancePoint() const {
  return ReadClamped(ProgressKeys::kBrilliancePoint, 0, 0, kMaxCount);
}

void GameData::SetBrilliancePoint(int value) {
  store_->SetInt(ProgressKeys::kBrilliancePoint, std::clamp(value, 0, kMaxCount));
  onBrilliancePointChange.Raise();
}

void GameData::UpdateBrilliancePoint(int increment) {
  // The stored total is at most 1,000,000,000, so adding an increment of up to the same size gives
  // 2,000,000,000, which still fits an int before the setter clamps it.
  SetBrilliancePoint(BrilliancePoint() + increment);
}

int GameData::PlayingGameCombos() const {
  return ReadClamped(ProgressKeys::kPlayingCombo, 0, 0, kMaxCount);
}

void GameData::SetPlayingGameCombos(int n) {
  n = std::clamp(n, 0, kMaxCount);
  auto step = Step();
  store_->SetInt(ProgressKeys::kPlayingCombo, n);
  // A combo of 0 is a plain reset and leaves the running points alone;
  // UpdateBrilliancePointAfterPlayingANewLevel uses it that way.
  if (n < 1) return;
  // The record must carry at least one entry; an empty list earns nothing
  // rather than reading past its end.
  const auto& points = config_.brilliance_number;
  if (points.empty()) return;
  // Combos beyond the list keep earning its last entry. With 4 entries, a combo of 2 takes index 1
  // and a combo of 9 takes index 3.
  const size_t index = std::min(static_cast<size_t>(n - 1), points.size() - 1);
  SetPlayingGameBrilliancePoint(PlayingGameBrilliancePoint() + points[index]);
}

int GameData::PlayingGameBrilliancePoint() const {
  return ReadClamped(ProgressKeys::kPlayingBrilliancePoint, 0, 0, kMaxCount);
}

void GameData::SetPlayingGameBrilliancePoint(int value) {
  store_->SetInt(ProgressKeys::kPlayingBrilliancePoint, std::clamp(value, 0, kMaxCount));
}

void GameData::UpdateBrilliancePointAfterPlayingANewLevel() {
  auto step = Step();
  // The running points must be added to the total before they are cleared below. Listeners are
  // notified in between, so during that notification the running points still hold the amount just
  // added.
  SetBrilliancePoint(BrilliancePoint() + PlayingGameBrilliancePoint());
  SetPlayingGameCombos(0);
  SetPlayingGameBrilliancePoint(0);
}

// ---- Levels ----

std::string GameData::UnlockLevelKey() const {
  return ProgressKeys::PerLanguage(LanguageCode(), ProgressKeys::kUnlockLevel);
}

std::string GameData::LastPlayingOrderKey() const {
  return ProgressKeys::PerLanguage(LanguageCode(), ProgressKeys::kLastPlayingOrder);
}

int GameData::UnlockLevel() const {
  // The day's level number is not tied to the language's level list, so only the general counter
  // limit bounds it.
  if (gameMode_ == GameMode::Daily) return ReadClamped(DailyLevelIndex_Key(), 1, 1, kMaxCount);
  return ReadClamped(UnlockLevelKey(), 1, 1, LastLevel());
}

void GameData::SetUnlockLevel(int value) {
  // Stored as given; UnlockLevel brings it into range when it is read.
  store_->SetInt(UnlockLevelKey(), value);
  onUnlockLevelChange.Raise();
}

int GameData::LastPlayingLevelOrder() const {
  // Never past the level reached on record (in normal mode; the daily level
  // has its own number): a stored order beyond it would offer a level never
  // unlocked.
  const int reached = store_->HasKey(UnlockLevelKey())
                          ? ReadClamped(UnlockLevelKey(), 1, 1, LastLevel())
                          : LastLevel();
  return ReadClamped(LastPlayingOrderKey(), 1, 1, reached);
}

void GameData::SetLastPlayingLevelOrder(int value) {
  if (value <= 0 || gameMode_ == GameMode::Daily) return;
  // A last level of 0 means no limit, so the upper check is skipped then.
  if (const int last = context_.LastLevelOfGame(); last > 0 && value > last) return;
  // The level played and the level reached move together.
  auto step = Step();
  store_->SetInt(LastPlayingOrderKey(), value);
  // Daily mode has already returned, so UnlockLevel reads the same per-language key that
  // SetUnlockLevel writes. The level reached only moves up: with 12 reached, playing 5 leaves it
  // at 12 and playing 13 raises it to 13.
  if (UnlockLevel() < value) SetUnlockLevel(value);
}

std::string GameData::IsAllLevelComplete() const {
  return ProgressKeys::PerLanguage(LanguageCode(), ProgressKeys::kIsAllLevelComplete);
}

bool GameData::BonusWordsOpenAt(int levelOrder) const {
  // The presence of the key is what counts, whatever value it holds.
  return levelOrder == UnlockLevel() && !store_->HasKey(IsAllLevelComplete());
}

// ---- Words of the level being played ----

std::string GameData::MatchedWordsKey() const {
  // The mode is read at each call and passed with both the normal and the daily name, as in the
  // four key methods below. Changing the mode between a read and a write can therefore make them
  // address different keys.
  return ProgressKeys::PerLevel(LanguageCode(), gameMode_, ProgressKeys::kMatchedWords,
                                ProgressKeys::kDailyMatchedWords);
}
std::string GameData::UnmatchedWordsKey() const {
  return ProgressKeys::PerLevel(LanguageCode(), gameMode_, ProgressKeys::kUnmatchedWords,
                                ProgressKeys::kDailyUnmatchedWords);
}
std::string GameData::BonusWordsKey() const {
  return ProgressKeys::PerLevel(LanguageCode(), gameMode_, ProgressKeys::kBonusWords,
                                ProgressKeys::kDailyBonusWords);
}
std::string GameData::HintWordSaveKey() const {
  return ProgressKeys::PerLevel(LanguageCode(), gameMode_, ProgressKeys::kHintWords,
                                ProgressKeys::kDailyHintWords);
}
std::string GameData::HintWordIndexSaveKey() const {
  return ProgressKeys::PerLevel(LanguageCode(), gameMode_, ProgressKeys::kHintIndexes,
                                ProgressKeys::kDailyHintIndexes);
}

std::string GameData::MatchLevelWordString() const { return store_->GetString(MatchedWordsKey()); }
void GameData::SetMatchLevelWordString(std::string_view value) {
  store_->SetString(MatchedWordsKey(), value);
}
std::string GameData::UnMatchLevelWordString() const {
  return store_->GetString(UnmatchedWordsKey());
}
void GameData::SetUnMatchLevelWordString(std::string_view value) {
  store_->SetString(UnmatchedWordsKey(), value);
}
std::string GameData::BonusDictionaryWordString() const {
  return store_->GetString(BonusWordsKey());
}
void GameData::SetBonusDictionaryWordString(std::string_view value) {
  store_->SetString(BonusWordsKey(), value);
}

void GameData::ResetMatchedWord() {
  // The hints belong to the found words, so all three keys go in one commit. The unmatched and
  // bonus words are left in place.
  auto step = Step();
  store_->DeleteKey(MatchedWordsKey());
  store_->DeleteKey(HintWordSaveKey());
  store_->DeleteKey(HintWordIndexSaveKey());
}

void GameData::ResetDictionaryBonus() { store_->DeleteKey(BonusWordsKey()); }

// Nothing is escaped, so a word must not contain a comma or stringToList would split it in two.
std::string GameData::arrayToString(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ',';
    text += words[i];
  }
  return text;
}

std::vector<std::string> GameData::stringToList(std::string_view text) {
  std::vector<std::string> words;
  // Without this check the loop would return one empty word for an empty text instead of no words.
  if (text.empty()) return words;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // After a trailing comma start equals the text's length, where substr is still valid and
      // gives an empty piece: "a,,b" yields "a", "" and "b", and "a," yields "a" and "".
      words.emplace_back(text.substr(start));
      return words;
    }
    words.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// ---- Daily ----

std::string GameData::DailyLevelIndex_Key() const {
  return ProgressKeys::Daily(LanguageCode(), ProgressKeys::kDailyLevelIndex);
}
std::string GameData::IsDailyComplete_Key() const {
  return ProgressKeys::Daily(LanguageCode(), ProgressKeys::kIsDailyComplete);
}
std::string GameData::AppLastLoginTime_Key() {
  return std::string(ProgressKeys::kAppLastLoginTime);
}
std::string GameData::ShowBannerAdKey() { return std::string(ProgressKeys::kShowBannerAd); }

bool GameData::IsNewDailyComplete() const { return store_->GetInt(IsDailyComplete_Key(), 0) == 1; }

void GameData::ClearDailyPlayerPers() { ClearDailyKeys(*store_); }

// Static, so the keys can be cleared in a given store without a GameData object; Step then holds
// no batch and each deletion stands alone.
void GameData::ClearDailyKeys(engine::KeyValueStore& store) {
  static constexpr std::string_view kSuffixes[] = {
      ProgressKeys::kIsDailyComplete,     ProgressKeys::kDailyLevelIndex,
      ProgressKeys::kDailyUnmatchedWords, ProgressKeys::kDailyMatchedWords,
      ProgressKeys::kDailyBonusWords,     ProgressKeys::kDailyHintWords,
      ProgressKeys::kDailyHintIndexes,
  };
  auto step = Step();
  for (int language = 0; language < kLanguageCount; ++language) {
    // The namespace must be spelled out, because the member LanguageCode hides the free function
    // that takes an index.
    const std::string_view code = letterfall::LanguageCode(language);
    for (std::string_view suffix : kSuffixes) store.DeleteKey(ProgressKeys::Daily(code, suffix));
  }
}

// ---- Half-price hints ----

void GameData::StartHalfPriceCountdown(int seconds) {
  store_->SetInt(ProgressKeys::kHalfPriceLength, seconds);
  // The multiplier is not stored, so a resumed period has to come through here to get its half
  // price back.
  SetHintCostMultiply(0.5f);
  if (!countDown_) {
    const engine::LocalClock* clock = &clock_;
    // The clock is captured by pointer and read at every tick, so it must outlive the countdown.
    countDown_ = CreateChild<GUICountDown>(*store_, [clock] { return clock->Now().Ticks(); });
    countDownConnections_ += countDown_->UpdateAction.Connect(
        [this](int64_t minutes, int64_t secs) { onCountDownUpdateAction.Raise(minutes, secs); });
    countDownConnections_ +=
        countDown_->FinishCountDownAction.Connect([this] { ExpireHalfPrice(); });
  }
  // A period already running keeps its stored start and takes the new length.
  countDown_->GetSetGo(ProgressKeys::kHalfPriceStart, seconds);
}

void GameData::ExpireHalfPrice() {
  auto step = Step();
  SetHintCostMultiply(1.0f);
  // A start key left behind would be picked up by GetSetGo for the next period, which would then
  // count from the old start and could end at once.
  store_->DeleteKey(ProgressKeys::kHalfPriceStart);
  store_->DeleteKey(ProgressKeys::kHalfPriceLength);
  // The countdown is raising this very notification: let it finish the raise
  // and go at the end of the frame; a later start creates a new one.
  countDownConnections_.Clear();
  countDown_->StopCountDown();
  countDown_->Destroy();
  countDown_ = nullptr;
}

void GameData::CheckCountDown() {
  if (store_->HasKey(ProgressKeys::kHalfPriceStart)) {
    // Time spent with the app closed counts. A 600 s period resumed 200 s after its start has 400
    // s left; resumed after 700 s, it expires on the first tick, 0.1 s later.
    StartHalfPriceCountdown(ReadClamped(ProgressKeys::kHalfPriceLength, 0, 0, kMaxCount));
  }
}

// ---- Counters and flags ----

bool GameData::NeverPlayBefore() const { return store_->GetInt(ProgressKeys::kPlayBefore, 1) == 1; }
// The key holds 1 while the game has not been played, the reverse of what its name suggests. A
// missing key also reads as 1, so a fresh install counts as never played.
void GameData::SetNeverPlayBefore(bool never) {
  store_->SetInt(ProgressKeys::kPlayBefore, never ? 1 : 0);
}

bool GameData::isRated() const { return store_->GetInt(ProgressKeys::kDidRate, 0) == 1; }
void GameData::RateCompleted() { store_->SetInt(ProgressKeys::kDidRate, 1); }

int GameData::IAPCount() const { return ReadClamped(ProgressKeys::kIapCount, 0, 0, kMaxCount); }
void GameData::SetIAPCount(int value) {
  store_->SetInt(ProgressKeys::kIapCount, std::clamp(value, 0, kMaxCount));
}

int GameData::HintTimes() const { return ReadClamped(ProgressKeys::kHintTime, 0, 0, kMaxCount); }
void GameData::SetHintTimes(int value) {
  store_->SetInt(ProgressKeys::kHintTime, std::clamp(value, 0, kMaxCount));
}
void GameData::OnHintSuccess() { SetHintTimes(HintTimes() + 1); }

int GameData::CompleteGameCount() const {
  return ReadClamped(ProgressKeys::kCompleteGameCount, 0, 0, kMaxCount);
}
void GameData::SetCompleteGameCount(int value) {
  store_->SetInt(ProgressKeys::kCompleteGameCount, std::clamp(value, 0, kMaxCount));
}

int GameData::CompleteAdDisplayCount() {
  // -1 marks a count not yet read; clamped counts start at 0, so the two cannot be confused. After
  // the first read the store is not consulted again, so changes must go through
  // SetCompleteAdDisplayCount.
  if (adDisplayCountCache_ < 0) {
    adDisplayCountCache_ = ReadClamped(ProgressKeys::kCompleteAdDisplayCount, 0, 0, kMaxCount);
  }
  return adDisplayCountCache_;
}
void GameData::SetCompleteAdDisplayCount(int value) {
  value = std::clamp(value, 0, kMaxCount);
  if (value == CompleteAdDisplayCount()) return;
  adDisplayCountCache_ = value;
  store_->SetInt(ProgressKeys::kCompleteAdDisplayCount, value);
}

bool GameData::HaveShowInterstitial() const {
  return store_->HasKey(ProgressKeys::kHaveShowInterstitial);
}
void GameData::SetHaveShowInterstitial(bool shown) {
  if (shown) {
    store_->SetInt(ProgressKeys::kHaveShowInterstitial, 1);
  } else {
    // HaveShowInterstitial tests only for the key's presence, so storing 0 would still read as
    // shown; the key has to be deleted.
    store_->DeleteKey(ProgressKeys::kHaveShowInterstitial);
  }
}

std::string GameData::CountryCode() const {
  if (!store_->HasKey(ProgressKeys::kCountryCode)) return "unknown";
  return store_->GetString(ProgressKeys::kCountryCode, "unknown");
}
void GameData::SetCountryCode(std::string_view code) {
  store_->SetString(ProgressKeys::kCountryCode, code);
}

void GameData::SetCurrentView(std::string view) {
  currentView_ = std::move(view);
  // Raised even when the same view is set again; listeners already see the new name through
  // CurrentView.
  ViewChangedEvent.Raise();
}

}  // namespace letterfall
