/*
 * Links a series to its chapter by name and turns its colour text into a colour.
 */
#include "content/WordSeries.h"

#include "content/ChapterData.h"

namespace letterfall {

std::shared_ptr<WordChapter> WordSeries::Chapter(const ChapterData& chapters) const {
  const auto& all = chapters.allChapters();
  // With duplicate chapter names the first in list order wins.
  for (const auto& chapter : all)
    if (chapter->package_name == wordChapterName) return chapter;
  return all.empty() ? nullptr : all.front();
}

std::optional<engine::Color> ParseSeriesColor(const std::string& rrggbb) {
  // A leading '#' makes seven characters and is refused.
  if (rrggbb.size() != 6) return std::nullopt;
  // With the opaque alpha appended, one loop handles four channels of two digits each.
  std::string full = rrggbb + "ff";
  int channel[4];
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = full[static_cast<size_t>(i * 2 + k)];
      int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                  : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                           : -1;
      if (digit < 0) return std::nullopt;
      // The first digit weighs sixteen: "7B" gives 7, then 7 * 16 + 11 = 123.
      value = value * 16 + digit;
    }
    channel[i] = value;
  }
  return engine::Color::FromBytes(channel[0], channel[1], channel[2], channel[3]);
}

}  // namespace letterfall
