#pragma once
// The single level store: the level list of the current language and mode,
// read from the level archive, with the special words of languages other than
// English. Rebuilt in place on every language change (the owner calls
// CreateWordLevelArray from its language-change handler). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentArchive.h"
#include "content/LanguageType.h"
#include "content/WordLevel.h"

namespace letterfall {

class LevelData {
 public:
  static constexpr std::string_view kLevelArchive = "Data/levels_word";
  static constexpr std::string_view kSpecialWordArchive = "Data/special_words";

  // `currentLanguage` and `isShowClueGameMode` are asked at every build;
  // the clue switch is passed in so content never depends on the clue mode.
  LevelData(const ContentArchive& archive, std::function<LanguageType()> currentLanguage,
            std::function<bool()> isShowClueGameMode);

  // Clears and refills allLevelsData. An archive failure throws ContentReadError;
  // a malformed level file is logged, leaves the list empty and sets LoadError().
  void CreateWordLevelArray();
  // Applies the special-word entry of the current language to the loaded levels.
  void InitSpecialWord();

  // Element N-1 is level N.
  const std::vector<std::shared_ptr<WordLevel>>& allLevelsData() const { return levels_; }
  // The level numbered `order`, or null when out of range.
  std::shared_ptr<WordLevel> Level(int order) const;
  // Why the last build found no levels in a file that was there ("" when it did not fail).
  const std::string& LoadError() const { return loadError_; }

  // Sets the special words of `levels` from the text of a special-word entry.
  static void ApplySpecialWords(std::string_view text,
                                std::vector<std::shared_ptr<WordLevel>>& levels);
  // Lines split at carriage returns and line feeds, empty lines dropped.
  static std::vector<std::string_view> SplitLines(std::string_view text);

 private:
  const ContentArchive& archive_;
  std::function<LanguageType()> currentLanguage_;
  std::function<bool()> isShowClueGameMode_;
  std::vector<std::shared_ptr<WordLevel>> levels_;
  std::string loadError_;
};

}  // namespace letterfall
