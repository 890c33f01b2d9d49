#pragma once
// What the progression screens (and the daily screens beside them) share:
// the content stores, the configuration in force and the features they ask
// for their looks, the clue switch and the advert state; the progression
// screens also get the game objects they drive (progress store, level
// holder, coin rules, scene manager, view controller, application
// controller, event hub). Built once by ProgressionScreens::Build, which
// keeps it alive as long as the screens; it owns none of them.
#include <functional>
#include <memory>
#include <string>

#include "content/ChapterData.h"
#include "content/LanguageService.h"
#include "content/LevelData.h"
#include "engine/Color.h"
#include "progression/ScreenPorts.h"
#include "services/ConfigClass.h"

namespace letterfall {

class ApplicationController;
class ApplicationSceneManager;
class GUIEventHandler;
class GameData;
class GameInfoHolder;
class PlayerCoinManager;
class UIViewController;

struct ProgressionContext {
  LanguageService* language = nullptr;
  LevelData* levels = nullptr;
  ChapterData* chapters = nullptr;
  std::function<const ConfigClass&()> config;
  ScreensLook& look;
  ScreensClue& clue;
  ScreensMonetisation& shop;

  std::string Text(const std::string& key, const std::string& fallback) const {
    return language ? language->GetStringByKey(key, fallback) : fallback;
  }
  void Play(const std::string& sound) const { look.PlaySound(sound); }
  bool Clue() const { return clue.IsClueMode(); }
  bool AdRemoved() const { return shop.AdRemovalBought(); }
  engine::Color ColorOf(const WordSeries& series) const { return look.SeriesColor(series); }
};

// The game objects the progression screens drive.
struct ProgressionGame {
  GameData& data;
  GameInfoHolder& holder;
  PlayerCoinManager& coins;
  ApplicationSceneManager& scenes;
  UIViewController& views;
  ApplicationController& app;  // holds the back key off
  GUIEventHandler& events;
};

// What every progression screen is given: the shared context and the game
// objects, e.g. ScreensContext{ProgressionContext{...}, ProgressionGame{...}}.
struct ScreensContext : ProgressionContext, ProgressionGame {};

// "{0}" (and "{1}", "{2}") replaced in order.
std::string FormatText(std::string pattern, const std::string& a, const std::string& b = {},
                       const std::string& c = {});

}  // namespace letterfall
