#include "content/LevelData.h"

#include "content/JsonFields.h"
#include "content/LevelFileBean.h"
#include "engine/Log.h"

namespace letterfall {

LevelData::LevelData(const ContentArchive& archive, std::function<LanguageType()> currentLanguage,
                     std::function<bool()> isShowClueGameMode)
    : archive_(archive),
      currentLanguage_(std::move(currentLanguage)),
      isShowClueGameMode_(std::move(isShowClueGameMode)) {}

void LevelData::CreateWordLevelArray() {
  levels_.clear();
  loadError_.clear();
  const LanguageType language = currentLanguage_();
  const bool clue = isShowClueGameMode_ && isShowClueGameMode_();
  const std::string entry = EntryName(clue ? "{0}_levels_clue.txt" : "{0}_levels.txt", language);
  auto text = archive_.ReadEntry(kLevelArchive, entry);
  if (!text || text->empty()) return;
  try {
    levels_ = LevelFileBean::Parse(*text, entry).LevelItems;
  } catch (const JsonFormatError& error) {
    loadError_ = error.what();
    engine::LogError(std::string("level file refused: ") + error.what());
    return;
  }
  if (language != LanguageType::EN) InitSpecialWord();
}

void LevelData::InitSpecialWord() {
  auto text = archive_.ReadEntry(kSpecialWordArchive,
                                 EntryName("{0}_special_words.txt", currentLanguage_()));
  if (!text) return;
  ApplySpecialWords(*text, levels_);
}

std::shared_ptr<WordLevel> LevelData::Level(int order) const {
  if (order < 1 || static_cast<size_t>(order) > levels_.size()) return nullptr;
  return levels_[static_cast<size_t>(order - 1)];
}

std::vector<std::string_view> LevelData::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

void LevelData::ApplySpecialWords(std::string_view text,
                                  std::vector<std::shared_ptr<WordLevel>>& levels) {
  auto lines = SplitLines(text);
  for (size_t i = 0; i < lines.size() && i < levels.size(); ++i) {
    std::string_view line = lines[i];
    auto first = line.find('-');
    if (first == std::string_view::npos) {
      levels[i]->specialWord.clear();
      continue;
    }
    std::string_view rest = line.substr(first + 1);
    levels[i]->specialWord = std::string(rest.substr(0, rest.find('-')));
  }
}

}  // namespace letterfall
