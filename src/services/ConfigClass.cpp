/*
 * Turns the configuration's JSON text into a ConfigClass and checks the finished record's numbers
 * against ranges. Parse walks the top-level object, while ForEachItem and WithObject descend into
 * nested arrays and objects, extending the JsonPath at each step so that a format error can name
 * the exact field. A nested part missing from the text leaves its member as constructed.
 * ValueProblem is a separate step that Parse does not run, so a caller that needs usable numbers
 * has to call Parse first and then ValueProblem on the result.
 */
#include "services/ConfigClass.h"

#include <cmath>

#include "content/JsonFields.h"

namespace letterfall {

namespace {

using json::Read;

// Calls `each(element, path)` for every item of the array field `key`, if present.
template <typename Each>
void ForEachItem(json::object parent, std::string_view key, const JsonPath& path,
                 std::string_view doc, Each each) {
  // A missing key and an empty array end alike: `each` is not called and the caller's list stays
  // as it was. An element that makes `each` throw ends the whole walk.
  json::element value;
  if (!json::Find(parent, key, value)) return;
  JsonPath here = path.Field(key);
  size_t i = 0;
  for (auto item : json::AsArray(value, here, doc)) {
    // Positions count from 0, so the third element is reported as item 2.
    JsonPath at = here.Item(i++);
    each(item, at);
  }
}

// Calls `read(object, path)` for the object field `key`, if present.
template <typename ReadObject>
bool WithObject(json::object parent, std::string_view key, const JsonPath& path,
                std::string_view doc, ReadObject read) {
  json::element value;
  // Leaving before `read` runs is what keeps the target's defaults when the object is missing.
  if (!json::Find(parent, key, value)) return false;
  JsonPath here = path.Field(key);
  read(json::AsObject(value, here, doc), here);
  return true;
}

void ReadIntList(json::object parent, std::string_view key, std::vector<int>& out,
                 const JsonPath& path, std::string_view doc) {
  json::Read(parent, key, out, path, doc);
}

void ReadPopupItem(json::object o, const JsonPath& p, std::string_view d, PopupitemBean& b) {
  Read(o, "US", b.US, p, d);
  Read(o, "DE", b.DE, p, d);
  Read(o, "FR", b.FR, p, d);
  Read(o, "IT", b.IT, p, d);
  Read(o, "ES", b.ES, p, d);
  Read(o, "DK", b.DK, p, d);
  Read(o, "NL", b.NL, p, d);
  Read(o, "PT", b.PT, p, d);
  Read(o, "PL", b.PL, p, d);
  Read(o, "SE", b.SE, p, d);
  Read(o, "HU", b.HU, p, d);
  Read(o, "CZ", b.CZ, p, d);
  Read(o, "NO", b.NO, p, d);
  Read(o, "FI", b.FI, p, d);
  Read(o, "RU", b.RU, p, d);
  Read(o, "JP", b.JP, p, d);
}

// Fills a local record and returns it whole. The three popup parts are looked up independently, so
// a popup with a "Title" but no "Button" still gets its title, and the button texts stay empty.
UpdateBean ReadUpdate(json::object o, const JsonPath& p, std::string_view d) {
  UpdateBean update;
  WithObject(o, "Popup", p, d, [&](json::object popup, const JsonPath& pp) {
    WithObject(popup, "Title", pp, d, [&](json::object x, const JsonPath& xp) {
      ReadPopupItem(x, xp, d, update.Popup.Title);
    });
    WithObject(popup, "Content", pp, d, [&](json::object x, const JsonPath& xp) {
      ReadPopupItem(x, xp, d, update.Popup.Content);
    });
    WithObject(popup, "Button", pp, d, [&](json::object x, const JsonPath& xp) {
      ReadPopupItem(x, xp, d, update.Popup.Button);
    });
  });
  ForEachItem(o, "Type", p, d, [&](json::element item, const JsonPath& at) {
    auto t = json::AsObject(item, at, d);
    // A fresh item for each element, so no value can carry over from the element before.
    TypeitemBean type;
    Read(t, "RemindTimes", type.RemindTimes, at, d);
    Read(t, "RemindVersion", type.RemindVersion, at, d);
    update.Type.push_back(std::move(type));
  });
  Read(o, "Current_Version", update.Current_Version, p, d);
  Read(o, "NewAppID", update.NewAppID, p, d);
  return update;
}

}  // namespace

// The language codes and the field names differ in two places: DA selects DK and CS selects CZ.
// The result refers to a member, so it is valid only while this bean lives and is not reassigned.
// A listed language whose text is empty yields that empty text; there is no second fallback to US.
const std::string& PopupitemBean::getValue(LanguageType language) const {
  switch (language) {
    case LanguageType::DE:
      return DE;
    case LanguageType::FR:
      return FR;
    case LanguageType::ES:
      return ES;
    case LanguageType::IT:
      return IT;
    case LanguageType::NL:
      return NL;
    case LanguageType::DA:
      return DK;
    case LanguageType::PT:
      return PT;
    case LanguageType::PL:
      return PL;
    case LanguageType::SE:
      return SE;
    case LanguageType::CS:
      return CZ;
    case LanguageType::HU:
      return HU;
    case LanguageType::JP:
      return JP;
    case LanguageType::FI:
      return FI;
    case LanguageType::NO:
      return NO;
    case LanguageType::RU:
      return RU;
    default:
      return US;
  }
}

// Builds the record in a local, so an exception from any field discards everything read so far and
// the caller never sees a half-filled one. List items are appended in the order of the text.
ConfigClass ConfigClass::Parse(std::string_view text, std::string_view d) {
  // The parser owns the memory that simdjson's elements point into, so it must outlive `o` and
  // every element taken from it. The record keeps its own strings and numbers and can leave the
  // function.
  simdjson::dom::parser parser;
  JsonPath p;
  auto o = json::AsObject(json::Parse(parser, text, d), p, d);
  ConfigClass c;
  Read(o, "init_coins", c.init_coins, p, d);
  Read(o, "hint_coins", c.hint_coins, p, d);
  Read(o, "bonus_coins", c.bonus_coins, p, d);
  Read(o, "star_coins", c.star_coins, p, d);
  Read(o, "video_reward_coins", c.video_reward_coins, p, d);
  Read(o, "chapter_reward_coins", c.chapter_reward_coins, p, d);
  ReadIntList(o, "brilliance_number", c.brilliance_number, p, d);
  ReadIntList(o, "review_level", c.review_level, p, d);
  ForEachItem(o, "daily_reward", p, d, [&](json::element item, const JsonPath& at) {
    auto r = json::AsObject(item, at, d);
    DailyRewardItem reward;
    Read(r, "type", reward.type, at, d);
    Read(r, "count", reward.count, at, d);
    Read(r, "prob", reward.prob, at, d);
    c.daily_reward.push_back(std::move(reward));
  });
  WithObject(o, "full_ads", p, d, [&](json::object x, const JsonPath& xp) {
    Read(x, "after_level", c.full_ads.after_level, xp, d);
    Read(x, "time_restrict", c.full_ads.time_restrict, xp, d);
    Read(x, "every_level", c.full_ads.every_level, xp, d);
  });
  WithObject(o, "banner_ads", p, d, [&](json::object x, const JsonPath& xp) {
    Read(x, "after_level", c.banner_ads.after_level, xp, d);
  });
  ForEachItem(o, "notification", p, d, [&](json::element item, const JsonPath& at) {
    auto n = json::AsObject(item, at, d);
    NotificationItem note;
    Read(n, "after_day", note.after_day, at, d);
    Read(n, "content", note.content, at, d);
    c.notification.push_back(std::move(note));
  });
  WithObject(o, "special_offer", p, d, [&](json::object x, const JsonPath& xp) {
    // The path passed on is `xp`, not `p`, so that an error inside an entry is reported below
    // "special_offer".
    ForEachItem(x, "popup_in_launch", xp, d, [&](json::element item, const JsonPath& at) {
      auto l = json::AsObject(item, at, d);
      SpecialOfferInLaunchConfig launch;
      ReadIntList(l, "days", launch.days, at, d);
      ReadIntList(l, "timespan", launch.timespan, at, d);
      Read(l, "prob", launch.prob, at, d);
      c.special_offer.popup_in_launch.push_back(std::move(launch));
    });
    WithObject(x, "popup_in_game", xp, d, [&](json::object g, const JsonPath& gp) {
      Read(g, "coins_less_than", c.special_offer.popup_in_game.coins_less_than, gp, d);
      ReadIntList(g, "last_x_levels", c.special_offer.popup_in_game.last_x_levels, gp, d);
    });
  });
  // Assigned only when the object is present; otherwise the optional stays empty, which
  // ConfigRecord::Check takes as a reason to refuse the text.
  WithObject(o, "Update", p, d,
             [&](json::object x, const JsonPath& xp) { c.Update = ReadUpdate(x, xp, d); });
  return c;
}

}  // namespace letterfall

