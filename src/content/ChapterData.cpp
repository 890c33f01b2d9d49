/*
 * Reads the current language's chapter file from the archive and turns it into chapters with
 * absolute level ranges. CreateWordChapterArray empties the list, asks currentLanguage_ which
 * entry to read and hands its text to Parse, which numbers the levels by a running sum. The file
 * gives level counts, not numbers, so the order of its items decides the numbering.
 */
#include "content/ChapterData.h"

#include "content/JsonFields.h"
#include "engine/Log.h"

namespace letterfall {

ChapterData::ChapterData(const ContentArchive& archive,
                         std::function<LanguageType()> currentLanguage)
    : archive_(&archive), currentLanguage_(std::move(currentLanguage)) {}

void ChapterData::CreateWordChapterArray() {
  chapters_.clear();
  loadError_.clear();
  const std::string entry = EntryName("chapters_{0}.json", currentLanguage_());
  auto text = archive_->ReadEntry(kChapterArchive, entry);
  // A missing or empty entry leaves the list empty and loadError_ blank, unlike a malformed one.
  if (!text || text->empty()) return;
  try {
    // Parse fills a list of its own, so a throw halfway leaves chapters_ empty, not half filled.
    chapters_ = Parse(*text, entry);
  } catch (const JsonFormatError& error) {
    loadError_ = error.what();
    engine::LogError(std::string("chapter file refused: ") + error.what());
  }
}

int ChapterData::TotalLevels() const {
  return chapters_.empty() ? 0 : chapters_.back()->lastLevelAtChapter;
}

std::vector<std::shared_ptr<WordChapter>> ChapterData::Parse(std::string_view text,
                                                             std::string_view doc) {
  simdjson::dom::parser parser;
  JsonPath root;
  std::vector<std::shared_ptr<WordChapter>> chapters;
  // The last level number given out so far. Two series of 3 and 5 levels cover 1..3 and 4..8, and
  // the next chapter starts at 9.
  int sum = 0;
  size_t c = 0;
  for (auto value : json::AsArray(json::Parse(parser, text, doc), root, doc)) {
    JsonPath at = root.Item(c);
    auto object = json::AsObject(value, at, doc);
    auto chapter = std::make_shared<WordChapter>();
    chapter->firstLevelAtChapter = sum + 1;
    json::Read(object, "package_name", chapter->package_name, at, doc);
    json::element seriesList;
    // A chapter without this field gets no series; its last level is then one below its first, an
    // empty range.
    if (json::Find(object, "chapters", seriesList)) {
      JsonPath here = at.Field("chapters");
      size_t s = 0;
      for (auto item : json::AsArray(seriesList, here, doc)) {
        JsonPath sat = here.Item(s++);
        auto fields = json::AsObject(item, sat, doc);
        auto series = std::make_shared<WordSeries>();
        series->firstLevelAtSet = sum + 1;
        json::Read(fields, "digit_color", series->digit_color, sat, doc);
        json::Read(fields, "levels", series->levels, sat, doc);
        json::Read(fields, "name", series->name, sat, doc);
        json::Read(fields, "bgimg", series->bgimg, sat, doc);
        json::Read(fields, "fill_color", series->fill_color, sat, doc);
        sum += series->levels;
        series->lastLevelAtSet = sum;
        series->wordChapterName = chapter->package_name;
        chapter->wordSeriesInChapter.push_back(std::move(series));
      }
    }
    chapter->indexOfAllChapter = static_cast<int>(c);
    chapter->lastLevelAtChapter = sum;
    chapters.push_back(std::move(chapter));
    ++c;
  }
  return chapters;
}

}  // namespace letterfall
