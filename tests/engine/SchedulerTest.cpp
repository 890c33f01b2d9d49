/*
 * Pins down on which frame delayed calls, repeating calls and coroutines run, by stepping a World
 * by hand and comparing the clock's frame numbers, so no real time passes. Most of the work is
 * scheduled through a node of that World and is tied to it: deactivating the node or an ancestor
 * ends it. Coroutines run up to their first wait when started, and after that they move on only
 * while the World is stepped. The last test covers the time the scheduler reports for its next
 * pending work.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace engine {
namespace {

// Steps frames until the predicate holds; returns the frame number (or -1).
template <typename F>
int FrameWhen(World& world, F done, int limit = 600, double dt = World::kFrameTime) {
  // The predicate is checked after each step, so even one that already holds costs a step. On a
  // fresh World the smallest result is 1, and 600 steps at 1/60 s give up after ten seconds of
  // game time.
  for (int i = 0; i < limit; ++i) {
    world.Step(dt);
    if (done()) return static_cast<int>(world.GetClock().FrameCount());
  }
  return -1;
}

class SchedulerTest : public ::testing::Test {
 protected:
  World world;
  // Must stay declared after world, because its initialiser already calls into it.
  Node* owner = world.Root().CreateChild<Node>("Owner");
};

TEST_F(SchedulerTest, DelayedCallRunsOnTheFirstFrameWhoseTimeReachesTheDelay) {
  struct Case {
    double delay;
    double dt;
    int frame;
  };
  // 1/60 rounded to float and widened again is not the double 1/60. Repeated sums of either may
  // miss the delay by a hair, yet 0.5 s must fall on frame 30 and not slip to 31.
  const float floatStep = static_cast<float>(1.0 / 60.0);
  const Case cases[] = {
      {0.5, 1.0 / 60.0, 30}, {0.1, 1.0 / 60.0, 6}, {1.25, 1.0 / 60.0, 75},
      {0.5, floatStep, 30},  {0.7, floatStep, 42}, {0.0, 1.0 / 60.0, 1},
      {0.5, 0.1, 5},         {0.05, 0.2, 1},       {0.2, 0.2, 1},
  };
  for (const Case& c : cases) {
    // A new World per case starts counting frames at zero, which makes the frame in the table
    // absolute. A delay of 0 still waits for the first step, and a 0.2 s step that overshoots a
    // 0.05 s delay runs the call on frame 1.
    World local;
    bool fired = false;
    local.GetScheduler().Invoke(&local, "x", c.delay, [&] { fired = true; });
    EXPECT_EQ(FrameWhen(
                  local, [&] { return fired; }, 600, c.dt),
              c.frame)
        << "delay " << c.delay << " dt " << c.dt;
  }
}

// Both calls named EnableEscape are still pending at 0.2 s, so one cancel has to remove the two of
// them. The 2 s that follow pass every due time, which leaves only Other in the list.
TEST_F(SchedulerTest, CancelledByNameNeverRunsOthersStillDo) {
  std::vector<std::string> calls;
  owner->Invoke("EnableEscape", 0.7, [&] { calls.push_back("EnableEscape"); });
  owner->Invoke("EnableEscape", 0.3, [&] { calls.push_back("EnableEscape"); });
  owner->Invoke("Other", 0.5, [&] { calls.push_back("Other"); });
  EXPECT_TRUE(owner->IsInvoking("EnableEscape"));
  world.StepSeconds(0.2);
  owner->CancelInvoke("EnableEscape");
  EXPECT_FALSE(owner->IsInvoking("EnableEscape"));
  EXPECT_TRUE(owner->IsInvoking("Other"));
  world.StepSeconds(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Other"}));
}

TEST_F(SchedulerTest, DeactivatingTheOwnerOrAnAncestorStopsCallsAndCoroutines) {
  Node* child = owner->CreateChild<Node>("Child");
  int calls = 0;
  bool resumed = false;
  child->Invoke("Tick", 0.5, [&] { ++calls; });
  // The lambda captures nothing and takes its state as a parameter. Parameters are copied into the
  // coroutine frame, while captures would live in the temporary closure, which is gone before the
  // first resume.
  child->StartCoroutine([](bool* flag) -> Co {
    co_await Wait(0.5);
    *flag = true;
  }(&resumed));
  world.StepSeconds(0.25);
  // Off and on again without a step between: the work has to be dropped at the moment of
  // deactivation, since a check made once per frame would find the node active and miss it.
  owner->SetActive(false);
  owner->SetActive(true);
  world.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(child->IsInvoking("Tick"));
  EXPECT_EQ(world.GetScheduler().RunningCoroutineCount(), 0u);
}

// The first beat at 0.5 s is frame 30 and each further 0.25 s adds 15 frames, giving 45 and 60.
// Three seconds leave room for eight more beats, so the cancel made during the third call must
// stop the call that is running from being queued again.
TEST_F(SchedulerTest, RepeatingCallKeepsItsRhythmUntilCancelledFromInside) {
  std::vector<uint64_t> frames;
  owner->InvokeRepeating("Tick", 0.5, 0.25, [&] {
    frames.push_back(world.GetClock().FrameCount());
    if (frames.size() == 3) owner->CancelInvoke("Tick");
  });
  world.StepSeconds(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{30, 45, 60}));
}

// The second call has to wait for frame 2 although its delay is zero. If it ran within the same
// frame, a call that schedules itself again with no delay would never let the frame end.
TEST_F(SchedulerTest, ZeroDelayScheduledFromADelayedCallRunsNextFrame) {
  std::vector<uint64_t> frames;
  owner->Invoke("first", 0, [&] {
    frames.push_back(world.GetClock().FrameCount());
    owner->Invoke("second", 0, [&] { frames.push_back(world.GetClock().FrameCount()); });
  });
  world.StepFrames(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(SchedulerTest, InactiveNodeRefusesToSchedule) {
  owner->SetActive(false);
  bool fired = false;
  owner->Invoke("x", 0, [&] { fired = true; });
  world.StepFrames(2);
  EXPECT_FALSE(fired);
}

// ---- Coroutines ----

Co Recorder(World& world, std::vector<std::string>* log) {
  // The coroutine keeps a reference and a pointer across its waits, so the world and the log must
  // outlive it.
  log->push_back("begin@" + std::to_string(world.GetClock().FrameCount()));
  co_await Wait(0.5);
  log->push_back("wait@" + std::to_string(world.GetClock().FrameCount()));
  co_await NextFrame();
  log->push_back("next@" + std::to_string(world.GetClock().FrameCount()));
  co_await EndOfFrame();
  log->push_back("eof@" + std::to_string(world.GetClock().FrameCount()));
}

// The 0.5 s wait ends on frame 30 and NextFrame moves to 31. EndOfFrame then resumes later within
// frame 31 and does not cost another frame.
TEST_F(SchedulerTest, CoroutineResumesOnTheRightFrames) {
  std::vector<std::string> log;
  owner->StartCoroutine(Recorder(world, &log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));  // runs at once up to its first wait
  world.StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "wait@30", "next@31", "eof@31"}));
}

TEST_F(SchedulerTest, EndOfFrameRunsAfterTweensOfTheSameFrame) {
  float value = 0;
  std::vector<float> seen;
  // The zero-length tween should have put 1 into value by the time the end-of-frame wait resumes
  // in the first step.
  owner->StartCoroutine([](World& w, float* v, std::vector<float>* out) -> Co {
    w.Tweens().Float(0, 1, 0.0, [v](float x) { *v = x; });
    co_await EndOfFrame();
    out->push_back(*v);
  }(world, &value, &seen));
  world.Step(World::kFrameTime);
  EXPECT_EQ(seen, (std::vector<float>{1.0f}));
}

// A local of this type in a coroutine shows when the frame is torn down. A normal finish raises
// the flag too, so a test that looks for a forced stop has to lower it first.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Co Inner(std::vector<std::string>* log, bool* innerDestroyed) {
  Guard guard{innerDestroyed};
  log->push_back("inner");
  co_await Wait(0.2);
  log->push_back("inner done");
}

Co Outer(std::vector<std::string>* log, bool* innerDestroyed) {
  co_await Inner(log, innerDestroyed);
  log->push_back("outer after inner");
  co_await Inner(log, innerDestroyed);
  log->push_back("outer done");
}

// The first Inner ends at 0.2 s and the second starts in the same resume, so at 0.25 s it is
// suspended until 0.4 s. Stopping the outer id must destroy that nested frame as well.
TEST_F(SchedulerTest, NestedSequencesRunInOrderAndStopTearsDownTheWholeChain) {
  std::vector<std::string> log;
  bool innerDestroyed = false;
  CoroutineId id = owner->StartCoroutine(Outer(&log, &innerDestroyed));
  world.StepSeconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner done", "outer after inner", "inner"}));
  // The first Inner has already set the flag by finishing; without this reset the check after the
  // stop would pass by itself.
  innerDestroyed = false;
  EXPECT_TRUE(world.GetScheduler().IsRunning(id));
  owner->StopCoroutine(id);
  EXPECT_TRUE(innerDestroyed);  // the suspended nested frame went with it
  EXPECT_FALSE(world.GetScheduler().IsRunning(id));
  world.StepSeconds(1);
  EXPECT_EQ(log.back(), "inner");
}

// A coroutine frame may not be destroyed while it is executing, so the stop can take effect only
// once control is back from the coroutine. The code after the second wait must not be reached.
TEST_F(SchedulerTest, CoroutineThatStopsItsOwnerEndsCleanly) {
  bool after = false;
  owner->StartCoroutine([](Node* self, bool* flag) -> Co {
    co_await NextFrame();
    self->SetActive(false);  // stops this very coroutine
    co_await NextFrame();
    *flag = true;
  }(owner, &after));
  world.StepFrames(5);
  EXPECT_FALSE(after);
  EXPECT_EQ(world.GetScheduler().RunningCoroutineCount(), 0u);
}

TEST_F(SchedulerTest, WaitUntilChecksOncePerFrame) {
  int counter = 0;
  uint64_t resumedAt = 0;
  // Adds one per frame, so the counter reaches 3 in frame 3. Resuming in that same frame requires
  // delayed calls to run before the conditions are checked; the other order would give frame 4.
  owner->InvokeRepeating("count", 0, World::kFrameTime, [&] { ++counter; });
  owner->StartCoroutine([](World& w, int* c, uint64_t* at) -> Co {
    co_await WaitUntil([c] { return *c >= 3; });
    *at = w.GetClock().FrameCount();
  }(world, &counter, &resumedAt));
  world.StepFrames(10);
  EXPECT_EQ(resumedAt, 3u);
}

// A host that skips frames while nothing changes must still wake for every
// timed call and wait, and must not skip frames a coroutine waits on.
TEST_F(SchedulerTest, NextWakeIsTheEarliestPendingWorkOrNowForPerFrameWaits) {
  Scheduler& scheduler = world.GetScheduler();
  world.StepSeconds(1);
  const double now = world.Time();
  // With nothing pending the answer is infinity, so a host can take the minimum with its own
  // deadlines without a special case.
  EXPECT_EQ(scheduler.NextWake(), std::numeric_limits<double>::infinity());

  owner->Invoke("later", 2.0, [] {});
  // Due sooner than the other call, so a cancelled entry that still counted would show up as now +
  // 0.1.
  owner->Invoke("cancelled", 0.1, [] {});
  owner->CancelInvoke("cancelled");
  EXPECT_DOUBLE_EQ(scheduler.NextWake(), now + 2.0);

  owner->StartCoroutine([]() -> Co { co_await Wait(0.75); }());
  EXPECT_DOUBLE_EQ(scheduler.NextWake(), now + 0.75);
  {
    // A repeating call wakes again at its next beat once it ran.
    World local;
    local.StepSeconds(1);
    const double start = local.Time();
    local.Root().InvokeRepeating("beat", 0.0, 1.5, [] {});
    local.Step(World::kFrameTime);
    // The next beat is counted from when the call was due, start + 0.0, and not from the frame
    // that ran it, which is one frame time later.
    EXPECT_DOUBLE_EQ(local.GetScheduler().NextWake(), start + 1.5);
  }

  struct Case {
    const char* what;
    Co (*routine)(bool*);
  };
  const Case perFrame[] = {
      {"next frame", [](bool*) -> Co { co_await NextFrame(); }},
      {"end of frame", [](bool*) -> Co { co_await EndOfFrame(); }},
      {"a condition", [](bool* flag) -> Co { co_await WaitUntil([flag] { return *flag; }); }},
  };
  for (const Case& c : perFrame) {
    World local;
    bool flag = false;
    // Moves the clock off zero, so that a default result of 0 cannot pass for the current time.
    local.StepSeconds(1);
    local.Root().StartCoroutine(c.routine(&flag));
    EXPECT_DOUBLE_EQ(local.GetScheduler().NextWake(), local.Time()) << c.what;
  }
}

}  // namespace
}  // namespace engine
