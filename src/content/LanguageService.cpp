/*
 * Chooses the language at start-up, keeps the choice in the store and holds that language's
 * interface texts in memory. A change goes through SetCurrentLanguage, which saves, reloads and
 * only then raises the signal, so listeners find the new texts in place. LoadTexts fills two
 * lookups from the same files: one map across all files for GetStringByKey and one per file for
 * GetFromFile. Missing files and keys are logged, and a lookup that fails returns the caller's
 * fallback.
 */
#include "content/LanguageService.h"

#include "content/JsonFields.h"
#include "engine/Log.h"

namespace letterfall {

LanguageService::LanguageService(const engine::Resources& resources, engine::KeyValueStore& store,
                                 std::string_view deviceLanguageName)
    : resources_(resources), store_(store) {
  // Must come before the language is set, because loading the texts needs the folder names. If it
  // fails the list stays empty, and LoadTexts logs that and leaves no texts.
  if (auto text = resources_.ReadText("LocalizationConfig", ".json")) {
    try {
      languageNames_ = ParseLanguageConfig(*text);
    } catch (const JsonFormatError& error) {
      engine::LogError(error.what());
    }
  } else {
    engine::LogError("LocalizationConfig not found");
  }
  // A stored language wins. Without one, a store that holds kCoinKey gets English, and otherwise
  // the device language decides.
  if (store_.HasKey(kLanguageKey)) {
    const int stored = store_.GetInt(kLanguageKey);
    const LanguageType language = LanguageFromValue(stored);
    if (static_cast<int>(language) != stored)
      engine::LogWarning("language: stored language = " + std::to_string(stored) +
                         " is out of range; using " + std::to_string(static_cast<int>(language)));
    SetCurrentLanguage(language);
  } else if (store_.HasKey(kCoinKey))
    SetCurrentLanguage(LanguageType::EN);
  else
    SetCurrentLanguage(LanguageForDevice(deviceLanguageName));
}

void LanguageService::SetCurrentLanguage(LanguageType language) {
  // firstIn_ lets the first call through even when the language equals current_, as no texts are
  // loaded yet.
  if (language == current_ && !firstIn_) return;
  firstIn_ = false;
  current_ = language;
  store_.SetInt(kLanguageKey, static_cast<int>(language));
  LoadTexts();
  changeLanguage_.Raise();
}

// Reloads and notifies without the same-language test and without writing to the store.
void LanguageService::RefreshCurrentLanguage() {
  LoadTexts();
  changeLanguage_.Raise();
}

std::string LanguageService::FolderName() const {
  auto index = static_cast<size_t>(current_);
  // A language beyond the configured folders gives an empty name, which LoadTexts treats as no
  // files.
  return index < languageNames_.size() ? languageNames_[index] : std::string();
}

void LanguageService::LoadTexts() {
  // Emptied before anything can fail, so a failed load never leaves the previous language's texts
  // behind.
  files_.clear();
  valueByFile_.clear();
  keyValue_.clear();
  const std::string folder = FolderName();
  const std::string path = "Localization/" + folder;
  // Without the test, an empty folder name would list "Localization/" itself.
  auto names = folder.empty() ? std::vector<std::string>() : resources_.ListFolder(path, ".json");
  if (names.empty()) {
    engine::LogError("Localization Files Not Found : " + folder);
    return;
  }
  for (const auto& name : names) {
    auto text = resources_.ReadText(path + "/" + name, ".json");
    std::vector<std::pair<std::string, std::string>> entries;
    try {
      if (text) entries = ParseTextFile(*text, path + "/" + name + ".json");
    } catch (const JsonFormatError& error) {
      engine::LogError(error.what());
    }
    // Recorded even if parsing failed, so GetFromFile then reports a missing key, not a missing
    // file.
    files_.push_back(name);
    auto& group = valueByFile_[name];
    for (auto& [key, value] : entries) {
      // Copies, and must run before the move below. The first value of a repeated key stays in
      // both maps. If two files share a key, GetStringByKey gives the first file's text, while
      // GetFromFile still gives each file's own.
      group.try_emplace(key, value);
      // Moved from only when taken; a repeated key keeps its name for the warning.
      if (!keyValue_.try_emplace(std::move(key), std::move(value)).second)
        engine::LogWarning("Duplicate string : " + name + " : " + key);
    }
  }
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
  auto it = keyValue_.find(std::string(key));
  if (it != keyValue_.end()) return it->second;
  engine::LogWarning("Localization Key Not Found " + FolderName() + " : " + std::string(key) + " ");
  return std::string(fallback);
}

std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key,
                                         std::string_view fallback) const {
  auto group = valueByFile_.find(std::string(groupId));
  if (group == valueByFile_.end()) {
    engine::LogWarning("Localization File Not Found : " + std::string(groupId));
    return std::string(fallback);
  }
  auto it = group->second.find(std::string(key));
  if (it == group->second.end()) {
    engine::LogWarning("Localization Key Not Found : " + std::string(key));
    return std::string(fallback);
  }
  return it->second;
}

std::vector<std::string> LanguageService::ParseLanguageConfig(std::string_view text,
                                                              std::string_view doc) {
  simdjson::dom::parser parser;
  JsonPath root;
  std::vector<std::string> names;
  // Document order sets the index: the value of the n-th field is the folder of language n,
  // counted from 0. The keys only serve error messages.
  for (auto field : json::AsObject(json::Parse(parser, text, doc), root, doc))
    names.push_back(json::AsString(field.value, root.Field(field.key), doc));
  return names;
}

// Keeps repeated keys, in file order, so that LoadTexts can warn about them. Keys and values are
// copied out because the parser ends with this call.
std::vector<std::pair<std::string, std::string>> LanguageService::ParseTextFile(
    std::string_view text, std::string_view doc) {
  simdjson::dom::parser parser;
  JsonPath root;
  std::vector<std::pair<std::string, std::string>> entries;
  for (auto field : json::AsObject(json::Parse(parser, text, doc), root, doc))
    entries.emplace_back(std::string(field.key),
                         json::AsString(field.value, root.Field(field.key), doc));
  return entries;
}

}  // namespace letterfall
