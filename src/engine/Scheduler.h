#pragma once
// Delayed calls and coroutines of one World, keyed by owner (any object
// address, usually a Node) and name, like a frame-driven timer wheel.
//
// Timing rule: a call or wait of d seconds started at clock time t runs on the
// first frame whose time is >= t + d (Clock::kEpsilon absorbs float drift).
// Something started while the scheduler is running its own pass (from inside
// a delayed call or a coroutine) is first considered on the next pass, so a
// zero delay never loops within one frame. Due calls run in order of due time,
// then of scheduling; coroutines in order of starting.
//
// A node's calls and coroutines stop when the node is deactivated or
// destroyed (World calls StopAll). Everything here is main-thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Coroutine.h"

namespace engine {

namespace detail {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct RoutineState {
  uint64_t id = 0;
  const void* owner = nullptr;
  Co::Handle root;
  coro::coroutine_handle<> current;  // innermost suspended frame
  WaitKind wait = WaitKind::None;
  double waitSeconds = 0;
  double due = 0;
  uint64_t frame = 0;
  uint64_t suspendedInPass = 0;
  std::function<bool()> until;
  bool finished = false;
  bool stopped = false;
  bool running = false;
};

}  // namespace detail

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // ---- Delayed calls ----
  void Invoke(const void* owner, const std::string& name, double delay, std::function<void()> fn);
  // First after delay, then every interval seconds (at most once per frame;
  // an interval <= 0 runs once).
  void InvokeRepeating(const void* owner, const std::string& name, double delay, double interval,
                       std::function<void()> fn);
  // Cancels every pending call of this owner with this name.
  void CancelInvoke(const void* owner, const std::string& name);
  void CancelInvokes(const void* owner);
  bool IsInvoking(const void* owner, const std::string& name) const;
  bool IsInvoking(const void* owner) const;

  // ---- Coroutines ----
  // Runs the coroutine at once up to its first wait, then from the frame loop.
  CoroutineId StartCoroutine(const void* owner, Co routine);
  void StopCoroutine(CoroutineId id);
  void StopCoroutines(const void* owner);
  bool IsRunning(CoroutineId id) const;

  // Calls and coroutines of the owner.
  void StopAll(const void* owner);
  void Clear();

  size_t PendingCallCount() const;
  size_t RunningCoroutineCount() const;
  // The clock time of the next frame that has work here: the earliest due
  // call or timed wait; the current time when a coroutine waits for the next
  // frame, the end of a frame or a condition; +infinity when nothing waits.
  // A host that may skip frames while nothing changes asks it.
  double NextWake() const;

  // ---- Frame phases, called by World::Step ----
  void RunDue();         // due delayed calls, then coroutines
  void RunEndOfFrame();  // coroutines waiting for EndOfFrame

 private:
  struct Call {
    uint64_t seq;
    const void* owner;
    std::string name;
    double due;
    double interval;  // <= 0: once
    std::function<void()> fn;
    uint64_t addedInPass;
    bool cancelled = false;
  };

  void Resume(detail::RoutineState& routine);
  void AfterResume(detail::RoutineState& routine);
  void StopRoutine(detail::RoutineState& routine);
  void CompactCalls();
  void CompactRoutines();

  const Clock& clock_;
  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  uint64_t nextSeq_ = 1;
  uint64_t nextRoutineId_ = 1;
  uint64_t passCounter_ = 0;
  uint64_t currentPass_ = 0;  // 0 outside a pass
  int runningCalls_ = 0;
  int runningRoutines_ = 0;
};

}  // namespace engine
