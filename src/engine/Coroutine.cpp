/*
 * Passes control between nested coroutines and keeps one RoutineState, shared by the whole chain,
 * pointing at the innermost frame. Awaiting a child moves that pointer down and the child's end
 * moves it back up. The timed waits only fill in the record and suspend.
 */
#include "engine/Coroutine.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

coro::coroutine_handle<> Co::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) {
    if (promise.routine) promise.routine->current = promise.continuation;
    return promise.continuation;
  }
  // Without a parent this is the root; its frame stays suspended here until its owner destroys it.
  if (promise.routine) promise.routine->finished = true;
  return coro::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
  LogError("Coroutine ended by an uncaught exception");
  std::terminate();
}

coro::coroutine_handle<> Co::Awaiter::await_suspend(
    coro::coroutine_handle<promise_type> parent) noexcept {
  promise_type& promise = child.promise();
  // Handed down at each level, so a wait at any depth reaches the root's record.
  promise.routine = parent.promise().routine;
  promise.continuation = parent;
  if (promise.routine) promise.routine->current = child;
  return child;
}

namespace {

detail::RoutineState* Prepare(Co::Handle self, detail::WaitKind kind) {
  detail::RoutineState* routine = self.promise().routine;
  // Null when no record was attached: the coroutine still suspends, but its wait is noted nowhere.
  if (routine) {
    routine->current = self;
    routine->wait = kind;
  }
  return routine;
}

}  // namespace

void WaitSeconds::await_suspend(Co::Handle self) const noexcept {
  if (auto* routine = Prepare(self, detail::WaitKind::Seconds)) routine->waitSeconds = seconds;
}

void WaitNextFrame::await_suspend(Co::Handle self) const noexcept {
  Prepare(self, detail::WaitKind::NextFrame);
}

void WaitEndOfFrame::await_suspend(Co::Handle self) const noexcept {
  Prepare(self, detail::WaitKind::EndOfFrame);
}

void WaitUntilTrue::await_suspend(Co::Handle self) const noexcept {
  // Reached only if the condition was false in await_ready.
  if (auto* routine = Prepare(self, detail::WaitKind::Until)) routine->until = condition;
}

}  // namespace engine
