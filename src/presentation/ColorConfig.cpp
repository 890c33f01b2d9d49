/*
 * Gives each series its colour by its place in the chapter list or by its own fill colour.
 * InitDictionary flattens the chapters into sceneName, pairs those names with the colour table by
 * index, and fills the picture variants. The current-series colour getters ask series_ for the
 * series, then cache the last colour under its name, so a rebuild must also empty those names.
 * Lookups that miss return a default instead of failing.
 */
#include "presentation/ColorConfig.h"

#include <algorithm>

#include "content/WordChapter.h"
#include "presentation/ColorUtils.h"

namespace letterfall {
namespace {

// Indexed by a series' position in sceneName, so reordering entries recolours series; the array
// length is tied to the cap in InitDictionary.
constexpr std::array<const char*, ColorConfig::kThemedSeriesCount> kThemeColors = {
    "ca45e6", "f255be", "f24a82", "54c900", "19c20a", "0abf28", "0abf55", "09ba7f",
    "ffd51a", "ffdd1a", "ffe51f", "ffed21", "fff726", "d839e6", "ac39e6", "9039e6",
    "7b45e6", "6255f2", "f0dd0c", "f0e10c", "f2ea0c", "f2ee0c", "f5f50c", "f7b40c",
    "f5a70c", "f2960c", "f28b0c", "f2820a", "f26179", "f26191", "f261aa", "f261c2",
    "f25cd9", "13b370", "14bf94", "14bfb1", "15bdcc", "0cb0e6", "f22f2f", "f2502f",
    "f26924", "f27a24", "f28b24", "60bf00", "42b308", "09b325", "09b36c", "0abfa1"};

constexpr const char* kLightVariant[] = {
    "PINE",  "LIFE", "ARCH",  "CLIFF", "WIND",  "RAYS", "DUSK", "SUN", "FJORD", "CLIMB",
    "SCALE", "PEAK", "FROST", "BLOOM", "FIELD", "FALL", "BARK", "RED", "THICK", "WILD"};
constexpr const char* kDarkVariant[] = {
    "RISE",  "GROW",  "SHINE", "DEW",   "FLOW",  "FOG",   "RAVINE", "PASS", "PILLAR", "CLOUD",
    "SHORE", "FROND", "PALM",  "BEACH", "COAST", "CREST", "CHILL",  "BITE", "FLAKE",  "WHITE",
    "PETAL", "LILY",  "SEED",  "VIVID", "COVER", "VINE",  "LUSH",   "GREEN"};

}  // namespace

ColorConfig::ColorConfig(const ChapterData& chapters, const SeriesInPlay& series,
                         engine::Sink<void()> languageChanged)
    : SingleInstance("ColorConfig"),
      chapters_(chapters),
      series_(series),
      languageChanged_(languageChanged) {}

// The first fill happens here, since the signal covers only later changes.
void ColorConfig::OnCreate() {
  InitDictionary();
  languageChange_ = languageChanged_.Connect([this] { InitDictionary(); });
}

void ColorConfig::InitDictionary() {
  sceneName.clear();
  themeColorDic.clear();
  sceneColorDic.clear();
  for (const auto& chapter : chapters_.allChapters()) {
    for (const auto& series : chapter->wordSeriesInChapter) {
      // The break leaves only the inner loop; later chapters are still visited but add nothing.
      // The cap keeps the index into kThemeColors below 48.
      if (static_cast<int>(sceneName.size()) >= kThemedSeriesCount) break;
      sceneName.push_back(series->name);
    }
  }
  for (const char* word : kLightVariant) sceneColorDic[std::string(word) + ".jpg"] = 1;
  for (const char* word : kDarkVariant) sceneColorDic[std::string(word) + ".jpg"] = 0;
  // emplace keeps the first colour for a repeated name, yet the repeat still uses up an index, so
  // the series after it keep their colours.
  for (size_t i = 0; i < sceneName.size(); ++i)
    themeColorDic.emplace(sceneName[i], kThemeColors[i]);
  // Another language has other series under possibly the same names.
  lastCurrentSeries.clear();
  lastCurrentTextSeries.clear();
}

std::string ColorConfig::getThemeColor(const std::string& series) const {
  auto it = themeColorDic.find(series);
  return it == themeColorDic.end() ? kDefaultThemeColor : it->second;
}

int ColorConfig::getSceneColor(const std::string& backgroundFile) const {
  auto it = sceneColorDic.find(backgroundFile);
  return it == sceneColorDic.end() ? 0 : it->second;
}

std::shared_ptr<WordSeries> ColorConfig::Current() const { return series_.CurrentSeries(); }

// Matches the chapter by package_name. SeriesColor relies on -1 being below its limit, which keeps
// a series of an unknown chapter on the table colours.
int ColorConfig::ChapterPosition(const WordSeries& series) const {
  const auto& chapters = chapters_.allChapters();
  for (size_t c = 0; c < chapters.size(); ++c)
    if (chapters[c]->package_name == series.wordChapterName) return static_cast<int>(c);
  return -1;
}

std::shared_ptr<WordSeries> ColorConfig::FindSeries(const std::string& name) const {
  for (const auto& chapter : chapters_.allChapters())
    for (const auto& series : chapter->wordSeriesInChapter)
      if (series->name == name) return series;
  return nullptr;
}

// Position 9 still takes the table colour; position 10 is the first to use fill_color.
engine::Color ColorConfig::SeriesColor(const WordSeries& series) const {
  const bool ownColor = ChapterPosition(series) > kLastTableChapterPosition;
  std::string hex = ownColor ? series.fill_color : getThemeColor(series.name);
  // Only the length is tested here: an empty or eight-digit fill is replaced, while six characters
  // that are not hexadecimal go on to the fallback of ParseHtml.
  if (hex.size() != 6) hex = kDefaultThemeColor;
  return ColorUtils::ParseHtml(hex + "ff",
                               ColorUtils::ParseHtml(std::string(kDefaultThemeColor) + "ff"));
}

engine::Color ColorConfig::currentSeriesColor() {
  auto series = Current();
  if (!series) return ColorUtils::ParseHtml(std::string(kDefaultThemeColor) + "ff");
  // An empty name marks an empty cache, so a series without a name is computed afresh on each
  // call.
  if (series->name == lastCurrentSeries && !lastCurrentSeries.empty())
    return lastCurrentSeriesColor;
  lastCurrentSeries = series->name;
  lastCurrentSeriesColor = SeriesColor(*series);
  return lastCurrentSeriesColor;
}

engine::Color ColorConfig::currentSeriesTextColor() {
  auto series = Current();
  if (!series) return engine::Color::White();
  if (series->name == lastCurrentTextSeries && !lastCurrentTextSeries.empty())
    return lastCurrentSeriesTextColor;
  lastCurrentTextSeries = series->name;
  // This constant already carries its alpha digits, so no ff is added.
  lastCurrentSeriesTextColor = textColorShouldBeDeepBlueForSeries(series->name)
                                   ? ColorUtils::ParseHtml(specialYellowFontColor)
                                   : engine::Color::White();
  return lastCurrentSeriesTextColor;
}

bool ColorConfig::textColorShouldBeDeepBlue() const {
  auto series = Current();
  return series && textColorShouldBeDeepBlueForSeries(series->name);
}

// An unknown name answers false, which gives white text.
bool ColorConfig::textColorShouldBeDeepBlueForSeries(const std::string& name) const {
  auto series = FindSeries(name);
  if (!series) return false;
  int position = ChapterPosition(*series);
  return std::find(specialSeriesList.begin(), specialSeriesList.end(), position) !=
         specialSeriesList.end();
}

int ColorConfig::currentSceneColor() const {
  auto series = Current();
  return series ? getSceneColor(series->bgimg) : 0;
}

}  // namespace letterfall
