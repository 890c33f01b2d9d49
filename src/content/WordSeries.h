#pragma once
// A series ("set" on screen): a run of consecutive levels with its own
// colours and background. Owned by its chapter; plain data plus the lookup
// of its chapter.
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.h"

namespace letterfall {

class ChapterData;
struct WordChapter;

struct WordSeries {
  std::string wordChapterName;  // package_name of the chapter holding it
  std::string digit_color;      // RRGGBB
  std::string name;
  std::string bgimg;
  std::string fill_color;  // RRGGBB
  int levels = 0;
  int firstLevelAtSet = 0;
  int lastLevelAtSet = 0;

  // The first chapter of `chapters` named `wordChapterName`, else the first
  // chapter; null only when the chapter list is empty. Not cached.
  std::shared_ptr<WordChapter> Chapter(const ChapterData& chapters) const;
};

// "3A7BD5" → red 58/255, green 123/255, blue 213/255, alpha 1 (an "ff" alpha
// is appended). Nothing when the text is not six hexadecimal digits.
std::optional<engine::Color> ParseSeriesColor(const std::string& rrggbb);

}  // namespace letterfall
