#pragma once
// The browser host: the desktop host's SDL window on the page's canvas,
// driven by the browser's animation frames instead of a loop of its own.
// The canvas is sized by the page (CSS) and drawn at the device's pixel
// ratio; mouse and touch are the primary pointer and the keyboard works as
// on the desktop. The page's back gesture (history) and Escape are the back
// key. The frames are the browser's alone: no sleep between them, and while
// nothing changes and nothing is due (FrameRest) the loop stops asking for
// them until input, a resize or the next timed call wakes it (the page's
// side calls Wake); a while after the last input the screen's endless
// decorative loops stand still until the next. A hidden page stops the loop
// and the game pauses; shown again, it goes on without replaying the time
// away. Resource files the page did not load before the start (another
// language's data) are fetched from it when first read. A page cannot quit,
// and a touch-only device has no keys to list. The data folder lives in
// IndexedDB: after a frame in which it changed, the game holds its next
// frame until the change is stored (the page's persistence hooks in web/).
// The page's test hooks run script-driver commands through ExposeDriver.
// One per page.
#include <functional>
#include <memory>
#include <string>

#include "app/hosts/DesktopHost.h"
#include "app/hosts/FrameRest.h"
#include "app/tools/GameProbe.h"
#include "app/tools/ScriptDriver.h"

namespace letterfall::app {

class BrowserHost : public DesktopHost, private engine::ResourceFetcher {
 public:
  explicit BrowserHost(HostConfig config);
  ~BrowserHost() override;

  // Hands the page a script driver for window.letterfall.run and dump.
  void ExposeDriver(const GameProbe* probe);
  // Starts the browser's frame loop and returns; the page then runs the
  // frames, so the caller must keep the game alive.
  int RunUntilQuit() override;
  // The game's language code ("en", "de", ...), asked after drawn frames so
  // that the page's language follows it.
  std::function<std::string()> languageCode;

  // For the page's hooks (exported C functions).
  static BrowserHost* Current() { return current_; }
  ScriptDriver* Driver() { return driver_.get(); }
  // After the page's driver ran a command: as after a player's input.
  void AfterDriver();
  // Where a named button (else any drawn node of that name), or with
  // "tray N" the N-th tray key (from 0), shows on the page, in CSS pixels of
  // the canvas; false when not shown.
  bool Locate(const std::string& name, double* x, double* y);
  // Input, a resize or a stored change: frames are wanted again now.
  void Wake();
  // The page was hidden (false) or shown again (true).
  void PageVisible(bool visible);
  bool Resting() const { return resting_; }
  // The last frame's facts for the rest, as JSON (for the page's tests).
  std::string RestState();
  // The page's timer for a rest ran out: one frame, which may rest again.
  void ResumeAfterRest();

  // engine::Device
  bool CanQuit() const override { return false; }
  bool HasKeyboard() const override;

 protected:
  void PumpEvents() override;
  // A hidden page gets no animation frames from the browser: nothing to wait for here.
  bool AtRest() override { return false; }
  void WaitForNextFrame() override {}

  // engine::ResourceFetcher: a file shipped on demand, from the page.
  bool Fetch(const std::string& file) override;

 private:
  static void Tick(void* self);
  void AfterFrame(long long drawnBefore);
  void FollowLanguage();

  static BrowserHost* current_;
  const GameProbe* probe_ = nullptr;
  std::unique_ptr<ScriptDriver> driver_;
  double lastTime_ = -1;
  FrameRest rest_;
  FrameRest::Frame lastFrame_;
  bool resting_ = false;
  bool hidden_ = false;
  bool afterRest_ = false;
  double lastInput_ = 0;  // seconds on the page's clock
  std::string pageLanguage_;
};

}  // namespace letterfall::app
