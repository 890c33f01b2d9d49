#pragma once
// Timed sequences written as C++20 coroutines, run by the Scheduler:
//
//   engine::Co FlyCoins(Node* self) {
//     co_await engine::Wait(0.5);      // first frame whose time >= now + 0.5
//     co_await engine::NextFrame();    // the next frame's coroutine phase
//     co_await engine::EndOfFrame();   // this frame, after tweens
//     co_await OtherSequence();        // runs a nested sequence to its end
//   }
//   world.GetScheduler().StartCoroutine(owner, FlyCoins(self));
//
// A Co does nothing until it is started (or awaited by a running one). The
// scheduler owns started coroutines; stopping one destroys its frame, and the
// nested sequences it is waiting on, at once.
//
// Write coroutines as member functions or as lambdas without captures that
// take what they need as parameters: parameters are copied into the
// coroutine's frame, but a lambda's captures live in the lambda object, which
// is usually gone after the first wait.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/compat/CoroutineHandle.h"

namespace engine {

namespace detail {
struct RoutineState;
}

// Identifies a started coroutine (0 is none).
struct CoroutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

class Co {
 public:
  struct promise_type {
    detail::RoutineState* routine = nullptr;  // the running root's record
    coro::coroutine_handle<> continuation;    // the awaiting parent, if nested

    Co get_return_object() { return Co(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Co() = default;
  explicit Co(Handle handle) : handle_(handle) {}
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Co() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a Co inside another runs it as a nested step.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

  // Gives up ownership of the frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// The same task type under the name some callers prefer.
using Routine = Co;

// Awaitables. Each records what the running coroutine waits for; the
// scheduler resumes it when that is reached.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle self) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle self) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle self) const noexcept;
  void await_resume() const noexcept {}
};
// Checked once per frame in the coroutine phase (first check the next frame).
struct WaitUntilTrue {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Co::Handle self) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds Wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitUntilTrue WaitUntil(std::function<bool()> condition) {
  return WaitUntilTrue{std::move(condition)};
}

}  // namespace engine
