#pragma once
// ApplicationController: the device back key and the application's pause,
// resume and quit. The back key closes the front-most popup first, is
// ignored once the level's last word is found, and otherwise goes to the
// presented screen's state machine; after every screen switch it rests for
// 0.7 s. One instance, registered as Instance.
#include <functional>

#include "engine/Signal.h"
#include "progress/RegisteredInstance.h"

namespace letterfall {

class ApplicationController : public RegisteredInstance<ApplicationController> {
 public:
  static constexpr double kEscapePauseAfterSwitch = 0.7;

  struct Sources {
    std::function<bool()> configReady;              // GameConfig.Ready
    std::function<void()> rescheduleNotifications;  // going to the background
    std::function<void()> cancelNotifications;      // coming back
    std::function<void()> tryInterstitial;          // the advert policy on resume
  };

  explicit ApplicationController(Sources sources = {});

  engine::Signal<void()> onAppQuitAction;
  engine::Signal<void()> onAppPauseAction;
  engine::Signal<void(bool)> onDisableEscapeValueChanged;
  static inline bool AboutToQuit = false;
  static inline bool applicationPauseByAd = false;
  int pauseCnt = 0;

  bool disableEscape() const { return disableEscape_; }
  void SetDisableEscape(bool value);
  void EnableEscape() { SetDisableEscape(false); }
  void Close();
  void Cancel();

  // One frame's back-key check (also run by OnUpdate).
  void HandleBackKey();
  // Focus reports of the platform: paused true when going to the background.
  void OnApplicationPause(bool paused);

 protected:
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  Sources sources_;
  bool disableEscape_ = false;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
