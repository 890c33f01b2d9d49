#pragma once
// The single language service: holds the current language, chooses it on the
// first start (stored choice, else English for an existing player, else the
// device language), stores it under "language", loads that language's
// interface texts and raises ChangeLanguageEvent after every change.
// Owned by the game for the whole run; main thread only.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/LanguageType.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Signal.h"

namespace letterfall {

class LanguageService {
 public:
  static constexpr std::string_view kLanguageKey = "language";
  static constexpr std::string_view kCoinKey = "player_own_coins";

  // Performs the first-start choice at once (see the class comment).
  LanguageService(const engine::Resources& resources, engine::KeyValueStore& store,
                  std::string_view deviceLanguageName);

  LanguageType CurrentLanguage() const { return current_; }
  // Applies `language`: stores it, reloads the texts, raises ChangeLanguageEvent.
  // Applying the current language again does nothing.
  void SetCurrentLanguage(LanguageType language);
  // The content of the current language must be read anew (the clue mode
  // went on or off): reloads the texts and raises ChangeLanguageEvent.
  void RefreshCurrentLanguage();

  std::string_view GetLanguageName() const { return LanguageCode(current_); }
  static std::string_view GetLanguageName(int type) { return LanguageCode(type); }

  std::string GetStringByKey(std::string_view key, std::string_view fallback) const;
  std::string GetFromFile(std::string_view groupId, std::string_view key,
                          std::string_view fallback) const;

  engine::Sink<void()> ChangeLanguageEvent() { return changeLanguage_.AsSink(); }

  const std::vector<std::string>& LanguageNames() const { return languageNames_; }
  const std::vector<std::string>& Files() const { return files_; }
  const std::unordered_map<std::string, std::unordered_map<std::string, std::string>>&
  GetValueByFile() const {
    return valueByFile_;
  }
  const std::unordered_map<std::string, std::string>& LanguageKeyValue() const { return keyValue_; }
  bool isFirstIn() const { return firstIn_; }

  // "LocalizationConfig": the values of its object, in order (folder of language n at n).
  static std::vector<std::string> ParseLanguageConfig(
      std::string_view text, std::string_view document = "LocalizationConfig");
  // One text file of a language folder: its keys and texts, in file order.
  static std::vector<std::pair<std::string, std::string>> ParseTextFile(std::string_view text,
                                                                        std::string_view document);

 private:
  void LoadTexts();
  std::string FolderName() const;

  const engine::Resources& resources_;
  engine::KeyValueStore& store_;
  LanguageType current_ = LanguageType::EN;
  bool firstIn_ = true;
  std::vector<std::string> languageNames_;
  std::vector<std::string> files_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> valueByFile_;
  std::unordered_map<std::string, std::string> keyValue_;
  engine::Signal<void()> changeLanguage_;
};

}  // namespace letterfall
