#pragma once
// The single level store: the level list of the current language and mode,
// read from the level archive, with the special words of languages other than
// English. Rebuilt in place on every language change (the owner calls
// CreateWordLevelArray from its language-change handler). Main thread only;
// a start-up that must keep its frames has the list read and parsed on a
// worker (StartReading) and installs it on the main thread when it is ready.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentArchive.h"
#include "content/LanguageType.h"
#include "content/WordLevel.h"
#include "engine/compat/JThread.h"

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
  // CreateWordLevelArray in two halves: the language and clue switch are
  // asked now, the entry is read and parsed on a worker; FinishReading
  // installs the list (waiting for the worker if it is not ReadingDone())
  // and throws what the read threw. The list is left as it was until then.
  void StartReading();
  bool ReadingDone() const;
  void FinishReading();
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
  struct Reading;  // what the worker hands over
  std::shared_ptr<Reading> reading_;
  engine::JThread worker_;  // last: joined before the members it reads go
};

}  // namespace letterfall
