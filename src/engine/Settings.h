#pragma once
// Deployment settings: endpoints, ad unit identifiers, tokens, the archive
// password, the support address. Read from "settings.json" in the resources
// folder, overridden key by key by "settings.json" in the data folder.
// Nested objects are flattened with dots: {"ads": {"fill": true}} is "ads.fill".
// The environment variable LETTERFALL_STAND_INS=on sets "stand_ins" to true
// over both files (the test suite runs so; see the README).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  Settings() = default;

  // A missing file is skipped; a damaged one is logged and skipped.
  static Settings Load(const std::filesystem::path& resourcesRoot,
                       const std::filesystem::path& dataDir);
  // Adds the keys of one JSON document over the present ones; false (and
  // nothing changed) when the text is not a JSON object.
  bool Overlay(std::string_view json);

  bool Has(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  double GetNumber(std::string_view key, double defaultValue = 0) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;

  void Set(std::string_view key, std::string_view value);

 private:
  // Values kept as text; numbers and booleans in their JSON spelling.
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
