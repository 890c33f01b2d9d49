#include "progression/ProgressionContext.h"

#include "engine/Palette.h"

namespace letterfall {

engine::Color ProgressionContext::ColorOf(const WordSeries& series) const {
  if (seriesColor) return seriesColor(series);
  return ParseSeriesColor(series.fill_color).value_or(engine::palette::kDefaultSeries);
}

std::string FormatText(std::string pattern, const std::string& a, const std::string& b,
                       const std::string& c) {
  const std::string* values[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    std::string tag = "{" + std::to_string(i) + "}";
    for (size_t at = pattern.find(tag); at != std::string::npos;
         at = pattern.find(tag, at + values[i]->size())) {
      pattern.replace(at, tag.size(), *values[i]);
    }
  }
  return pattern;
}

}  // namespace letterfall
