/*
 * Chooses which configuration text becomes the record in force. A text given to UpdateAppEditor,
 * the stored online copy and the built-in resource all go through Check, and config_ is replaced
 * only by a record that passed, so a refused text never leaves it partly changed. A stored copy
 * that is refused is also taken out of the way before the built-in text is tried.
 */
#include "services/ConfigRecord.h"

#include <cmath>
#include <ctime>

#include "content/JsonFields.h"
#include "engine/Log.h"

namespace letterfall {

namespace {

// Coin amounts beyond this are a damaged record, not a configuration.
constexpr float kMaxCoins = 1e6f;

// Why the record's values cannot be played with ("" when they can).
std::string ValueProblem(const ConfigClass& c) {
  // Stricter than the record's own range for hint_coins: 0 passes there but is refused here. For
  // init_coins the later check is the tighter one, since 0.5 passes here and then fails its
  // minimum of 1.
  const std::pair<const char*, float> positive[] = {{"init_coins", c.init_coins},
                                                    {"hint_coins", c.hint_coins}};
  for (const auto& [name, value] : positive)
    if (!std::isfinite(value) || value <= 0 || value > kMaxCoins)
      return std::string(name) + " is " + std::to_string(value);
  // The record's own ranges: rewards, points, daily gifts, advert spacing.
  return c.ValueProblem();
}

// Local time as digits with one dash and no colons, so it can be part of a file name. With a
// four-digit year it takes 15 characters, well within the buffer.
std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

ConfigRecord::ConfigRecord(const engine::Resources& resources, std::filesystem::path dataDir)
    : resources_(resources), dataDir_(std::move(dataDir)) {}

// Hands out the raw text without running Check, so it can differ from what config() was built
// from. An online file that exists but cannot be read falls through to the built-in text.
std::string ConfigRecord::getJsonString() const {
  std::error_code ec;
  auto online = dataDir_ / std::string(kOnlineFile);
  if (std::filesystem::is_regular_file(online, ec)) {
    if (auto text = engine::ReadFileText(online)) return *text;
  }
  return resources_.ReadText(kBuiltInResource, ".json").value_or(std::string());
}

// Touches no record, so it can test a text without adopting it. `reason` may be null and is
// written only on refusal.
std::optional<ConfigClass> ConfigRecord::Check(std::string_view text, std::string_view document,
                                               std::string* reason) {
  try {
    ConfigClass parsed = ConfigClass::Parse(text, document);
    if (!parsed.Update) {
      if (reason) *reason = "it has no \"Update\"";
      return std::nullopt;
    }
    std::string problem = ValueProblem(parsed);
    if (!problem.empty()) {
      if (reason) *reason = problem;
      return std::nullopt;
    }
    // Exceptions from parsing end in the handler below, so a malformed text is an ordinary refusal
    // for the caller.
    return parsed;
  } catch (const std::exception& error) {
    if (reason) *reason = error.what();
    return std::nullopt;
  }
}

bool ConfigRecord::UpdateAppEditor(std::string_view json) {
  bool adopted = false;
  if (json.empty()) {
    adopted = AdoptStoredOrBuiltIn();
  } else {
    std::string reason;
    if (auto parsed = Check(json, "configuration", &reason)) {
      config_ = std::move(*parsed);
      adopted = true;
    } else {
      engine::LogWarning("configuration refused (" + reason + "); kept the one in force");
    }
  }
  // Set even after a refusal, when config_ still holds the earlier record or, on the first call,
  // the default values. The return value is what tells the two cases apart.
  ready_ = true;
  return adopted;
}

bool ConfigRecord::AdoptStoredOrBuiltIn() {
  std::error_code ec;
  auto online = dataDir_ / std::string(kOnlineFile);
  if (std::filesystem::is_regular_file(online, ec)) {
    // This wording survives only if reading fails; once there is text, a failed Check replaces it.
    std::string reason = "it cannot be read";
    if (auto text = engine::ReadFileText(online)) {
      if (auto parsed = Check(*text, "stored configuration", &reason)) {
        config_ = std::move(*parsed);
        return true;
      }
    }
    // Reached for an unreadable file as well as a refused one. With the file gone, the next call
    // goes straight to the built-in text.
    MoveOnlineCopyAside(reason);
  }
  std::string reason = "it is missing";
  if (auto text = resources_.ReadText(kBuiltInResource, ".json")) {
    if (auto parsed = Check(*text, "built-in configuration", &reason)) {
      config_ = std::move(*parsed);
      return true;
    }
  }
  engine::LogError("the built-in configuration is refused (" + reason + ")");
  return false;
}

void ConfigRecord::MoveOnlineCopyAside(const std::string& reason) const {
  namespace fs = std::filesystem;
  fs::path online = dataDir_ / std::string(kOnlineFile);
  std::string base = online.string() + ".damaged-" + TimeStamp();
  fs::path target = base;
  std::error_code ec;
  // Two refusals within the same second would share a name, so the second gets "-2", the third
  // "-3". An error while testing counts as not existing and ends the search.
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(online, target, ec);
  // If renaming fails, deletion is tried instead, so that the same refused copy is not picked up
  // again on the next start.
  if (ec) fs::remove(online, ec);
  engine::LogWarning("stored configuration refused (" + reason + "); moved aside as " +
                     target.filename().string() + ", the built-in one is used");
}

}  // namespace letterfall
