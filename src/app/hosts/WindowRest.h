#pragma once
// When a desktop window is at rest: minimised or hidden at once, or without
// the keyboard focus for a while. At rest the desktop host neither steps the
// game nor draws; it sleeps until the window's next event, so a game left
// in the background costs no processor time. The music pauses while the
// window is minimised or hidden. Owned by the desktop host, fed with its
// window events and the time of each (seconds on any monotonic clock).
namespace letterfall::app {

class WindowRest {
 public:
  // How long a window may stay visible without the focus before it rests.
  static constexpr double kUnfocusedRestAfter = 20.0;

  void SetMinimised(bool minimised) { minimised_ = minimised; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  void SetFocused(bool focused, double now);

  bool Resting(double now) const;
  bool MusicPaused() const { return minimised_ || hidden_; }
  // Seconds until the window comes to rest unless an event changes it; a
  // negative number when it is not counting down (focused, or already resting).
  double SecondsUntilRest(double now) const;

 private:
  bool minimised_ = false;
  bool hidden_ = false;
  bool focused_ = true;
  double unfocusedSince_ = 0;
};

}  // namespace letterfall::app
