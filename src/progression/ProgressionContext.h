#pragma once
// What the progression screens read from the layers around them: the
// content stores, the configuration in force, sounds, the clue switch, the
// advert state and the texts. The registered instances (progress store,
// level holder, scene manager, view controller) are reached directly.
// Built once by the start-up and shared by every progression screen.
#include <functional>
#include <memory>
#include <string>

#include "content/ChapterData.h"
#include "content/LanguageService.h"
#include "content/LevelData.h"
#include "engine/Color.h"
#include "services/ConfigClass.h"

namespace letterfall {

struct ProgressionContext {
  LanguageService* language = nullptr;
  LevelData* levels = nullptr;
  ChapterData* chapters = nullptr;
  std::function<const ConfigClass&()> config;
  std::function<void(const std::string&)> playSound;
  std::function<bool()> isClueMode;
  std::function<bool()> adRemovalBought;
  // Colour of a series: its theme colour (chapters 0-9) or its fill colour.
  std::function<engine::Color(const WordSeries&)> seriesColor;
  std::function<engine::Color()> currentSeriesTextColor;
  std::function<void()> setBackground;  // the current series' background picture

  std::string Text(const std::string& key, const std::string& fallback) const {
    return language ? language->GetStringByKey(key, fallback) : fallback;
  }
  void Play(const std::string& sound) const {
    if (playSound) playSound(sound);
  }
  bool Clue() const { return isClueMode && isClueMode(); }
  bool AdRemoved() const { return adRemovalBought && adRemovalBought(); }
  engine::Color ColorOf(const WordSeries& series) const;
};

// "{0}" (and "{1}", "{2}") replaced in order.
std::string FormatText(std::string pattern, const std::string& a, const std::string& b = {},
                       const std::string& c = {});

}  // namespace letterfall
