#pragma once
// The browser host: the desktop host's SDL window on the page's canvas,
// driven by the browser's animation frames instead of a loop of its own.
// The canvas is sized by the page (CSS) and drawn at the device's pixel
// ratio; mouse and touch are the primary pointer and the keyboard works as
// on the desktop. The page's back gesture (history) and Escape are the back
// key; the page being hidden or shown pauses and resumes the game (focus
// alone does not). The data folder lives in IndexedDB: after a frame in
// which it changed, the game holds its next frame until the change is
// stored (the page's persistence hooks in web/). The page's test hooks run
// script-driver commands through ExposeDriver. One per page.
#include <memory>
#include <string>

#include "app/hosts/DesktopHost.h"
#include "app/tools/GameProbe.h"
#include "app/tools/ScriptDriver.h"

namespace letterfall::app {

class BrowserHost : public DesktopHost {
 public:
  explicit BrowserHost(HostConfig config);
  ~BrowserHost() override;

  // Hands the page a script driver for window.letterfall.run and dump.
  void ExposeDriver(const GameProbe* probe);
  // Starts the browser's frame loop and returns; the page then runs the
  // frames, so the caller must keep the game alive.
  int RunUntilQuit() override;

  // For the page's hooks (exported C functions).
  static BrowserHost* Current() { return current_; }
  ScriptDriver* Driver() { return driver_.get(); }
  // Where a named button, or with "tray N" the N-th tray key (from 0),
  // shows on the page, in CSS pixels of the canvas; false when not shown.
  bool Locate(const std::string& name, double* x, double* y) const;

 protected:
  void PumpEvents() override;
  // A hidden page gets no animation frames from the browser: nothing to wait for here.
  bool AtRest() override { return false; }

 private:
  static void Tick(void* self);

  static BrowserHost* current_;
  const GameProbe* probe_ = nullptr;
  std::unique_ptr<ScriptDriver> driver_;
  double lastTime_ = -1;
};

}  // namespace letterfall::app
