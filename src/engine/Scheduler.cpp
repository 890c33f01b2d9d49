/*
 * Runs delayed calls and coroutines from two frame phases. RunDue first fires the calls that are
 * due, then resumes coroutines whose wait is over; RunEndOfFrame resumes only those waiting for
 * the end of the frame. Each phase takes a fresh pass number, and a coroutine that suspended under
 * the current number is left for a later pass. Cancelled and stopped entries are only marked while
 * calls or coroutines run, and the Compact methods erase them afterwards.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() { Clear(); }

// ---- Delayed calls ----

void Scheduler::Invoke(const void* owner, const std::string& name, double delay,
                       std::function<void()> fn) {
  InvokeRepeating(owner, name, delay, 0.0, std::move(fn));
}

void Scheduler::InvokeRepeating(const void* owner, const std::string& name, double delay,
                                double interval, std::function<void()> fn) {
  auto call = std::make_unique<Call>();
  call->seq = nextSeq_++;
  call->owner = owner;
  call->name = name;
  call->due = clock_.Time() + std::max(0.0, delay);
  call->interval = interval;
  call->fn = std::move(fn);
  call->addedInPass = currentPass_;
  calls_.push_back(std::move(call));
}

void Scheduler::CancelInvoke(const void* owner, const std::string& name) {
  for (auto& call : calls_) {
    if (call->owner == owner && call->name == name) call->cancelled = true;
  }
  CompactCalls();
}

void Scheduler::CancelInvokes(const void* owner) {
  for (auto& call : calls_) {
    if (call->owner == owner) call->cancelled = true;
  }
  CompactCalls();
}

bool Scheduler::IsInvoking(const void* owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<Call>& call) {
    return !call->cancelled && call->owner == owner && call->name == name;
  });
}

bool Scheduler::IsInvoking(const void* owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<Call>& call) {
    return !call->cancelled && call->owner == owner;
  });
}

size_t Scheduler::PendingCallCount() const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                           [](const auto& call) { return !call->cancelled; }));
}

void Scheduler::CompactCalls() {
  // RunDue holds raw Call pointers while it fires them, and erasing here would leave them
  // dangling; it compacts after its loop instead.
  if (runningCalls_ > 0) return;
  std::erase_if(calls_, [](const std::unique_ptr<Call>& call) { return call->cancelled; });
}

// ---- Coroutines ----

CoroutineId Scheduler::StartCoroutine(const void* owner, Co routine) {
  Co::Handle handle = routine.Release();
  if (!handle) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextRoutineId_++;
  state->owner = owner;
  state->root = handle;
  state->current = handle;
  handle.promise().routine = state.get();
  RoutineState* raw = state.get();
  routines_.push_back(std::move(state));
  CoroutineId id{raw->id};
  Resume(*raw);
  return id;
}

void Scheduler::Resume(RoutineState& routine) {
  // Cleared first, so the wait seen afterwards is the one set during this resume. A suspension
  // that sets none is ready on the next RunDue.
  routine.wait = WaitKind::None;
  routine.running = true;
  ++runningRoutines_;
  routine.current.resume();
  --runningRoutines_;
  routine.running = false;
  AfterResume(routine);
}

void Scheduler::AfterResume(RoutineState& routine) {
  if (routine.stopped || routine.finished) {
    StopRoutine(routine);
    return;
  }
  // Outside a pass this stores 0, which matches no pass number, so a coroutine started between
  // passes is considered in the very next one.
  routine.suspendedInPass = currentPass_;
  routine.frame = clock_.FrameCount();
  // Counted from the moment of suspension: a wait of 0.5 begun at 2.0 is due at 2.5, even if the
  // wait before it ended late.
  if (routine.wait == WaitKind::Seconds) routine.due = clock_.Time() + routine.waitSeconds;
}

// A coroutine may stop itself, but its frame must not be destroyed while it executes. It is then
// only marked, and AfterResume calls this again after control has returned.
void Scheduler::StopRoutine(RoutineState& routine) {
  routine.stopped = true;
  if (routine.running || !routine.root) return;  // destroyed once it suspends
  // Emptying root before destroying the frame makes a second stop, issued by a destructor inside
  // that frame, return early instead of destroying it twice.
  Co::Handle root = std::exchange(routine.root, {});
  routine.current = {};
  routine.until = nullptr;
  root.destroy();  // also destroys the nested sequences it waits on
}

void Scheduler::StopCoroutine(CoroutineId id) {
  for (auto& routine : routines_) {
    if (routine->id == id.value) StopRoutine(*routine);
  }
  CompactRoutines();
}

void Scheduler::StopCoroutines(const void* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == owner) StopRoutine(*routines_[i]);
  }
  CompactRoutines();
}

bool Scheduler::IsRunning(CoroutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& routine) {
    return routine->id == id.value && !routine->stopped && !routine->finished;
  });
}

double Scheduler::NextWake() const {
  double wake = std::numeric_limits<double>::infinity();
  for (const auto& call : calls_) {
    if (!call->cancelled) wake = std::min(wake, call->due);
  }
  for (const auto& routine : routines_) {
    if (routine->stopped || routine->finished) continue;
    if (routine->wait == WaitKind::Seconds) {
      wake = std::min(wake, routine->due);
    } else {
      return clock_.Time();
    }
  }
  return wake;
}

size_t Scheduler::RunningCoroutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) {
    return !r->stopped && !r->finished;
  }));
}

void Scheduler::CompactRoutines() {
  // The phases walk routines_ by index, and Resume still uses its state after the coroutine hands
  // back control, so erasing waits until neither is under way.
  if (runningRoutines_ > 0 || currentPass_ != 0) return;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& routine) {
    return routine->stopped && !routine->root;
  });
}

void Scheduler::StopAll(const void* owner) {
  CancelInvokes(owner);
  StopCoroutines(owner);
}

void Scheduler::Clear() {
  for (auto& call : calls_) call->cancelled = true;
  for (size_t i = 0; i < routines_.size(); ++i) StopRoutine(*routines_[i]);
  CompactCalls();
  CompactRoutines();
}

// ---- Frame phases ----

void Scheduler::RunDue() {
  const double now = clock_.Time();
  currentPass_ = ++passCounter_;

  // The list is fixed before anything fires, so calls scheduled by these handlers wait for a later
  // pass. The pointers survive growth of calls_ because each Call is allocated on its own.
  std::vector<Call*> due;
  for (auto& call : calls_) {
    if (!call->cancelled && call->addedInPass != currentPass_ && Clock::Reached(now, call->due)) {
      due.push_back(call.get());
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  ++runningCalls_;
  for (Call* call : due) {
    if (call->cancelled) continue;
    if (call->interval > 0) {
      // Stepped from the old due time, so late frames cause no drift and missed runs are caught up
      // one per pass. With due 1.0 and interval 0.5, a frame at 2.2 runs it once and leaves 1.5,
      // which is due again on the next frame.
      call->due += call->interval;
      // Copy: the call may cancel itself (and be erased later) while running.
      std::function<void()> fn = call->fn;
      fn();
    } else {
      call->cancelled = true;  // one-shot: gone before it runs, so IsInvoking is false inside
      std::function<void()> fn = std::move(call->fn);
      fn();
    }
  }
  --runningCalls_;
  CompactCalls();

  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineState& routine = *routines_[i];
    // The pass check skips coroutines that a delayed call above has just started.
    if (routine.stopped || routine.finished || routine.suspendedInPass == currentPass_) continue;
    bool ready = false;
    switch (routine.wait) {
      case WaitKind::Seconds:
        ready = Clock::Reached(now, routine.due);
        break;
      case WaitKind::NextFrame:
        // A wait begun in frame 7 is over from frame 8 on.
        ready = clock_.FrameCount() > routine.frame;
        break;
      case WaitKind::Until:
        ready = !routine.until || routine.until();
        break;
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::EndOfFrame:
        break;
    }
    if (ready && !routine.stopped) Resume(routine);
  }
  currentPass_ = 0;
  CompactRoutines();
}

void Scheduler::RunEndOfFrame() {
  // A separate pass number lets a coroutine that began waiting for the end of the frame during
  // RunDue resume in this phase.
  currentPass_ = ++passCounter_;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.stopped || routine.finished || routine.suspendedInPass == currentPass_) continue;
    if (routine.wait == WaitKind::EndOfFrame) Resume(routine);
  }
  currentPass_ = 0;
  CompactRoutines();
}

}  // namespace engine
