#pragma once
// The home screen's buttons: play (labelled "PLAY" until the first level
// was started, then "Level {0}" with the newest level) and the daily
// challenge, which opens from level 15 on and shows its padlock below.
// Each button answers one tap per appearance of the screen. Owned by the
// home screen's canvas.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "progression/ProgressionContext.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class HomeViewManager : public engine::Node {
 public:
  static constexpr int kDailyUnlockLevel = 15;
  static constexpr double kPlayButtonHold = 2.5;

  struct Sources {
    const ProgressionContext* context = nullptr;  // required
    std::function<bool()> isPopupViewAboutToShow;
    // The daily save, back to the present month (DailySave.init, resetCurrent).
    std::function<void()> prepareDailySave;
    // Today's daily level number (Part of the calendar's choice); 0: none.
    std::function<int()> dailyLevelIndex;
    std::function<void(const std::string&)> showNotification;  // a message banner
    std::function<void(const std::string&)> reportTap;         // analytics "normal"/"daily"
  };

  explicit HomeViewManager(Sources sources);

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
  static std::string PlayLabel(bool neverPlayed, int unlockLevel, const ProgressionContext& ctx);
  static bool DailyLocked(int unlockLevel) { return unlockLevel < kDailyUnlockLevel; }
  // Is the daily puzzle's calendar screen built?
  static bool DailyBuilt();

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
  Sources sources_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
