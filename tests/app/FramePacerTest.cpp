// The window's frame timer, on a virtual clock: it sleeps out the rest of
// each 60 Hz slot, sleeps nothing when the frame used its slot (a vsync'd
// present), and after a stall starts a new beat instead of rushing.
#include <gtest/gtest.h>

#include <vector>

#include "app/hosts/FramePacer.h"

namespace letterfall::app {
namespace {

struct VirtualTime {
  double now = 100.0;
  std::vector<double> sleeps;
  FramePacer pacer{[this] { return now; },
                   [this](double seconds) {
                     sleeps.push_back(seconds);
                     now += seconds;
                   },
                   1.0 / 60};
  // A frame of `work` seconds, then the pacer's wait; returns the slept time.
  double Frame(double work) {
    size_t before = sleeps.size();
    now += work;
    pacer.EndFrame();
    return sleeps.size() > before ? sleeps.back() : 0.0;
  }
};

TEST(FramePacer, FramesKeepASixtyHertzBeat) {
  VirtualTime time;
  time.Frame(0.002);  // the first frame sets the beat
  double start = time.now;
  for (int i = 0; i < 10; ++i) time.Frame(0.001 * (i % 4));  // cheap or skipped frames
  EXPECT_NEAR(time.now - start, 10.0 / 60, 1e-9);
}

TEST(FramePacer, SleepsOnlyWhatTheFrameLeftOfItsSlot) {
  struct Case {
    double work, slept;
  };
  const Case cases[] = {
      {0.004, 1.0 / 60 - 0.004},  // a quick frame waits out its slot
      {1.0 / 60, 0.0},            // a vsync'd present took the slot
      {0.025, 0.0},               // a late frame: the next one catches up
  };
  for (const Case& c : cases) {
    VirtualTime time;
    time.Frame(0);
    EXPECT_NEAR(time.Frame(c.work), c.slept, 1e-9) << c.work;
  }
}

TEST(FramePacer, AStallStartsAFreshBeatInsteadOfABurst) {
  VirtualTime time;
  time.Frame(0);
  time.Frame(0.5);  // a dragged window, a debugger
  EXPECT_NEAR(time.Frame(0.002), 1.0 / 60 - 0.002, 1e-9);
  EXPECT_NEAR(time.Frame(0.002), 1.0 / 60 - 0.002, 1e-9);
}

}  // namespace
}  // namespace letterfall::app
