// Chapter file reader, the series lookup over what it read, and series colours.
#include <cstdint>
#include <string_view>

#include "content/ChapterData.h"
#include "content/JsonFields.h"
#include "content/WordLevel.h"
#include "engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Static, so the many runs of one process share a single resources object and archive.
  static engine::Resources resources(".");
  static ContentArchive archive(resources, "");
  try {
    ChapterData chapters(archive, [] { return LanguageType::EN; });
    chapters.Replace(ChapterData::Parse(text));
    // Tries orders below, at and far above the first level. The lookup may find no series, so the
    // colours, which come from the input too, are parsed only when it does.
    for (int order : {-1, 0, 1, 2, 50, 100000}) {
      WordLevel level;
      level.order = order;
      if (auto series = level.Series(chapters)) {
        series->Chapter(chapters);
        ParseSeriesColor(series->fill_color);
        ParseSeriesColor(series->digit_color);
      }
    }
  } catch (const JsonFormatError&) {
  }
  return 0;
}
