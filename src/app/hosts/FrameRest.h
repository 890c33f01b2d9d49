#pragma once
// Decides when a host whose frames are requested one by one (the browser's
// animation frames) may stop asking for them: once a few frames in a row
// drew nothing new and nothing needs every frame (a tween that ends, the
// pointer held, a coroutine waiting for the next frame or a condition), the
// loop rests until the next timed call is due, at most a heartbeat later so
// that what the game updates on its own (a clock on screen) still shows.
// Endless loops (a screen's decoration) would keep it drawing for ever: a
// while after the last input they are held (HoldLoops), and the next input
// lets them go on. Input, a resize or the page coming back wakes the loop
// early (Woken). Pure bookkeeping: the host owns one and acts on it.

namespace letterfall::app {

class FrameRest {
 public:
  // What one frame left behind.
  struct Frame {
    bool drawn = false;   // the frame differed from the one before
    bool busy = false;    // something needs the very next frame
    double untilDue = 0;  // seconds until the next timed work (may be +infinity)
  };
  // Frames in a row that must change nothing before the loop rests.
  static constexpr int kStillFrames = 10;
  // The longest rest.
  static constexpr double kHeartbeat = 1.0;
  // Rests shorter than this are not worth stopping the loop for.
  static constexpr double kShortestRest = 0.05;
  // Seconds without input after which endless loops stand still.
  static constexpr double kQuietBeforeHold = 8.0;

  // After each frame: seconds to rest before the next one, or 0 to go on.
  double After(const Frame& frame);
  // Something from outside (input, resize, the page shown) wants frames now.
  void Woken() { still_ = 0; }
  // Whether endless loops are to stand still, `quiet` seconds after the
  // last input, with `busy` as in Frame.
  static bool HoldLoops(double quiet, bool busy) { return !busy && quiet >= kQuietBeforeHold; }
  int StillFrames() const { return still_; }

 private:
  int still_ = 0;
};

}  // namespace letterfall::app
