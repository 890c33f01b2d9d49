#pragma once
// Names of the progress keys in the key-value store and the rules that form
// them per language and per game mode. English keeps the bare key; every other
// language puts "<code>_" in front. Daily keys are always "<code>" + suffix,
// English included. The names are part of saved games: never rename them.
#include <string>
#include <string_view>

#include "progress/GameMode.h"

namespace letterfall {

struct ProgressKeys {
  // Global keys (one value for every language).
  static constexpr std::string_view kCoins = "player_own_coins";
  static constexpr std::string_view kBrilliancePoint = "brilliance_point";
  static constexpr std::string_view kPlayingCombo = "playing_Game_Combo_Key";
  static constexpr std::string_view kPlayingBrilliancePoint = "playing_Game_Brilliance_Point_Key";
  static constexpr std::string_view kAppLastLoginTime = "AppLastLoginTime ";  // trailing blank
  static constexpr std::string_view kHaveShowInterstitial = "HaveShowInterstitial";
  static constexpr std::string_view kDidRate = "did_rate_flag";
  static constexpr std::string_view kPlayBefore = "play_before";
  static constexpr std::string_view kIapCount = "player_iap_count";
  static constexpr std::string_view kHintTime = "player_Hint_time";
  static constexpr std::string_view kCompleteGameCount = "Complete_Game_Count";
  static constexpr std::string_view kCompleteAdDisplayCount = "Complete_AdDisplay_Count";
  static constexpr std::string_view kHalfPriceStart = "count_down_for_half_price";
  static constexpr std::string_view kHalfPriceLength = "cound_down_time";
  static constexpr std::string_view kCountryCode = "countryCode";
  static constexpr std::string_view kShowBannerAd = "ShowBannerAd_Quillmaze";
  static constexpr std::string_view kLanguage = "language";

  // Bare names of the per-language keys.
  static constexpr std::string_view kUnlockLevel = "current_unlock_level";
  static constexpr std::string_view kLastPlayingOrder = "last_playing_order";
  static constexpr std::string_view kIsAllLevelComplete = "IsAllLevelComplete";
  static constexpr std::string_view kMatchedWords = "matched_level_word";
  static constexpr std::string_view kUnmatchedWords = "unmatched_level_word";
  static constexpr std::string_view kBonusWords = "bonus_Dictionary_Word";
  static constexpr std::string_view kHintWords = "save_hint_word";
  static constexpr std::string_view kHintIndexes = "hint_word_index";

  // Suffixes of the daily keys (appended to the language code).
  static constexpr std::string_view kDailyLevelIndex = "_DailyLevelIndex";
  static constexpr std::string_view kIsDailyComplete = "_IsDailyComplete";
  static constexpr std::string_view kDailyMatchedWords = "_daily_matched_level_word";
  static constexpr std::string_view kDailyUnmatchedWords = "_daily_unmatched_level_word";
  static constexpr std::string_view kDailyBonusWords = "_daily__bonus_Dictionary_Word";
  static constexpr std::string_view kDailyHintWords = "_daily_save_hint_word";
  static constexpr std::string_view kDailyHintIndexes = "_daily__hint_word_index";

  // "current_unlock_level" for "en", "de_current_unlock_level" for "de".
  static std::string PerLanguage(std::string_view code, std::string_view bare) {
    if (code == "en") return std::string(bare);
    std::string key(code);
    key += '_';
    key += bare;
    return key;
  }
  static std::string Daily(std::string_view code, std::string_view suffix) {
    std::string key(code);
    key += suffix;
    return key;
  }
  // One of the five per-level keys: the per-language form in Normal mode, the
  // daily form in Daily mode.
  static std::string PerLevel(std::string_view code, GameMode mode, std::string_view bare,
                              std::string_view dailySuffix) {
    return mode == GameMode::Daily ? Daily(code, dailySuffix) : PerLanguage(code, bare);
  }
};

}  // namespace letterfall
