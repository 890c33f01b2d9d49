// When the browser's frame loop may rest: only after a run of frames that
// changed nothing, never while something needs every frame, and never past
// the next timed call or the heartbeat.
#include <gtest/gtest.h>

#include <limits>

#include "app/hosts/FrameRest.h"

namespace letterfall::app {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Runs still frames until the policy rests; returns how many it took.
int FramesUntilRest(FrameRest& rest, const FrameRest::Frame& frame, double* seconds) {
  for (int i = 1; i <= 100; ++i) {
    *seconds = rest.After(frame);
    if (*seconds > 0) return i;
  }
  return -1;
}

TEST(FrameRestTest, RestsAfterARunOfStillFramesUntilTheNextDueWorkOrTheHeartbeat) {
  struct Case {
    double untilDue;
    double rest;  // 0: never rests
  };
  const Case cases[] = {
      {kNever, FrameRest::kHeartbeat},
      {5.0, FrameRest::kHeartbeat},
      {0.4, 0.4},
      {0.01, 0},  // due within a few frames: keep running them
  };
  for (const Case& c : cases) {
    FrameRest rest;
    double seconds = 0;
    int frames =
        FramesUntilRest(rest, {.drawn = false, .busy = false, .untilDue = c.untilDue}, &seconds);
    if (c.rest == 0) {
      EXPECT_EQ(frames, -1) << "due in " << c.untilDue;
    } else {
      EXPECT_EQ(frames, FrameRest::kStillFrames) << "due in " << c.untilDue;
      EXPECT_DOUBLE_EQ(seconds, c.rest) << "due in " << c.untilDue;
    }
  }
}

TEST(FrameRestTest, ADrawnOrBusyFrameOrAWakeStartsTheRunAgain) {
  const FrameRest::Frame still{.drawn = false, .busy = false, .untilDue = kNever};
  const FrameRest::Frame interruptions[] = {
      {.drawn = true, .busy = false, .untilDue = kNever},
      {.drawn = false, .busy = true, .untilDue = kNever},
  };
  for (const FrameRest::Frame& interruption : interruptions) {
    FrameRest rest;
    for (int i = 0; i < FrameRest::kStillFrames - 1; ++i) EXPECT_EQ(rest.After(still), 0);
    EXPECT_EQ(rest.After(interruption), 0);
    double seconds = 0;
    EXPECT_EQ(FramesUntilRest(rest, still, &seconds), FrameRest::kStillFrames);
  }
  // Busy for ever (a tween that never ends, a held pointer): never rests.
  FrameRest busy;
  double seconds = 0;
  EXPECT_EQ(FramesUntilRest(busy, {.drawn = false, .busy = true, .untilDue = kNever}, &seconds),
            -1);

  FrameRest woken;
  for (int i = 0; i < FrameRest::kStillFrames - 1; ++i) woken.After(still);
  woken.Woken();
  EXPECT_EQ(FramesUntilRest(woken, still, &seconds), FrameRest::kStillFrames);
}

TEST(FrameRestTest, EndlessLoopsStandStillOnlyAfterAQuietWhileWithNothingElseMoving) {
  struct Case {
    double quiet;
    bool busy;
    bool hold;
  };
  const Case cases[] = {
      {0, false, false},
      {FrameRest::kQuietBeforeHold - 0.1, false, false},
      {FrameRest::kQuietBeforeHold, false, true},
      {60, false, true},
      {60, true, false},  // a tween that ends plays out with the loops
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameRest::HoldLoops(c.quiet, c.busy), c.hold) << c.quiet << " " << c.busy;
}

}  // namespace
}  // namespace letterfall::app
