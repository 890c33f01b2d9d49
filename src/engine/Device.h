#pragma once
// Facts and services of the device the game runs on, given by the host
// (desktop window, headless runner or a test double): the system language,
// the screen size, the local clock, quitting and screen capture, and the
// application's pause and resume. The back key arrives through the
// InputDispatcher. Game code reaches the host's device through Current().
#include <filesystem>
#include <functional>
#include <string>

#include "engine/LocalClock.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"

namespace engine {

class Device {
 public:
  virtual ~Device() = default;

  // The system language as an English name ("English", "Portuguese", ...).
  virtual std::string SystemLanguage() const = 0;
  // The screen (window) size in pixels.
  virtual Vector2 ScreenSize() const = 0;
  virtual LocalClock& Clock() = 0;
  // Ends the run after the current frame.
  virtual void Quit() = 0;
  // False where the game cannot end its own run (a web page): nothing offers
  // to quit then.
  virtual bool CanQuit() const { return true; }
  // False on a touch-only device: no keyboard keys to list.
  virtual bool HasKeyboard() const { return true; }
  // Saves the next drawn frame as a PNG, then calls `done` with the outcome.
  virtual void CaptureScreen(const std::filesystem::path& file,
                             std::function<void(bool)> done = {}) = 0;

  bool IsPaused() const { return paused_; }
  // The host calls this when the application loses or regains the foreground.
  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onApplicationPause.Raise(paused);
  }

  // true: going to the background; false: back in front.
  Signal<void(bool)> onApplicationPause;
  // The screen took a new size (a resized window, a rotated phone), raised
  // by the host before the frame's step; its argument is ScreenSize().
  Signal<void(Vector2)> onScreenResize;

  static Device* Current() { return current_; }
  static void SetCurrent(Device* device) { current_ = device; }

 private:
  bool paused_ = false;
  static inline Device* current_ = nullptr;
};

}  // namespace engine
