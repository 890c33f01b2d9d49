#pragma once
// Builds the progression screens (home, chapter selection, level selection,
// level completion) and the settings and language popups into a running
// game, and registers each screen with the scene manager with its state
// machine. The start-up calls Build once, after the scene manager, the
// top-level view controller and the play screen exist; the returned
// context must outlive the screens (the caller keeps it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentStores.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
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

class LanguageDialogController;
class SettingViewController;

class ProgressionScreens {
 public:
  struct Sources {
    ContentStores* content = nullptr;            // required
    engine::KeyValueStore* store = nullptr;      // required
    GameSetting* settings = nullptr;             // required for the settings popup
    std::function<const ConfigClass&()> config;  // required
    engine::Node* screensLayer = nullptr;        // required
    engine::Node* popupsLayer = nullptr;         // required
    engine::Node* coinTarget = nullptr;          // the coin counter
    std::function<void(const std::string&)> playSound;
    std::function<bool()> isClueMode;
    std::function<int()> changeClueMode;  // the home screen's mode button
    std::function<engine::Color(const WordSeries&)> seriesColor;
    std::function<engine::Color()> currentSeriesTextColor;
    std::function<void()> setBackground;
    std::function<float()> screenAspect;
    std::function<bool()> isShowUpdateDialog;
    std::function<bool()> isNewDay;         // GUIDateTime.isNewDay (empty: no new day)
    std::function<engine::DateTime()> now;  // local time (empty: the system's)
    GameConfig* startup = nullptr;          // the update reminder needs it (absent: none)
    std::function<void(const std::string&)> openStorePage;
    // The quit question's QUIT (absent: back on home quits at once).
    std::function<void()> quit;
    bool keyboardKeys = false;  // the settings popup lists the keyboard's keys
    std::function<void(const std::string&)> showNotification;  // the in-game message banner
    std::function<void()> sendSupportMail;                     // the settings' Contact Us
    std::function<void()> restorePurchases;                    // the settings' Restore
    std::function<void()> openPrivacyPolicy;
    // Analytics: the home's play and daily taps ("normal" / "daily"), the
    // first run's home step, the completion screen's events by name.
    std::function<void(const std::string&)> reportTap;
    std::function<void()> reportFirstHome;
    std::function<void(const std::string&)> analytics;
    // The completion screen's bottom area around the cross-promotion strip.
    std::function<void()> setOriPos, upByPush, resetByPull;
    // The daily challenge: the calendar save back at the present month,
    // today's level number (0: none), the completion star's hand-over.
    std::function<void()> prepareDailySave;
    std::function<int(const ProgressionContext&)> dailyLevelNumber;
    std::function<void(engine::Node*)> handStarToCalendar;
  };

  struct Built {
    std::unique_ptr<ProgressionContext> context;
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
    engine::Connection levelStart;
  };

  static Built Build(const Sources& sources);

  // What the screens show, for the script driver's dump: (group, field, value),
  // e.g. ("home", "label", "Level 3"), ("levels", "looks", "C,C,P,L").
  struct DumpField {
    std::string group, field, value;
  };
  static std::vector<DumpField> DumpFields(const Built& built);
};

}  // namespace letterfall
