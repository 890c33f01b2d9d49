#pragma once
// The desktop host: a resizable, high-DPI aware SDL window with the game's
// icon, showing the fitted canvas. Mouse and touch are the primary pointer;
// typed text (through the desktop's input method) and the game's keys go to
// the input dispatcher (GameHost::PressKey); F11 and Alt+Enter toggle desktop
// fullscreen. The window's place, size and fullscreen state are kept in the
// store and restored at the next start, exactly (inner corner and size,
// whatever frame the window manager adds), and brought back onto a display
// when it would be off every screen; the first start fits the usable area.
// Losing and regaining focus pause and resume;
// a window at rest (WindowRest: minimised, hidden, long unfocused)
// costs no processor time, and its music pauses while it is out of sight. A
// second launch on the same data folder (SingleLaunch) brings this window to
// the front. Closing the window quits at once (progress is already saved).
#include "app/hosts/FramePacer.h"
#include "app/hosts/GameHost.h"
#include "app/hosts/SingleLaunch.h"
#include "app/hosts/WindowPlacement.h"
#include "app/hosts/WindowRest.h"

struct SDL_Window;

namespace letterfall::app {

class DesktopHost : public GameHost {
 public:
  DesktopHost(HostConfig config, SingleLaunch& launch)
      : GameHost(std::move(config), false), launch_(launch) {}
  ~DesktopHost() override;

 protected:
  bool OpenRenderer(std::string* error) override;
  void PumpEvents() override;
  void Present() override;
  void OutputSize(int* width, int* height) const override;
  SDL_Surface* ReadFrame() override;
  void CloseRenderer() override;
  void WaitForNextFrame() override { pacer_.EndFrame(); }
  bool AtRest() override;
  void WaitAtRest() override;

 public:
  void SetFullscreen(bool on) override;
  bool Fullscreen() const override;

 private:
  // The usable areas of the displays (less the desktop's panels), the first
  // the primary's, and the one a window's centre is on.
  static std::vector<ScreenBox> UsableAreas();
  static ScreenBox UsableAreaAt(const ScreenBox& place);
  // The first start's place, or the remembered one brought onto a display.
  ScreenBox InitialPlace() const;
  // For the next frames, the window's inner corner is kept at `place`'s.
  void PlaceWhenFramed(const ScreenBox& place);
  void KeepPlace();
  void RememberGeometry();
  void SetIcon();
  void WindowEvent(unsigned char event);
  void Raise();
  // Window coordinates (points) to canvas units.
  engine::Vector2 ToCanvas(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  long long finger_ = -1;  // the touch that acts as the primary pointer
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } windowed_;                                  // place and size to leave fullscreen for
  static constexpr int kPlaceCheckFrames = 30;  // about half a second
  static constexpr int kMaxPlaceMoves = 3;
  ScreenBox wanted_;
  int placeChecks_ = 0;
  int placeMoves_ = 0;
  FramePacer pacer_ = FramePacer::RealTime(engine::World::kFrameTime);
  SingleLaunch& launch_;
  WindowRest rest_;
  bool resting_ = false;  // as last told to the log
};

}  // namespace letterfall::app