namespace letterfall {

namespace {
// Amounts beyond these are no configuration we would ship.
constexpr double kMaxAmount = 1'000'000;
// Upper bound for levels, days and the time restriction, kept apart from the bound for coins and
// weights.
constexpr double kMaxCount = 1'000'000;

// Returns an empty string when the value fits, and both bounds count as inside. For example,
// hint_coins of -5 with the range 0 to kMaxAmount gives "hint_coins = -5.000000 is outside
// [0.000000, 1000000.000000]".
std::string OutOfRange(const char* field, double value, double low, double high) {
  // Infinities and NaN are refused here whatever the bounds are.
  if (std::isfinite(value) && value >= low && value <= high) return {};
  return std::string(field) + " = " + std::to_string(value) + " is outside [" +
         std::to_string(low) + ", " + std::to_string(high) + "]";
}
}  // namespace

// Stops at the first problem, in the order single values, combo points, daily gifts, reminders. A
// record with several bad values therefore names just one of them.
std::string ConfigClass::ValueProblem() const {
  // The integer fields need the explicit cast because a braced initializer does not allow
  // narrowing from int to double; the float fields widen without one. A new single-valued field is
  // checked by adding a row here.
  const struct {
    const char* field;
    double value, low, high;
  } checks[] = {
      {"init_coins", init_coins, 1, kMaxAmount},
      {"hint_coins", hint_coins, 0, kMaxAmount},
      {"bonus_coins", bonus_coins, 0, kMaxAmount},
      {"star_coins", star_coins, 0, kMaxAmount},
      {"video_reward_coins", video_reward_coins, 0, kMaxAmount},
      {"chapter_reward_coins", chapter_reward_coins, 0, kMaxAmount},
      {"full_ads.after_level", static_cast<double>(full_ads.after_level), 0, kMaxCount},
      {"full_ads.time_restrict", static_cast<double>(full_ads.time_restrict), 0, kMaxCount},
      {"banner_ads.after_level", static_cast<double>(banner_ads.after_level), 0, kMaxCount},
      {"special_offer.popup_in_game.coins_less_than",
       static_cast<double>(special_offer.popup_in_game.coins_less_than), 0, kMaxAmount},
  };
  for (const auto& check : checks)
    if (auto problem = OutOfRange(check.field, check.value, check.low, check.high);
        !problem.empty())
      return problem;
  // An empty list passes, as the loop has nothing to test; the same holds for the two lists below.
  for (int points : brilliance_number)
    if (auto problem = OutOfRange("brilliance_number[]", points, 0, kMaxAmount); !problem.empty())
      return problem;
  for (const DailyRewardItem& item : daily_reward) {
    if (auto problem = OutOfRange("daily_reward[].count", item.count, 0, kMaxAmount);
        !problem.empty())
      return problem;
    // The weight is relative, not a fraction of 1, so a value such as 30 is valid and the limit is
    // the large one.
    if (auto problem = OutOfRange("daily_reward[].prob", item.prob, 0, kMaxAmount);
        !problem.empty())
      return problem;
  }
  for (const NotificationItem& item : notification)
    if (auto problem = OutOfRange("notification[].after_day", item.after_day, 0, kMaxCount);
        !problem.empty())
      return problem;
  return {};
}

}  // namespace letterfall
