#pragma once
// The remote configuration record: every tunable number of the game (coins,
// combo points, rating levels, daily gifts, advert spacing, reminders, special
// offers, the update reminder), read from its JSON text field by name. Plain
// data; one record is in force for the whole run (see ConfigRecord).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LanguageType.h"

namespace letterfall {

struct DailyRewardItem {
  std::string type;  // "coins" gives coins; anything else starts a half-price countdown
  int count = 0;     // coins, or minutes of the countdown
  float prob = 0;    // relative weight
};

struct FullAdsConfig {
  int after_level = 0;
  int time_restrict = 0;
  int every_level = 0;  // carried; the interstitial spacing is fixed
};

struct BannerAdsConfig {
  int after_level = 0;
};

struct NotificationItem {
  int after_day = 0;
  std::string content;  // carried; reminder texts come from the language tables
};

struct SpecialOfferInLaunchConfig {
  std::vector<int> days;      // Monday = 1 … Sunday = 7
  std::vector<int> timespan;  // first hour included, first hour excluded
  float prob = 0;
};

struct SpecialOfferInGameConfig {
  int coins_less_than = 0;
  std::vector<int> last_x_levels;
};

struct SpecialOffer {
  std::vector<SpecialOfferInLaunchConfig> popup_in_launch;
  SpecialOfferInGameConfig popup_in_game;
};

// One text per language, keyed by the update popup's country-style codes.
struct PopupitemBean {
  std::string US, DE, FR, IT, ES, DK, NL, PT, PL, SE, HU, CZ, NO, FI, RU, JP;

  // The text for `language` (English and anything unlisted: "US").
  const std::string& getValue(LanguageType language) const;
};

struct PopupBean {
  PopupitemBean Title;
  PopupitemBean Content;
  PopupitemBean Button;
};

struct TypeitemBean {
  int RemindTimes = 0;        // 100 or more: the reminder is mandatory
  std::string RemindVersion;  // "15,16" names versions 1.5 and 1.6
};

struct UpdateBean {
  PopupBean Popup;
  std::vector<TypeitemBean> Type;
  int Current_Version = 0;  // carried, read by nothing
  std::string NewAppID;
};

struct ConfigClass {
  float init_coins = 0;
  float hint_coins = 0;
  float bonus_coins = 0;
  float star_coins = 0;
  float video_reward_coins = 0;
  float chapter_reward_coins = 0;
  std::vector<int> brilliance_number;
  std::vector<int> review_level;
  std::vector<DailyRewardItem> daily_reward;
  FullAdsConfig full_ads;
  BannerAdsConfig banner_ads;
  std::vector<NotificationItem> notification;
  SpecialOffer special_offer;
  std::optional<UpdateBean> Update;  // a text without it is not adopted

  // Field by name, unknown keys ignored; a field of the wrong type throws
  // JsonFormatError naming `document` and the field.
  static ConfigClass Parse(std::string_view text, std::string_view document = "configuration");

  // The first value outside what the game can use (a negative price or
  // reward, no coins for a new player, an amount too large to
  // count), named with its field; empty when every value is sane. A record
  // with a problem is refused as a whole, like one that does not parse.
  std::string ValueProblem() const;
};

}  // namespace letterfall
