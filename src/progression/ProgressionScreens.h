#pragma once
// Builds the progression screens (home, chapter selection, level selection,
// level completion) and the settings and language popups into a running
// game, and registers each screen with the scene manager with its state
// machine. The start-up calls Build once, after the scene manager, the
// top-level view controller and the play screen exist; the returned
// context must outlive the screens (the caller keeps it), and so must
// everything passed in Needs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentStores.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "presentation/SettingViewController.h"
#include "progress/GameSetting.h"
#include "progression/CompleteLevelViewController.h"
#include "progression/HomeViewController.h"
#include "progression/ProgressionContext.h"
#include "progression/QuitDialogController.h"
#include "progression/SelectChapterViewController.h"
#include "progression/SelectLevelViewController.h"
#include "progression/UpdateDialogController.h"
#include "screens/LaunchPopupChooser.h"
#include "screens/OnSaleChecker.h"

namespace letterfall {

class ApplicationController;
class ApplicationSceneManager;
class GUIEventHandler;
class GameData;
class GameInfoHolder;
class LanguageDialogController;
class PlayerCoinManager;
class UIViewController;

class ProgressionScreens {
 public:
  // Everything the screens cannot do without, by reference: a missing one
  // does not compile.
  struct Needs {
    ContentStores& content;
    engine::KeyValueStore& store;
    GameSetting& settings;
    std::function<const ConfigClass&()> config;
    engine::Node& screensLayer;
    engine::Node& popupsLayer;
    engine::Node& coinTarget;  // the coin counter
    // The game objects the screens drive.
    GameData& data;
    GameInfoHolder& holder;
    PlayerCoinManager& coins;
    ApplicationSceneManager& scenes;
    UIViewController& views;
    ApplicationController& app;
    GUIEventHandler& events;
    // What they ask of the features around them (see ScreenPorts.h).
    ScreensLook& look;
    ScreensHost& host;
    ScreensDaily& daily;
    ScreensClue& clue;
    ScreensMonetisation& shop;
    ScreensPromotion& promotion;
    ScreensServices& services;
    ScreensAnalytics& analytics;
    GameConfig* startup = nullptr;  // the update reminder needs it (absent: none)
    bool keyboardKeys = false;      // the settings popup lists the keyboard's keys
  };

  struct Built {
    std::unique_ptr<ScreensContext> context;
    HomeViewController* home = nullptr;
    SelectChapterViewController* chapters = nullptr;
    SelectLevelViewController* levels = nullptr;
    CompleteLevelViewController* complete = nullptr;
    SettingViewController* settingsPopup = nullptr;
    LanguageDialogController* languagePopup = nullptr;
    UpdateDialogController* updatePopup = nullptr;
    QuitDialogController* quitPopup = nullptr;
    std::unique_ptr<LaunchCircumstances> launchSetting;  // of the two below
    std::unique_ptr<LaunchPopupChooser> launchPopups;
    std::unique_ptr<OnSaleChecker> onSale;
    std::unique_ptr<SettingsActions> settingsActions;
    ScreensLook* look = nullptr;  // for the dump
    engine::Connection levelStart;
  };

  static Built Build(const Needs& needs);

  // What the screens show, for the script driver's dump: (group, field, value),
  // e.g. ("home", "label", "Level 3"), ("levels", "looks", "C,C,P,L").
  struct DumpField {
    std::string group, field, value;
  };
  static std::vector<DumpField> DumpFields(const Built& built);
};

}  // namespace letterfall
