#pragma once
// Validates the shipped content of every language: the level archives (board
// invariants, tray letters that can spell every board and bonus word with
// their repeated letters), the special words, the chapters (their totals
// equal the level counts), the bonus words, the meanings and the interface
// texts. Collects every problem rather than stopping at the first.
#include <memory>
#include <string>
#include <vector>

#include "content/ContentArchive.h"
#include "content/WordLevel.h"

namespace letterfall {

class ContentChecker {
 public:
  explicit ContentChecker(const ContentArchive& archive) : archive_(archive) {}

  // Every problem found, one line each ("de: de_levels.txt: level 3: ...").
  std::vector<std::string> CheckAll();

  // The board and tray problems of one level (empty when sound).
  static std::vector<std::string> CheckLevel(const WordLevel& level, size_t position);
  // Whether the tray letters (upper-cased) hold every letter of `word` as often as it needs.
  static bool TraySpells(const std::string& trayLetters, const std::string& word);

  // Read errors met while checking (the reader's error and its cause), also listed as problems.
  const std::vector<std::string>& ReadErrors() const { return readErrors_; }

 private:
  std::vector<std::shared_ptr<WordLevel>> CheckLevels(const std::string& code,
                                                      const std::string& entry);
  void CheckSpecialWords(const std::string& code, size_t levelCount);
  // The normal level list must fill the chapters exactly; the clue list (which
  // shares them) must lie inside them.
  void CheckChapters(const std::string& code, size_t levelCount,
                     std::optional<size_t> clueLevelCount);
  void CheckBonus(const std::string& code, const std::string& entry, bool clue,
                  const std::vector<std::shared_ptr<WordLevel>>& levels);
  void CheckMeanings();
  void CheckLocalization();
  // The entry's text, or nothing (a missing archive or entry, or a read error, is a problem).
  std::optional<std::string> Read(const std::string& code, std::string_view archive,
                                  const std::string& entry, bool required = true);
  void Problem(const std::string& text) { problems_.push_back(text); }

  const ContentArchive& archive_;
  std::vector<std::string> problems_;
  std::vector<std::string> readErrors_;
};

}  // namespace letterfall
