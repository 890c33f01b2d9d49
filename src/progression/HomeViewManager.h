#pragma once
// The home screen's buttons: play (labelled "PLAY" until the first level
// was started, then "Level {0}" with the newest level) and the daily
// challenge, which opens from level 15 on and shows its padlock below.
// Each button answers one tap per appearance of the screen. Owned by the
// home screen's canvas; what it needs lives as long as the screens.
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "progression/ProgressionContext.h"
#include "screens/LaunchPopupChooser.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class HomeViewManager : public engine::Node {
 public:
  static constexpr int kDailyUnlockLevel = 15;
  static constexpr double kPlayButtonHold = 2.5;

  struct Needs {
    const ScreensContext& context;
    LaunchPopupChooser& launch;  // holds PLAY off while a launch popup is coming
    ScreensDaily& daily;
    ScreensServices& services;  // the message banner
    ScreensAnalytics& analytics;
  };

  explicit HomeViewManager(const Needs& needs);

  static inline bool isBackFromDaily = false;
  UIViewButton* playBtn = nullptr;
  UIViewButton* dailyBtn = nullptr;
  engine::Label* LevelText = nullptr;
  engine::Node* dailyLock = nullptr;
  // A short notice above PLAY (no levels in this language); hidden otherwise.
  engine::Label* noticeText = nullptr;
  static constexpr double kNoticeSeconds = 3.0;
  bool playBtnClick = false;
  bool dailyBtnClick = false;

  // "PLAY" while the player never started a level, else "Level {0}".
  static std::string PlayLabel(bool neverPlayed, int unlockLevel, const LanguageService* language);
  static bool DailyLocked(int unlockLevel) { return unlockLevel < kDailyUnlockLevel; }
  // Is the daily puzzle's calendar screen built?
  bool DailyBuilt() const;

  void Play();
  void OnDailyBtnClick();
  void EnablePlayBtn();
  void OnLanguageChanged();
  void UpdatePadlock();
  void ShowNotice(const std::string& text);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  void MakeLevelCurrent(int order);
  std::string PlayText() const;
  Needs needs_;
  const ScreensContext& context_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
