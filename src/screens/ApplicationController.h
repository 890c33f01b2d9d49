#pragma once
// ApplicationController: the device back key and the application's pause,
// resume and quit. The back key closes the front-most popup first, is
// ignored once the level's last word is found, and otherwise goes to the
// presented screen's state machine; after every screen switch it rests for
// 0.7 s. One instance, registered as Instance.
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class ApplicationSceneManager;
class UIViewController;

class ApplicationController : public engine::SingleInstance<ApplicationController> {
 public:
  static constexpr double kEscapePauseAfterSwitch = 0.7;

  // The back key closes `views`' front popup, else goes to `scenes`'
  // presented machine; both outlive the controller.
  ApplicationController(ApplicationSceneManager& scenes, UIViewController& views);

  // Going to the background, after onAppPauseAction.
  engine::Sink<void()> WentToBackground() { return wentToBackground_.AsSink(); }
  // Every return from the background.
  engine::Sink<void()> CameBack() { return cameBack_.AsSink(); }
  // A return the player made: not the first focus of the run, not the end
  // of an advert that paused the application.
  engine::Sink<void()> PlayerReturned() { return playerReturned_.AsSink(); }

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
  ApplicationSceneManager& scenes_;
  UIViewController& views_;
  engine::Signal<void()> wentToBackground_;
  engine::Signal<void()> cameBack_;
  engine::Signal<void()> playerReturned_;
  bool disableEscape_ = false;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
