#pragma once
// Keeps a window's frames on a 60 Hz beat. After each frame it sleeps until
// the frame's slot is over, so a frame that was not drawn (nothing changed)
// or a renderer without vsync never turns the loop into a busy spin. When a
// vsync'd present already took the slot, no sleep is left to do; a loop that
// falls more than a frame behind (a stall) starts a fresh beat instead of
// rushing to catch up. The clock and the sleep are injected.
#include <functional>

namespace letterfall::app {

class FramePacer {
 public:
  using Now = std::function<double()>;         // seconds on a monotonic clock
  using Sleep = std::function<void(double)>;   // seconds

  FramePacer(Now now, Sleep sleep, double period);
  // A pacer on the steady clock that really sleeps.
  static FramePacer RealTime(double period);

  // Call once at the end of each frame.
  void EndFrame();
  double Period() const { return period_; }

 private:
  Now now_;
  Sleep sleep_;
  double period_;
  double deadline_ = 0;
  bool started_ = false;
};

}  // namespace letterfall::app
