#pragma once
// Authoring tool: turns the level authors' section files into one level file,
// numbering the levels consecutively and deriving each level's tray letters
// from its words. Not used by the game at run time.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/WordLevel.h"

namespace letterfall {

class LevelConvertTool {
 public:
  static constexpr int kSectionCount = 29;

  // Text of section n (1-based), or nothing when that section is missing.
  using SectionReader = std::function<std::optional<std::string>(int)>;

  // The levels of every section in order; a malformed section throws
  // JsonFormatError (bad JSON or field types) or std::invalid_argument (a bad `w` text).
  static std::vector<WordLevel> ConvertLevels(const SectionReader& readSection);
  // The level file text ({"LevelItems": [...]}) of those levels.
  static std::string Serialise(const std::vector<WordLevel>& levels);
  // Tray letters of a set of words: each letter as many times as the one word
  // that needs it most, in order of first appearance (so BOOK gets two O keys).
  static std::string TrayLetters(const std::vector<WordPuzzleItem>& items);
  // The words of one `w` text ("row|column|word|clue|H#...").
  static std::vector<WordPuzzleItem> ParseWords(std::string_view w);

  // Reads "section_1.json" … "section_29.json" from `sectionsDir` and writes
  // `outFile`, unless it already exists. Returns false (and logs) on any failure.
  static bool Run(const std::filesystem::path& sectionsDir, const std::filesystem::path& outFile,
                  std::string* error = nullptr);
};

}  // namespace letterfall
