#pragma once
// The single chapter store: chapters and their series for the current
// language, tiling the level numbers 1..total in file order. Rebuilt (new
// objects) on every language change by the owner's handler. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentArchive.h"
#include "content/LanguageType.h"
#include "content/WordChapter.h"

namespace letterfall {

class ChapterData {
 public:
  static constexpr std::string_view kChapterArchive = "Data/chapters";

  ChapterData(const ContentArchive& archive, std::function<LanguageType()> currentLanguage);

  // Clears and refills allChapters. An archive failure throws ContentReadError;
  // a malformed chapter file is logged, leaves the list empty and sets LoadError().
  void CreateWordChapterArray();

  const std::vector<std::shared_ptr<WordChapter>>& allChapters() const { return chapters_; }
  const std::string& LoadError() const { return loadError_; }
  // Number of levels the chapters cover (the last chapter's last level).
  int TotalLevels() const;

  // Builds the chapter list from a chapter file's text; throws JsonFormatError.
  static std::vector<std::shared_ptr<WordChapter>> Parse(
      std::string_view text, std::string_view document = "chapter file");
  // For tests and tools that hold chapters without an archive.
  void Replace(std::vector<std::shared_ptr<WordChapter>> chapters) {
    chapters_ = std::move(chapters);
  }

 private:
  const ContentArchive* archive_;
  std::function<LanguageType()> currentLanguage_;
  std::vector<std::shared_ptr<WordChapter>> chapters_;
  std::string loadError_;
};

}  // namespace letterfall
