#pragma once
// ColorConfig: the colours of each series (the main colour of tray, board and
// buttons, and the text colour) and the style variant of each background
// picture. Tables are rebuilt from the chapter list when the colour object is
// created and on every language change. Lives with the main screen set;
// registered as ColorConfig::Instance. Reads the chapter store, owns nothing.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ChapterData.h"
#include "content/WordSeries.h"
#include "engine/Color.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "presentation/SeriesInPlay.h"

namespace letterfall {

class ColorConfig : public engine::SingleInstance<ColorConfig> {
 public:
  static constexpr int kThemedSeriesCount = 48;
  // Chapters from this position on carry their own fill colours.
  static constexpr int kLastTableChapterPosition = 9;
  static constexpr const char* kDefaultThemeColor = "0cb0e6";
  static constexpr const char* specialYellowFontColor = "162677ff";
  static constexpr std::array<int, 5> specialSeriesIndex = {2, 4, 16, 26, 34};

  // Both outlive it; the tables are rebuilt on each `languageChanged`.
  ColorConfig(const ChapterData& chapters, const SeriesInPlay& series,
              engine::Sink<void()> languageChanged);

  std::vector<std::string> sceneName;
  std::map<std::string, std::string> themeColorDic;
  std::map<std::string, int> sceneColorDic;
  std::vector<int> specialSeriesList{specialSeriesIndex.begin(), specialSeriesIndex.end()};

  engine::Color currentSeriesColor();
  engine::Color currentSeriesTextColor();
  // Six hexadecimal digits; the default blue for a series without an entry.
  std::string getThemeColor(const std::string& series) const;
  // Style variant (0 or 1) of a background file ("PINE.jpg"); 0 when unknown.
  int getSceneColor(const std::string& backgroundFile) const;
  bool textColorShouldBeDeepBlue() const;
  bool textColorShouldBeDeepBlueForSeries(const std::string& series) const;
  void InitDictionary();

  // The series colour of any series, as currentSeriesColor computes it.
  engine::Color SeriesColor(const WordSeries& series) const;
  // Style variant of the current series' background.
  int currentSceneColor() const;

 protected:
  void OnCreate() override;

 private:
  // Position of the series' chapter in the chapter list; -1 when unknown.
  int ChapterPosition(const WordSeries& series) const;
  std::shared_ptr<WordSeries> FindSeries(const std::string& name) const;
  std::shared_ptr<WordSeries> Current() const;

  const ChapterData& chapters_;
  const SeriesInPlay& series_;
  engine::Sink<void()> languageChanged_;
  std::string lastCurrentSeries;
  engine::Color lastCurrentSeriesColor;
  std::string lastCurrentTextSeries;
  engine::Color lastCurrentSeriesTextColor;
  engine::Connection languageChange_;
};

}  // namespace letterfall
